#pragma once
// Working window 4 (差假管理), the leave window: leave types (tab 0) and granting rules (tab 1)
// kept through record command bars, application entry (tab 2), batch leave (tab 3), one
// employee's applications (tab 4) and leave hours per type over a period (tab 5). The window
// opens on tab 2. Its state routine UpdateCommandState sets the status bar, the current tab's
// command bar and frame and the tab locking from the current tab's record source Data1(tab).
#include "services/WorkingWindow.h"

#include <array>
#include <initializer_list>
#include <utility>

class DataControl;
class DatePicker;
class EmployeeBatchFrame;
class Grid;
class MaskedField;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RecordCommandBar;
class RecordStatusBar;
class RocDatePairs;
class TabControl;
class TimeField;

class Form4 : public WorkingWindow {
    Q_OBJECT
public:
    static constexpr int kTabs = 6;
    static constexpr int kLeaveTypeTab = 0;
    static constexpr int kRulesTab = 1;
    static constexpr int kApplicationTab = 2;
    static constexpr int kRecordTabs = 3;  // tabs 0 to 2 keep rows through their command bars
    static constexpr int kBatchTab = 3;
    static constexpr int kBrowseTab = 4;
    static constexpr int kHoursTab = 5;

    static inline const QString kNoSuchEmployee = QStringLiteral("無此【員工代碼】,請重新輸入");
    static inline const QString kNoSuchRuleSet = QStringLiteral("無此【適用辦法代碼】,請重新輸入");
    static inline const QString kNoSuchLeaveType = QStringLiteral("無此【假別代碼】,請重新輸入");

    explicit Form4(QWidget* parent);

    // Label4 as the window numbers it; each label's object name is "Label4_<number>". The numbers
    // 11 to 22 are the granted, used and remaining days of each of the four balance codes, in the
    // order of the balance table's rows. Number 23, the batch's account, is the batch frame's own.
    enum class Label4Index {
        ApplicationNo = 0,
        Account = 1,
        EmployeeName = 2,
        Title = 3,
        ClassName = 4,
        Unit = 5,
        WorkType = 6,
        DeputyName = 7,
        LeaveTypeName = 8,
        EntryDate = 9,
        EntryType = 10,
        ThisYearRestGranted = 11,
        ThisYearRestUsed = 12,
        ThisYearRestRemaining = 13,
        LastYearRestGranted = 14,
        LastYearRestUsed = 15,
        LastYearRestRemaining = 16,
        PersonalLeaveGranted = 17,
        PersonalLeaveUsed = 18,
        PersonalLeaveRemaining = 19,
        SickLeaveGranted = 20,
        SickLeaveUsed = 21,
        SickLeaveRemaining = 22,
        BrowseEmployeeName = 96,  // tab 4's employee
        QueryEmployeeName = 97,   // tab 5's employee
    };

    int CheckCode = 0;
    // The balance codes of personal and sick leave in the settings.
    QString LeaveCode, SickCode;

    void Form_Load() override;
    void selectTab(int tab) override;

    void UpdateCommandState();
    void SSTab1_Click(int previousTab);
    void StbTool_PanelClick();
    void Search_Click(int Index);
    void CtrlCmd0_Click(int Index);
    void CtrlCmd1_Click(int Index);
    void CtrlCmd2_Click(int Index);
    // Tab 2's entry boxes: the employee's balances and names at every change of the employee's
    // code (the code checks do the rest), Enter and the auto-advance of a full box.
    void Text3_Change();
    bool Text3_KeyPress(int Index, QKeyEvent* event);
    // A click on a row of tab 2's day grid while browsing: that row's application becomes current.
    void TDBGrid1_Click();
    void CmdHD_Click();
    // Tab 3: 0 start a batch, 1 confirm and run it (or leave it), 2 close the window.
    void CmdBat_Click(int Index);
    void TDBGrid1_RowColChange(int Index);
    void Text5_Change();
    void Text5_KeyDown(int key);
    void Text4_Change();
    void Text4_KeyDown(int key);
    // The hours per leave type of tab 5's employee over the period, when both dates are given.
    void RunHoursQuery();
    void RunBrowse();

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TabControl* SSTab1 = nullptr;
    // Data1(tab): the record source of each tab; Data2(0): the leave days of tab 2's day grid.
    std::array<DataControl*, kTabs> Data1{};
    DataControl* Data2 = nullptr;
    // CtrlCmd0 to CtrlCmd2 by tab; tab 2's bar has command 13 "回異常處理" as well.
    std::array<RecordCommandBar*, 3> CtrlCmd{};
    std::array<QGroupBox*, kTabs> Frame1{};
    QGroupBox* Frame2 = nullptr;  // Frame2(0), around tab 2's day grid
    // 0 leave types, 1 granting rules, 2 tab 2's leave days, 3 tab 4's applications.
    std::array<Grid*, 4> TDBGrid1{};
    Grid* TDBGrid2 = nullptr;  // tab 5's hours per leave type
    RecordStatusBar* StbTool = nullptr;

    // Tab 0: code, name, remark; Check1 the deduction flag.
    std::array<QLineEdit*, 3> Text1{};
    QCheckBox* Check1 = nullptr;
    // Tab 1: rule set, leave type, band start and end, days; Label41 the two names.
    std::array<QLineEdit*, 5> Text2{};
    std::array<QLabel*, 2> Label41{};
    // Tab 2: employee, deputy, leave code, hours (days.hours), remark; Check2 the claim flag.
    std::array<QLineEdit*, 5> Text3{};
    QCheckBox* Check2 = nullptr;
    // The labels of Label4, one for each Label4Index in the order of their numbers.
    static constexpr int kLabel4Count = 25;
    std::array<QLabel*, kLabel4Count> m_label4{};
    // Date pairs: 0 and 1 the application's start and end, 2 the batch date, 3 and 4 the period
    // of the hours query.
    std::array<MaskedField*, 5> TDBMask1{};
    std::array<DatePicker*, 5> TDBDate1{};
    RocDatePairs* DatePairs = nullptr;
    // Time fields: 0 and 1 the application's, 2 and 3 the batch's start and end.
    std::array<TimeField*, 4> TDBTime1{};
    // Tab 3: its frame with the picker lists, the leave code and amount, the name beside the code.
    EmployeeBatchFrame* Batch = nullptr;
    std::array<QLineEdit*, 2> Text8{};
    QLabel* Label40 = nullptr;
    std::array<QPushButton*, 3> CmdBat{};
    // Tab 2's "假單明細查詢": every leave day of one employee in the day grid.
    QPushButton* CmdHD = nullptr;
    // Tab 4's and tab 5's employee codes.
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text4 = nullptr;
    // Lookup buttons: 0 rule set, 1 leave type (tab 1); 2 employee, 3 deputy, 4 leave type
    // (tab 2); 5 leave type (tab 3); 6 and 7 the employees of tabs 4 and 5.
    std::array<QToolButton*, 8> Search{};

    QString ThisYearRestCode, LastYearRestCode;
    int LenEmpNo = 0;
    // The employee codes of tabs 4 and 5 that are not in the employee table.
    bool BrowseEmpUnlisted = false;
    bool QueryEmpUnlisted = false;
    // The change of tab 2's employee code being handled came from the user's typing.
    bool EmpNoTyped = false;

    // The names beside tab 2's codes: the employee's, those of his title, class, unit and
    // employment type, the deputy's and the leave type's.
    static constexpr std::array<Label4Index, 7> kEntryNameLabels{
        Label4Index::EmployeeName, Label4Index::Title,      Label4Index::ClassName,    Label4Index::Unit,
        Label4Index::WorkType,     Label4Index::DeputyName, Label4Index::LeaveTypeName};
    // The balance labels in the order ApplicationEmployee gives the balances: granted, used and
    // remaining of this year's rest, last year's rest, personal leave and sick leave.
    static constexpr std::array<Label4Index, 12> kBalanceLabels{
        Label4Index::ThisYearRestGranted,   Label4Index::ThisYearRestUsed,   Label4Index::ThisYearRestRemaining,
        Label4Index::LastYearRestGranted,   Label4Index::LastYearRestUsed,   Label4Index::LastYearRestRemaining,
        Label4Index::PersonalLeaveGranted,  Label4Index::PersonalLeaveUsed,  Label4Index::PersonalLeaveRemaining,
        Label4Index::SickLeaveGranted,      Label4Index::SickLeaveUsed,      Label4Index::SickLeaveRemaining};
    static std::size_t label4Slot(Label4Index index);
    QLabel* Label4(Label4Index index) const;

    QWidget* buildLeaveTypeTab();
    QWidget* buildRulesTab();
    QWidget* buildApplicationTab();
    QWidget* buildBatchTab();
    QWidget* buildBrowseTab();
    QWidget* buildHoursTab();
    RecordCommandBar* addCommandBar(int tab, QWidget* parent, int extraCommands = 0);
    QToolButton* addSearchButton(int index, const QString& toolTip, QWidget* parent);
    void addDatePair(int k, QWidget* parent);
    static QString label4Name(Label4Index index);
    QLabel* addLabel4(Label4Index index, QWidget* parent, int width = 0);
    QLabel* addWrappingLabel4(Label4Index index, QWidget* parent);
    static TimeField* newTimeField(QWidget* parent, int index);
    // Tabs 0 and 1: the grid above, the edit frame "編輯區" below it, the command bar at the foot.
    Grid* addRecordGrid(int tab, QWidget* page, std::initializer_list<std::pair<const char16_t*, const char*>> columns);
    QGroupBox* addEditFrame(int tab, QWidget* page);

    void failLoad(const QString& description);
    void runRecordCommand(int tab, int index);
    bool entryMayBeStored(int tab);
    void showQueryFailure();
    // The names the grids show for stored codes, read again from their tables.
    void translateLeaveCodes(Grid& grid);
    void translateRuleSets();
    QWidget* firstField(int tab) const;

    // Tab 2.
    QWidget* buildBalanceTable(QWidget* parent);
    void wireApplicationFields();
    void addApplication();
    void storeApplication();
    bool applicationMayBeStored();
    void deleteApplication();
    void findApplication();
    // The day grid lists the leave days of `busNo` (in table order).
    void showDaysOf(const QString& busNo);
    void refreshDays();
    // Binds the day grid to the leave days of `busNo` and reads them; false when they cannot be read.
    bool readDaysOf(const QString& busNo);
    // A write that was committed, told before the failure to read the rows again.
    void reportDoneButNotReread(const QString& done);
    // The entry date and type as tab 2 shows them: a date and a mark, never their stored forms.
    static QString entryDateText(const QVariant& stored);
    static QString entryTypeText(const QVariant& stored);
    void proposeTimes(int k, bool fromPicker);
    void showEmployeeUnknown();
    static void emptyField(MaskedField* field);
    // Tab 3.
    void wireBatchFields();
    void startBatch();
    void runBatch();
    void endBatch();
    void lockToBatch(bool running);
};
