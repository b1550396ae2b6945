// The report window driven through its widgets: opening, the enabling of each tab's criteria,
// what a print hands to the report engine, the formula values carried between tabs, refused
// dates and the work tables rebuilt before the cancellation reports.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "reports/engine/CancellationWorkTables.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/SelectionFormulas.h"
#include "reports/Form7.h"
#include "services/Module1.h"
#include "support/IsolatedNames.h"
#include "support/DeferredWork.h"
#include "support/LongestRows.h"
#include "support/Screenshot.h"
#include "support/ReportWindowWidgets.h"
#include "support/ShellHarness.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace ReportWindowWidgets;

// The texts of a combo box's items, in order, for comparing a range list as a whole.
QStringList itemsOf(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// What a test sees of one item in a checkable list: its shown text, the code held in its item
// data, and whether it is checked.
struct ListEntry {
    QString text, code;
    bool checked;
    bool operator==(const ListEntry&) const = default;
};

// The code is read from Qt::UserRole rather than cut from the text, so a code of one or three
// characters comes back whole.
QList<ListEntry> entriesOf(QListWidget* list)
{
    QList<ListEntry> entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append({list->item(i)->text(), list->item(i)->data(Qt::UserRole).toString(), list->item(i)->checkState() == Qt::Checked});
    return entries;
}

// Lets gtest print a ListEntry as text/code/checked when a comparison fails.
void PrintTo(const ListEntry& e, std::ostream* os) { *os << e.text.toStdString() << "/" << e.code.toStdString() << "/" << e.checked; }

// Each test opens the report window through the shell; SetUp seeds the lookup tables and replaces
// the engine door with a recorder, and TearDown puts the door back.
class Form7Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& tdb = shell.tdb;
        // The company name holds a double quote; it must reach the Title value unchanged, because
        // formula values are not written as formula strings.
        ASSERT_TRUE(tdb.exec("UPDATE Syst01 SET CmpName = '快樂\"公司'"));
        // Units are inserted U2 first; the unit lists must keep this table order and not sort by
        // code.
        ASSERT_TRUE(tdb.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U2', '業務'), ('U1', '總務')"));
        ASSERT_TRUE(tdb.exec("INSERT INTO Base03 (WorkNo, WorkType) VALUES ('W1', '正式')"));
        ASSERT_TRUE(tdb.exec("INSERT INTO Base05 (ClsNo, ClassName) VALUES ('A', '行政')"));
        // E3 has left, so it must appear in no employee list; E2 is inserted before E1 but the
        // lists show employees by number.
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, WorkNo, LeaveDate) VALUES "
                             "('E2', '李四', 'U1', 'W1', NULL), ('E1', '王小明', 'U1', 'W1', NULL), ('E3', '張三', 'U2', 'W1', '2026-01-31')"));
        // A one-character and a two-character leave code; reasons of one to three characters.
        ASSERT_TRUE(tdb.exec("INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('05', '病假'), ('1', '事假')"));
        // The reasons are inserted ABC first, yet the reason list shows A1 first.
        ASSERT_TRUE(tdb.exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('ABC', '忘刷'), ('A1', '公出')"));
        // E1's only cancellation uses A1 in slot 1 and ABC in slot 3, which the E01 and E02 checks
        // below count and show.
        ASSERT_TRUE(tdb.exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES "
                             "('E1', '2026-12-02', 'A1', '', 'ABC', '')"));
        // Every print is recorded instead of reaching the engine; when engineFailure holds text,
        // the door returns a failure with that message so a test can make the engine fail.
        Form7::ShowReport = [this](const ReportRequest& request, QWidget*) {
            requests.append(request);
            return engineFailure.isEmpty() ? Outcome() : Outcome::failure(engineFailure);
        };
    }
    // The real door is put back so later tests do not keep the recorder.
    void TearDown() override { Form7::ShowReport = ReportRunner_ShowReport; }

    // Keyboard tests need the main window active, or focus changes are not delivered.
    bool showActive()
    {
        shell.mdi().show();
        shell.mdi().activateWindow();
        return QTest::qWaitForWindowActive(&shell.mdi());
    }
    // Clicks toolbar button 7, then takes the window from Module1's list of open windows; with a
    // tab of -1 the window stays on the tab it opened on.
    Form7* open(int tab = -1)
    {
        shell.clickButton(7);
        auto* window = qobject_cast<Form7*>(Module1::OpenWindow(7));
        EXPECT_NE(window, nullptr);
        if (window && tab >= 0) window->selectTab(tab);
        return window;
    }
    // Focuses the date field and selects its contents so the typed digits replace the earlier
    // entry instead of being inserted into it.
    void typeDate(Form7* w, int tab, int i, const QString& digits)
    {
        Mk(w, tab, i)->setFocus();
        Mk(w, tab, i)->selectAll();
        QTest::keyClicks(Mk(w, tab, i), digits);
    }
    // The default digits give the December period, as the B01 formula below shows.
    void typePeriod(Form7* w, int tab, const QString& from = "1151201", const QString& to = "1151231")
    {
        typeDate(w, tab, 0, from);
        typeDate(w, tab, 1, to);
    }
    // The first command button of each tab is its print button.
    void print(Form7* w, int tab) { QTest::mouseClick(Cmd(w, tab, 0), Qt::LeftButton); }

    ShellHarness shell;
    QList<ReportRequest> requests;
    QString engineFailure;
    // The production door, captured when the fixture is constructed, before SetUp replaces it.
    const Form7::ReportDoor ReportRunner_ShowReport = Form7::ShowReport;
};

TEST_F(Form7Test, OpensOnTheBasicReportsWithA01AndTheDefaultCriteria)
{
    // Opening through the toolbar lands on tab 0.
    Form7* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(SSTab1(w)->Tab(), 0);
    QStringList tabs;
    for (int t = 0; t < SSTab1(w)->Tabs(); ++t) tabs << SSTab1(w)->tabText(t);
    EXPECT_EQ(tabs, (QStringList{"基本報表", "排班報表", "勤惰報表", "請假報表", "註銷報表", "加班報表"}));
    // Every tab starts with its first report chosen.
    for (int t = 0; t < 6; ++t) EXPECT_TRUE(Option(w, t, 0)->isChecked()) << t;
    EXPECT_EQ(Option(w, 0, 10)->text(), "單位別員工基本資料表(A11)");
    EXPECT_TRUE(Option(w, 1, 2)->isHidden());  // B03 cannot be chosen
    // a01 disables the first pair of date fields and leaves the leave-date pair enabled.
    EXPECT_FALSE(Mk(w, 0, 0)->isEnabled());
    EXPECT_FALSE(Mk(w, 0, 1)->isEnabled());
    EXPECT_TRUE(Mk(w, 0, 2)->isEnabled());
    EXPECT_TRUE(Mk(w, 0, 3)->isEnabled());
    // a01 uses no range or month box, so every box up to the month box starts disabled.
    for (int i = 0; i <= Form7::kMonthBox; ++i)
        EXPECT_FALSE(Combo(w, 0, i)->isEnabled()) << Combo(w, 0, i)->objectName().toStdString();
    // Range boxes start at their widest bounds: "0000" and "ZZZZ" for codes, "000000" and "ZZZZZZ"
    // for employees; the month and threshold start at 1.
    EXPECT_EQ(Combo(w, 0, 0)->currentText(), "0000");
    EXPECT_EQ(Combo(w, 0, 5)->currentText(), "ZZZZZZ");
    EXPECT_EQ(Combo(w, 0, 6)->currentText(), "1");
    EXPECT_EQ(Combo(w, 4, 4)->currentText(), "1");
    EXPECT_FALSE(Combo(w, 4, 4)->isEnabled());
    EXPECT_EQ(Combo(w, 3, 0)->currentText(), "000000");
    EXPECT_EQ(Combo(w, 3, 5)->currentText(), "ZZZZ");
    // Employees still employed by number; units in the table's order; each range row of each tab.
    const struct {
        int tab, box;
        QStringList items;
    } lists[] = {
        {5, 1, {"E1-" + isolatedName("王小明"), "E2-" + isolatedName("李四")}},
        {0, Form7::kMasterEmployeeRange + 1, {"E1-" + isolatedName("王小明"), "E2-" + isolatedName("李四")}},
        {2, 2, {"U2-" + isolatedName("業務"), "U1-" + isolatedName("總務")}},
        {3, 4, {"W1-" + isolatedName("正式")}},
        {0, Form7::kClassRange + 1, {"A-" + isolatedName("行政")}},
    };
    for (const auto& list : lists)
        EXPECT_EQ(itemsOf(Combo(w, list.tab, list.box)), list.items) << list.tab << "/" << list.box;
    // The threshold box offers twelve choices.
    EXPECT_EQ(itemsOf(Combo(w, 4, 4)).size(), 12);
    // Every leave type and every reason starts checked, with its code kept as item data.
    EXPECT_EQ(entriesOf(List1(w)), (QList<ListEntry>{{"05 " + isolatedName("病假"), "05", true}, {"1 " + isolatedName("事假"), "1", true}}));
    EXPECT_EQ(entriesOf(List2(w)), (QList<ListEntry>{{"A1 " + isolatedName("公出"), "A1", true}, {"ABC " + isolatedName("忘刷"), "ABC", true}}));
    // The card-slot frame stays hidden until a report that uses it is chosen.
    EXPECT_FALSE(FrameTS(w)->isVisibleTo(w));
    // Opening reads the lists without leaving a session connection open.
    EXPECT_FALSE(Module1::session.DbOpen);
}

TEST_F(Form7Test, ChoosingAReportEnablesTheCriteriaItUses)
{
    Form7* w = open();
    ASSERT_NE(w, nullptr);
    // a07 enables the leave-date fields.
    Option(w, 0, 6)->click();  // a07: leave dates
    EXPECT_TRUE(Mk(w, 0, 2)->isEnabled());
    // a10 disables the leave dates and enables the unit and employee ranges only.
    Option(w, 0, 9)->click();  // a10: units and employees
    EXPECT_FALSE(Mk(w, 0, 2)->isEnabled());
    EXPECT_TRUE(Combo(w, 0, 2)->isEnabled() && Combo(w, 0, 5)->isEnabled());
    EXPECT_FALSE(Combo(w, 0, 0)->isEnabled() || Combo(w, 0, 6)->isEnabled());
    Option(w, 0, 6)->click();
    Option(w, 0, 0)->click();  // a01 keeps the leave dates as a07 left them
    EXPECT_TRUE(Mk(w, 0, 2)->isEnabled());
    EXPECT_FALSE(Combo(w, 0, 2)->isEnabled());

    w->selectTab(2);
    Option(w, 2, 4)->click();  // C05 shows the card slot
    EXPECT_TRUE(FrameTS(w)->isVisibleTo(w));
    EXPECT_TRUE(Label1_1(w)->isVisibleTo(w));
    // The chosen attendance report's option index is kept in m_AbnIndex.
    EXPECT_EQ(w->m_AbnIndex, 4);
    // C07 does not use the card slot, so the frame hides again.
    Option(w, 2, 6)->click();
    EXPECT_FALSE(FrameTS(w)->isVisibleTo(w));

    w->selectTab(3);
    Option(w, 3, 4)->click();  // D05: start date and ranges
    EXPECT_FALSE(List1(w)->isEnabled());
    EXPECT_FALSE(Label1_10(w)->isVisibleTo(w));
    // D05 reads only the start date, so the end field is disabled.
    EXPECT_FALSE(Mk(w, 3, 1)->isEnabled());
    EXPECT_TRUE(Combo(w, 3, 5)->isEnabled());
    Option(w, 3, 5)->click();  // D06: the period and one employee
    EXPECT_TRUE(Mk(w, 3, 1)->isEnabled());
    // D06 works on one employee: the lower employee box stays enabled and the upper one is
    // disabled.
    EXPECT_FALSE(Combo(w, 3, 1)->isEnabled());
    EXPECT_TRUE(Combo(w, 3, 0)->isEnabled());
    Option(w, 3, 0)->click();
    EXPECT_TRUE(List1(w)->isEnabled() && Combo(w, 3, 1)->isEnabled());

    w->selectTab(4);
    // E03 enables the threshold box and E04 disables it again.
    Option(w, 4, 2)->click();
    EXPECT_TRUE(Combo(w, 4, 4)->isEnabled());
    Option(w, 4, 3)->click();
    EXPECT_FALSE(Combo(w, 4, 4)->isEnabled());
}

TEST_F(Form7Test, APrintHandsTheReportToTheEngineAndTheDatesCarryToLaterTabs)
{
    Form7* w = open(1);
    ASSERT_NE(w, nullptr);
    typePeriod(w, 1);
    // A quote typed into the employee bound must reach the formula doubled.
    Combo(w, 1, 0)->setEditText("E\"1");
    print(w, 1);
    ASSERT_EQ(requests.size(), 1);
    const QString program = shell.tdb.programFolder();
    // The definition file is looked up in the report folder under the program folder, named by the
    // report's code.
    EXPECT_EQ(requests[0].definitionPath, QDir(program).filePath("report/B01.rpt"));
    EXPECT_EQ(requests[0].databaseFile, Module1::DbFile());
    EXPECT_EQ(requests[0].selectionFormula,
              R"({Rule03.YMD} >= date(2026, 12, 1) and {Rule03.YMD} <= date(2026, 12, 31) and {Rule03.EmpNo} >= "E""1" and {Rule03.EmpNo} <= "ZZZZZZ" and {Base06.UnitNo} >= "0000" and {Base06.UnitNo} <= "ZZZZ" and {Base06.ArriveDate} <= date(2026, 12, 1))");
    // Title is the company name as stored; Sdate and Edate are the typed digits; Att and the four
    // totals stay empty until a leave report fills them.
    const QMap<QString, QString> expected{{"Title", "快樂\"公司"}, {"Sdate", "1151201"}, {"Edate", "1151231"}, {"Att", ""},
                                          {"Cushion", ""}, {"Delay", ""}, {"Earlier", ""}, {"Absent", ""}};
    EXPECT_EQ(requests[0].formulaValues, expected);

    // Tab 0 sets no dates: a01 receives tab 1's and lists every row.
    w->selectTab(0);
    print(w, 0);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].definitionPath, QDir(program).filePath("report/a01.rpt"));
    // a01 takes no criteria, so its formula is empty.
    EXPECT_EQ(requests[1].selectionFormula, "");
    // The formula values are kept by the window, so tab 1's dates reach a01 unchanged.
    EXPECT_EQ(requests[1].formulaValues, expected);
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

TEST_F(Form7Test, LeaveReportsCarryTheirFiguresToEveryLaterReport)
{
    // One attendance row for E1: cushion 2+3 is 5, delay 4+5 is 9, earlier 6+7 is 13, absent 1.
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Atte02 (EmpNo, UseDate, Cushion1, Cushion3, Delay1, Delay3, Earlier2, Earlier4, Absent) "
                               "VALUES ('E1', '2026-12-03', 2, 3, 4, 5, 6, 7, 1)"));
    Form7* w = open(3);
    ASSERT_NE(w, nullptr);
    typePeriod(w, 3);
    Option(w, 3, 4)->click();
    print(w, 3);  // D05: the still-employed head count of the ranges
    ASSERT_EQ(requests.size(), 1);
    // E1 and E2 are still employed within the default ranges; E3 has left, so the head count is 2.
    EXPECT_EQ(requests[0].formulaValues["Att"], "2");
    // The head count reads the database and leaves no session connection open.
    EXPECT_FALSE(Module1::session.DbOpen);

    Option(w, 3, 5)->click();
    Combo(w, 3, 0)->setEditText("E1");
    print(w, 3);  // D06: one employee's sums
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].selectionFormula,
              R"({Holi04.HoliDate} >= date(2026, 12, 1) and {Holi04.HoliDate} <= date(2026, 12, 31) and {Holi04.EmpNo} = "E1")");
    const QMap<QString, QString>& values = requests[1].formulaValues;
    // Att keeps D05's count, while the four totals come from the attendance row.
    EXPECT_EQ(QStringList({values["Att"], values["Cushion"], values["Delay"], values["Earlier"], values["Absent"]}),
              QStringList({"2", "5", "9", "13", "1"}));
    EXPECT_EQ(values.value("EmpNo"), "E1");  // the card's employee, for its employee box
    // Nine values: the eight of the basic set plus EmpNo.
    EXPECT_EQ(values.size(), 9);

    // D01 with only the one-character leave code checked matches that code exactly.
    Option(w, 3, 0)->click();
    // Item 0 holds code "05", so only code "1" remains checked.
    List1(w)->item(0)->setCheckState(Qt::Unchecked);
    print(w, 3);
    ASSERT_EQ(requests.size(), 3);
    EXPECT_TRUE(requests[2].selectionFormula.endsWith(R"( and ({Holi04.HoliNo} = "1"))"));
    EXPECT_FALSE(requests[2].formulaValues.contains("EmpNo"));  // only the card receives it
    EXPECT_EQ(List1(w)->currentRow(), 1);  // the last checked item is the current one

    w->selectTab(5);
    // On the overtime tab the new dates replace Sdate and Edate, while D06's Delay total of 9 is
    // still carried.
    typePeriod(w, 5, "1160101", "1160131");
    print(w, 5);
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[3].formulaValues["Delay"], "9");
    EXPECT_EQ(requests[3].formulaValues["Sdate"], "1160101");
}

TEST_F(Form7Test, APrintIsRefusedForADateThatIsNotOneAndForAMonthThatIsNoWholeNumber)
{
    ASSERT_TRUE(showActive());
    Form7* w = open(5);
    ASSERT_NE(w, nullptr);
    typePeriod(w, 5, "1151301", "1151231");  // month 13: the picker keeps nothing
    // Queued work is run so that any warning deferred from leaving the field would already be
    // shown.
    ASSERT_TRUE(runDeferredWork());
    EXPECT_TRUE(shell.dialogs.messages().empty());  // leaving the field warns nothing
    print(w, 5);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "日期格式輸入錯誤,請重新輸入");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "警告訊息");
    // After the warning the focus returns to the start date field.
    EXPECT_TRUE(QTest::qWaitFor([w] { return Mk(w, 5, 0)->hasFocus(); }, 2000));
    EXPECT_TRUE(requests.empty());

    // A date the picker took, then an incomplete entry: still refused.
    shell.dialogs.clear();
    // The picker accepts the full date first; the five digits typed after it must not fall back to
    // that date.
    typeDate(w, 5, 0, "1151201");
    typeDate(w, 5, 0, "11512");
    print(w, 5);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "日期格式輸入錯誤,請重新輸入");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "警告訊息");

    // Nothing typed and no date picked: the print fails as the engine would.
    shell.dialogs.clear();
    // Tab 2's date fields were never filled, and the failure comes from the formula builder with
    // its own title.
    w->selectTab(2);
    print(w, 2);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, SelectionFormulas::kMissingDateText);
    EXPECT_EQ(shell.dialogs.messages()[0].title, "Quorin");

    shell.dialogs.clear();
    w->selectTab(0);
    // a09 reads the month box.
    Option(w, 0, 8)->click();
    Combo(w, 0, 6)->setEditText("五");
    print(w, 0);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, SelectionFormulas::kMonthNotWholeText);
    // None of these refused prints reached the engine.
    EXPECT_TRUE(requests.empty());
    // A refused print leaves the window open.
    EXPECT_EQ(Module1::OpenWindow(7), w);
}

TEST_F(Form7Test, CancellationReportsRebuildTheirWorkTableFirst)
{
    Form7* w = open(4);
    ASSERT_NE(w, nullptr);
    typePeriod(w, 4);
    print(w, 4);  // E01
    ASSERT_EQ(requests.size(), 1);
    // E01's rows come from the work table rebuilt before the print, so no selection formula is
    // passed.
    EXPECT_EQ(requests[0].selectionFormula, "");
    EXPECT_TRUE(requests[0].definitionPath.endsWith("report/E01.rpt"));
    const QStringList counts = shell.tdb.dump("SELECT EmpNo, CnlNo, CnlTimes FROM View01 ORDER BY CnlNo");
    // E1's one cancellation counts once for A1 and once for ABC.
    EXPECT_EQ(counts, (QStringList{"E1|A1|1", "E1|ABC|1"}));
    EXPECT_FALSE(Module1::session.DbOpen);

    // A threshold that is not a number: the failure is shown and the table stays as it was.
    Option(w, 4, 2)->click();
    // E03 reads the threshold box, and "two" is not a number.
    Combo(w, 4, 4)->setEditText("two");
    print(w, 4);
    EXPECT_EQ(shell.dialogs.lastMessageText(), CancellationWorkTables::kThresholdNotNumberText);
    EXPECT_EQ(requests.size(), 1);
    // The failed rebuild leaves the counts as the E01 print wrote them.
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, CnlNo, CnlTimes FROM View01 ORDER BY CnlNo"), counts);
    EXPECT_TRUE(Module1::session.DbOpen);  // a failed print leaves the connection it opened; the next print closes it

    Option(w, 4, 1)->click();  // E02 with one reason unchecked
    // Item 1 is ABC: the row stays because its A1 slot is still chosen, and its ABC slot still
    // shows the reason's name.
    List2(w)->item(1)->setCheckState(Qt::Unchecked);
    print(w, 4);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, CnlDate, CnlNo1, CnlNo3 FROM View03"), (QStringList{"E1|2026-12-02|公出|忘刷"}));
    EXPECT_FALSE(Module1::session.DbOpen);

    // The engine's failure is shown titled "Quorin" and the window stays open.
    engineFailure = "找不到報表定義檔";
    print(w, 4);
    EXPECT_EQ(shell.dialogs.messages().back().text, "找不到報表定義檔");
    EXPECT_EQ(shell.dialogs.messages().back().title, "Quorin");
    // The window stays open after the engine fails.
    EXPECT_EQ(Module1::OpenWindow(7), w);
}

TEST_F(Form7Test, EnterMovesOnFromTheReportAndCardSlotOptions)
{
    ASSERT_TRUE(showActive());
    Form7* w = open(2);
    ASSERT_NE(w, nullptr);
    // C04 shows the card-slot frame, so Enter has the slot options to move to.
    Option(w, 2, 3)->click();  // C04 shows the card slots
    // From the chosen report on to the first criterion, then through the criteria.
    Option(w, 2, 3)->setFocus();
    // Enter on the chosen report moves the focus to the tab's first date field.
    QTest::keyClick(Option(w, 2, 3), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::focusWidget() == Mk(w, 2, 0); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no focus");
    Combo(w, 2, 5)->setFocus();
    // Enter on the last range box moves on to the first card-slot option.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::focusWidget() == OptionTS(w, 0); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no focus");
    // The arrow keys choose the slot; Enter then moves on to the print button.
    QTest::keyClick(OptionTS(w, 0), Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([w] { return OptionTS(w, 1)->hasFocus(); }));
    EXPECT_TRUE(OptionTS(w, 1)->isChecked());
    // Enter on the chosen slot moves on to the print button without printing.
    QTest::keyClick(OptionTS(w, 1), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::focusWidget() == Cmd(w, 2, 0); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no focus");
    EXPECT_TRUE(requests.empty());
}

TEST_F(Form7Test, AThresholdThatIsNoNumberTakesTheFocusWithItsTextSelected)
{
    ASSERT_TRUE(showActive());
    Form7* w = open(4);
    ASSERT_NE(w, nullptr);
    typePeriod(w, 4);
    Option(w, 4, 2)->click();
    Combo(w, 4, 4)->setEditText("two");
    Cmd(w, 4, 0)->setFocus();
    // Space on the focused print button prints as a click does.
    QTest::keyClick(Cmd(w, 4, 0), Qt::Key_Space);
    EXPECT_EQ(shell.dialogs.lastMessageText(), CancellationWorkTables::kThresholdNotNumberText);
    EXPECT_TRUE(QTest::qWaitFor([w] { return Combo(w, 4, 4)->hasFocus(); }));
    // The whole text is selected, so typing replaces it.
    EXPECT_EQ(Combo(w, 4, 4)->lineEdit()->selectedText(), "two");
    EXPECT_TRUE(requests.empty());
}

TEST_F(Form7Test, ExitSetsTheDatesOfItsTabAndClosesTheWindow)
{
    Form7* w = open(5);
    ASSERT_NE(w, nullptr);
    // The end date is left incomplete; Exit stores both texts as typed, without checking them.
    typePeriod(w, 5, "1150101", "11501");
    QTest::mouseClick(Cmd(w, 5, 1), Qt::LeftButton);
    EXPECT_EQ(w->Slots.value(FormulaSlots::Sdate), "1150101");
    EXPECT_EQ(w->Slots.value(FormulaSlots::Edate), "11501");
    // The window is deleted later, so deferred deletions are run before checking that no window 7
    // remains.
    ShellHarness::runDeferredDeletes();
    EXPECT_EQ(Module1::OpenWindow(7), nullptr);
    // After closing, the shell is back in the state it had before the window opened.
    EXPECT_EQ(shell.homeStateDifference(), "");
    EXPECT_TRUE(requests.empty());
}

TEST_F(Form7Test, AListThatCannotBeReadEndsTheLoad)
{
    // Without Canc01 the reason list cannot be read while the window loads.
    ASSERT_TRUE(shell.tdb.exec("DROP TABLE Canc01"));
    shell.clickButton(7);
    ShellHarness::runDeferredDeletes();
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "報表開啟異常,請洽程式設計師");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "異常警告");
    // The failed load leaves no window registered, and LoadFailed is cleared once it is handled.
    EXPECT_EQ(Module1::OpenWindow(7), nullptr);
    EXPECT_FALSE(Module1::LoadFailed);
    EXPECT_EQ(shell.homeStateDifference(), "");
}

// For each tab, every visible label and button must be at least as wide as its size hint and as
// tall as its minimum, so no text is clipped; a screenshot of each tab is saved.
TEST_F(Form7Test, EveryTabShowsItsTextsUnclipped)
{
    shell.mdi().show();
    Form7* w = open();
    ASSERT_NE(w, nullptr);
    for (int tab = 0; tab < 6; ++tab) {
        w->selectTab(tab);
        if (tab == 2) Option(w, 2, 3)->click();  // the card-slot frame shown
        QCoreApplication::processEvents();
        for (QWidget* text : SSTab1(w)->widget(tab)->findChildren<QWidget*>()) {
            // Only visible labels and buttons are measured; other widgets carry no text that could
            // be clipped.
            if (!text->isVisible() || !(qobject_cast<QLabel*>(text) || qobject_cast<QAbstractButton*>(text))) continue;
            EXPECT_GE(text->width(), text->sizeHint().width()) << tab << " " << text->objectName().toStdString();
            EXPECT_GE(text->height(), text->minimumSizeHint().height()) << tab << " " << text->objectName().toStdString();
        }
        EXPECT_TRUE(w->grab().save(Screenshot::path(QString("form7_tab%1.png").arg(tab))));
    }
}

// With the longest names and codes, each range list of every tab opens as wide as its widest item
// (code and name) and inside the screen, while the closed box keeps the width of a code.
TEST_F(Form7Test, EveryRangeListOpensWideEnoughForItsLongestItemWithinTheScreen)
{
    // Fills every lookup table with its longest codes and names.
    ASSERT_TRUE(LongestRows::addEverything(shell.tdb)) << shell.tdb.error().toStdString();
    shell.mdi().show();
    Form7* w = open();
    ASSERT_NE(w, nullptr);
    int lists = 0;
    for (int tab = 0; tab < ReportCatalogue::kTabs; ++tab) {
        w->selectTab(tab);
        QCoreApplication::processEvents();
        for (QComboBox* box : SSTab1(w)->widget(tab)->findChildren<QComboBox*>()) {
            // The month and threshold boxes hold fixed lists, not code ranges, so they are
            // skipped.
            if (box == Combo(w, 0, Form7::kMonthBox) || box == Combo(w, 4, Form7::kThresholdBox)) continue;
            const std::string name = box->objectName().toStdString();
            const int closed = box->width();
            box->showPopup();
            QAbstractItemView* list = box->view();
            ASSERT_TRUE(list->isVisible()) << name;
            int widest = 0;
            for (int row = 0; row < box->count(); ++row)
                widest = qMax(widest, list->sizeHintForIndex(box->model()->index(row, 0)).width());
            // The open list's viewport must fit its widest item, code and name together.
            EXPECT_GE(list->viewport()->width(), widest) << name;
            const QRect screen = box->screen()->availableGeometry();
            // The popup window must lie entirely inside the screen's available area.
            EXPECT_TRUE(screen.contains(list->window()->geometry())) << name;
            if (lists++ % 7 == 0)  // a few of them to look at
                EXPECT_TRUE(w->window()->grab().save(Screenshot::path(QStringLiteral("form7_%1_open.png").arg(box->objectName()))));
            box->hidePopup();
            // Closing the popup must give the box back its closed width.
            EXPECT_EQ(box->width(), closed) << name;
        }
    }
    EXPECT_EQ(lists, 32);  // classes, units, employees and employment types, two boxes each
}

TEST_F(Form7Test, APrintJumpOpensTheTabOfItsArea)
{
    ASSERT_TRUE(showActive());
    // Opens the attendance window through toolbar button 3.
    shell.clickButton(3);
    WorkingWindow* attendance = Module1::OpenWindow(3);
    ASSERT_NE(attendance, nullptr);
    // The command pressed holds the focus as it closes its window.
    for (QWidget* child : attendance->findChildren<QWidget*>())
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            child->setFocus();
            break;
        }
    ASSERT_TRUE(attendance->isAncestorOf(QApplication::focusWidget()));
    // The print jump closes the attendance window and opens the report window.
    auto* w = qobject_cast<Form7*>(attendance->jump("列印"));
    ASSERT_NE(w, nullptr);
    // Tab 2 holds the attendance reports.
    EXPECT_EQ(SSTab1(w)->Tab(), 2);
    // Keyboard first: the focus waits on the tab's chosen report, as after opening from the toolbar.
    EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::focusWidget() == Option(w, 2, 0); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no focus");
}

}  // namespace
