// The cancellation window driven offscreen: the command state of each tab, the reasons' code
// refusals, a cancellation typed field by field with its lookups, the batch and the counts, and a
// re-evaluated day that honours a cancellation stored here.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "attendance/engine/DayEvaluator.h"
#include "cancellations/Form5.h"
#include "kit/EmployeeBatchFrame.h"
#include "kit/RecordCommandBar.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "services/Module1.h"
#include "support/IsolatedNames.h"
#include "support/CaseName.h"
#include "support/DialogScripts.h"
#include "support/GridReadability.h"
#include "support/QtPrinters.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace WindowDriving;
using Command = RecordCommand::Index;

// Returns a modal-dialog script that rejects the dialog it is given and returns the resulting
// code. Queued in shell.dialogs.modal, it plays a user pressing cancel in the reason lookup that
// opens after an unknown code.
DialogScripts::Script cancelDialog()
{
    return [](QDialog& d) {
        d.reject();
        return d.result();
    };
}

// Each test gets a fresh ShellHarness whose database SetUp seeds with four employees. form stays
// null until open() finds the window, so the widget accessors below only work after open().
class Form5Test : public ::testing::Test {
protected:
    ShellHarness shell;
    // Set only by open(); every widget accessor looks its child up under this pointer.
    Form5* form = nullptr;

    void SetUp() override
    {
        // Stops the test before any seeding if the harness database did not open, printing its
        // error.
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        // The rows go in out of code order so the batch test can check that its list comes back
        // sorted. 10009 carries a LeaveDate, and the batch list is expected to leave that employee
        // out.
        exec("INSERT INTO Base06 (EmpNo, EmpName, ArriveDate, LeaveDate) VALUES "
             "('10003', '陳大文', '2020-01-01', NULL), ('10001', '王小明', '2020-01-01', NULL), "
             "('10002', '李小華', '2020-01-01', NULL), ('10009', '離職者', '2020-01-01', '2026-01-31')");
    }
    // A failed statement records a fatal failure with the database's error text. Because ASSERT
    // returns only from this helper, the calling test still runs its later lines.
    void exec(const QString& sql, const QVariantList& params = {})
    {
        ASSERT_TRUE(shell.tdb.exec(sql, params)) << shell.tdb.error().toStdString();
    }
    // Two reasons, codes 01 and 02, used by most tests for the lookups and for the duplicate-code
    // refusal.
    void reasons() { exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('01', '公出'), ('02', '忘記打卡')"); }
    // Goes through the shell's button 5 and then selects the tab. The tests use 0 for reasons, 1
    // for the batch, 2 for the records and 3 for the counts, matching the tab texts the first test
    // reads.
    void open(int tab)
    {
        shell.clickButton(5);
        // The window is whatever Module1::CurrentWindow() holds after the click. A failed cast
        // means button 5 left no Form5 current, and the helper stops there.
        form = qobject_cast<Form5*>(Module1::CurrentWindow());
        ASSERT_NE(form, nullptr);
        // Focus moves and the select-all of a field entered by Tab need an active window.
        shell.mdi().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.mdi()));
        SSTab1()->setTab(tab);
    }
    // Lists enabled tab indices in index order. While a row is pending, the tests expect only the
    // editing tab here.
    QList<int> enabledTabs()
    {
        QList<int> on;
        for (int i = 0; i < SSTab1()->Tabs(); ++i)
            if (SSTab1()->TabEnabled(i)) on.append(i);
        return on;
    }
    // Panel 1 shows the record position as n/m, and panel 2 the editing state, which is empty once
    // a store succeeds.
    QString panel(int index) { return StbTool()->Panels(index)->Text(); }

    // The window's widgets by their designer names.
    TabControl* SSTab1() const { return Widgets::child<TabControl>(form, "SSTab1"); }
    RecordStatusBar* StbTool() const { return Widgets::child<RecordStatusBar>(form, "StbTool"); }
    RecordCommandBar* CtrlCmd0() const { return Widgets::child<RecordCommandBar>(form, "CtrlCmd0"); }
    RecordCommandBar* CtrlCmd2() const { return Widgets::child<RecordCommandBar>(form, "CtrlCmd2"); }
    QWidget* Frame1(int i) const { return Widgets::child<QWidget>(form, "Frame1", i); }
    // The batch tab's Frame1 is an EmployeeBatchFrame, so it is fetched by the same control-array
    // name at the batch tab's index, with the richer type.
    EmployeeBatchFrame* Batch() const { return Widgets::child<EmployeeBatchFrame>(form, "Frame1", Form5::kBatchTab); }
    QPushButton* CmdBat(int i) const { return Widgets::child<QPushButton>(form, "CmdBat", i); }
    QLineEdit* Text1(int i) const { return Widgets::child<QLineEdit>(form, "Text1", i); }
    QLineEdit* Text4() const { return Widgets::child<QLineEdit>(form, "Text4"); }
    // On the records tab, index 0 is the employee code and 1 to 4 are the reason slots. The saves
    // below show slot n landing in column CnlNoN.
    QLineEdit* Text5(int i) const { return Widgets::child<QLineEdit>(form, "Text5", i); }
    QLineEdit* Text8(int i) const { return Widgets::child<QLineEdit>(form, "Text8", i); }
    QLabel* Label(const QString& name) const { return Widgets::child<QLabel>(form, name); }
    // Reason names shown beside code fields. In these tests, index 7 follows the records tab's
    // first slot and index 0 the batch's first slot.
    QLabel* Label40(int i) const { return Widgets::child<QLabel>(form, "Label40", i); }
    // Index 1 is the records date, 0 the batch date, and 2 and 3 the count period's start and end.
    // Dates are typed as a three-digit year counted from 1911, then month and day, so 1151214 is
    // stored as 2026-12-14.
    MaskedField* TDBMask1(int i) const { return Widgets::child<MaskedField>(form, "TDBMask1", i); }
    // Index 6 is the lookup beside the records tab's first reason slot, and index 1 the lookup
    // beside the count's employee.
    QToolButton* Search(int i) const { return Widgets::child<QToolButton>(form, "Search", i); }
    Grid* TDBG1(int i) const { return Widgets::child<Grid>(form, "TDBG1", i); }
    DataControl* Data1(int i) const { return Widgets::child<DataControl>(form, "Data1", i); }
    // A new cancellation on tab 2: employee 10002 on 2026-12-14 with reason 01 in one slot.
    void addCancellation(int slot)
    {
        // Leaves the row pending; the caller either stores it or leaves it.
        open(2);
        CtrlCmd2()->CtrlCmd(Command::AddNew)->click();
        // setText fills the employee code without the Enter that would move the focus on, so no
        // focus step is needed before the date.
        Text5(0)->setText("10002");
        typeFromStart(TDBMask1(1), "1151214");
        // slot picks which of CnlNo1 to CnlNo4 receives reason 01.
        Text5(slot)->setText("01");
    }
};

// The reasons bar's commands once a row exists: commands 1, 2, 6, 7, 8 and 9 join the four that
// are on when the table is empty. The records bar adds 5 and 13, and 13 stays on even while
// adding.
const QList<int> kReasonsBrowsing{0, 1, 2, 6, 7, 8, 9, 10, 11, 12};
const QList<int> kRecordsBrowsing{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};

TEST_F(Form5Test, EachTabEnablesItsCommandsByItsState)
{
    open(0);
    EXPECT_EQ(SSTab1()->tabText(0) + SSTab1()->tabText(1) + SSTab1()->tabText(2) + SSTab1()->tabText(3),
              "註銷原因註銷批次註銷明細註銷查詢");
    EXPECT_EQ(enabledCommands(CtrlCmd0()), (QList<int>{0, 10, 11, 12}));  // no reason yet
    EXPECT_EQ(panel(1), "資料錄:0/0");
    SSTab1()->setTab(2);
    EXPECT_EQ(enabledCommands(CtrlCmd2()), (QList<int>{0, 5, 10, 11, 12, 13}));  // no cancellation yet
    EXPECT_FALSE(Frame1(2)->isEnabled());

    // Adding locks every other tab and leaves only three commands on, 13 among them, with the
    // focus on the employee code.
    CtrlCmd2()->CtrlCmd(Command::AddNew)->click();
    EXPECT_EQ(enabledCommands(CtrlCmd2()), (QList<int>{3, 4, 13}));  // "回異常處理" stays
    EXPECT_EQ(panel(2), "新增資料");
    EXPECT_EQ(enabledTabs(), QList<int>{2});
    EXPECT_FALSE(StbTool()->exitRaised());
    EXPECT_TRUE(Frame1(2)->isEnabled());
    EXPECT_EQ(form->focusWidget(), Text5(0));
    CtrlCmd2()->CtrlCmd(Command::Cancel)->click();

    SSTab1()->setTab(1);  // the batch: idle, its fields locked
    EXPECT_FALSE(Batch()->isEnabled());
    EXPECT_TRUE(CmdBat(0)->isEnabled());
    EXPECT_FALSE(CmdBat(1)->isEnabled());

    SSTab1()->setTab(0);
    CtrlCmd0()->CtrlCmd(Command::AddNew)->click();
    // The fourth keystroke is refused, so the code is 012. The Canc02 row inserted below refers to
    // that code, so the grid can show this reason's name.
    QTest::keyClicks(Text1(0), "0123");  // three characters, the column's length
    Text1(1)->setText("公出");
    EXPECT_EQ(Text1(0)->text(), "012");
    CtrlCmd0()->CtrlCmd(Command::Store)->click();
    EXPECT_EQ(enabledCommands(CtrlCmd0()), kReasonsBrowsing);
    EXPECT_EQ(panel(1), "資料錄:1/1");
    // Written behind the window's back. Refresh reloads the records tab so its grid sees the row
    // and resolves the employee and reason names.
    exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1) VALUES ('10001', '2026-12-14', '012')");
    SSTab1()->setTab(2);
    CtrlCmd2()->CtrlCmd(Command::Refresh)->click();
    EXPECT_EQ(enabledCommands(CtrlCmd2()), kRecordsBrowsing);
    EXPECT_EQ(TDBG1(0)->Columns(1).Text(), "王小明");  // names through the translations
    EXPECT_EQ(TDBG1(0)->Columns(3).Text(), "公出");
}

TEST_F(Form5Test, AReasonCodeIsRefusedEmptyOrHeldByAnotherReason)
{
    reasons();
    open(0);
    CtrlCmd0()->CtrlCmd(Command::AddNew)->click();
    Text1(1)->setText("新原因");
    // The first Store has an empty code, and the second reuses 02, which a seeded reason holds.
    // Each refusal raises one error and keeps the row pending, so the two messages arrive in that
    // order.
    CtrlCmd0()->CtrlCmd(Command::Store)->click();
    Text1(0)->setText("02");
    CtrlCmd0()->CtrlCmd(Command::Store)->click();
    EXPECT_EQ(messageTexts(shell.dialogs), (QStringList{"錯誤訊息:【註銷代碼】不可空白,請重新輸入", "錯誤訊息:【註銷代碼】02已經存在,請重新輸入"}));
    EXPECT_EQ(panel(2), "新增資料");  // the row stays pending
    Text1(0)->setText("03");
    CtrlCmd0()->CtrlCmd(Command::Store)->click();
    EXPECT_EQ(panel(2), "");

    // A reason changed keeps its own code.
    CtrlCmd0()->CtrlCmd(Command::First)->click();
    CtrlCmd0()->CtrlCmd(Command::Edit)->click();
    Text1(1)->setText("公差");
    CtrlCmd0()->CtrlCmd(Command::Store)->click();
    EXPECT_EQ(shell.tdb.dump("SELECT CnlNo, CnlName FROM Canc01"), (QStringList{"01|公差", "02|忘記打卡", "03|新原因"}));
    EXPECT_EQ(shell.dialogs.messages().size(), 2u);
}

TEST_F(Form5Test, ACancellationIsTypedFieldByFieldAndItsEmptySlotsNeedNoReason)
{
    reasons();
    open(2);
    CtrlCmd2()->CtrlCmd(Command::AddNew)->click();
    // The operator label shows the login account, admin in the harness, and Label5 shows today's
    // date as the entry date.
    EXPECT_EQ(Label("Label4_0")->text(), "admin");
    EXPECT_EQ(Label("Label5")->text(), QDate::currentDate().toString("yyyy/MM/dd"));
    QTest::keyClicks(Text5(0), "10002");
    // The name is looked up while typing, before Enter.
    EXPECT_EQ(Label("Label4_96")->text(), "李小華");
    pressEnter(Text5(0));
    EXPECT_EQ(form->focusWidget(), TDBMask1(1));
    typeFromStart(TDBMask1(1), "1151214");
    pressEnter(TDBMask1(1));
    EXPECT_EQ(form->focusWidget(), Text5(1));

    // An unknown reason warns on leaving and opens the lookup; cancelled, the field keeps its text.
    QTest::keyClicks(Text5(1), "77");
    shell.dialogs.modal.push_back(cancelDialog());
    pressEnter(Text5(1));
    // Lets the deferred warning and the lookup it opens run, so the queued rejecting script is
    // consumed before the checks.
    QApplication::processEvents();
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{"警告訊息:無此【註銷代碼】,請重新輸入"});
    EXPECT_EQ(Text5(1)->text(), "77");
    EXPECT_EQ(form->focusWidget(), Text5(1));
    // The lookup button puts the chosen reason in, and the focus stays.
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("02"));
    Search(6)->click();
    EXPECT_EQ(Text5(1)->text(), "02");
    EXPECT_EQ(Label40(7)->text(), "忘記打卡");
    EXPECT_EQ(form->focusWidget(), Text5(1));

    shell.dialogs.clear();
    // Enter on a known code and then on an empty slot both move on silently. Empty slots are
    // stored as NULL, as the dump shows.
    pressEnter(Text5(1));
    pressEnter(Text5(2));  // empty: no warning
    EXPECT_EQ(form->focusWidget(), Text5(3));
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{});
    CtrlCmd2()->CtrlCmd(Command::Store)->click();
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{});
    // The records tab saves TransDate as today at midnight, so the expected text appends 00:00:00
    // to today's ISO date.
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate FROM Canc02"),
              QStringList{"10002|2026-12-14|02|<null>|<null>|<null>|admin|" + today + " 00:00:00"});
    EXPECT_EQ(panel(1), "資料錄:1/1");

    // Another account changing the row keeps the stored operator.
    Module1::session.LoginAccount = "other";
    CtrlCmd2()->CtrlCmd(Command::Edit)->click();
    Text5(4)->setText("01");
    CtrlCmd2()->CtrlCmd(Command::Store)->click();
    EXPECT_EQ(shell.tdb.dump("SELECT CnlNo4, Account FROM Canc02"), QStringList{"01|admin"});
}

TEST_F(Form5Test, ADateThatIsNoDateIsRefusedAndTheRowStaysPending)
{
    open(2);
    CtrlCmd2()->CtrlCmd(Command::AddNew)->click();
    Text5(0)->setText("10001");
    // A refused save carries the program's name, as the database's own refusals do.
    for (const char* typed : {"1151332", ""}) {
        SCOPED_TRACE(typed);
        typeFromStart(TDBMask1(1), typed);
        shell.dialogs.clear();
        CtrlCmd2()->CtrlCmd(Command::Store)->click();
        EXPECT_EQ(messageTexts(shell.dialogs), QStringList{"Quorin:日期格式輸入錯誤,請重新輸入"});
        EXPECT_EQ(form->focusWidget(), TDBMask1(1));
        EXPECT_EQ(panel(2), "新增資料");
    }
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Canc02").toInt(), 0);
}

TEST_F(Form5Test, TheBatchReplacesTheChosenEmployeesDayAndListsItOnTheRecordsTab)
{
    reasons();
    // Two rows for 10001, on the 14th and the 13th. The batch for the 14th replaces only the
    // first, and the 13th row keeps its NULL Account.
    exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1) VALUES ('10001', '2026-12-14', '02'), ('10001', '2026-12-13', '02')");
    open(0);
    form->selectTab(1);
    // Starting the batch unlocks its frame and locks every other tab.
    CmdBat(0)->click();
    EXPECT_TRUE(Batch()->isEnabled());
    EXPECT_EQ(enabledTabs(), QList<int>{1});
    QStringList offered;
    for (int i = 0; i < Batch()->List1->count(); ++i) offered.append(Batch()->List1->item(i)->text());
    // Each entry is the code, two spaces, then the name passed through isolatedName.
    EXPECT_EQ(offered, (QStringList{"10001  " + isolatedName("王小明"), "10002  " + isolatedName("李小華"), "10003  " + isolatedName("陳大文")}));  // sorted, no one who left
    EXPECT_EQ(Batch()->Label4_23->text(), "admin");

    // Confirming with no one chosen writes nothing and ends the batch.
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    CmdBat(1)->click();
    EXPECT_EQ(messageTexts(shell.dialogs), (QStringList{"警告訊息:是否確定執行註銷批次 ?", "錯誤訊息:請選擇員工代碼....",
                                           "錯誤訊息:部份欄位未輸入所以存檔不成功,請重新輸入..."}));
    EXPECT_FALSE(Batch()->isEnabled());
    EXPECT_EQ(enabledTabs(), (QList<int>{0, 1, 2, 3}));

    CmdBat(0)->click();
    Batch()->List1->setCurrentRow(0);
    pressEnter(Batch()->List1);  // Enter moves the current employee
    // Enter moved 10001, and this button moves the next current entry, 10002. The two counters
    // then read 1 and 2, matching the two employees written below.
    Batch()->CMDCTRL[0]->click();
    EXPECT_EQ(Batch()->Label3[0]->text(), "1");
    EXPECT_EQ(Batch()->Label3[1]->text(), "2");
    typeFromStart(TDBMask1(0), "1151214");
    pressEnter(TDBMask1(0));
    EXPECT_EQ(form->focusWidget(), Text8(0));
    QTest::keyClicks(Text8(0), "01");
    EXPECT_EQ(Label40(0)->text(), "公出");
    pressEnter(Text8(0));
    // Unlike the records tab, the batch writes an empty slot as an empty string, not NULL, which
    // shows as the empty fields between 01 and 02 in the dump.
    pressEnter(Text8(1));  // empty: written empty, no warning
    QTest::keyClicks(Text8(2), "99");
    shell.dialogs.clear();
    pressEnter(Text8(2));
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{"警告訊息:無此【註銷代碼】,請重新輸入"});
    EXPECT_EQ(form->focusWidget(), Text8(2));
    // Set without Enter, so the corrected code is taken with no further warning.
    Text8(2)->setText("02");

    shell.dialogs.clear();
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    CmdBat(1)->click();
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{"警告訊息:是否確定執行註銷批次 ?"});
    // Label16 receives the batch's entry time once the run ends.
    EXPECT_FALSE(Batch()->Label16->text().isEmpty());
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account FROM Canc02 ORDER BY EmpNo, CnlDate"),
              (QStringList{"10001|2026-12-13|02|<null>|<null>|<null>|<null>", "10001|2026-12-14|01||02||admin",
                           "10002|2026-12-14|01||02||admin"}));
    // The untouched row on the 13th plus the two written rows.
    EXPECT_EQ(Data1(Form5::kRecordsTab)->RecordCount(), 3);

    // The records tab shows a batch row's entry time to the second, as the batch showed it.
    SSTab1()->setTab(Form5::kRecordsTab);
    CtrlCmd2()->CtrlCmd(Command::Last)->click();
    EXPECT_EQ(Text5(0)->text(), "10002");
    EXPECT_EQ(Label("Label5")->text(), Batch()->Label16->text());
    EXPECT_EQ(TDBG1(0)->Columns(QStringLiteral("TransDate")).Text(), Batch()->Label16->text());
}

TEST_F(Form5Test, TheCountRunsWhenThePeriodEndHoldsADate)
{
    reasons();
    // For 10001 in December, reason 01 appears in two slots on the 1st and one on the 2nd, giving
    // 3. Reason 02 appears once, giving 1, and empty slots count for nothing. The four 02 slots of
    // 10002 belong to another employee.
    exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES "
         "('10001', '2026-12-01', '01', '01', '', ''), ('10001', '2026-12-02', '', '', '01', '02'), "
         "('10002', '2026-12-02', '02', '02', '02', '02')");
    open(3);
    Text4()->setFocus();
    QTest::keyClicks(Text4(), "10001");
    EXPECT_EQ(Label("Label4_97")->text(), "王小明");
    pressEnter(Text4());
    EXPECT_EQ(form->focusWidget(), TDBMask1(2));
    typeFromStart(TDBMask1(2), "1151201");
    pressEnter(TDBMask1(2));
    // No Enter follows: the grid fills as soon as the end field holds a valid date.
    typeFromStart(TDBMask1(3), "1151231");
    EXPECT_EQ(columnTexts(TDBG1(1), 2), (QStringList{"公出", "忘記打卡"}));
    EXPECT_EQ(columnTexts(TDBG1(1), 3), (QStringList{"3", "1"}));
    EXPECT_EQ(columnTexts(TDBG1(1), 1), (QStringList{"王小明", "王小明"}));

    // An unknown employee warns on Enter and keeps the focus.
    Text4()->setFocus();
    // setText puts in an unknown code, so only the check run on Enter can raise the warning.
    Text4()->setText("99999");
    shell.dialogs.clear();
    pressEnter(Text4());
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{"警告訊息:無此【員工代碼】,請重新輸入"});
    EXPECT_EQ(form->focusWidget(), Text4());
}

// Employee 1000000001 beside employee 10000, the settings at 5 (what the box takes typed): his
// cancellation, browsed, changed and saved, stays his, his code shown whole.
struct LongCodeSave {
    const char* name;
    const char* reason;  // typed into the last slot before 存檔; nullptr: nothing typed
};

// Runs the long-code save once per LongCodeSave value listed below.
class Form5LongEmployeeCode : public Form5Test, public ::testing::WithParamInterface<LongCodeSave> {};

TEST_P(Form5LongEmployeeCode, ACancellationSavedStaysWithItsEmployee)
{
    reasons();
    // The short code begins the long one. The name checks that follow tell which of the two
    // employees a field resolved to.
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('10000', '短代碼'), ('1000000001', '長代碼')");
    exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, Account, TransDate) "
         "VALUES ('1000000001', '2026-12-14', '01', 'admin', '2026-12-14 00:00:00')");
    // The only stored row is shown on opening, so the long code must appear before any navigation.
    open(Form5::kRecordsTab);
    EXPECT_EQ(Text5(0)->text(), "1000000001");
    EXPECT_EQ(Label("Label4_96")->text(), "長代碼");
    // Every text in the records frame fits its widget, the long code included.
    EXPECT_EQ(cutShortTexts(Frame1(Form5::kRecordsTab)), QStringList());
    CtrlCmd2()->CtrlCmd(Command::Edit)->click();
    if (GetParam().reason) typeFromStart(Text5(4), GetParam().reason);
    CtrlCmd2()->CtrlCmd(Command::Store)->click();
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList());
    // Untouched, slot 4 stays NULL; when typed, it holds exactly what was typed.
    const QString slot4 = GetParam().reason ? QString::fromUtf8(GetParam().reason) : QStringLiteral("<null>");
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, CnlDate, CnlNo1, CnlNo4 FROM Canc02"),
              QStringList{"1000000001|2026-12-14|01|" + slot4});
    EXPECT_EQ(Text5(0)->text(), "1000000001");
    EXPECT_EQ(Label("Label4_96")->text(), "長代碼");
}

// Two saves of the same row: one changes nothing, one types 02 into the fourth slot.
INSTANTIATE_TEST_SUITE_P(Saves, Form5LongEmployeeCode,
                         ::testing::Values(LongCodeSave{"NothingTyped", nullptr}, LongCodeSave{"AReasonTyped", "02"}),
                         CaseName());

// Picked in the count tab's lookup, employee 1000000001 is counted, not employee 10000.
TEST_F(Form5Test, ALookupPickOfALongCodeCountsThatEmployee)
{
    reasons();
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('10000', '短代碼'), ('1000000001', '長代碼')");
    // 10000 has reason 01 in all four slots in the period. Had the pick resolved to 10000, the
    // grid would show that reason with 4, whereas 1000000001 gives the single row of reason 02
    // with 1 expected below.
    exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES "
         "('10000', '2026-12-01', '01', '01', '01', '01'), ('1000000001', '2026-12-02', '02', '', '', '')");
    open(Form5::kCountsTab);
    // Answers the lookup dialog opened by the button with the long code.
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("1000000001"));
    Search(1)->click();  // beside the count's employee
    EXPECT_EQ(Text4()->text(), "1000000001");
    EXPECT_EQ(Label("Label4_97")->text(), "長代碼");
    typeFromStart(TDBMask1(2), "1151201");
    pressEnter(TDBMask1(2));
    typeFromStart(TDBMask1(3), "1151231");
    EXPECT_EQ(columnTexts(TDBG1(1), 0), QStringList{"1000000001"});
    EXPECT_EQ(columnTexts(TDBG1(1), 2), QStringList{"忘記打卡"});
    EXPECT_EQ(columnTexts(TDBG1(1), 3), QStringList{"1"});
    EXPECT_EQ(cutShortTexts(SSTab1()->widget(Form5::kCountsTab)), QStringList());
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList());
}

TEST_F(Form5Test, BackToTheExceptionsWhileAddingDropsThePendingRow)
{
    reasons();
    addCancellation(1);
    // Pressed while the added row is still pending. The current window becomes the one with index
    // 3, on its tab 2, and no Canc02 row is written.
    CtrlCmd2()->CtrlCmd(RecordCommand::kBackToExceptions)->click();
    WorkingWindow* attendance = Module1::CurrentWindow();
    ASSERT_NE(attendance, nullptr);
    EXPECT_EQ(attendance->index(), 3);
    EXPECT_EQ(attendance->findChild<TabControl*>(QStringLiteral("SSTab1"))->Tab(), 2);
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Canc02").toInt(), 0);
}

TEST_F(Form5Test, AReevaluatedDayHonoursACancellationStoredHere)
{
    reasons();
    // A schedule row for 10002 on the day, with time class 1, followed by three punches.
    exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('10002', '2026-12-14', '1')");
    // No punch at the end of the day: an exception at the fourth punch.
    for (const char* time : {"07:50:00", "12:01:00", "13:01:00"})
        exec("INSERT INTO AtteTemp (EmpNo, UseDate, UseTime, class, ReaderID) VALUES ('10002', '2026-12-14', ?, '255', '001')",
             {time});
    // The first evaluation records exactly one Atte03 row for 10002, the missing fourth punch.
    ASSERT_TRUE(DayEvaluator(shell.tdb.db()).EvaluateDay({2026, 12, 14}).ok);
    ASSERT_EQ(shell.tdb.scalar("SELECT count(*) FROM Atte03 WHERE EmpNo = '10002'").toInt(), 1);

    // Reason 01 goes into the fourth slot and is stored. Closing the form afterwards lets the
    // evaluator run on the database alone.
    addCancellation(4);
    CtrlCmd2()->CtrlCmd(Command::Store)->click();
    form->close();

    ASSERT_TRUE(DayEvaluator(shell.tdb.db()).ReevaluateDay({2026, 12, 14}).ok);
    // Re-evaluating with the stored cancellation removes the exception row.
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Atte03 WHERE EmpNo = '10002'").toInt(), 0);
}

TEST_F(Form5Test, EveryTabShowsItsTextsAndValuesWhole)
{
    reasons();
    exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate) VALUES "
         "('10001', '2026-12-14', '01', '', '02', '', 'admin', '2026-12-14 00:00:00')");
    // Gives the counts tab a row to display.
    exec("INSERT INTO View01 (EmpNo, BegDate, EndDate, CnlNo, CnlTimes) VALUES ('10001', '2026-12-01', '2026-12-31', '02', 3)");
    // The MDI is shown so the layouts take real sizes before they are checked and grabbed.
    shell.mdi().show();
    open(0);
    expectEveryTabWhole(form, SSTab1(), "quorin_form5", true);
}

// A reason, a cancellation and an employee at the longest their columns hold: the reason's fields,
// the names beside the codes of the cancellation and the name beside the counted employee's code
// each keep their own room, whole, wrapped if need be, and cover nothing.
TEST_F(Form5Test, TheLongestNamesShowWholeWithoutCoveringEachOther)
{
    // Four codes so each of the four slots names a different reason at full length.
    for (const char* code : {"R01", "R02", "R03", "R04"})  // CnlName, Memo: text(14)
        exec("INSERT INTO Canc01 (CnlNo, CnlName, Memo) VALUES (?, ?, ?)", {code, longestText(14), longestText(14)});
    // The employee name at its column's longest, shown beside codes on the records and counts
    // tabs.
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('10008', ?)", {longestText(12)});  // EmpName: text(12)
    exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate) VALUES "
         "('10008', '2026-12-14', 'R01', 'R02', 'R03', 'R04', 'admin', '2026-12-14 00:00:00')");
    exec("INSERT INTO View01 (EmpNo, BegDate, EndDate, CnlNo, CnlTimes) VALUES ('10008', '2026-12-01', '2026-12-31', 'R01', 4)");
    shell.mdi().show();
    open(Form5::kReasonsTab);
    CtrlCmd0()->CtrlCmd(Command::First)->click();
    // These asserts confirm the longest texts reached their fields before the layout checks run on
    // them.
    ASSERT_EQ(Text1(1)->text(), longestText(14));
    SSTab1()->setTab(Form5::kRecordsTab);
    CtrlCmd2()->CtrlCmd(Command::First)->click();
    ASSERT_EQ(Label40(4)->text(), longestText(14));
    ASSERT_EQ(Label("Label4_96")->text(), longestText(12));
    SSTab1()->setTab(Form5::kCountsTab);
    QTest::keyClicks(Text4(), "10008");
    ASSERT_EQ(Label("Label4_97")->text(), longestText(12));

    for (int tab : {Form5::kReasonsTab, Form5::kRecordsTab, Form5::kCountsTab}) {
        SSTab1()->setTab(tab);
        QApplication::processEvents();  // the layouts take the new texts' sizes
        QWidget* page = SSTab1()->widget(tab);
        // The counts tab is checked as a page only; the other tabs also get their Frame1 checked.
        if (tab != Form5::kCountsTab) EXPECT_EQ(overlappingChildren(Frame1(tab)), QStringList()) << "tab " << tab;
        EXPECT_EQ(overlappingChildren(page), QStringList()) << "tab " << tab;
        EXPECT_EQ(cutShortTexts(page), QStringList()) << "tab " << tab;
        EXPECT_EQ(cutShortCellsOfWindow(form), QStringList()) << "tab " << tab;
        // One screenshot per tab, named by the tab's index.
        EXPECT_TRUE(form->grab().save(Screenshot::path(QString("quorin_form5_tab%1_longest.png").arg(tab))));
    }
}

}  // namespace
