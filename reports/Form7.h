#pragma once
// Working window 7 (報表列印): the 38 reports on six tabs. The user chooses a report, fills in the
// criteria it uses and prints; the window builds the selection formula, computes the values and
// work tables some reports need and hands the report to the engine's preview. The shared
// connection is open only while the criteria lists load and while a leave or cancellation print
// prepares its figures.
#include "platform/report/model/ReportRequest.h"
#include "platform/values/Outcome.h"
#include "reports/engine/FormulaSlots.h"
#include "services/WorkingWindow.h"

#include <QList>
#include <array>
#include <functional>

class DatePicker;
struct CodeRange;
struct DateRange;
struct FormulaOutcome;
class MaskedField;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class RocDatePairs;
class TabControl;

class Form7 : public WorkingWindow {
    Q_OBJECT
public:
    static constexpr int kMasterDataTab = 0;
    static constexpr int kScheduleTab = 1;
    static constexpr int kAttendanceTab = 2;
    static constexpr int kLeaveTab = 3;
    static constexpr int kCancellationTab = 4;
    static constexpr int kOvertimeTab = 5;

    // The criteria boxes of a tab, Combo(tab): a range is two boxes, its lower and upper bound.
    static constexpr int kUnitRange = 2;            // every tab
    static constexpr int kClassRange = 0;           // the master-data tab
    static constexpr int kMasterEmployeeRange = 4;  // the master-data tab
    static constexpr int kMonthBox = 6;             // the master-data tab
    static constexpr int kEmployeeRange = 0;        // the other tabs
    static constexpr int kWorkTypeRange = 4;        // the attendance, leave and overtime tabs
    static constexpr int kThresholdBox = 4;         // the cancellation tab: the count reached
    // The date fields of a tab, Mk(tab) / TDBD(tab): the period's first and last day; the
    // master-data tab has the hire dates there and the leave dates after them.
    static constexpr int kPeriod = 0;
    static constexpr int kHireDates = 0;
    static constexpr int kLeaveDates = 2;
    // The buttons of a tab, Cmd(tab).
    static constexpr int kPrintButton = 0;
    static constexpr int kExitButton = 1;

    explicit Form7(QWidget* parent);

    // The door to the report engine; tests replace it to capture the request. Ok when the report
    // was shown.
    using ReportDoor = std::function<Outcome(const ReportRequest&, QWidget*)>;
    static ReportDoor ShowReport;

    void Form_Load() override;
    void selectTab(int tab) override;

    bool FillCriteriaLists();
    // Hands m_ReportCode, m_Formula, the formula values (D06: and its employee) and the database file to the engine;
    // a failure is shown titled "Quorin". Returns whether the report was shown.
    bool PrintReport();

    // Handlers, named after the events they serve.
    void Option1_Click(int index);
    void Option3_Click(int index);
    void Option4_Click(int index);
    void Option5_Click(int index);
    void Cmd1_Click(int index);
    void Cmd2_Click(int index);
    void Cmd3_Click(int index);
    void Cmd4_Click(int index);
    void Cmd5_Click(int index);
    void Cmd6_Click(int index);

    FormulaSlots Slots;
    int m_AbnIndex = 0;

private:
    // Controls by tab (0 to 5): Option[t] is Option1.. Option6, Mk[t] is Mk1..Mk6 and so on; each
    // carries its name with the tab's number and its index ("Mk2_0").
    TabControl* SSTab1 = nullptr;
    std::array<QList<QRadioButton*>, 6> Option;
    std::array<QList<MaskedField*>, 6> Mk;
    std::array<QList<DatePicker*>, 6> TDBD;
    std::array<QList<QComboBox*>, 6> Combo;
    std::array<std::array<QPushButton*, 2>, 6> Cmd{};
    QListWidget* List1 = nullptr;  // leave types, tab 3
    QListWidget* List2 = nullptr;  // cancellation reasons, tab 4
    QGroupBox* FrameTS = nullptr;  // card slot, tab 2
    std::array<QRadioButton*, 5> OptionTS{};
    QLabel* Label1_1 = nullptr;   // "卡    別："
    QLabel* Label1_10 = nullptr;  // "假    別："
    RocDatePairs* DatePairs = nullptr;

    QString m_ReportCode;
    QString m_Formula;
    QString m_CardEmployee;  // the record card's employee: D06 alone receives it, as one more value
    int CheckCode = 0;

    QWidget* buildTab(int tab);
    QGroupBox* buildOptions(int tab, QWidget* page);
    QGroupBox* buildCriteria(int tab, QWidget* page);
    void addDateRow(int tab, const QString& label, int first, QWidget* frame, QGridLayout* grid, int row);
    // The range's choosers from `row` on; returns the rows taken.
    int addRangeRow(int tab, const QString& label, int first, QWidget* frame, QGridLayout* grid, int row);
    QComboBox* addCombo(int tab, int index, const QString& defaultText, int codeLength, QWidget* frame);
    bool loadLists();
    int chosenOption(int tab) const;
    static int pairNumber(int tab, int i) { return 10 * tab + i; }  // the date pair of Mk[tab][i]
    void setDateSlots(int tab);
    // The dates of a tab's pickers first and first + 1; the texts of its boxes first and first + 1.
    DateRange period(int tab, int first = kPeriod) const;
    CodeRange range(int tab, int first) const;
    // False, after telling the user, when a date field that the report reads holds no valid date.
    bool datesAccepted(int tab, const QString& code);
    QStringList checkedCodes(QListWidget* list);
    void showFailure(const QString& description);
    // Prints the report with its formula, or shows why the formula could not be built.
    void printWithFormula(const QString& code, const FormulaOutcome& formula);
};
