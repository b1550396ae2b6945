#pragma once
// The settings window: the single row of Syst01 (punch-file folder, employee-number length,
// punch interval, leave units and codes, organisation name), changed by "修改" and "存檔".
#include "services/CompanionWindow.h"

#include <array>

class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;

class FrmSysSet : public CompanionWindow {
    Q_OBJECT
public:
    explicit FrmSysSet(QWidget* owner);

    void CtrlCmd_Click(int index);
    void CmdBrow_Click();

protected:
    void UpdateCommandState() override;

private:
    QFrame* Frame1 = nullptr;
    std::array<QLineEdit*, 10> Text1{};
    QPushButton* CmdBrow = nullptr;
    std::array<QToolButton*, 4> CtrlCmd{};  // 修改, 取消, 存檔, 離開

    void Save();
};
