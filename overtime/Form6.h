#pragma once
// Working window 6 (加班管理): overtime records one at a time with the employee's punch times of
// the day for reference (tab 0), one record for many employees (tab 1), one employee's records
// newest first (tab 2) and one employee's total hours over a period (tab 3).
#include "kit/RecordTabsParts.h"
#include "overtime/engine/OvertimeEntryHours.h"
#include "services/WorkingWindow.h"

#include <array>
#include <initializer_list>

class EmployeeBatchFrame;
class Grid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RecordCommandBar;
class TimeField;

class Form6 : public WorkingWindow {
    Q_OBJECT
public:
    static constexpr int kEntryTab = 0;
    static constexpr int kBatchTab = 1;
    static constexpr int kRecordsTab = 2;
    static constexpr int kTotalsTab = 3;

    explicit Form6(QWidget* parent);
    ~Form6() override;

    void Form_Load() override;
    void selectTab(int tab) override;

    void UpdateCommandState();
    void CtrlCmd0_Click(int Index);
    void SSTab1_Click(int previousTab);
    void StbTool_PanelClick();
    void Text1_Change(int Index);
    void overTime_LostFocus(int Index);
    void TDBMask1_KeyDown(int Index, int key);
    void TDBMask1_Change(int Index);
    void Search_Click(int Index);
    void CmdBat_Click(int Index);

    static inline const QString kBatchQuestion = QStringLiteral("是否確定執行加班批次 ?");

protected:
    void Form_Unload() override;

private:
    // Text1: the entry's employee, hours and remark (1 to 3 unused).
    enum EntryField { kEmployee = 0, kHours = 4, kRemark = 5 };
    // Label4: the entry employee's title, unit and shift class, and the operator.
    enum EntryName { kTitleName = 0, kUnitName = 1, kClassName = 2, kOperator = 3 };
    // overTime: the entry's start and end, then the batch's.
    static constexpr int kEntryStart = 0;
    static constexpr int kEntryEnd = 1;
    static constexpr int kBatchStart = 2;
    static constexpr int kBatchEnd = 3;
    // Check1.
    static constexpr int kRestCheck = 0;  // 轉補休否
    static constexpr int kDrawCheck = 1;  // 是否請領
    // Search: the employee lookups of the entry, records and totals tabs.
    static constexpr int kEntrySearch = 0;
    static constexpr int kRecordsSearch = 1;
    static constexpr int kTotalsSearch = 2;
    // TDBG1: the grids of the records and the totals tabs.
    static constexpr int kRecordsGrid = 0;
    static constexpr int kTotalsGrid = 1;

    int CheckCode = 0;
    // The parts both record windows build alike: the tabs, the status bar, the record sources and
    // the date pairs (0 batch date, 1 overtime date, 2 and 3 the period).
    RecordTabsParts Parts;
    RecordCommandBar* CtrlCmd0 = nullptr;
    std::array<QWidget*, 4> Frame1{};  // the entry frame, the batch frame; tabs 2 and 3 have none
    EmployeeBatchFrame* Batch = nullptr;
    std::array<Grid*, 2> TDBG1{};
    std::array<QLineEdit*, 6> Text1{};
    QLabel* Label2_0 = nullptr;         // employee name
    std::array<QLabel*, 4> Label4{};
    std::array<TimeField*, 4> overTime{};
    OvertimeEntryHours EntryHours;  // which times the entry's hours belong to
    std::array<QCheckBox*, 2> Check1{};
    std::array<TimeField*, 12> Time1{};  // the day's punch times
    QLineEdit* Text8_1 = nullptr;  // the batch's hours
    QLineEdit* Text5 = nullptr;    // the employee whose records are listed
    QLineEdit* Text4 = nullptr;    // the employee whose total is shown
    QLabel* Label4_96 = nullptr;
    QLabel* Label4_97 = nullptr;
    std::array<QToolButton*, 3> Search{};
    std::array<QPushButton*, 3> CmdBat{};

    QWidget* buildEntryTab();
    QWidget* buildBatchTab();
    QWidget* buildRecordsTab();
    QWidget* buildTotalsTab();
    TimeField* addTime(QWidget* parent, const QString& name);
    QToolButton* addSearch(int index, QWidget* parent);
    void setEnterOrder();
    void runEntryCommand(int index);
    bool entryMayBeStored();
    void queryEntries();
    void showReferenceTimes();
    void translateNames(std::initializer_list<Grid*> grids);
    // Tab 1.
    void startBatch();
    void confirmBatch();
    void setBatchRunning(bool running);
    // Tabs 2 and 3.
    void queryRecords();
    void queryTotal();
};
