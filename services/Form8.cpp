/*
 * Builds the system-management window as a centred column of four buttons and routes their clicks.
 * The first two raise the settings or accounts window, and the last one closes this window. The
 * QPointer slots track those windows, which delete themselves on close, so an empty slot means
 * none is open. Form_Unload closes both before the base class's own unload.
 */
#include "services/Form8.h"

#include "services/FrmPsw.h"
#include "services/FrmSysSet.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Form8::Form8(QWidget* parent) : WorkingWindow(8, parent)
{
    setObjectName(QStringLiteral("Form8"));
    static const char16_t* const captions[] = {u"系統參數設定", u"權限管理", u"給假規定", u"離開"};
    auto* grid = new QGridLayout(this);
    // Stretching rows 0 and 5 and columns 0 and 2 keeps the buttons, which sit in rows 1 to 4 of
    // column 1, at the window's centre.
    grid->setRowStretch(0, 1);
    for (int i = 0; i < 4; ++i) {
        CmdSet[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        CmdSet[i]->setObjectName(QStringLiteral("CmdSet_%1").arg(i));
        CmdSet[i]->setMinimumSize(160, 40);
        grid->addWidget(CmdSet[i], 1 + i, 1);
        connect(CmdSet[i], &QPushButton::clicked, this, [this, i] { CmdSet_Click(i); });
    }
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
}

void Form8::CmdSet_Click(int index)
{
    switch (index) {
    case 0: showCompanion(m_settings, &Form8::openSettings); break;
    case 1: showCompanion(m_accounts, &Form8::openAccounts); break;
    case 3: close(); break;
    default: break;  // "給假規定" has no action
    }
}

void Form8::showCompanion(QPointer<QWidget>& slot, QWidget* (Form8::*build)())
{
    // A window that is still held but hidden is deleted and rebuilt, so each showing starts
    // freshly loaded. If build returns null, the slot stays empty and nothing is shown.
    if (!slot || !slot->isVisible()) {
        delete slot.data();
        slot = (this->*build)();
        if (!slot) return;
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

QWidget* Form8::openSettings()
{
    auto* window = new FrmSysSet(this);
    window->Form_Load();
    return window;
}

QWidget* Form8::openAccounts()
{
    auto* window = new FrmPsw(this);
    window->Form_Load();
    return window;
}

void Form8::Form_Unload()
{
    // Each closes through its own path, which gives back the connection it took.
    if (m_settings) m_settings->close();
    if (m_accounts) m_accounts->close();
    WorkingWindow::Form_Unload();
}
