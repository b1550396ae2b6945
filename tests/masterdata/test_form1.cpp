// The master-data window: the record command bar on its code-list, time-slot and shift-class tabs.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "kit/RecordCommandBar.h"
#include "kit/RecordStatusBar.h"
#include "masterdata/EmployeePage.h"
#include "masterdata/Form1.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "reports/Form7.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "support/GridReadability.h"
#include "support/LookupWidgets.h"
#include "support/RecordWindowProbes.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <utility>
#include <QDir>
#include <gtest/gtest.h>

namespace {

using Command = RecordCommand::Index;

// Fixture shared by the Form1 tests. Gtest builds a new fixture for each test, so every test gets
// its own ShellHarness and database. The helpers find controls by object name, plus an index for
// control arrays, and all of them except open() dereference `form`, so they must be called after
// open().
class Form1Test : public ::testing::Test {
protected:
    // The harness whose `tdb` is the test database. Its `dialogs` records every message shown and
    // hands out the answers and modal handlers queued on it.
    ShellHarness shell;
    // Stays null until open() or the test body sets it from Module1::CurrentWindow().
    Form1* form = nullptr;

    // ASSERT here ends the test before any step runs against a database that failed to open, and
    // prints the database's own error text.
    void SetUp() override { ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString(); }

    // Rows a tab shows must be inserted before this call. A tab reads its table when it is chosen,
    // as ChoosingATabAgainReadsItsTableAndShowsTheFirstRow shows.
    void open(int tab)
    {
        // Shell button 1 opens the master-data window, which then becomes
        // Module1::CurrentWindow().
        shell.clickButton(1);
        form = qobject_cast<Form1*>(Module1::CurrentWindow());
        ASSERT_NE(form, nullptr);
        // Choosing the tab makes the window read that tab's table and show its first row.
        Widgets::child<TabControl>(form, "SSTab1")->setTab(tab);
    }
    // Inserts one Base01 row per code, in the order given, titled "名稱" plus the code. For example,
    // {"A", "B"} gives A|名稱A and B|名稱B, which is why later checks expect "名稱B".
    void titles(const QStringList& codes)
    {
        for (const QString& code : codes)
            ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?)", {code, "名稱" + code}));
    }
    // Each tab has its own command bar, named CtrlCmd followed by the tab index. So click(4,
    // Command::Store) presses Store on CtrlCmd4, the shift-class bar.
    void click(int tab, int command) { Widgets::child<RecordCommandBar>(form, QStringLiteral("CtrlCmd%1").arg(tab))->CtrlCmd(command)->click(); }
    // Returns the indexes of the enabled buttons on that tab's bar, in the form the
    // kBrowsingWithRows and {3, 4} comparisons expect.
    QList<int> enabledCommands(int tab) { return RecordWindowProbes::enabledCommands(*Widgets::child<RecordCommandBar>(form, QStringLiteral("CtrlCmd%1").arg(tab))); }
    // While a row is being added or edited only the current tab is enabled; while browsing all six
    // are.
    QList<int> enabledTabs() { return RecordWindowProbes::enabledTabs(*Widgets::child<TabControl>(form, "SSTab1")); }
    // Panel 1 is the record counter "資料錄:position/count", with a 1-based position and 0/0 for an
    // empty table. Panel 2 shows the edit state, or "" while browsing.
    QString panel(int index) { return Widgets::child<RecordStatusBar>(form, "StbTool")->Panels(index)->Text(); }
    // Panel 8 acts as the exit. It closes the window only while it is raised; while it is inset a
    // click leaves the window open.
    void clickExitPanel() { QTest::mouseClick(Widgets::child<RecordStatusBar>(form, "StbTool")->Panels(8), Qt::LeftButton); }
    // The object names of the fields Tab visits from `first` up to the one named `last`.
    QStringList tabFrom(QWidget* first, const QString& last)
    {
        // The first entry is whatever widget actually took focus, so a focus proxy would show here
        // rather than `first` itself.
        first->setFocus(Qt::TabFocusReason);
        QStringList visited{form->window()->focusWidget()->objectName()};
        // The cap of 40 presses stops the loop when Tab never reaches `last`. The list then ends
        // on another name and the comparison fails instead of hanging.
        for (int i = 0; i < 40 && visited.last() != last; ++i) {
            // Each key goes to the widget that holds focus now, so the walk follows wherever the
            // previous press really landed.
            QTest::keyClick(form->window()->focusWidget(), Qt::Key_Tab);
            visited.append(form->window()->focusWidget()->objectName());
        }
        return visited;
    }
};

// The command indexes enabled while browsing a table that has rows. While adding, only 3 and 4 are
// enabled; with an empty table, only 0, 10, 11 and 12.
const QList<int> kBrowsingWithRows{0, 1, 2, 6, 7, 8, 9, 10, 11, 12};
// Indexes of all six tabs, from 職稱設定 to 員工資料.
const QList<int> kAllTabs{0, 1, 2, 3, 4, 5};

// Opening without choosing a tab lands on the employee tab. With the two employees inserted first,
// the counter reads 1/2 and the grid shows E0001.
TEST_F(Form1Test, OpensOnTheEmployeeTab)
{
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E0001', '王小明'), ('E0002', '李大華')"));
    shell.clickButton(1);
    form = qobject_cast<Form1*>(Module1::CurrentWindow());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Widgets::child<TabControl>(form, "SSTab1")->Tab(), Form1::kEmployeeTab);
    // The window is placed at the top-left corner of its area with a fixed size of 575 by 419.
    EXPECT_EQ(form->geometry(), QRect(0, 0, 575, 419));
    EXPECT_EQ(shell.mdi().windowTitle(), "基本資料");
    QStringList tabs;
    // Collects the caption of every tab in order, to compare with the six expected names.
    for (int t = 0; t < Widgets::child<TabControl>(form, "SSTab1")->Tabs(); ++t) tabs.append(Widgets::child<TabControl>(form, "SSTab1")->tabText(t));
    EXPECT_EQ(tabs, (QStringList{"職稱設定", "單位設定", "聘僱類別", "時段設定", "班別設定", "員工資料"}));
    EXPECT_EQ(panel(1), "資料錄:1/2");
    EXPECT_EQ(Widgets::child<Grid>(form, "TDBGrid1")->Columns("員工代碼").Text(), "E0001");
    // Raised means a click on the exit panel would close the window now.
    EXPECT_TRUE(Widgets::child<RecordStatusBar>(form, "StbTool")->exitRaised());
}

// The data is chosen to be wide: a ten-digit employee number, long names and full dates. The
// shared check can then find any grid column on any tab that cuts a value short.
TEST_F(Form1Test, EveryTabsGridShowsItsValuesWhole)
{
    titles({"T1", "T2"});
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U001', '人事行政管理室')"));
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base05 (ClsNo, ClassName, TimeNo1, TimeDay1, TimeRest1) VALUES ('A01', '行政班', '1', 5, 2)"));
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, Birth, ArriveDate, LeaveDate, IniArrDate) "
                               "VALUES ('1000000001', '歐陽長名字', 'U001', '1980-12-31', '2020-01-01', '2026-12-31', '2020-01-01')"));
    open(Form1::kEmployeeTab);
    expectEveryTabWhole(form, Widgets::child<TabControl>(form, "SSTab1"), "quorin_form1");
}

// Follows one table from empty through an addition to its store. It checks the counter, the edit
// state, the enabled commands and tabs, the edit frame, the exit panel and the stored row at each
// step.
TEST_F(Form1Test, CounterAndCommandsFollowAnEmptyTableAnAdditionAndItsStore)
{
    open(0);
    EXPECT_EQ(panel(1), "資料錄:0/0");
    EXPECT_EQ(enabledCommands(0), (QList<int>{0, 10, 11, 12}));
    // With no row current, the edit frame Frame1_0 is disabled.
    EXPECT_FALSE(Widgets::child<QGroupBox>(form, "Frame1", 0)->isEnabled());

    click(0, Command::AddNew);
    EXPECT_EQ(panel(1), "資料錄:0/0");
    EXPECT_EQ(panel(2), "新增資料");
    EXPECT_EQ(enabledCommands(0), (QList<int>{3, 4}));
    EXPECT_TRUE(Widgets::child<QGroupBox>(form, "Frame1", 0)->isEnabled());
    // AddNew puts the caret in the first code field, ready for typing.
    EXPECT_EQ(form->focusWidget(), Widgets::child<QLineEdit>(form, "Text1", 0));
    EXPECT_EQ(enabledTabs(), QList<int>{0});
    EXPECT_FALSE(Widgets::child<RecordStatusBar>(form, "StbTool")->exitRaised());
    clickExitPanel();  // inset: the window stays
    EXPECT_EQ(Module1::CurrentWindow(), form);

    // Text1_0 takes only four characters, so typing "T12345" leaves "T123", which is what gets
    // stored.
    QTest::keyClicks(Widgets::child<QLineEdit>(form, "Text1", 0), "T12345");  // a fifth character is not taken
    Widgets::child<QLineEdit>(form, "Text1", 1)->setText("主任");
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text1", 0)->text(), "T123");
    click(0, Command::Store);
    EXPECT_EQ(panel(1), "資料錄:1/1");
    EXPECT_EQ(panel(2), "");
    EXPECT_EQ(enabledCommands(0), kBrowsingWithRows);
    EXPECT_EQ(enabledTabs(), kAllTabs);
    EXPECT_TRUE(Widgets::child<RecordStatusBar>(form, "StbTool")->exitRaised());
    // dump() returns one string per row with the columns joined by "|".
    EXPECT_EQ(shell.tdb.dump("SELECT TitleNo, Title FROM Base01"), QStringList{"T123|主任"});

    clickExitPanel();  // raised: the window closes and the main window is home again
    // An empty difference means the main window is back in the same state it had before the form
    // opened.
    EXPECT_EQ(shell.homeStateDifference(), "");
}

// Cancel brings back the stored values of the row being edited. A newly stored row becomes current
// at the end, so D is shown as 4/4.
TEST_F(Form1Test, StoredRowBecomesCurrentAndCancelReturnsToThePreviousRow)
{
    titles({"A", "B", "C"});
    open(0);
    click(0, Command::Next);
    click(0, Command::Edit);
    EXPECT_EQ(panel(2), "修改資料");
    Widgets::child<QLineEdit>(form, "Text1", 1)->setText("改名");
    click(0, Command::Cancel);
    // The cancelled edit on B keeps B current at 2/3 and restores its title from the database.
    EXPECT_EQ(panel(1), "資料錄:2/3");
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text1", 1)->text(), "名稱B");

    click(0, Command::AddNew);
    Widgets::child<QLineEdit>(form, "Text1", 0)->setText("D");
    click(0, Command::Store);
    EXPECT_EQ(panel(1), "資料錄:4/4");
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text1", 0)->text(), "D");
}

// Delete asks first. "No" changes nothing. "Yes" removes the row and leaves the last row current,
// so deleting B of A, B, C shows C at 2/2. Two more deletes empty the table and bring back the
// empty-table commands.
TEST_F(Form1Test, DeleteAsksAndLeavesTheLastRowCurrent)
{
    titles({"A", "B", "C"});
    open(0);
    click(0, Command::Next);  // B

    // Queued answers are used in order by the confirmation dialogs, one answer per Delete.
    shell.dialogs.answers.push_back(Dialogs::Answer::No);
    click(0, Command::Delete);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "確定刪除這筆資料?");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "確認刪除");
    EXPECT_EQ(shell.dialogs.messages()[0].buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(shell.tdb.dump("SELECT TitleNo FROM Base01"), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(panel(1), "資料錄:2/3");

    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(0, Command::Delete);
    EXPECT_EQ(shell.tdb.dump("SELECT TitleNo FROM Base01"), (QStringList{"A", "C"}));
    // Not the row after the deleted one: the last row.
    EXPECT_EQ(panel(1), "資料錄:2/2");
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text1", 0)->text(), "C");
    EXPECT_EQ(enabledCommands(0), kBrowsingWithRows);

    // Every Delete needs its own "Yes" queued, so each of the last two rows gets one.
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(0, Command::Delete);
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(0, Command::Delete);
    EXPECT_EQ(panel(1), "資料錄:0/0");
    EXPECT_EQ(enabledCommands(0), (QList<int>{0, 10, 11, 12}));
}

// The trigger makes SQLite abort every delete from Base01. The form must then report the failure
// and keep B current with the browsing commands.
TEST_F(Form1Test, RefusedDeleteChangesNothing)
{
    titles({"A", "B", "C"});
    ASSERT_TRUE(shell.tdb.exec("CREATE TRIGGER keep_titles BEFORE DELETE ON Base01 BEGIN SELECT RAISE(ABORT, 'in use'); END"));
    open(0);
    click(0, Command::Next);
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(0, Command::Delete);
    // Two messages are shown: the confirmation first, then the error at index 1.
    ASSERT_EQ(shell.dialogs.messages().size(), 2u);
    EXPECT_EQ(shell.dialogs.messages()[1].text, "無法刪除資料!");
    EXPECT_EQ(shell.dialogs.messages()[1].title, "錯誤訊息");
    EXPECT_EQ(shell.tdb.dump("SELECT TitleNo FROM Base01"), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(panel(1), "資料錄:2/3");
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text1", 0)->text(), "B");
    EXPECT_EQ(enabledCommands(0), kBrowsingWithRows);
}

// Each step pairs a command with the counter expected after it. Previous on the first row and Next
// on the last row leave the counter unchanged, and Refresh returns to the first row.
TEST_F(Form1Test, MovesStopAtBothEndsAndRefreshShowsTheFirstRow)
{
    titles({"A", "B", "C"});
    open(0);
    const std::vector<std::pair<Command, QString>> steps{
        {Command::Previous, "資料錄:1/3"},  // already on the first row
        {Command::Last, "資料錄:3/3"},     {Command::Next, "資料錄:3/3"},  // already on the last row
        {Command::Previous, "資料錄:2/3"}, {Command::First, "資料錄:1/3"},
        {Command::Last, "資料錄:3/3"},     {Command::Refresh, "資料錄:1/3"},
    };
    // The command is streamed into the failure text so a mismatch names the step that caused it.
    for (const auto& [command, counter] : steps) {
        click(0, command);
        EXPECT_EQ(panel(1), counter) << "after command " << command;
    }
    // After Refresh, the grid's current row is also the first row.
    EXPECT_EQ(Widgets::child<Grid>(form, "TDBGrid2", 0)->Columns("職稱代碼").Text(), "A");
}

// A row written straight to the table after the tab was read does not appear until the tab is
// chosen again. Choosing it again reads 3 rows and makes the first current.
TEST_F(Form1Test, ChoosingATabAgainReadsItsTableAndShowsTheFirstRow)
{
    titles({"A", "B"});
    open(0);
    click(0, Command::Last);
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('C', 'x')"));  // written elsewhere
    Widgets::child<TabControl>(form, "SSTab1")->setTab(1);
    // No units were inserted, so tab 1 shows 0/0.
    EXPECT_EQ(panel(1), "資料錄:0/0");
    Widgets::child<TabControl>(form, "SSTab1")->setTab(0);
    EXPECT_EQ(panel(1), "資料錄:1/3");
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text1", 0)->text(), "A");
}

// While a row is being edited, a click on another grid row neither moves the record nor drops the
// typed title. After Store, the same click does move to that row.
TEST_F(Form1Test, GridClickDoesNotMoveAPendingRow)
{
    titles({"A", "B", "C"});
    open(0);
    click(0, Command::Edit);
    Widgets::child<QLineEdit>(form, "Text1", 1)->setText("改名");
    Grid* grid = Widgets::child<Grid>(form, "TDBGrid2", 0);
    // The centre of row 2, column 0, which is the third title.
    const QRect third = grid->visualRect(grid->model()->index(2, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, third.center());
    // AbsolutePosition is 0-based, so 0 is still the first row, while the counter shows it as 1.
    EXPECT_EQ(form->Data1[0]->AbsolutePosition(), 0);
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text1", 1)->text(), "改名");
    click(0, Command::Store);
    EXPECT_EQ(shell.tdb.dump("SELECT Title FROM Base01"), (QStringList{"改名", "名稱B", "名稱C"}));

    // While browsing the click does choose the row.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(panel(1), "資料錄:3/3");
}

// The database refuses the row because the stage-1 slot code is too long. The message carries its
// text naming TimeNo1, the row stays pending with what was typed, and correcting the field lets
// the same addition store.
TEST_F(Form1Test, RefusedStoreKeepsTheRowPendingWithTheEnginesDescription)
{
    open(Form1::kShiftClassTab);
    click(4, Command::AddNew);
    Widgets::child<QLineEdit>(form, "Text5", 0)->setText("C1");
    // Text5_2 is stored in TimeNo1, as the final dump shows.
    Widgets::child<QLineEdit>(form, "Text5", 2)->setText("12");  // a time-slot code is one character
    click(4, Command::Store);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].title, "錯誤訊息");
    EXPECT_TRUE(shell.dialogs.messages()[0].text.contains("TimeNo1")) << shell.dialogs.messages()[0].text.toStdString();
    EXPECT_EQ(form->Data1[4]->EditMode(), EditMode::Adding);
    EXPECT_EQ(panel(2), "新增資料");
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text5", 2)->text(), "12");
    EXPECT_EQ(enabledCommands(4), (QList<int>{3, 4}));
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Base05").toInt(), 0);

    Widgets::child<QLineEdit>(form, "Text5", 2)->setText("1");
    click(4, Command::Store);
    EXPECT_EQ(shell.tdb.dump("SELECT ClsNo, TimeNo1 FROM Base05"), QStringList{"C1|1"});
}

// Each stage day count must be a whole number from 0 to 366. Every bad value is refused with a
// message naming the column, the row stays pending and focus goes to the field. Then 366 stores,
// and an empty count stores as NULL.
TEST_F(Form1Test, AStageDayCountIsAWholeNumberFromZeroToAYearAndADay)
{
    open(Form1::kShiftClassTab);
    click(4, Command::AddNew);
    Widgets::child<QLineEdit>(form, "Text5", 0)->setText("C1");
    Widgets::child<QLineEdit>(form, "Text5", 2)->setText("1");
    // 2^31 was stored and read as 0, 2^32+5 as 5, 2^31-1 ran the generation out of memory.
    for (const char* typed : {"367", "-1", "2147483648", "4294967301", "2147483647", "1.5", "abc"}) {
        // Labels any failure inside this loop with the value that was typed.
        SCOPED_TRACE(typed);
        // Cleared each round so the count of one message belongs to this Store alone.
        shell.dialogs.clear();
        // Text5_9 is stored as TimeDay3. A valid 5 there keeps the stage-5 field as the only
        // fault.
        Widgets::child<QLineEdit>(form, "Text5", 9)->setText("5");     // stage 3 working days: fine
        Widgets::child<QLineEdit>(form, "Text5", 15)->setText(typed);  // stage 5 working days
        click(4, Command::Store);
        ASSERT_EQ(shell.dialogs.messages().size(), 1u);
        EXPECT_EQ(shell.dialogs.messages()[0].text, "欄位 'TimeDay5' 須為 0 到 366 的整數。");
        EXPECT_EQ(shell.dialogs.messages()[0].title, "錯誤訊息");
        EXPECT_EQ(form->Data1[4]->EditMode(), EditMode::Adding);
        // Focus goes to the refused field, Text5_15, so the clerk can correct it.
        EXPECT_EQ(form->focusWidget(), Widgets::child<QLineEdit>(form, "Text5", 15));
        EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Base05").toInt(), 0);
    }
    shell.dialogs.clear();
    Widgets::child<QLineEdit>(form, "Text5", 15)->setText("366");
    // Text5_19 is stored as TimeRest6, and dump shows its NULL as <null>.
    Widgets::child<QLineEdit>(form, "Text5", 19)->setText("");  // an empty count is stored as typed
    click(4, Command::Store);
    EXPECT_TRUE(shell.dialogs.messages().empty());
    EXPECT_EQ(shell.tdb.dump("SELECT ClsNo, TimeDay3, TimeDay5, TimeRest6 FROM Base05"), QStringList{"C1|5|366|<null>"});
}

// Return in a code-list field moves the caret to the next field. In the shift-class code field it
// leaves the caret where it is.
TEST_F(Form1Test, EnterMovesOnInTheCodeListsOnly)
{
    open(0);
    click(0, Command::AddNew);
    QTest::keyClick(Widgets::child<QLineEdit>(form, "Text1", 0), Qt::Key_Return);
    // Runs pending events before focus is read, so a move made through a posted event is also
    // seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->focusWidget(), Widgets::child<QLineEdit>(form, "Text1", 1));
    click(0, Command::Cancel);

    Widgets::child<TabControl>(form, "SSTab1")->setTab(Form1::kShiftClassTab);
    click(4, Command::AddNew);
    QTest::keyClick(Widgets::child<QLineEdit>(form, "Text5", 0), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->focusWidget(), Widgets::child<QLineEdit>(form, "Text5", 0));
}

// A date entered on the employee page's second sub-tab, reached by a mouse click, reaches the
// database. The window must really be active, because the checks read QApplication::focusWidget().
// The year 110 typed in the field is stored as 2021.
TEST_F(Form1Test, ADateTypedAfterAClickOnTheLeaveSubTabIsStored)
{
    open(Form1::kEmployeeTab);
    form->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    auto* page = Widgets::child<EmployeePage>(form, "EmployeePage");
    // Polls for up to 2000 ms until the given field holds application focus.
    auto focusComesTo = [](QWidget* field) {
        return QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }, 2000);
    };
    click(Form1::kEmployeeTab, Command::AddNew);
    // Return after each field moves the caret on, and the next turn waits for it to arrive before
    // typing.
    for (const auto& [index, typed] : {std::pair{0, "E7"}, std::pair{1, "Wang"}}) {
        QLineEdit* field = Widgets::child<QLineEdit>(page, "Text6", index);
        ASSERT_TRUE(focusComesTo(field)) << index;
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The clerk clicks the sub-tab: the caret comes into its empty first field, which takes the
    // date typed there.
    QTabBar* bar = Widgets::child<TabControl>(page, "SSTab2")->tabBar();
    // Clicks the centre of the second tab of SSTab2.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    // TDBMask1_3 is the first field of that sub-tab. The dump shows it is stored as IniArrDate.
    MaskedField* firstPost = Widgets::child<MaskedField>(page, "TDBMask1", 3);
    ASSERT_TRUE(focusComesTo(firstPost));
    QTest::keyClicks(firstPost, "1100301");
    EXPECT_EQ(firstPost->Text(), "110/03/01");
    QTest::keyClick(firstPost, Qt::Key_Return);
    // Waits until Return has moved focus off the field, so its value is taken before Store runs.
    EXPECT_TRUE(QTest::qWaitFor([firstPost] { return QApplication::focusWidget() != firstPost; }, 2000));
    click(Form1::kEmployeeTab, Command::Store);

    EXPECT_TRUE(shell.dialogs.messages().empty());
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, EmpName, IniArrDate FROM Base06"), QStringList{"E7|Wang|2021-03-01"});
}

// Print on tab 2 opens Form7 on its master-data tab. The shell state matches the state expected
// with window 7 open.
TEST_F(Form1Test, PrintOpensTheBasicReportsTab)
{
    open(2);
    click(2, Command::Print);
    auto* reports = qobject_cast<Form7*>(Module1::CurrentWindow());
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(shell.openStateDifference(7), "");
    EXPECT_EQ(Widgets::child<TabControl>(reports, "SSTab1")->Tab(), Form7::kMasterDataTab);
}

// Builds its own harness without the fixture, because the fixture's SetUp would stop on a missing
// database. The failed load shows the error, leaves the main window in its home state, and leaves
// Module1::LoadFailed false.
TEST(Form1Load, MissingDatabaseGivesTheFailureMessageAndTheHomeState)
{
    ShellHarness shell;
    // The file is removed after the harness is built, so only opening the form meets the missing
    // database.
    QFile::remove(shell.tdb.filePath());
    shell.clickButton(1);
    EXPECT_EQ(shell.dialogs.lastMessageText(), "資料庫開啟異常,請洽程式設計師");
    EXPECT_EQ(shell.dialogs.messages().back().title, "異常警告");
    EXPECT_EQ(shell.homeStateDifference(), "");
    EXPECT_FALSE(Module1::LoadFailed);
}

// --- time slots ---------------------------------------------------------------------------

// A complete slot typed on the page after "新增資料".
void typeCompleteSlot(Form1& form)
{
    // Text4_0 is the slot code and Text4_1 is its name. The dump reads the code back as TimeNo 2.
    Widgets::child<QLineEdit>(&form, "Text4", 0)->setText("2");
    Widgets::child<QLineEdit>(&form, "Text4", 1)->setText("夜班");
    // Eight times for the eight time fields in order, in HHmmss. The first is stored as StrIn1
    // 06:00:00 and the last as EndOut4 23:59:00.
    const QStringList times{"060000", "130000", "080000", "120000", "130000", "170000", "125000", "235900"};
    for (int i = 0; i < 8; ++i) Widgets::child<TimeField>(&form, "TDBTime1", i)->setValue(QTime::fromString(times[i], "HHmmss"));
    for (int i : {2, 3, 4, 5, 8, 9, 10}) Widgets::child<QLineEdit>(&form, "Text4", i)->setText("5");
    // Overwrites the 5 given to Text4_2 above. It is the only minute field left at 0, and the dump
    // reads back ElstMin 0.
    Widgets::child<QLineEdit>(&form, "Text4", 2)->setText("0");
    // Clicking option 3 writes 3 into Text4_7, as the next test checks.
    Widgets::child<QRadioButton>(&form, "OptCT", 3)->click();
    Widgets::child<QComboBox>(&form, "Combo1")->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated(), which is Qt's signal for a user's choice.
    // The emit makes the form write 1 into Text4_6, as a user's choice would.
    emit Widgets::child<QComboBox>(&form, "Combo1")->activated(1);
}

// The fixture database already holds one Base04 row, since the count is 2 after a single insert.
// The option and list show each row's CardType and ElstType. A new slot starts with neither
// chosen, and stores what the page shows.
TEST_F(Form1Test, TimeSlotChoicesShowTheStoredValuesAndANewSlotStoresWhatItShows)
{
    // Sets the existing row to CardType 2 and ElstType 0, which show as option 2 checked and the
    // list's 無彈性 entry.
    ASSERT_TRUE(shell.tdb.exec("UPDATE Base04 SET CardType = 2, ElstType = 0"));
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base04 (TimeNo, CardType, ElstType) VALUES ('9', 4, 4)"));
    open(Form1::kTimeSlotTab);
    EXPECT_TRUE(Widgets::child<QRadioButton>(form, "OptCT", 2)->isChecked());
    EXPECT_EQ(Widgets::child<QComboBox>(form, "Combo1")->currentText(), "無彈性");
    click(3, Command::Next);
    EXPECT_TRUE(Widgets::child<QRadioButton>(form, "OptCT", 4)->isChecked());
    EXPECT_EQ(Widgets::child<QComboBox>(form, "Combo1")->currentText(), "上午4 小時,下午4小時");

    click(3, Command::AddNew);
    // AddNew clears all five card-type options and leaves the list with no entry chosen.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Widgets::child<QRadioButton>(form, "OptCT", i)->isChecked());
    EXPECT_EQ(Widgets::child<QComboBox>(form, "Combo1")->currentIndex(), -1);

    typeCompleteSlot(*form);
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text4", 7)->text(), "3");
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text4", 6)->text(), "1");
    // Typing alone writes nothing: the table still holds only the two earlier rows.
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Base04").toInt(), 2);  // only "存檔" stores
    click(3, Command::Store);
    ASSERT_TRUE(shell.dialogs.messages().empty()) << shell.dialogs.lastMessageText().toStdString();
    // Rowid 3 is the new row. The expected values trace back to typeCompleteSlot: code 2, option
    // 3, list entry 1, the first and last times, ElstMin 0 and a cushion of 5.
    EXPECT_EQ(shell.tdb.dump("SELECT TimeNo, CardType, ElstType, StrIn1, EndOut4, ElstMin, Cushion1 FROM Base04 WHERE rowid = 3"),
              QStringList{"2|3|1|06:00:00|23:59:00|0|5"});
    EXPECT_TRUE(Widgets::child<QRadioButton>(form, "OptCT", 3)->isChecked());
    EXPECT_EQ(panel(1), "資料錄:3/3");
}

// One refusal case. `name` becomes the test-name suffix, `spoil` undoes one field of a complete
// slot, and `fieldNamed` must appear in the error message.
struct IncompleteSlot {
    const char* name;
    std::function<void(Form1&)> spoil;
    const char* fieldNamed;
    const char* focusedField;  // where the focus goes to correct it
};

// Parameterised fixture: each IncompleteSlot value runs IsRefusedNamingItsField once.
class IncompleteTimeSlot : public Form1Test, public ::testing::WithParamInterface<IncompleteSlot> {};

// Fills a complete slot, spoils one field, and expects Store to refuse it. The message must name
// the field, the row stays pending, and focus goes where that field is corrected.
TEST_P(IncompleteTimeSlot, IsRefusedNamingItsField)
{
    open(Form1::kTimeSlotTab);
    click(3, Command::AddNew);
    typeCompleteSlot(*form);
    GetParam().spoil(*form);
    click(3, Command::Store);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].title, "錯誤訊息");
    EXPECT_TRUE(shell.dialogs.messages()[0].text.contains(QString::fromUtf8(GetParam().fieldNamed)))
        << shell.dialogs.messages()[0].text.toStdString();
    EXPECT_EQ(form->Data1[3]->EditMode(), EditMode::Adding);
    // One row means only the fixture database's own slot: nothing was added.
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Base04").toInt(), 1);
    const QWidget* focused = form->focusWidget();
    // A missing focus widget compares as an empty name, so the check fails with a message instead
    // of dereferencing null.
    EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromLatin1(GetParam().focusedField));
}

// Two cases clear a hidden mirror field, yet focus goes to the visible control: Text4_7 sends it
// to OptCT_0, and Text4_6 to Combo1. The last lambda names each case from its `name`.
INSTANTIATE_TEST_SUITE_P(
    Form1, IncompleteTimeSlot,
    ::testing::Values(
        IncompleteSlot{"NoCode", [](Form1& f) { Widgets::child<QLineEdit>(&f, "Text4", 0)->clear(); }, "時段代碼", "Text4_0"},
        IncompleteSlot{"NoCardType", [](Form1& f) { Widgets::child<QLineEdit>(&f, "Text4", 7)->clear(); }, "打卡次數", "OptCT_0"},
        IncompleteSlot{"NoFlexibleType", [](Form1& f) { Widgets::child<QLineEdit>(&f, "Text4", 6)->clear(); }, "彈性類別", "Combo1"},
        IncompleteSlot{"EmptyMinutes", [](Form1& f) { Widgets::child<QLineEdit>(&f, "Text4", 9)->clear(); }, "下午遲到", "Text4_9"},
        IncompleteSlot{"SixtyMinutes", [](Form1& f) { Widgets::child<QLineEdit>(&f, "Text4", 3)->setText("60"); }, "上午緩衝", "Text4_3"},
        IncompleteSlot{"NegativeMinutes", [](Form1& f) { Widgets::child<QLineEdit>(&f, "Text4", 2)->setText("-1"); }, "彈性", "Text4_2"},
        IncompleteSlot{"EmptyTime", [](Form1& f) { Widgets::child<TimeField>(&f, "TDBTime1", 5)->setValue(QTime()); }, "【下午下班標準時間】不可空白", "TDBTime1_5"},
        IncompleteSlot{"HalfTypedTime",
                       [](Form1& f) {
                           // Focus and select-all make the typed keys replace the whole time.
                           Widgets::child<TimeField>(&f, "TDBTime1", 0)->setFocus();
                           Widgets::child<TimeField>(&f, "TDBTime1", 0)->selectAll();
                           // Only "08" is typed, leaving the time half entered, which Store
                           // reports as a time input error.
                           QTest::keyClicks(Widgets::child<TimeField>(&f, "TDBTime1", 0), "08");
                       },
                       "【上午上班起始時間】時間輸入錯誤", "TDBTime1_0"},
        IncompleteSlot{"ImpossibleTime",
                       [](Form1& f) {
                           // As in HalfTypedTime, the keys replace the field's whole content.
                           Widgets::child<TimeField>(&f, "TDBTime1", 2)->setFocus();
                           Widgets::child<TimeField>(&f, "TDBTime1", 2)->selectAll();
                           // A full run of digits that makes no valid time, refused with the same
                           // kind of message.
                           QTest::keyClicks(Widgets::child<TimeField>(&f, "TDBTime1", 2), "256100");
                       },
                       "【上午上班標準時間】時間輸入錯誤", "TDBTime1_2"}),
    [](const ::testing::TestParamInfo<IncompleteSlot>& info) { return std::string(info.param.name); });

// Tab must visit the time-slot page's fields in reading order, with the afternoon minute fields
// running left to right.
TEST_F(Form1Test, TabGoesThroughTheTimeSlotPageAsItIsRead)
{
    open(Form1::kTimeSlotTab);
    click(3, Command::AddNew);
    // The walk starts at the slot code and stops at Text4_8, the page's last stop.
    QStringList visited = tabFrom(Widgets::child<QLineEdit>(form, "Text4", 0), "Text4_8");
    // The card-type options are one stop whichever of them Tab lands on.
    visited.replaceInStrings(QRegularExpression("^OptCT_\\d$"), "OptCT");
    // Collapses the repeated "OptCT" entries into one stop.
    visited.removeDuplicates();
    // The afternoon's grace, late and early minutes stand left to right like the morning's.
    const QStringList expected{"Text4_0",    "Text4_1",    "CheckRest",  "OptCT",      "CheckT_0",   "CheckT_1",
                               "CheckT_2",   "CheckT_3",   "TDBTime1_0", "TDBTime1_1", "TDBTime1_2", "TDBTime1_3",
                               "TDBTime1_4", "TDBTime1_5", "TDBTime1_6", "TDBTime1_7", "Text4_2",    "Combo1",
                               "Text4_3",    "Text4_4",    "Text4_5",    "Text4_10",   "Text4_9",    "Text4_8"};
    // Text4_10 comes before Text4_9 and Text4_8, so the index order of the minute fields differs
    // from their place on the page.
    EXPECT_EQ(visited, expected);
}

// --- shift classes ------------------------------------------------------------------------

TEST_F(Form1Test, TabGoesThroughTheShiftClassPageAsItIsRead)
{
    // Adding a row enables the edit frame, so its fields can take focus.
    open(Form1::kShiftClassTab);
    click(4, Command::AddNew);
    // The walk runs from the class code to Text5_19, the last stage's rest days.
    const QStringList visited = tabFrom(Widgets::child<QLineEdit>(form, "Text5", 0), "Text5_19");
    // The holiday box beside the class name, then each stage's slot, working days and rest days.
    QStringList expected{"Text5_0", "Text5_1", "Check1"};
    // Appends Text5_2 to Text5_19: the three fields of each of the six stages.
    for (int i = 2; i < 20; ++i) expected << QString("Text5_%1").arg(i);
    EXPECT_EQ(visited, expected);
}

// Each stage's search button opens the time-slot lookup and writes the chosen code into that
// stage's slot field. A cancelled lookup leaves the field alone. After Store the buttons are
// disabled.
TEST_F(Form1Test, StageLookupsFillTheStageTimeSlot)
{
    // Adds slot 2 beside the fixture's slot, so the lookup offers two rows: 1 first, then 2.
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base04 (TimeNo, TimeName) VALUES ('2', '晚班')"));
    open(Form1::kShiftClassTab);
    click(4, Command::AddNew);
    Widgets::child<QLineEdit>(form, "Text5", 0)->setText("A");
    // The time-slot lookup, answered by choosing its row `row` in the grid.
    auto chooseRow = [](int row) {
        return [row](QDialog& d) {
            auto& lookup = dynamic_cast<LookupDialog&>(d);
            EXPECT_EQ(lookup.windowTitle(), "時段代碼查詢");
            Grid* grid = LookupWidgets(lookup).DBGrid1;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
            LookupWidgets(lookup).CmdOk->click();
            return lookup.result();
        };
    };
    // The queued handler answers the lookup that the next search button opens.
    shell.dialogs.modal.push_back(chooseRow(0));
    // Search_0 fills Text5_2, which is stored as TimeNo1.
    Widgets::child<QToolButton>(form, "Search", 0)->click();
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text5", 2)->text(), "1");

    shell.dialogs.modal.push_back(chooseRow(1));
    // Search_2 fills Text5_8, which is stored as TimeNo3.
    Widgets::child<QToolButton>(form, "Search", 2)->click();
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text5", 8)->text(), "2");

    // A cancelled lookup leaves the field as it was, though the variable holds an earlier choice.
    Widgets::child<QLineEdit>(form, "Text5", 14)->setText("9");
    shell.dialogs.modal.push_back([](QDialog& d) {
        LookupWidgets(dynamic_cast<LookupDialog&>(d)).CmdCancel->click();
        return d.result();
    });
    // Search_4 is the lookup for Text5_14, which is stored as TimeNo5.
    Widgets::child<QToolButton>(form, "Search", 4)->click();
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text5", 14)->text(), "9");
    // Typed by hand, so the stored TimeNo5 comes from the field and not from a lookup.
    Widgets::child<QLineEdit>(form, "Text5", 14)->setText("2");

    click(4, Command::Store);
    EXPECT_EQ(shell.tdb.dump("SELECT ClsNo, TimeNo1, TimeNo3, TimeNo5 FROM Base05"), QStringList{"A|1|2|2"});
    // After Store the edit frame is disabled, and the search buttons with it.
    EXPECT_FALSE(Widgets::child<QToolButton>(form, "Search", 0)->isEnabled());  // the lookups lie in the edit frame
}

}  // namespace
