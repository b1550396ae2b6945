/*
 * Builds the login dialog and drives its check. The first show centres the dialog and opens the
 * shared database. 確定 opens the database again if needed and runs CheckLogin, then either signs
 * the session in and accepts or asks for the password again. Every close passes through done,
 * which closes the database. An event filter on the two boxes and two buttons turns Enter into
 * moving on or pressing the focused button.
 */
#include "services/frmLogin.h"

#include "platform/controls/Dialogs.h"
#include "platform/controls/PasswordField.h"
#include "services/engine/LoginCheck.h"
#include "services/Module1.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

frmLogin::frmLogin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(kTitle);

    auto* nameLabel = new QLabel(QStringLiteral("使用者名稱(&U):"), this);
    auto* passwordLabel = new QLabel(QStringLiteral("密碼(&P):"), this);
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    ShowAsAsterisks(txtPassword);
    nameLabel->setBuddy(txtUserName);
    passwordLabel->setBuddy(txtPassword);

    CmdOk = new QPushButton(QStringLiteral("確定"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCancel = new QPushButton(QStringLiteral("取消"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    // Enter in the boxes moves the focus on; it must not press a default button.
    CmdOk->setAutoDefault(false);
    CmdCancel->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(txtUserName, 0, 1);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The dialog stays at its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, CmdOk);
    setTabOrder(CmdOk, CmdCancel);
    // All four widgets share one filter, so Enter behaves the same wherever the focus is.
    txtUserName->installEventFilter(this);
    txtPassword->installEventFilter(this);
    CmdOk->installEventFilter(this);
    CmdCancel->installEventFilter(this);

    connect(CmdOk, &QPushButton::clicked, this, &frmLogin::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &frmLogin::CmdCancel_Click);
}

// Covers a dialog destroyed without passing through done.
frmLogin::~frmLogin() { Form_Unload(); }

void frmLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring and Form_Load happen only on the first show, so later shows change nothing.
    if (!m_loaded) {
        m_loaded = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = geometry();
            // The available geometry leaves out the task bar, so the dialog is centred in the
            // usable part of the primary screen.
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        txtUserName->setFocus();
        Form_Load();
    }
}

void frmLogin::Form_Load()
{
    // A failure leaves the dialog open; 確定 tries to connect again.
    if (!Module1::OpenDb()) Module1::ShowDbLoadFailure();
}

void frmLogin::CmdOk_Click()
{
    // The connection may have failed at load; try it again rather than refuse every login.
    if (!Module1::OpenDb()) {
        Module1::ShowDbLoadFailure();
        return;
    }
    const LoginResult result = CheckLogin(Module1::session.Db, txtUserName->text(), txtPassword->text());
    // A failed read of the accounts is reported as a load failure, not as a wrong name or
    // password.
    if (!result.ok) {
        Module1::ShowDbLoadFailure();
        return;
    }
    if (!result.accepted) {
        Dialogs::MsgBox(kWrongLoginText, Dialogs::Buttons::Ok, Dialogs::Icon::None, kTitle, this);
        // The name is kept, and the password is selected so that retyping replaces it.
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    }
    Module1::session.SignIn(result.account, result.rights);
    // LoginSucceeded is set before accept, so start-up reads true once exec returns. accept runs
    // done, which closes the database before the main menu is unlocked.
    LoginSucceeded = true;
    accept();
    Module1::UnlockMainMenu();
}

void frmLogin::CmdCancel_Click()
{
    LoginSucceeded = false;
    reject();
}

void frmLogin::done(int result)
{
    // accept, reject, Esc and the title-bar close all end here, so the database is closed however
    // the dialog ends.
    QDialog::done(result);
    Form_Unload();
}

void frmLogin::Form_Unload() { Module1::CloseDb(); }

bool frmLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves on from the boxes to 確定, where the next Enter must press it.
            if (auto* button = qobject_cast<QPushButton*>(watched))
                button->click();
            else
                focusNextChild();
            // Consuming the key keeps QDialog from handling Enter itself.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
