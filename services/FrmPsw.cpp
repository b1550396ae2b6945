/*
 * Edits the login accounts of syst02 one row at a time. The name field and the eight rights boxes
 * are bound to the row's columns. The password field is unbound: it is cleared at every reposition
 * and written only as a hash at save. The ten buttons drive DataControl's add, edit, cancel, save,
 * delete and move operations. Every command ends in UpdateCommandState, which enables the fields
 * only while a row is pending and each button only where it can act.
 */
#include "services/FrmPsw.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/PasswordField.h"
#include "platform/data/PasswordHash.h"
#include "services/CommandPictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

FrmPsw::FrmPsw(QWidget* owner) : CompanionWindow(owner, QStringLiteral("syst02"), Placement::OnScreen)
{
    setObjectName(QStringLiteral("FrmPsw"));
    setWindowTitle(QStringLiteral("權限管理"));

    static const char16_t* const tips[] = {u"新增資料", u"修改", u"刪除", u"取消",  u"存檔",
                                           u"首筆",     u"上一筆", u"下一筆", u"末筆", u"離開"};
    auto* bar = new QHBoxLayout;
    for (int i = 0; i < 10; ++i) {
        CtrlCmd[i] = CommandPictures::makeButton(this, QString::fromUtf16(tips[i]), QStringLiteral("CtrlCmd"), i);
        bar->addWidget(CtrlCmd[i]);
        // Gaps after 刪除, 存檔 and 末筆 split the bar into change, commit, move and leave groups.
        if (i == 2 || i == 4 || i == 8) bar->addSpacing(12);
        connect(CtrlCmd[i], &QToolButton::clicked, this, [this, i] { CtrlCmd_Click(i); });
    }
    bar->addStretch();

    for (int i = 0; i < 2; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        EnterToTab::install(Text1[i]);
    }
    ShowAsAsterisks(Text1[1]);
    Data1->bind(Text1[0], QStringLiteral("account"));

    static const char16_t* const rights[] = {u"基本設定", u"制度管理", u"出勤管理", u"差假管理",
                                             u"註銷管理", u"加班管理", u"報表列印", u"系統管理"};
    Frame1 = new QGroupBox(QStringLiteral("權限設定"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* boxes = new QGridLayout(Frame1);
    for (int i = 0; i < 8; ++i) {
        Check1[i] = new QCheckBox(QString::fromUtf16(rights[i]), Frame1);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        boxes->addWidget(Check1[i], i / 4, i % 4);
        // Box i is bound to column f(i+1); for example, 系統管理, the eighth box, maps to f8.
        Data1->bind(Check1[i], QStringLiteral("f%1").arg(i + 1));
    }

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("使用者名稱:"), this), 0, 0);
    fields->addWidget(Text1[0], 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("密碼:"), this), 1, 0);
    fields->addWidget(Text1[1], 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(fields);
    layout->addWidget(Frame1);
    layout->addStretch();
    resize(460, 260);

    setTabOrder(Text1[0], Text1[1]);
    // The stored value is never shown; whatever row becomes current, the field starts empty.
    connect(Data1, &DataControl::Reposition, Text1[1], &QLineEdit::clear);
    UpdateCommandState();
}

void FrmPsw::UpdateCommandState()
{
    const bool pending = Data1->EditMode() != EditMode::Browsing;
    // Commands on a row need a current one, not merely rows in the table.
    const bool hasRow = hasCurrentRow();
    const bool hasRows = Data1->isOpen() && Data1->RecordCount() > 0;
    Text1[0]->setEnabled(pending);
    Text1[1]->setEnabled(pending);
    Frame1->setEnabled(pending);
    // 新增資料 needs only an open table, so an empty table can still take its first account.
    CtrlCmd[0]->setEnabled(!pending && Data1->isOpen());
    CtrlCmd[1]->setEnabled(!pending && hasRow);
    CtrlCmd[2]->setEnabled(!pending && hasRow);
    CtrlCmd[3]->setEnabled(pending);
    CtrlCmd[4]->setEnabled(pending);
    for (int i = 5; i <= 8; ++i) CtrlCmd[i]->setEnabled(!pending && hasRows);
    // 離開 stays on while a row is pending; closing gives the row up.
    CtrlCmd[9]->setEnabled(true);
    // Entering add or edit puts the focus on the name field, the field Save insists on.
    if (pending) Text1[0]->setFocus();
}

void FrmPsw::CtrlCmd_Click(int index)
{
    switch (index) {
    case 0: Data1->AddNew(); break;
    case 1: Data1->Edit(); break;
    case 2: Delete(); return;
    case 3: Data1->CancelUpdate(); break;
    case 4: Save(); return;
    case 5: Data1->MoveFirst(); break;
    case 6:
        // Stepping past either end leaves Bof or Eof set, and the move back onto the end row keeps
        // a row current.
        Data1->MovePrevious();
        if (Data1->Bof()) Data1->MoveFirst();
        break;
    case 7:
        Data1->MoveNext();
        if (Data1->Eof()) Data1->MoveLast();
        break;
    case 8: Data1->MoveLast(); break;
    case 9: close(); return;
    default: return;
    }
    UpdateCommandState();
}

void FrmPsw::Save()
{
    const bool adding = Data1->EditMode() == EditMode::Adding;
    const QString typed = Text1[1]->text();
    QString problem;
    // The name is checked after trimming, so a name of spaces alone is refused. A password is
    // demanded only for a new account.
    if (Text1[0]->text().trimmed().isEmpty())
        problem = kEmptyNameText;
    else if (adding && typed.isEmpty())
        problem = kEmptyPasswordText;
    if (!problem.isEmpty()) {
        Dialogs::showError(this, problem);
        return;
    }
    // An empty field on a changed row keeps the stored hash.
    if (!typed.isEmpty()) {
        // An empty result means hashing failed. Returning here leaves the row pending, so nothing
        // is written.
        const QString hashed = PasswordHash::hash(typed);
        if (hashed.isEmpty()) {
            Dialogs::showError(this, QStringLiteral("無法加密密碼,資料未存檔。"));
            return;
        }
        Data1->SetField(QStringLiteral("password"), hashed);
    }
    QString error;
    if (!Data1->Update(&error)) {
        Dialogs::showError(this, error);
        return;
    }
    // After the write, the bookmark moves to the row just written, so a new account stays the one
    // shown.
    Data1->SetBookmark(Data1->LastModified());
    UpdateCommandState();
}

void FrmPsw::Delete()
{
    if (Dialogs::MsgBox(QStringLiteral("確定刪除這筆資料?"), Dialogs::Buttons::YesNo, Dialogs::Icon::Question,
                        QStringLiteral("確認刪除"), this)
        != Dialogs::Answer::Yes) {
        // A refused delete leaves the row and mode unchanged, but the commands are still
        // refreshed.
        UpdateCommandState();
        return;
    }
    QApplication::beep();
    if (!Data1->Delete()) {
        QApplication::beep();
        Dialogs::showError(this, QStringLiteral("無法刪除資料!"));
        return;
    }
    // After a delete the position is set again: an emptied table is refreshed, and otherwise the
    // last row becomes current.
    if (Data1->RecordCount() == 0)
        Data1->Refresh();
    else
        Data1->MoveLast();
    UpdateCommandState();
}
