// The leave window: its frame and state, the leave types and granting rules, the browse of one
// employee's applications and the leave hours per type over a period.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "kit/RecordCommandBar.h"
#include "leave/Form4.h"
#include "platform/controls/CharacterLimit.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "support/DialogScripts.h"
#include "support/GridReadability.h"
#include "support/LeaveWindowTest.h"
#include "support/LookupWidgets.h"
#include "support/RecordWindowProbes.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <map>
#include <gtest/gtest.h>

namespace {

using Command = RecordCommand::Index;
using Label = Form4::Label4Index;

using Form4Test = LeaveWindowTest;


// Indices of all six tabs; enabledTabs() returns this list whenever no add or edit has locked the
// window.
const QList<int> kAllTabs{0, 1, 2, 3, 4, 5};

TEST_F(Form4Test, OpensOnTheApplicationTabWithEveryTabEnabled)
{
    // Two applications make the record panel read 1/2, and the window lands on the first of them,
    // E0001.
    exec("INSERT INTO Holi03 (BusNo, EmpNo) VALUES ('115121400001', 'E0001'), ('115121400002', 'E0002')");
    exec("INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('01', '特休')");
    // Code 07 has no Holi01 row, so the grid shows the bare code for it while 01 shows its name;
    // 13 December 2026 is a Sunday, hence 日 and then 一.
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, HoliHours) VALUES "
         "('115121400001', 'E0001', '01', '2026-12-13', 8), ('115121400001', 'E0001', '07', '2026-12-14', 8)");
    open();
    // The window takes the fixed size 575 by 419 at the workspace's top left.
    EXPECT_EQ(form->geometry(), QRect(0, 0, 575, 419));
    // The title equals the caption of shell button 4, the button the load-failure cases click to
    // open this window.
    EXPECT_EQ(shell.mdi().windowTitle(), shell.mdi().buttonCaption(4));
    QStringList tabs;
    for (int t = 0; t < SSTab1()->Tabs(); ++t) tabs.append(SSTab1()->tabText(t));
    EXPECT_EQ(tabs, (QStringList{"假別設定", "給假規定", "輸入假單", "假單批次", "瀏覽", "假時查詢"}));
    EXPECT_EQ(SSTab1()->Tab(), Form4::kApplicationTab);
    EXPECT_EQ(panel(1), "資料錄:1/2");
    EXPECT_EQ(panel(2), "");
    EXPECT_EQ(Text3(0)->text(), "E0001");
    // The browsing set of tab 2's bar; 3 and 4 stay off, the pair that an add turns on, as the
    // leave-type test shows.
    EXPECT_EQ(enabledCommands(2), (QList<int>{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // The entry frame stays disabled until an application is being entered.
    EXPECT_FALSE(Frame1(2)->isEnabled());
    EXPECT_EQ(enabledTabs(), kAllTabs);
    // exitRaised is true while no row is being added; the leave-type test shows it going false
    // during an add.
    EXPECT_TRUE(StbTool()->exitRaised());
    // The day grid names the leave codes it knows and shows each date's weekday beside it.
    EXPECT_EQ(column(TDBGrid1(2), 0), (QStringList{"特休", "07"}));
    EXPECT_EQ(column(TDBGrid1(2), 1), (QStringList{"2026/12/13", "2026/12/14"}));
    EXPECT_EQ(column(TDBGrid1(2), 2), (QStringList{"日", "一"}));
    EXPECT_EQ(CharacterLimit::of(Text5()), 5);  // Syst01.LenEmpNo
    EXPECT_EQ(CharacterLimit::of(Text4()), 5);
    // The batch starts idle.
    EXPECT_TRUE(CmdBat(0)->isEnabled());
    // CmdBat(1) is the only batch button that is off at rest.
    EXPECT_FALSE(CmdBat(1)->isEnabled());
    EXPECT_TRUE(CmdBat(2)->isEnabled());

    // A tab change only runs the state routine: tab 3 counts its leave types, its frame enabled.
    // Its source, bound at load, holds what was written to its table since.
    exec("INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('02', '事假')");
    SSTab1()->setTab(Form4::kBatchTab);
    // The 2 counts both leave types, including 02, which was written after the window opened.
    EXPECT_EQ(panel(1), "資料錄:1/2");
    EXPECT_TRUE(Frame1(3)->isEnabled());
    // Neither have the other tabs without a bar their frames disabled.
    for (int tab : {Form4::kBrowseTab, Form4::kHoursTab}) {
        SSTab1()->setTab(tab);
        EXPECT_TRUE(Frame1(tab)->isEnabled()) << tab;
    }
    // No message box appears for any of these tab changes.
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

// Tests and readers of the design find every widget by its designer name ("Text3_0" for Text3(0),
// "Label4_13" for Label4(13)); that no two objects share a name is checked with the other windows'.
TEST_F(Form4Test, EveryWidgetCarriesItsOwnDesignName)
{
    open();
    // Widgets that exist once, each under a single name.
    QStringList names{"SSTab1", "StbTool", "DatePairs", "Data2_0", "Frame2_0", "TDBGrid2", "Check1", "Check2", "Label40",
                      "Label16", "List1", "List2", "CmdHD", "Text5", "Text4", "CtrlCmd0", "CtrlCmd1", "CtrlCmd2"};
    // Control arrays by their number of elements; tab 2's bar has the window's command 13 too.
    const std::pair<const char*, int> arrays[] = {
        {"Data1", 6},    {"Frame1", 6},  {"TDBGrid1", 4}, {"Text1", 3},    {"Text2", 5},     {"Label41", 2},   {"Text3", 5},
        {"TDBMask1", 5}, {"TDBDate1", 5}, {"TDBTime1", 4}, {"Text8", 2},    {"CMDCTRL", 4},   {"Label3", 2},    {"CmdBat", 3},
        {"Search", 8},   {"CtrlCmd0", 13}, {"CtrlCmd1", 13}, {"CtrlCmd2", 14}};
    // Each array expands to name_index, so Frame1 with 6 elements gives Frame1_0 to Frame1_5.
    for (const auto& [name, count] : arrays)
        for (int i = 0; i < count; ++i) names << QString("%1_%2").arg(name).arg(i);
    // Label4 by the numbers the window shows: 0 to 23, 96 and 97.
    for (int number = 0; number <= 23; ++number) names << QString("Label4_%1").arg(number);
    // Label4's numbers jump from 23 to 96, so the last two are named by hand.
    names << "Label4_96" << "Label4_97";
    // findChildren searches the whole tree, so a second object with the same name anywhere under
    // the form makes the count 2.
    for (const QString& name : names) EXPECT_EQ(form->findChildren<QObject*>(name).size(), 1) << name.toStdString();
}

TEST_F(Form4Test, EveryTabShowsItsCaptionsAndValuesInFull)
{
    // One row for each table the tabs show, and RunBrowse then fills the browse grid, so every tab
    // has values when expectEveryTabWhole checks them.
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E0001', '王小明')");
    exec("INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct, Memo) VALUES ('01', '特別休假', 1, '依年資'), ('03', '病假', 0, '半薪')");
    exec("INSERT INTO Holi02 (SuitNo, HoliNo, HoliYearBeg, HoliYearEnd, HoliDays) VALUES ('2', '03', 0, 99, 30)");
    exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, HoliHours, HoliDesc) "
         "VALUES ('202603050001', 'E0001', '01', '2026-03-05', '08:00:00', '2026-03-06', '17:30:00', 2, '家中有事')");
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) VALUES "
         "('202603050001', 'E0001', '01', '2026-03-05', '08:00:00', '17:30:00', 8, '1')");
    open();
    Text5()->setText("E0001");
    form->RunBrowse();
    expectEveryTabWhole(form, SSTab1(), "quorin_form4");
}

// A click on a tab puts the focus into the tab's first field in the tab order, also on a tab the
// clerk left from another of its fields.
TEST_F(Form4Test, AClickOnATabPutsTheFocusIntoItsFirstField)
{
    open();
    // The object name that the focus must reach on each tab.
    const std::map<int, QString> firstField{
        {Form4::kBatchTab, "List1"}, {Form4::kBrowseTab, "Text5"}, {Form4::kHoursTab, "Text4"},
        {0, "TDBGrid1_0"}, {1, "TDBGrid1_1"}, {Form4::kApplicationTab, "TDBGrid1_2"},
    };
    QTabBar* bar = SSTab1()->tabBar();
    // The second round clicks each tab after the Tab key on its previous visit moved the focus off
    // its first field, so the focus has to be set again by the click and cannot simply remain from
    // before.
    for (int round = 0; round < 2; ++round) {
        // Starting at 5 makes the first click a real change away from tab 2, where the window
        // opened.
        for (int tab : {5, 4, 3, 1, 0, 2}) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
            ASSERT_EQ(SSTab1()->Tab(), tab);
            // qWaitFor polls for up to 2000 ms, so a focus set after the click's event returns
            // still counts; on failure the message names where the focus went instead.
            EXPECT_TRUE(QTest::qWaitFor([&] { return form->focusWidget() && form->focusWidget()->objectName() == firstField.at(tab); }, 2000))
                << "round " << round << " tab " << tab << ": focus in "
                << (form->focusWidget() ? form->focusWidget()->objectName().toStdString() : "(none)");
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);  // on to another field before leaving the tab
        }
    }
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

TEST_F(Form4Test, AddingALeaveTypeLocksTheOtherTabsUntilItIsStored)
{
    open();
    SSTab1()->setTab(Form4::kLeaveTypeTab);
    // With Holi01 empty the panel reads 0/0, only commands 0, 10, 11 and 12 are on, and the entry
    // frame stays disabled.
    EXPECT_EQ(panel(1), "資料錄:0/0");
    EXPECT_EQ(enabledCommands(0), (QList<int>{0, 10, 11, 12}));
    EXPECT_FALSE(Frame1(0)->isEnabled());

    click(0, Command::AddNew);
    EXPECT_EQ(panel(2), "新增資料");
    // While adding, only 3 and 4 are on, the focus starts in the code field, and every other tab
    // is disabled.
    EXPECT_EQ(enabledCommands(0), (QList<int>{3, 4}));
    EXPECT_EQ(form->focusWidget(), Text1(0));
    EXPECT_EQ(enabledTabs(), QList<int>{0});
    EXPECT_FALSE(StbTool()->exitRaised());
    QTest::mouseClick(StbTool()->Panels(8), Qt::LeftButton);  // inset: nothing happens
    // The window stays current after the click on the inset panel.
    EXPECT_EQ(Module1::CurrentWindow(), form);

    // Enter goes from field to field, in the frame's order.
    Text1(0)->setFocus();  // the click on the panel took the focus to the main window
    QTest::keyClicks(Text1(0), "011");  // a third character is not taken
    QTest::keyClick(Text1(0), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(Text1(1)));
    Text1(1)->insert("特別休假");
    QTest::keyClick(Text1(1), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(Text1(2)));
    // The memo is left empty; it is stored as NULL, not as an empty string.
    QTest::keyClick(Text1(2), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(Check1()));
    // The checked box is stored as 1 and shown in the grid as 是.
    Check1()->setChecked(true);
    click(0, Command::Store);
    // Only the two characters 01 reach the table.
    EXPECT_EQ(shell.tdb.dump("SELECT HoliNo, HoliType, HoliDeduct, Memo FROM Holi01"), QStringList{"01|特別休假|1|<null>"});
    EXPECT_EQ(panel(1), "資料錄:1/1");
    EXPECT_EQ(panel(2), "");
    // After storing, 3 and 4 go off again, and 1, 2 and 6 to 9 come on now that there is a row.
    EXPECT_EQ(enabledCommands(0), (QList<int>{0, 1, 2, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(enabledTabs(), kAllTabs);
    EXPECT_EQ(TDBGrid1(0)->Columns("假別").Text(), "特別休假");
    EXPECT_EQ(TDBGrid1(0)->Columns("是否扣除假日").Text(), "是");

    QTest::mouseClick(StbTool()->Panels(8), Qt::LeftButton);  // raised: the window closes
    // Closing returns the shell to its home state and closes the database.
    EXPECT_EQ(shell.homeStateDifference(), "");
    EXPECT_FALSE(Module1::session.DbOpen);
}

// One broken database: a name for the test, the SQL that breaks it, and the first message
// expected.
struct LoadFailure {
    const char* name;
    const char* sql;
    const char* failure;  // the first message: what went wrong (%1: the database file)
};

class Form4LoadFailure : public ::testing::TestWithParam<LoadFailure> {};

TEST_P(Form4LoadFailure, EndsInTheHomeStateWithTheToolbarGivenBack)
{
    // This test uses a harness of its own instead of the fixture, so the database is broken before
    // button 4 opens the window.
    ShellHarness shell;
    ASSERT_TRUE(shell.tdb.exec(GetParam().sql));
    shell.clickButton(4);
    const auto messages = shell.dialogs.messages();
    // Each failure shows exactly two messages: the cause, titled Quorin, then the general database
    // warning.
    ASSERT_EQ(messages.size(), 2u);
    const QString failure = QString::fromUtf8(GetParam().failure);
    // Only the missing-table case has %1, which is filled with the harness's database file path.
    EXPECT_EQ(messages[0].text, failure.contains("%1") ? failure.arg(shell.tdb.filePath()) : failure);
    EXPECT_EQ(messages[0].title, "Quorin");
    EXPECT_EQ(messages[1].text, "資料庫開啟異常,請洽程式設計師");
    EXPECT_EQ(messages[1].title, "異常警告");
    EXPECT_FALSE(Module1::LoadFailed);  // the switching has cleared it
    // No window is left open, and the shell is back in its home state with the database closed.
    EXPECT_TRUE(shell.livingWindows().isEmpty());
    EXPECT_EQ(shell.homeStateDifference(), "");
    EXPECT_FALSE(Module1::session.DbOpen);
}

// The four ways to break the load: no settings row, a NULL sick code, a NULL employee code length,
// and a dropped Holi02.
INSTANTIATE_TEST_SUITE_P(Cases, Form4LoadFailure,
                         ::testing::Values(LoadFailure{"NoSettingsRow", "DELETE FROM Syst01", "系統設定資料不存在。"},
                                           LoadFailure{"NullLeaveCode", "UPDATE Syst01 SET Sick = NULL",
                                                       "系統設定的假別代碼不可為空值。"},
                                           LoadFailure{"NullCodeLength", "UPDATE Syst01 SET LenEmpNo = NULL",
                                                       "系統設定的員工代碼長度不是數字。"},
                                           LoadFailure{"MissingTable", "DROP TABLE Holi02",
                                                       "檔案 '%1' 不是本系統的資料庫 (缺少資料表 Holi02)。"}),
                         [](const ::testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.name); });

TEST_F(Form4Test, AnEmptyLeaveCodeInTheSettingsLoads)
{
    // An empty string is not NULL, so unlike the NullLeaveCode case the load goes on and LeaveCode
    // is read as empty.
    exec("UPDATE Syst01 SET Leave = ''");
    open();
    EXPECT_TRUE(shell.dialogs.messages().empty());
    EXPECT_EQ(form->LeaveCode, "");
    // SickCode is still 04, untouched by the update.
    EXPECT_EQ(form->SickCode, "04");
}

TEST_F(Form4Test, RuleCodesShowTheirNamesAndUnknownCodesWarnOnLeaving)
{
    exec("INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('01', '特休')");
    open();
    SSTab1()->setTab(Form4::kRulesTab);
    click(1, Command::AddNew);
    ASSERT_EQ(form->focusWidget(), Text2(0));
    // The name is looked up as each character is typed.
    QTest::keyClicks(Text2(0), "2");
    EXPECT_EQ(Label41(0)->text(), "約聘僱人員休假規定");
    QTest::keyClicks(Text2(0), "9");  // "29": not a rule set; the name stays
    EXPECT_EQ(Label41(0)->text(), "約聘僱人員休假規定");
    // CheckCode stays 1 after the unknown code; after the known code chosen below it returns to 0,
    // and leaving that field raises no warning.
    EXPECT_EQ(form->CheckCode, 1);
    leave(Text2(0));
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "無此【適用辦法代碼】,請重新輸入");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "警告訊息");
    EXPECT_EQ(form->focusWidget(), Text2(0));

    // The lookup puts the chosen code in; a cancelled lookup leaves the field as it was.
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("1"));
    QTest::keyClick(Text2(0), Qt::Key_F4);  // the lookup from the keyboard, as Search(0) opens it
    EXPECT_EQ(Text2(0)->text(), "1");
    EXPECT_EQ(Label41(0)->text(), "一般人員休假規定");
    EXPECT_EQ(form->CheckCode, 0);
    // The scripted dialog clicks Cancel and returns the dialog's result.
    shell.dialogs.modal.push_back([](QDialog& d) { return LookupWidgets(static_cast<LookupDialog&>(d)).CmdCancel->click(), d.result(); });
    Search(1)->click();
    EXPECT_EQ(Text2(1)->text(), "");
    QTest::keyClicks(Text2(1), "01");
    // The leave type's name comes from the Holi01 row for 01.
    EXPECT_EQ(Label41(1)->text(), "特休");
    // Messages are cleared so that the check after leaving sees only new ones.
    shell.dialogs.clear();
    leave(Text2(1));
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

TEST_F(Form4Test, RuleValuesThatDoNotFitAreRefusedAndTheRowStaysPending)
{
    open();
    SSTab1()->setTab(Form4::kRulesTab);
    click(1, Command::AddNew);
    Text2(0)->setText("1");
    Text2(1)->setText("01");
    Text2(2)->setText("1");
    // 三 is not an integer, so the store is refused at the end-years field, index 3.
    Text2(3)->setText("三");
    shell.dialogs.clear();
    click(1, Command::Store);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "【休假年資(迄)】須為整數,請重新輸入");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "錯誤訊息");
    // The refused row stays in Adding with what was typed, and the focus goes to the refused
    // field.
    EXPECT_EQ(Data1(1)->EditMode(), EditMode::Adding);
    EXPECT_EQ(panel(2), "新增資料");
    EXPECT_EQ(Text2(3)->text(), "三");
    EXPECT_EQ(form->focusWidget(), Text2(3));  // the field to correct
    // Nothing is written while the refusal stands.
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi02").toInt(), 0);

    Text2(3)->setText("3");
    click(1, Command::Store);
    // The days field was never filled, so HoliDays is stored as NULL.
    EXPECT_EQ(shell.tdb.dump("SELECT SuitNo, HoliNo, HoliYearBeg, HoliYearEnd, HoliDays FROM Holi02"), QStringList{"1|01|1|3|<null>"});
}

TEST_F(Form4Test, TheJoinedRulesChangeOnlyTheRulesThemselves)
{
    // Leave type 01 appears twice, and two rules point to rule set 9 and leave type 08, which have
    // no rows, so the joined view and the whole table differ.
    exec("INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('01', '特休'), ('01', '特休(重複)'), ('03', '事假')");
    exec("INSERT INTO Holi02 (SuitNo, HoliNo, HoliYearBeg, HoliYearEnd, HoliDays) VALUES "
         "('1', '01', 1, 3, 7), ('9', '01', 0, 1, 3), ('2', '03', 0, 99, 14), ('1', '08', 0, 99, 5)");
    // Snapshots of the two joined tables, to prove that the edits below leave them unchanged.
    const QStringList leaveTypes = shell.tdb.dump("Holi01");
    const QStringList ruleSets = shell.tdb.dump("Syst03");
    open();
    SSTab1()->setTab(Form4::kRulesTab);
    // The source bound at load holds all four Holi02 rows; Refresh queries again through the join,
    // leaving only the rules of sets 1 and 2.
    EXPECT_EQ(panel(1), "資料錄:1/4");
    click(1, Command::Refresh);
    // Rule set 9 and leave type 08 do not exist; the rule of a leave type held twice shows once.
    EXPECT_EQ(panel(1), "資料錄:1/2");
    EXPECT_EQ(column(TDBGrid1(1), 0), (QStringList{"一般人員休假規定", "約聘僱人員休假規定"}));

    // Next reaches the rule of set 2 for type 03, whose days become 15.
    click(1, Command::Next);
    click(1, Command::Edit);
    Text2(4)->setText("15");
    click(1, Command::Store);
    // The new rule leaves both year fields empty, so they are stored as NULL.
    click(1, Command::AddNew);
    Text2(0)->setText("2");
    Text2(1)->setText("01");
    Text2(4)->setText("1");
    click(1, Command::Store);
    // First returns to the rule of set 1 for type 01, rowid 1, which is deleted once the
    // confirmation is answered Yes.
    click(1, Command::First);
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(1, Command::Delete);
    EXPECT_EQ(shell.tdb.dump("SELECT rowid, SuitNo, HoliNo, HoliYearBeg, HoliYearEnd, HoliDays FROM Holi02"),
              (QStringList{"2|9|01|0|1|3", "3|2|03|0|99|15", "4|1|08|0|99|5", "5|2|01|<null>|<null>|1"}));
    EXPECT_EQ(shell.tdb.dump("Holi01"), leaveTypes);
    EXPECT_EQ(shell.tdb.dump("Syst03"), ruleSets);
    // The join now holds two rules, both of set 2, and the panel shows the second.
    EXPECT_EQ(panel(1), "資料錄:2/2");

    // Loading the window again binds the whole table.
    form->close();
    open();
    SSTab1()->setTab(Form4::kRulesTab);
    // All four remaining Holi02 rows are counted again.
    EXPECT_EQ(panel(1), "資料錄:1/4");
}

TEST_F(Form4Test, PairZeroEchoesTheDateAndMovesOnAtTheSeventhDigit)
{
    open();
    Frame1(2)->setEnabled(true);  // as while an application is being entered
    TDBMask1(0)->setFocus();
    // Six digits are not yet a date, so CheckCode is 10 and the focus stays.
    QTest::keyClicks(TDBMask1(0), "115011");
    EXPECT_EQ(form->CheckCode, 10);
    EXPECT_EQ(form->focusWidget(), TDBMask1(0));
    // The seventh digit completes 115/01/15, and ROC year 115 is 2026, so the date is set,
    // CheckCode returns to 0, and the focus moves on without Enter.
    QTest::keyClicks(TDBMask1(0), "5");
    EXPECT_EQ(TDBDate1(0)->Value(), QDate(2026, 1, 15));
    EXPECT_EQ(form->CheckCode, 0);
    EXPECT_TRUE(focusLeaves(TDBMask1(0)));
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

TEST_F(Form4Test, AnInvalidPeriodDateWarnsAndKeepsTheFocus)
{
    open();
    SSTab1()->setTab(Form4::kHoursTab);
    TDBMask1(3)->setFocus();
    // 1150101 is read as 1 January 2026.
    QTest::keyClicks(TDBMask1(3), "1150101");
    EXPECT_EQ(TDBDate1(3)->Value(), QDate(2026, 1, 1));
    EXPECT_EQ(form->focusWidget(), TDBMask1(3));  // only pair 0 moves on by itself
    // Enter moves on from pair 3.
    QTest::keyClick(TDBMask1(3), Qt::Key_Return);
    EXPECT_TRUE(focusLeaves(TDBMask1(3)));

    // 30 February of ROC year 115.
    TDBMask1(4)->setFocus();
    QTest::keyClicks(TDBMask1(4), "1150230");
    // 115/02/30 is no date, so CheckCode is 14 and leaving the field warns.
    EXPECT_EQ(form->CheckCode, 14);
    leave(TDBMask1(4));
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "日期格式輸入錯誤,請重新輸入");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "警告訊息");
    EXPECT_EQ(form->focusWidget(), TDBMask1(4));
    // The date behind the field stays empty.
    EXPECT_TRUE(TDBDate1(4)->isNull());
}

TEST_F(Form4Test, EnterBrowsesTheEmployeesApplicationsLatestFirst)
{
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E0001', '王小明')");
    exec("INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('01', '特休'), ('02', '事假')");
    // Four applications of E0001, two of them on 1 March, and one of E0002 that must not be
    // listed.
    exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliHours, money) VALUES "
         "('115022000001', 'E0001', '01', '2026-02-20', '08:00:00', 1.4, 0), "
         "('115030100001', 'E0001', '02', '2026-03-01', '13:30:00', 0.4, 1), "
         "('115030500001', 'E0001', '01', '2026-03-05', '08:00:00', 2, 0), "
         "('115030100002', 'E0001', '01', '2026-03-01', '08:00:00', 1, 0), "
         "('115030100003', 'E0002', '01', '2026-03-01', '08:00:00', 1, 0)");
    open();
    SSTab1()->setTab(Form4::kBrowseTab);
    Text5()->setFocus();
    // E0009 has no Base06 row, so Enter warns and keeps the focus in the field.
    QTest::keyClicks(Text5(), "E0009");
    QTest::keyClick(Text5(), Qt::Key_Return);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "無此【員工代碼】,請重新輸入");
    EXPECT_EQ(form->focusWidget(), Text5());

    Text5()->clear();
    QTest::keyClicks(Text5(), "E00011");  // a sixth character is not taken
    // The name appears as the code is typed, before Enter is pressed.
    EXPECT_EQ(Label4(Label::BrowseEmployeeName)->text(), "王小明");
    QTest::keyClick(Text5(), Qt::Key_Return);
    // Enter on a known code adds no message and keeps the focus in the field.
    EXPECT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(form->focusWidget(), Text5());
    Grid* grid = TDBGrid1(3);
    // The expected order matches BusNo descending: the two 1 March rows, at 08:00 and 13:30, come
    // with the higher number first, so the time does not decide their order.
    EXPECT_EQ(column(grid, 1), (QStringList{"115030500001", "115030100002", "115030100001", "115022000001"}));
    EXPECT_EQ(column(grid, 2), (QStringList{"特休", "特休", "事假", "特休"}));
    EXPECT_EQ(column(grid, 3).first(), "2026/03/05");
    EXPECT_EQ(column(grid, 4).first(), "08:00");
    // A money value of 1 shows as 是, and 0 as 否.
    EXPECT_EQ(column(grid, 0), (QStringList{"否", "否", "是", "否"}));
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "假單編號");
    // The panel counts the four rows and sits on the first.
    EXPECT_EQ(panel(1), "資料錄:1/4");

    // The lookup beside the field browses the chosen employee as Enter does; a cancelled one
    // leaves the field and the list as they were.
    Text5()->setText("E0002");
    form->RunBrowse();
    // E0002 has a single application.
    ASSERT_EQ(grid->model()->rowCount(), 1);
    shell.dialogs.modal.push_back([](QDialog& d) { return LookupWidgets(static_cast<LookupDialog&>(d)).CmdCancel->click(), d.result(); });
    Search(6)->click();
    EXPECT_EQ(Text5()->text(), "E0002");
    EXPECT_EQ(grid->model()->rowCount(), 1);
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("E0001"));
    Search(6)->click();
    EXPECT_EQ(Text5()->text(), "E0001");
    EXPECT_EQ(grid->model()->rowCount(), 4);
    // From the keyboard, F4 in the field opens the same lookup.
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E0002', '陳美玲')");
    // E0002 was given a Base06 row just above, and the pick lists his one application.
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("E0002"));
    QTest::keyClick(Text5(), Qt::Key_F4);
    EXPECT_EQ(Text5()->text(), "E0002");
    EXPECT_EQ(grid->model()->rowCount(), 1);
}

TEST_F(Form4Test, TheHoursQueryRunsFromThePeriodEnd)
{
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E0001', '王小明')");
    exec("INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('01', '特別休假'), ('03', '事假')");
    // Leave type 01 has 8 + 4 hours on 2 and 3 March; type 03 has 3 hours on 31 March and 8 on 1
    // April, which falls past the period.
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, HoliHours) VALUES "
         "('1', 'E0001', '01', '2026-03-02', 8), ('2', 'E0001', '01', '2026-03-03', 4), "
         "('3', 'E0001', '03', '2026-03-31', 3), ('4', 'E0001', '03', '2026-04-01', 8)");
    open();
    SSTab1()->setTab(Form4::kHoursTab);
    Text4()->setFocus();
    QTest::keyClicks(Text4(), "E0001");
    QTest::keyClick(Text4(), Qt::Key_Return);
    // Enter on the employee moves the focus to the period start.
    EXPECT_TRUE(focusComesTo(TDBMask1(3)));
    QTest::keyClicks(TDBMask1(3), "1150301");
    QTest::keyClick(TDBMask1(3), Qt::Key_Return);
    EXPECT_TRUE(focusLeaves(TDBMask1(3)));
    TDBMask1(4)->setFocus();
    QTest::keyClicks(TDBMask1(4), "115033");
    // Not a date yet: the grid still shows the leave types it was bound to, without amounts.
    EXPECT_EQ(column(TDBGrid2(), 2), (QStringList{"", ""}));
    // The seventh digit completes 115/03/31, and the query runs without Enter.
    QTest::keyClicks(TDBMask1(4), "1");
    EXPECT_EQ(column(TDBGrid2(), 0), (QStringList{"01", "03"}));
    EXPECT_EQ(column(TDBGrid2(), 1), (QStringList{"特別休假", "事假"}));
    // The amounts agree with whole 8-hour days before the point and left-over hours after it: 12
    // hours read 1.4, and 3 hours read 0.3.
    EXPECT_EQ(column(TDBGrid2(), 2), (QStringList{"1.4", "0.3"}));
    EXPECT_EQ(panel(1), "資料錄:1/2");
    EXPECT_TRUE(shell.dialogs.messages().empty());

    // A picture of the tab with its results: captions and cells as shown at the moment of the shot.
    const QImage shot = form->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The shot is saved to Screenshot::path under the given file name.
    EXPECT_TRUE(shot.save(Screenshot::path("quorin_form4_hours.png")));
    EXPECT_EQ(Label4(Label::QueryEmployeeName)->text(), "王小明");
    EXPECT_TRUE(Label4(Label::QueryEmployeeName)->isVisible());
    QStringList captions;
    for (const QLabel* label : SSTab1()->widget(Form4::kHoursTab)->findChildren<QLabel*>()) captions.append(label->text());
    EXPECT_TRUE(captions.contains("員工代號："));
    EXPECT_TRUE(captions.contains("期間："));
    EXPECT_TRUE(captions.contains("～"));
    EXPECT_EQ(TDBMask1(4)->Text(), "115/03/31");
    EXPECT_EQ(TDBGrid2()->model()->headerData(2, Qt::Horizontal).toString(), "請假總日數");
    // No cell of the window is reported as cut short.
    EXPECT_EQ(cutShortCellsOfWindow(form), QStringList());

    // The lookup beside the employee (F4 in the field opens it too) puts the chosen code in and moves on.
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("E0001"));
    Text4()->clear();
    // The lookup's pick also moves the focus to the period start, as Enter does.
    Search(7)->click();
    EXPECT_EQ(Text4()->text(), "E0001");
    EXPECT_TRUE(focusComesTo(TDBMask1(3)));
    Text4()->setFocus();
    Text4()->clear();
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("E0001"));
    QTest::keyClick(Text4(), Qt::Key_F4);
    EXPECT_EQ(Text4()->text(), "E0001");
    EXPECT_TRUE(focusComesTo(TDBMask1(3)));
}

// Employee 1000000001 beside employee 10000, the settings at 5: picked in the lookup of either
// query tab, he is shown whole and his own rows are listed.
TEST_F(Form4Test, ALookupPickOfALongCodeQueriesThatEmployee)
{
    // 1000000001 cut to the five-character limit would read 10000, which is another employee, so
    // the expected name and rows show that the whole picked code is used.
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('10000', '短代碼'), ('1000000001', '長代碼')");
    exec("INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('01', '特別休假'), ('03', '事假')");
    exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo, HoliBegDate) VALUES "
         "('202603020001', '10000', '01', '2026-03-02'), ('202603030001', '1000000001', '03', '2026-03-03')");
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, HoliHours) VALUES "
         "('202603020001', '10000', '01', '2026-03-02', 8), ('202603030001', '1000000001', '03', '2026-03-03', 4)");
    open();
    SSTab1()->setTab(Form4::kBrowseTab);
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("1000000001"));
    Search(6)->click();
    EXPECT_EQ(Text5()->text(), "1000000001");
    EXPECT_EQ(Label4(Label::BrowseEmployeeName)->text(), "長代碼");
    EXPECT_EQ(column(TDBGrid1(3), 1), QStringList{"202603030001"});
    // Nothing on the browse tab is reported as cut short, the ten-digit code included.
    EXPECT_EQ(cutShortTexts(SSTab1()->widget(Form4::kBrowseTab)), QStringList());

    SSTab1()->setTab(Form4::kHoursTab);
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("1000000001"));
    Search(7)->click();
    EXPECT_EQ(Text4()->text(), "1000000001");
    EXPECT_EQ(Label4(Label::QueryEmployeeName)->text(), "長代碼");
    EXPECT_TRUE(focusComesTo(TDBMask1(3)));
    QTest::keyClicks(TDBMask1(3), "1150301");
    TDBMask1(4)->setFocus();
    QTest::keyClicks(TDBMask1(4), "1150331");
    EXPECT_EQ(column(TDBGrid2(), 1), QStringList{"事假"});
    // The one 4-hour row of 3 March reads 0.4, and the row of employee 10000 is not counted.
    EXPECT_EQ(column(TDBGrid2(), 2), QStringList{"0.4"});
    EXPECT_EQ(cutShortTexts(SSTab1()->widget(Form4::kHoursTab)), QStringList());
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

TEST_F(Form4Test, TheHoursQueryShowsNoNameBesideACodeThatIsNoEmployees)
{
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E0001', '王小明')");
    open();
    SSTab1()->setTab(Form4::kHoursTab);
    Text4()->setFocus();
    QTest::keyClicks(Text4(), "E0001");
    EXPECT_EQ(Label4(Label::QueryEmployeeName)->text(), "王小明");
    // Backspace leaves E000, which is no employee, and the name is cleared.
    QTest::keyClick(Text4(), Qt::Key_Backspace);
    EXPECT_EQ(Label4(Label::QueryEmployeeName)->text(), "");
    Text4()->setText("E0001");
    // Changing from a known code to an unknown one clears the name, whereas the rule-set label
    // earlier keeps its last name.
    Text4()->setText("E0009");
    EXPECT_EQ(Label4(Label::QueryEmployeeName)->text(), "");
}

TEST_F(Form4Test, AFailedQueryKeepsTheWindowOpenAndTheToolbarLocked)
{
    open();
    SSTab1()->setTab(Form4::kHoursTab);
    // Holi04 is dropped after the window has loaded, so only the query fails.
    exec("DROP TABLE Holi04");
    // The start date is set directly, and completing the end date runs the query.
    TDBDate1(3)->setValue(QDate(2026, 3, 1));
    TDBMask1(4)->setFocus();
    QTest::keyClicks(TDBMask1(4), "1150331");
    ASSERT_FALSE(shell.dialogs.messages().empty());
    EXPECT_EQ(shell.dialogs.messages()[0].text, "資料庫開啟異常,請洽程式設計師");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "異常警告");
    // Unlike a failed load, the window stays open and current, and LoadFailed is not set.
    EXPECT_FALSE(Module1::LoadFailed);
    EXPECT_EQ(Module1::CurrentWindow(), form);
    // Only shell button 4 is enabled.
    EXPECT_EQ(shell.enabledButtons(), QList<int>{4});
}

}  // namespace
