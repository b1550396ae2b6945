#pragma once
// Working window 8, system management: four buttons, of which the first two show the settings
// and accounts windows beside it. Those windows close with it, so none outlives the connection
// bookkeeping of the window that opened it.
#include "services/WorkingWindow.h"

#include <QPointer>
#include <array>

class QPushButton;

class Form8 : public WorkingWindow {
    Q_OBJECT
public:
    explicit Form8(QWidget* parent);

    void CmdSet_Click(int index);

    // The settings and accounts windows while they are open, else nullptr.
    QWidget* settingsWindow() const { return m_settings; }
    QWidget* accountsWindow() const { return m_accounts; }

protected:
    // Build (not show) the settings window FrmSysSet and the accounts window FrmPsw.
    virtual QWidget* openSettings();
    virtual QWidget* openAccounts();
    void Form_Unload() override;

private:
    std::array<QPushButton*, 4> CmdSet{};

    void showCompanion(QPointer<QWidget>& slot, QWidget* (Form8::*build)());
    QPointer<QWidget> m_settings;
    QPointer<QWidget> m_accounts;
};
