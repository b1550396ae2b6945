#pragma once
// Working window 5 (註銷管理): the cancellation reasons (tab 0), the batch cancellation for many
// employees (tab 1), the cancellations one record at a time (tab 2) and the counts per reason of
// one employee over a period (tab 3). A cancellation excuses single punches of an employee's day:
// each of its four slots holding a reason code excuses that punch.
#include "kit/RecordTabsParts.h"
#include "services/WorkingWindow.h"

#include <array>

class EmployeeBatchFrame;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RecordCommandBar;

class Form5 : public WorkingWindow {
    Q_OBJECT
public:
    static constexpr int kReasonsTab = 0;
    static constexpr int kBatchTab = 1;
    static constexpr int kRecordsTab = 2;
    static constexpr int kCountsTab = 3;

    explicit Form5(QWidget* parent);
    ~Form5() override;

    void Form_Load() override;
    void selectTab(int tab) override;

    void UpdateCommandState();
    void CtrlCmd0_Click(int Index);
    void CtrlCmd2_Click(int Index);
    void SSTab1_Click(int previousTab);
    void StbTool_PanelClick();
    void Search_Click(int Index);
    void CmdBat_Click(int Index);
    void TDBMask1_Change(int Index);
    void TDBMask1_KeyDown(int Index, int key);

    static inline const QString kNoEmployeeText = QStringLiteral("無此【員工代碼】,請重新輸入");
    static inline const QString kNoReasonText = QStringLiteral("無此【註銷代碼】,請重新輸入");
    static inline const QString kBatchQuestion = QStringLiteral("是否確定執行註銷批次 ?");

protected:
    void Form_Unload() override;

private:
    // Text1: the reason's fields.
    enum ReasonField { kReasonCode = 0, kReasonName = 1, kReasonRemark = 2 };
    static constexpr int kReasonCodeLength = 3;  // Canc01.CnlNo and the slots of Canc02
    // Text5: the cancellation's employee, then its slots 1 to 4 at their own numbers.
    static constexpr int kRecordEmployee = 0;
    // TDBG1: the grids of the records and the counts tabs.
    static constexpr int kRecordsGrid = 0;
    static constexpr int kCountsGrid = 1;
    // Label40 shows the reason of a slot (1 to 4): the batch's in 0 to 3, the records tab's in 7
    // down to 4.
    static constexpr int batchReasonLabel(int slot) { return slot - 1; }
    static constexpr int recordReasonLabel(int slot) { return 8 - slot; }
    // Search: the employee lookups of the records and the counts tabs, then the reason lookups of
    // the batch's slots 1 to 4 and of the records tab's slots 1 to 4.
    static constexpr int kRecordEmployeeSearch = 0;
    static constexpr int kCountsEmployeeSearch = 1;
    static constexpr int batchReasonSearch(int slot) { return 1 + slot; }
    static constexpr int recordReasonSearch(int slot) { return 5 + slot; }

    int CheckCode = 0;
    // The parts both record windows build alike: the tabs, the status bar, the record sources and
    // the date pairs (0 batch date, 1 cancellation date, 2 and 3 the period).
    RecordTabsParts Parts;
    Grid* TDBGrid1 = nullptr;          // the reasons
    std::array<Grid*, 2> TDBG1{};      // the cancellations, the counts
    RecordCommandBar* CtrlCmd0 = nullptr;
    RecordCommandBar* CtrlCmd2 = nullptr;
    std::array<QWidget*, 4> Frame1{};  // edit frames of tabs 0 and 2, the batch frame of tab 1
    EmployeeBatchFrame* Batch = nullptr;
    std::array<QLineEdit*, 3> Text1{};  // reason: code, name, remark
    std::array<QLineEdit*, 5> Text5{};  // cancellation: employee, reasons of slots 1 to 4
    std::array<QLineEdit*, 4> Text8{};  // batch reasons of slots 1 to 4
    QLineEdit* Text4 = nullptr;         // the counted employee
    QLabel* Label4_96 = nullptr;        // employee name (tab 2)
    QLabel* Label4_97 = nullptr;        // employee name (tab 3)
    QLabel* Label4_0 = nullptr;         // operator (tab 2)
    QLabel* Label5 = nullptr;           // entry time (tab 2)
    std::array<QLabel*, 8> Label40{};
    std::array<QToolButton*, 10> Search{};
    std::array<QPushButton*, 4> CmdBat{};

    QWidget* buildReasonsTab();
    QWidget* buildBatchTab();
    QWidget* buildRecordsTab();
    QWidget* buildCountsTab();
    void setEnterOrder();
    QToolButton* addSearch(int index, QWidget* parent);
    void showRecordNames();
    void runReasonCommand(int index);
    void runRecordCommand(int index);
    bool recordMayBeStored();
    void queryRecords();
    // Tab 1.
    void startBatch();
    void confirmBatch();
    void setBatchRunning(bool running);
    // Tab 3.
    void countReasons();
    void showCountNames();

    QVariant m_transDate;  // the shown row's entry time, or today's while adding
};
