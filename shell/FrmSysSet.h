#pragma once
// The settings window: the single row of Syst01 (punch-file folder, employee-number length,
// punch interval, leave units and codes, organisation name), changed by "修改" and "存檔".
// A separate window beside the system-management window; it takes the shared connection at its
// load and gives it back at its close, and a row still being changed then is discarded.
#include <QWidget>
#include <array>

class DataControl;
class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;

class FrmSysSet : public QWidget {
    Q_OBJECT
public:
    explicit FrmSysSet(QWidget* owner);

    DataControl* Data1 = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QLineEdit*, 10> Text1{};
    QPushButton* CmdBrow = nullptr;
    std::array<QToolButton*, 4> CtrlCmd{};  // 修改, 取消, 存檔, 離開

    void Form_Load();
    void CtrlCmd_Click(int index);
    void CmdBrow_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateCommandState();
    void Save();
    void Form_Unload();
    bool m_placed = false;
};
