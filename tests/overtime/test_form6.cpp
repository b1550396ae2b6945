// The overtime window driven offscreen: the command state, a record typed field by field with its
// hours and the day's punch times, the refusals of a save, the batch, one employee's records and
// the total over a period.
#include "app/MainWindowState.h"
#include "attendance/engine/OvertimeFromPunches.h"
#include "app/MDI.h"
#include "kit/EmployeeBatchFrame.h"
#include "kit/RecordCommandBar.h"
#include "overtime/Form6.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "services/Module1.h"
#include "support/IsolatedNames.h"
#include "support/CaseName.h"
#include "support/DialogScripts.h"
#include "support/GridReadability.h"
#include "support/LongestRows.h"
#include "support/QtPrinters.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace WindowDriving;
using Command = RecordCommand::Index;

// ShellHarness holds the test database, the MDI shell and the recorder of dialogs. `form` stays
// null until open() runs.
class Form6Test : public ::testing::Test {
protected:
    ShellHarness shell;
    Form6* form = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('T1', '科員')");
        exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室')");
        // Four employees: 10001 with a title and a unit, 10002 and 10003 with neither, and 10009,
        // who left on 2005-01-31. The batch list leaves 10009 out, while the records tab still
        // lists that employee.
        exec("INSERT INTO Base06 (EmpNo, EmpName, TitleNo, UnitNo, LeaveDate) VALUES "
             "('10001', '王小明', 'T1', 'U1', NULL), ('10002', '李小華', NULL, NULL, NULL), "
             "('10003', '陳大文', NULL, NULL, NULL), ('10009', '離職者', NULL, NULL, '2005-01-31')");
    }
    void exec(const QString& sql, const QVariantList& params = {})
    {
        ASSERT_TRUE(shell.tdb.exec(sql, params)) << shell.tdb.error().toStdString();
    }
    // Opens Form6 through the shell's sixth button and then turns to the given tab. The MDI is
    // activated and waited for because the focusWidget() checks in the tests only hold in an
    // active window.
    void open(int tab)
    {
        shell.clickButton(6);
        form = qobject_cast<Form6*>(Module1::CurrentWindow());
        ASSERT_NE(form, nullptr);
        shell.mdi().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.mdi()));
        SSTab1()->setTab(tab);
    }
    // Presses the command-bar button at that index, as a mouse click would.
    void click(int command) { CtrlCmd0()->CtrlCmd(command)->click(); }

    // The window's widgets by their designer names.
    TabControl* SSTab1() const { return Widgets::child<TabControl>(form, "SSTab1"); }
    RecordStatusBar* StbTool() const { return Widgets::child<RecordStatusBar>(form, "StbTool"); }
    RecordCommandBar* CtrlCmd0() const { return Widgets::child<RecordCommandBar>(form, "CtrlCmd0"); }
    // Several tabs hold a child named Frame1, so the batch tab's index picks out the one that
    // holds the employee lists.
    EmployeeBatchFrame* Batch() const { return Widgets::child<EmployeeBatchFrame>(form, "Frame1", Form6::kBatchTab); }
    QPushButton* CmdBat(int i) const { return Widgets::child<QPushButton>(form, "CmdBat", i); }
    QLineEdit* Text1(int i) const { return Widgets::child<QLineEdit>(form, "Text1", i); }
    QLineEdit* Text4() const { return Widgets::child<QLineEdit>(form, "Text4"); }
    QLineEdit* Text5() const { return Widgets::child<QLineEdit>(form, "Text5"); }
    QLineEdit* Text8_1() const { return Widgets::child<QLineEdit>(form, "Text8_1"); }
    QLabel* Label2_0() const { return Widgets::child<QLabel>(form, "Label2_0"); }
    QLabel* Label4(int i) const { return Widgets::child<QLabel>(form, "Label4", i); }
    TimeField* overTime(int i) const { return Widgets::child<TimeField>(form, "overTime", i); }
    TimeField* Time1(int i) const { return Widgets::child<TimeField>(form, "Time1", i); }
    MaskedField* TDBMask1(int i) const { return Widgets::child<MaskedField>(form, "TDBMask1", i); }
    QToolButton* Search(int i) const { return Widgets::child<QToolButton>(form, "Search", i); }
    Grid* TDBG1(int i) const { return Widgets::child<Grid>(form, "TDBG1", i); }
    DataControl* Data1(int i) const { return Widgets::child<DataControl>(form, "Data1", i); }
};

TEST_F(Form6Test, TheEntryTabEnablesItsCommandsByItsState)
{
    open(0);
    QStringList tabs;
    for (int t = 0; t < 4; ++t) tabs.append(SSTab1()->tabText(t));
    EXPECT_EQ(tabs, (QStringList{"加班輸入", "加班批次", "加班明細", "加班查詢"}));
    // With Over01 empty, only these six commands are enabled and the status panel counts 0 of 0.
    EXPECT_EQ(enabledCommands(CtrlCmd0()), (QList<int>{0, 5, 10, 11, 12, 13}));
    EXPECT_EQ(StbTool()->Panels(1)->Text(), "資料錄:0/0");
    click(Command::AddNew);
    // While adding, only two commands stay enabled, focus goes to the employee-code field, and the
    // exit flag is not raised.
    EXPECT_EQ(enabledCommands(CtrlCmd0()), (QList<int>{3, 4}));
    EXPECT_EQ(form->focusWidget(), Text1(0));
    EXPECT_FALSE(StbTool()->exitRaised());
    click(Command::Cancel);
    // The row is inserted behind the window's back, so Refresh is needed before the window reads
    // it.
    exec("INSERT INTO Over01 (EmpNo, OverDate, OverHours, Account) VALUES ('10002', '2005-03-15', 2, 'other')");
    click(Command::Refresh);
    EXPECT_EQ(enabledCommands(CtrlCmd0()), (QList<int>{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(Label2_0()->text(), "李小華");

    // A row stored by another account keeps it when changed here; the tab never writes TransDate.
    click(Command::Edit);
    Text1(4)->setText("1.5");
    click(Command::Store);
    // The row was stored under account 'other'. Changing its hours here keeps that account, and
    // TransDate stays NULL.
    EXPECT_EQ(shell.tdb.dump("SELECT OverHours, Account, TransDate FROM Over01"), QStringList{"1.5|other|<null>"});
}

// There are 600 rows whose dates cycle through 2005 by i % 365. For i = 599 that gives 234 days
// after 1 January, which is 2005-08-23, as the final dump expects.
TEST_F(Form6Test, AYearOfRecordsIsAddedToAndDeletedFromAtItsEnd)
{
    // More records than the window reads at a time.
    exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
         "INSERT INTO Over01 (EmpNo, OverDate, OverHours) SELECT '10002', date('2005-01-01', '+' || (i % 365) || ' days'), i FROM n");
    open(0);
    EXPECT_EQ(StbTool()->Panels(1)->Text(), "資料錄:1/600");
    click(Command::Last);
    EXPECT_EQ(Text1(4)->text(), "600");
    click(Command::AddNew);
    Text1(0)->setText("10001");
    // The date is typed as year, month and day with a three-digit year: 94 + 1911 gives 2005, so
    // it is stored as 2005-03-15.
    TDBMask1(1)->setValue("0940315");
    overTime(0)->setValue(QTime(18, 0));
    overTime(1)->setValue(QTime(20, 0));
    Text1(4)->setText("2");
    click(Command::Store);
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{});
    // The new record is appended at the end and becomes the current one: 601 of 601.
    EXPECT_EQ(StbTool()->Panels(1)->Text(), "資料錄:601/601");
    EXPECT_EQ(Label2_0()->text(), "王小明");
    click(Command::Previous);
    EXPECT_EQ(Text1(4)->text(), "600");
    click(Command::Edit);
    Text1(4)->setText("3");
    click(Command::Store);
    EXPECT_EQ(StbTool()->Panels(1)->Text(), "資料錄:600/601");
    // The 600th row held 600 hours; the edit changed it to 3 in place, and the position stayed at
    // 600.
    EXPECT_EQ(shell.tdb.scalar("SELECT OverHours FROM Over01 WHERE rowid = 600").toString(), "3");
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(StbTool()->Panels(1)->Text(), "資料錄:600/600");
    // Deleting row 600 leaves 600 rows. The window then shows the last row, which is the record
    // just added, rather than the row that followed the deleted one.
    EXPECT_EQ(Text1(0)->text(), "10001");  // the last row, not the one after the deleted one
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, OverDate, OverHours FROM Over01 WHERE rowid >= 599"),
              (QStringList{"10002|2005-08-23|599", "10001|2005-03-15|2"}));
}

TEST_F(Form6Test, ARecordIsTypedFieldByFieldWithItsHoursAndTheDaysPunchTimes)
{
    exec("INSERT INTO View02 (EmpNo, UseDate, T1, T2, T3) VALUES ('10001', '2005-03-15', '07:55:00', '17:31:00', '22:01:00')");
    open(0);
    click(Command::AddNew);
    // A new record shows the signed-in account, here admin, before anything is typed.
    EXPECT_EQ(Label4(3)->text(), "admin");
    QTest::keyClicks(Text1(0), "10001");
    // The names follow the code as it is typed, with no Enter pressed.
    EXPECT_EQ(Label2_0()->text(), "王小明");
    EXPECT_EQ(Label4(0)->text(), "科員");
    EXPECT_EQ(Label4(1)->text(), "人事室");
    pressEnter(Text1(0));
    EXPECT_EQ(form->focusWidget(), TDBMask1(1));
    typeFromStart(TDBMask1(1), "0940315");
    // The day's punch times are read only when the next key reaches the date field, here the Enter
    // below.
    EXPECT_FALSE(Time1(0)->Value().isValid());  // read at the next key
    pressEnter(TDBMask1(1));
    EXPECT_EQ(Time1(0)->Value(), QTime(7, 55));
    EXPECT_EQ(Time1(2)->Value(), QTime(22, 1));
    EXPECT_EQ(form->focusWidget(), overTime(0));
    typeFromStart(overTime(0), "2200");
    pressEnter(overTime(0));
    EXPECT_EQ(Text1(4)->text(), "");  // leaving the start computes nothing
    typeFromStart(overTime(1), "0200");
    pressEnter(overTime(1));
    // From 22:00 to 02:00 runs past midnight into the next day, so the record gets 4 hours rather
    // than a negative count.
    EXPECT_EQ(Text1(4)->text(), "4");  // past midnight
    EXPECT_EQ(form->focusWidget(), Text1(4));
    click(Command::Store);
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{});
    // The typed times are stored with zero seconds, and TransDate is left NULL.
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, OverDate, BegTime, EndTime, OverHours, Account, TransDate FROM Over01"),
              QStringList{"10001|2005-03-15|22:00:00|02:00:00|4|admin|<null>"});
}

// Every column of every Over01 row, each value quoted as SQLite holds it: text in quotes, a
// number as an integer or a real, NULL.
const char* const kOverRowsAsStored =
    "SELECT rowid, quote(EmpNo), quote(OverDate), quote(BegTime), quote(EndTime), quote(OverHours), quote(Account), "
    "quote(TransDate), quote(Rest), quote(Draw), quote(memo) FROM Over01 ORDER BY rowid";

// A clerk's way through a record: Enter from the employee's code to the remark, past both times.
void enterThroughTheEntry(Form6* form)
{
    // Five Enters move focus through the code, the date, the start, the end and the hours, ending
    // on the remark, without typing anything.
    for (int step = 0; step < 5; ++step) pressEnter(form->focusWidget());
}

TEST_F(Form6Test, ARecordChangedWithNothingTypedIsStoredAsItWas)
{
    // Imported from the function-key punches with their seconds: a pair, a pair from the first to
    // the last second of the day, a lone punch on the minute.
    const QDate day(2026, 12, 14);
    // These punches carry seconds, include a pair spanning the whole day, and include a lone punch
    // that lands on the minute.
    exec("INSERT INTO AtteTemp (EmpNo, UseDate, UseTime, class) VALUES "
         "('10001', '2026-12-14', '18:03:27', '081'), ('10001', '2026-12-14', '20:05:10', '081'), "
         "('10002', '2026-12-14', '00:00:00', '081'), ('10002', '2026-12-14', '23:59:59', '081'), "
         "('10003', '2026-12-14', '18:03:00', '081')");
    // The import must succeed before anything is compared; its message explains any failure.
    const OvertimeOutcome imported = OvertimeFromPunches(shell.tdb.db()).ImportOvertime(day);
    ASSERT_TRUE(imported.ok) << imported.message.toStdString();
    // Typed here: no times at all, and hours corrected away from those the times give (2).
    exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, TransDate, Rest, Draw, memo) VALUES "
         "('10001', '2026-12-15', NULL, NULL, 7.25, 'other', NULL, 1, 0, '補登'), "
         "('10002', '2026-12-15', '18:03:27', '20:05:10', 1.5, 'other', '2026-12-16 08:01:02', 0, 1, NULL)");
    const QStringList stored = shell.tdb.dump(kOverRowsAsStored);
    ASSERT_EQ(stored.size(), 5);
    // The import stored seconds and the hours as a real (2.0). The loop below must keep both
    // through an edit and a save.
    ASSERT_TRUE(stored.first().contains("'18:03:27'|'20:05:10'|2.0|")) << stored.first().toStdString();

    open(Form6::kEntryTab);
    for (int row = 0; row < stored.size(); ++row) {
        SCOPED_TRACE(stored.at(row).toStdString());
        // Each row is visited in storage order: edit it, press Enter through every field, store
        // it, and expect no dialog.
        if (row > 0) click(Command::Next);
        click(Command::Edit);
        enterThroughTheEntry(form);
        ASSERT_EQ(form->focusWidget(), Text1(5));  // both times were left on the way
        click(Command::Store);
        EXPECT_EQ(messageTexts(shell.dialogs), QStringList{});
    }
    // Every column must match the dump taken before, with its SQLite type unchanged, so a row
    // saved without typing is left as it was.
    EXPECT_EQ(shell.tdb.dump(kOverRowsAsStored), stored);
}

// Judging by these cases, hours from times are whole hours with the rest dropped. 18:03:27 to
// 20:05:10 gives 2, 18:03:27 to 22:30 gives 4 (from 4:26), and 18:30 to 20:05:10 gives 1 (from
// 1:35).
TEST_F(Form6Test, ATypedTimeIsStoredAsTypedAndTheHoursFollowOnceATimeChanged)
{
    // The stored hours (1.5) were corrected away from those its times give (2).
    struct Step {
        int field;  // overTime
        const char* typed;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* stored;  // BegTime|EndTime|OverHours
    } cases[] = {
        {"a start typed", {{0, "1900"}}, "19:00:00|20:05:10|1"},
        {"an end typed", {{1, "2230"}}, "18:03:27|22:30:00|4"},
        {"the first and the last minute of the day", {{0, "0000"}, {1, "2359"}}, "00:00:00|23:59:00|23"},
        // A change of the minute alone is a change, however close to the shown time it stays.
        {"a start changed in its minute within the hour", {{0, "1830"}}, "18:30:00|20:05:10|1"},
        {"an end changed in its minute within the hour", {{1, "2059"}}, "18:03:27|20:59:00|2"},
        // What shows unchanged is unchanged: its seconds stay, and so do hours that no changed
        // time asked for.
        {"the shown start typed again", {{0, "1803"}}, "18:03:27|20:05:10|1.5"},
        {"a start changed and typed back", {{0, "1900"}, {0, "1803"}}, "18:03:27|20:05:10|2"},
    };
    // The window is opened once; each case resets Over01 to a single row and refreshes, so the
    // cases do not depend on each other.
    open(Form6::kEntryTab);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Over01");
        exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours) VALUES "
             "('10001', '2026-12-14', '18:03:27', '20:05:10', 1.5)");
        click(Command::Refresh);
        // The shown start drops the seconds of the stored 18:03:27.
        ASSERT_EQ(overTime(0)->Text(), "18:03");
        click(Command::Edit);
        for (const Step& step : c.steps) {
            typeFromStart(overTime(step.field), step.typed);
            pressEnter(overTime(step.field));
            // Leaving the start computes nothing, so Enter is pressed on the end too, where the
            // hours are worked out.
            if (step.field == 0) pressEnter(overTime(1));  // on through the end, as a clerk goes
        }
        click(Command::Store);
        EXPECT_EQ(messageTexts(shell.dialogs), QStringList{});
        // Only the row inserted for this case exists, so the dump holds exactly one line.
        EXPECT_EQ(shell.tdb.dump("SELECT BegTime, EndTime, OverHours FROM Over01"), QStringList{c.stored});
    }
}

// What the entry tab shows on the line of a caption: the texts of the labels beside it, read off
// the screen, so that a name put into another line's label shows as the fault it is.
QStringList textsBesideCaption(QWidget* frame, const QString& captionText)
{
    // If several labels carry the caption text, the last one found is taken.
    QLabel* caption = nullptr;
    for (QLabel* label : frame->findChildren<QLabel*>())
        if (label->text() == captionText) caption = label;
    // The returned text cannot equal any expected list of names, so a missing caption shows up as
    // a failure.
    if (!caption) return {"(no caption " + captionText + ")"};
    const QRect line = caption->geometry();
    QStringList texts;
    for (QLabel* label : frame->findChildren<QLabel*>()) {
        const QRect shown = label->geometry();
        // A label counts as beside the caption when it is visible, starts to the right of the
        // caption, and its vertical span covers the caption's vertical centre.
        if (label->isVisible() && shown.left() > line.right() && shown.top() <= line.center().y() &&
            line.center().y() <= shown.bottom())
            texts.append(label->text());
    }
    return texts;
}

TEST_F(Form6Test, EachNameOfTheTypedEmployeeStandsOnItsOwnCaptionsLine)
{
    // Each employee's title, unit and class have names that all differ; the second employee typed
    // over the first puts all four lines to the second's names.
    exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U2', '會計室')");
    exec("INSERT INTO Base05 (ClsNo, ClassName) VALUES ('C1', '早班'), ('C2', '晚班')");
    exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('T2', '主任')");
    exec("UPDATE Base06 SET ClsNo = 'C1' WHERE EmpNo = '10001'");
    // The second employee differs from the first in every name, so a line still showing the first
    // employee's text cannot pass.
    exec("UPDATE Base06 SET TitleNo = 'T2', UnitNo = 'U2', ClsNo = 'C2' WHERE EmpNo = '10002'");
    shell.mdi().show();
    open(Form6::kEntryTab);
    QWidget* frame = Widgets::child<QWidget>(form, "Frame1", Form6::kEntryTab);
    const struct {
        const char* empNo;
        const char* name;
        const char* title;
        const char* unit;
        const char* className;
    } employees[] = {
        {"10001", "王小明", "科員", "人事室", "早班"},
        {"10002", "李小華", "主任", "會計室", "晚班"},
    };
    click(Command::AddNew);
    for (const auto& e : employees) {
        SCOPED_TRACE(e.empNo);
        // The code is cleared before typing so that the second code replaces the first instead of
        // being appended to it.
        Text1(0)->clear();
        QTest::keyClicks(Text1(0), e.empNo);
        // The labels are measured by their geometry, so the layout has to settle on the new texts'
        // sizes before they are read.
        QApplication::processEvents();  // the lines take the new texts' sizes
        EXPECT_EQ(textsBesideCaption(frame, "員工代碼："), QStringList{e.name});
        EXPECT_EQ(textsBesideCaption(frame, "職　　稱："), QStringList{e.title});
        EXPECT_EQ(textsBesideCaption(frame, "部　　門："), QStringList{e.unit});
        EXPECT_EQ(textsBesideCaption(frame, "班　　別："), QStringList{e.className});
    }
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{});
}

TEST_F(Form6Test, ReferenceTimesThatCannotBeReadAreReportedNotShownAsNone)
{
    // This test checks only the first time, T1.
    exec("INSERT INTO View02 (EmpNo, UseDate, T1) VALUES ('10001', '2005-03-15', '07:55:00')");
    open(0);
    click(Command::AddNew);
    Text1(0)->setText("10001");
    typeFromStart(TDBMask1(1), "0940315");
    pressEnter(TDBMask1(1));
    ASSERT_EQ(Time1(0)->Value(), QTime(7, 55));
    // Renaming the view makes the next read of the times fail while the window stays open.
    exec("ALTER TABLE View02 RENAME TO View02Gone");
    shell.dialogs.clear();
    // Any key in the date field triggers the read again (see the note on reading at the next key);
    // this one fails.
    QTest::keyClick(TDBMask1(1), Qt::Key_End);
    const QStringList shown = messageTexts(shell.dialogs);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith("錯誤訊息:")) << shown.first().toStdString();
    // The failure is reported as an error message, and the times read before are kept, not cleared
    // as if the day had no punches.
    EXPECT_EQ(Time1(0)->Value(), QTime(7, 55));  // what was read stays
}

TEST_F(Form6Test, NamesThatCannotBeReadAreReportedNotTakenForAnUnknownCode)
{
    open(0);
    click(Command::AddNew);
    Text1(0)->setText("10001");
    ASSERT_EQ(Label2_0()->text(), "王小明");
    exec("ALTER TABLE Base06 RENAME TO Base06Gone");
    shell.dialogs.clear();
    // Setting the text is enough to start the lookup, which now fails on the missing table.
    Text1(0)->setText("10002");
    const QStringList shown = messageTexts(shell.dialogs);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith("錯誤訊息:")) << shown.first().toStdString();
    // The failed lookup is reported, and the previous employee's name stays rather than being
    // blanked as if the code were unknown.
    EXPECT_EQ(Label2_0()->text(), "王小明");  // what was read stays
}

TEST_F(Form6Test, ASaveIsRefusedForAnUnknownEmployeeAnInvalidDateOrHoursThatAreNoNumber)
{
    open(0);
    struct Case {
        const char* empNo;
        const char* date;
        const char* hours;
        const char* message;
    };
    // 0940332 asks for 32 March, which is no date. Empty hours draw the same message as hours that
    // are not a number.
    const Case cases[] = {
        {"", "0940315", "2", "錯誤訊息:請輸入【員工代碼】"},
        {"99999", "0940315", "2", "錯誤訊息:無此【員工代碼】,請重新輸入"},
        {"10001", "0940332", "2", "錯誤訊息:【加班日期】輸入錯誤,請重新輸入"},
        {"10001", "", "2", "錯誤訊息:【加班日期】輸入錯誤,請重新輸入"},
        {"10001", "0940315", "abc", "錯誤訊息:【加班時數】必須是數字,請重新輸入"},
        {"10001", "0940315", "", "錯誤訊息:【加班時數】必須是數字,請重新輸入"},
    };
    // All the cases run within one adding session, so a refused save must leave the window in
    // adding mode for the next case.
    click(Command::AddNew);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        shell.dialogs.clear();
        Text1(0)->setText(c.empNo);
        TDBMask1(1)->setValue(c.date);
        Text1(4)->setText(c.hours);
        click(Command::Store);
        EXPECT_EQ(messageTexts(shell.dialogs), QStringList{c.message});
        EXPECT_EQ(Data1(0)->EditMode(), EditMode::Adding);  // still adding
    }
    // No refused save may write a row.
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Over01").toInt(), 0);
}

TEST_F(Form6Test, TheBatchWritesOneRowPerChosenEmployee)
{
    open(1);
    EXPECT_EQ(Text8_1()->text(), "0");
    CmdBat(0)->click();
    // Of the four employees only the three still employed are listed.
    EXPECT_EQ(Batch()->List1->count(), 3);  // no one who left
    EXPECT_EQ(Batch()->CMDCTRL[1]->text(), ">>");
    Batch()->List1->setCurrentRow(2);
    // ">>" moves every entry across, starting with the current one, so 10003 (row 2) comes first
    // and the others follow in list order.
    Batch()->CMDCTRL[1]->click();  // every entry, the current one first
    QStringList chosen;
    for (int i = 0; i < Batch()->List2->count(); ++i) chosen.append(Batch()->List2->item(i)->text());
    // Each entry is the code, two spaces and the name as isolatedName formats it.
    EXPECT_EQ(chosen, (QStringList{"10003  " + isolatedName("陳大文"), "10001  " + isolatedName("王小明"), "10002  " + isolatedName("李小華")}));
    typeFromStart(TDBMask1(0), "0940315");
    pressEnter(TDBMask1(0));
    // Enter on the batch date moves focus on to the batch's start time.
    EXPECT_EQ(form->focusWidget(), overTime(2));
    typeFromStart(overTime(2), "2300");
    pressEnter(overTime(2));
    typeFromStart(overTime(3), "0100");
    pressEnter(overTime(3));
    // From 23:00 to 01:00 across midnight gives 2 hours, shown in the batch hours field.
    EXPECT_EQ(Text8_1()->text(), "2");
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    CmdBat(1)->click();
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{"警告訊息:是否確定執行加班批次 ?"});
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, OverDate, BegTime, EndTime, OverHours, Account FROM Over01 ORDER BY rowid"),
              (QStringList{"10003|2005-03-15|23:00:00|01:00:00|2|admin", "10001|2005-03-15|23:00:00|01:00:00|2|admin",
                           "10002|2005-03-15|23:00:00|01:00:00|2|admin"}));
    // After a run the batch frame is disabled, while both lists keep their employees.
    EXPECT_FALSE(Batch()->isEnabled());
    EXPECT_EQ(Batch()->List2->count(), 3);  // the lists keep their entries

    // Empty hours: the missing-input message and nothing written.
    CmdBat(0)->click();
    Batch()->CMDCTRL[1]->click();
    Text8_1()->clear();
    shell.dialogs.clear();
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    CmdBat(1)->click();
    // The confirmation is asked first, and the missing-input error comes only after the clerk
    // answers Yes.
    EXPECT_EQ(messageTexts(shell.dialogs), (QStringList{"警告訊息:是否確定執行加班批次 ?", "錯誤訊息:部份欄位未輸入所以存檔不成功,請重新輸入..."}));
    // Still the three rows of the first run: the failed run wrote nothing.
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Over01").toInt(), 3);
}

// Hours are read as typed: digits and one point, from 0 to a whole day. A parse that took "inf",
// "nan" or an exponent would store an infinity, a Null or ten hours.
const char* const kHoursNotTyped[] = {"inf", "-inf", "nan", "1e1", "+5", "５", "0x3"};
// "1e1" would parse as 10 and "５" is a full-width digit; all of these must be refused as not being
// digits, while these three are numbers outside 0 to 24.
const char* const kHoursOutsideADay[] = {"-1", "24.5", "100"};

TEST_F(Form6Test, TypedEntryHoursAreStoredOnlyAsDigitsWithinADay)
{
    open(0);
    click(Command::AddNew);
    Text1(0)->setText("10001");
    TDBMask1(1)->setValue("0940315");
    // Each call clears the dialog record, sets the hours, tries to store, and returns the messages
    // that were shown.
    const auto refusalOf = [this](const char* hours) {
        shell.dialogs.clear();
        Text1(4)->setText(QString::fromUtf8(hours));
        click(Command::Store);
        return messageTexts(shell.dialogs);
    };
    for (const char* hours : kHoursNotTyped)
        EXPECT_EQ(refusalOf(hours), QStringList{"錯誤訊息:【加班時數】必須是數字,請重新輸入"}) << hours;
    for (const char* hours : kHoursOutsideADay)
        EXPECT_EQ(refusalOf(hours), QStringList{"錯誤訊息:【加班時數】必須在 0 到 24 之間,請重新輸入"}) << hours;
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Over01").toInt(), 0);
    EXPECT_EQ(Data1(0)->EditMode(), EditMode::Adding);  // still adding

    // Spaces around the number are accepted and dropped: " 2.5 " is stored as 2.5.
    EXPECT_EQ(refusalOf(" 2.5 "), QStringList{});
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, OverDate, OverHours FROM Over01"), QStringList{"10001|2005-03-15|2.5"});
}

TEST_F(Form6Test, TheBatchRefusesHoursThatAreNotTypedDigitsWithinADay)
{
    open(1);
    // The batch refuses both kinds of bad hours with the same missing-input message, unlike the
    // entry tab, which has a separate out-of-range message.
    QStringList refused(std::begin(kHoursNotTyped), std::end(kHoursNotTyped));
    refused += QStringList(std::begin(kHoursOutsideADay), std::end(kHoursOutsideADay));
    for (const QString& hours : refused) {
        SCOPED_TRACE(hours.toStdString());
        // Each round re-enables the batch and moves every employee across before typing.
        CmdBat(0)->click();
        Batch()->CMDCTRL[1]->click();
        typeFromStart(TDBMask1(0), "0940315");
        typeFromStart(overTime(2), "1800");
        typeFromStart(overTime(3), "2100");
        Text8_1()->setText(hours);
        shell.dialogs.clear();
        shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
        CmdBat(1)->click();
        EXPECT_EQ(messageTexts(shell.dialogs),
                  (QStringList{"警告訊息:是否確定執行加班批次 ?", "錯誤訊息:部份欄位未輸入所以存檔不成功,請重新輸入..."}));
        // Each refused run must leave Over01 empty.
        EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Over01").toInt(), 0);
    }
}

TEST_F(Form6Test, ADateTypedAfterAClickIntoTheKeptDateIsTheDateStored)
{
    open(1);
    auto runFor = [this](const std::function<void()>& typeDate) {
        CmdBat(0)->click();
        Batch()->List1->setCurrentRow(0);
        // The single-arrow button moves only the current entry, here 10001, row 0.
        Batch()->CMDCTRL[0]->click();
        typeDate();
        shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
        CmdBat(1)->click();
    };
    runFor([this] {
        // Year 115 + 1911 gives 2026, so this is stored as 2026-12-01.
        typeFromStart(TDBMask1(0), "1151201");
        pressEnter(TDBMask1(0));
        typeFromStart(overTime(2), "1800");
        pressEnter(overTime(2));
        typeFromStart(overTime(3), "2000");
        pressEnter(overTime(3));
    });
    // The next batch starts with the date of the last; the clerk clicks into its middle.
    runFor([this] {
        // The second batch starts with the first batch's date kept in the field, shown with
        // slashes.
        ASSERT_EQ(TDBMask1(0)->Text(), "115/12/01");
        MaskedField* date = TDBMask1(0);
        // A click in the middle of the kept date puts the cursor there; the digits typed after it
        // must still give the whole new date.
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() / 2, date->height() / 2));
        QTest::keyClicks(date, "1151203");
        pressEnter(date);
    });
    // The second run stores the 3rd, the date typed after the click. The times carried over from
    // the first run are stored unchanged.
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, OverDate, BegTime, EndTime FROM Over01 ORDER BY rowid"),
              (QStringList{"10001|2026-12-01|18:00:00|20:00:00", "10001|2026-12-03|18:00:00|20:00:00"}));
}

TEST_F(Form6Test, TheRecordsTabListsOneEmployeeNewestFirstAndTheTotalTabSumsAPeriod)
{
    // Four rows for employee 10009, who has left, and one row for another employee; the TransDate
    // row below is the newest.
    exec("INSERT INTO Over01 (EmpNo, OverDate, OverHours) VALUES ('10009', '2005-03-02', 1), ('10009', '2005-03-31', 1.5), "
         "('10009', '2005-03-15', 3), ('10001', '2005-03-15', 8)");
    exec("INSERT INTO Over01 (EmpNo, OverDate, OverHours, TransDate) VALUES ('10009', '2005-04-01', 8, '2005-04-02 08:01:02')");
    open(2);
    // The grid shows names from the moment the tab opens, including the name of an employee who
    // has left.
    EXPECT_EQ(columnTexts(TDBG1(0), 3).first(), "離職者");  // names from the opening on
    EXPECT_EQ(columnTexts(TDBG1(0), 0).first(), "否");
    // Enter on an empty code lists nothing and raises no warning.
    pressEnter(Text5());  // nothing typed: no rows and no warning
    EXPECT_EQ(Data1(2)->RecordCount(), 0);
    QTest::keyClicks(Text5(), "10009");
    pressEnter(Text5());
    // Newest first, and the dates are shown with slashes.
    EXPECT_EQ(columnTexts(TDBG1(0), 4), (QStringList{"2005/04/01", "2005/03/31", "2005/03/15", "2005/03/02"}));
    EXPECT_EQ(columnTexts(TDBG1(0), 9).first(), "2005/04/02 08:01:02");
    EXPECT_EQ(columnTexts(TDBG1(0), 3).first(), "離職者");  // a former employee's name too
    Text5()->setText("99999");
    pressEnter(Text5());
    // An unknown code draws a warning and leaves the previous employee's four rows listed.
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{"警告訊息:無此【員工代碼】,請重新輸入"});
    EXPECT_EQ(Data1(2)->RecordCount(), 4);  // the previous list stays
    // The scripted lookup dialog picks 10001, whose single row replaces the list.
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("10001"));
    Search(1)->click();
    EXPECT_EQ(Data1(2)->RecordCount(), 1);

    SSTab1()->setTab(3);
    typeFromStart(Text4(), "10009");
    pressEnter(Text4());
    EXPECT_EQ(form->focusWidget(), TDBMask1(2));
    typeFromStart(TDBMask1(2), "0940301");
    pressEnter(TDBMask1(2));
    typeFromStart(TDBMask1(3), "0940331");
    // From 1 to 31 March the total for 10009 is 1 + 1.5 + 3 = 5.5; the row of 1 April falls
    // outside.
    EXPECT_EQ(columnTexts(TDBG1(1), 2), QStringList{"5.5"});
    EXPECT_EQ(columnTexts(TDBG1(1), 1), QStringList{"離職者"});
    // Changing the start alone leaves the total until the end is touched.
    typeFromStart(TDBMask1(2), "0940315");
    EXPECT_EQ(columnTexts(TDBG1(1), 2), QStringList{"5.5"});
    pressEnter(TDBMask1(3));
    // After Enter on the end date the period starts on the 15th, leaving 3 + 1.5 = 4.5.
    EXPECT_EQ(columnTexts(TDBG1(1), 2), QStringList{"4.5"});
}

// Employee 1000000001 beside employee 10000, the settings at 5 (what the box takes typed): his
// overtime, browsed, changed and saved, stays his, his code shown whole.
struct LongCodeSave {
    const char* name;
    // The hours are typed over a selection of the stored value, so they replace it rather than
    // being appended to it.
    const char* hours;  // typed over the stored hours before 存檔; nullptr: nothing typed
};

// The same test runs once for each LongCodeSave value given at the instantiation below.
class Form6LongEmployeeCode : public Form6Test, public ::testing::WithParamInterface<LongCodeSave> {};

TEST_P(Form6LongEmployeeCode, AnOvertimeSavedStaysWithItsEmployee)
{
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('10000', '短代碼'), ('1000000001', '長代碼')");
    exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account) "
         "VALUES ('1000000001', '2005-03-15', '18:00:00', '21:00:00', 3, 'admin')");
    open(Form6::kEntryTab);
    // The only Over01 row belongs to 1000000001, so the entry tab opens on it and shows the whole
    // code with that employee's name.
    EXPECT_EQ(Text1(0)->text(), "1000000001");
    EXPECT_EQ(Label2_0()->text(), "長代碼");
    EXPECT_EQ(cutShortTexts(Widgets::child<QWidget>(form, "Frame1", Form6::kEntryTab)), QStringList());
    click(Command::Edit);
    if (GetParam().hours) {
        Text1(4)->setFocus();
        Text1(4)->selectAll();
        QTest::keyClicks(Text1(4), GetParam().hours);
    }
    click(Command::Store);
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList());
    // With nothing typed the stored 3 must stay 3; otherwise the typed hours are expected.
    const QString hours = QString::fromUtf8(GetParam().hours ? GetParam().hours : "3");
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, OverDate, OverHours FROM Over01"),
              QStringList{"1000000001|2005-03-15|" + hours});
    // After the save the row still belongs to the long code, not to 10000.
    EXPECT_EQ(Text1(0)->text(), "1000000001");
    EXPECT_EQ(Label2_0()->text(), "長代碼");
}

INSTANTIATE_TEST_SUITE_P(Saves, Form6LongEmployeeCode,
                         ::testing::Values(LongCodeSave{"NothingTyped", nullptr}, LongCodeSave{"TheHoursTyped", "2"}),
                         CaseName());

// Picked in the lookup of the records or the totals tab, employee 1000000001 is queried, not
// employee 10000.
TEST_F(Form6Test, ALookupPickOfALongCodeQueriesThatEmployee)
{
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('10000', '短代碼'), ('1000000001', '長代碼')");
    // Each of the two codes has one row, so a query for the wrong employee would show 10000's row
    // of 2 March.
    exec("INSERT INTO Over01 (EmpNo, OverDate, OverHours) VALUES "
         "('10000', '2005-03-02', 8), ('1000000001', '2005-03-15', 3)");
    open(Form6::kRecordsTab);
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("1000000001"));
    Search(1)->click();
    EXPECT_EQ(Text5()->text(), "1000000001");
    // Label4_96 holds the name beside the code on the records tab.
    EXPECT_EQ(Widgets::child<QLabel>(form, "Label4_96")->text(), "長代碼");
    EXPECT_EQ(columnTexts(TDBG1(0), 2), QStringList{"1000000001"});
    EXPECT_EQ(columnTexts(TDBG1(0), 4), QStringList{"2005/03/15"});
    EXPECT_EQ(cutShortTexts(SSTab1()->widget(Form6::kRecordsTab)), QStringList());

    SSTab1()->setTab(Form6::kTotalsTab);
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("1000000001"));
    Search(2)->click();
    EXPECT_EQ(Text4()->text(), "1000000001");
    EXPECT_EQ(Widgets::child<QLabel>(form, "Label4_97")->text(), "長代碼");
    typeFromStart(TDBMask1(2), "0940301");
    pressEnter(TDBMask1(2));
    typeFromStart(TDBMask1(3), "0940331");
    EXPECT_EQ(columnTexts(TDBG1(1), 0), QStringList{"1000000001"});
    // Only the 3 hours of 1000000001 count; 10000's 8 hours must not appear.
    EXPECT_EQ(columnTexts(TDBG1(1), 2), QStringList{"3"});
    EXPECT_EQ(cutShortTexts(SSTab1()->widget(Form6::kTotalsTab)), QStringList());
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList());
}

TEST_F(Form6Test, EveryTabShowsItsTextsAndValuesWhole)
{
    // A single row that fills every column, so every tab has values to show.
    exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, TransDate, Rest) VALUES "
         "('10001', '2005-03-15', '18:00:00', '21:00:00', 3, 'admin', '2005-03-16 08:01:02', 1)");
    shell.mdi().show();
    open(0);
    // The checks on every tab are left to expectEveryTabWhole; the last argument is passed as
    // true.
    expectEveryTabWhole(form, SSTab1(), "quorin_form6", true);
}

// The names the entry tab shows beside an employee's code at the longest their columns hold, and
// the name beside the code of the records and the totals tabs: each keeps its own room, whole,
// wrapped if need be, and covers nothing.
TEST_F(Form6Test, TheLongestNamesShowWholeWithoutCoveringEachOther)
{
    ASSERT_TRUE(LongestRows::addCodeTables(shell.tdb)) << shell.tdb.error().toStdString();
    // The name takes the longest text its column holds (12), and the title, unit and class take
    // the longest code rows just added.
    exec("INSERT INTO Base06 (EmpNo, EmpName, TitleNo, UnitNo, ClsNo) VALUES ('10008', ?, ?, ?, ?)",
         {longestText(12), LongestRows::kTitle, LongestRows::kUnit, LongestRows::kClass});  // EmpName: text(12)
    exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, Rest, Draw) VALUES "
         "('10008', '2026-12-14', '18:00:00', '23:30:00', 5.5, 'admin', 1, 1)");
    shell.mdi().show();
    open(Form6::kEntryTab);
    click(Command::First);
    // The unit is expected at its longest, 30, and the name at 12.
    ASSERT_EQ(Label4(1)->text(), longestText(30));
    ASSERT_EQ(Label2_0()->text(), longestText(12));
    QApplication::processEvents();  // the layouts take the new texts' sizes
    QWidget* page = SSTab1()->widget(Form6::kEntryTab);
    // No two children of the entry frame or of the page may overlap, and no text may be cut short.
    EXPECT_EQ(overlappingChildren(Widgets::child<QWidget>(form, "Frame1", Form6::kEntryTab)), QStringList());
    EXPECT_EQ(overlappingChildren(page), QStringList());
    EXPECT_EQ(cutShortTexts(page), QStringList());
    EXPECT_TRUE(form->grab().save(Screenshot::path("quorin_form6_entry_longest.png")));

    const struct {
        int tab;
        const char* code;
        const char* name;
    } queries[] = {{Form6::kRecordsTab, "Text5", "Label4_96"}, {Form6::kTotalsTab, "Text4", "Label4_97"}};
    for (const auto& query : queries) {
        SSTab1()->setTab(query.tab);
        QTest::keyClicks(Widgets::child<QLineEdit>(form, query.code), "10008");
        // On the records tab the Enter also lists the employee's records, so the grid cells are
        // checked along with the labels.
        pressEnter(Widgets::child<QLineEdit>(form, query.code));  // the records tab lists the employee's records
        EXPECT_EQ(Widgets::child<QLabel>(form, query.name)->text(), longestText(12));
        page = SSTab1()->widget(query.tab);
        EXPECT_EQ(overlappingChildren(page), QStringList()) << "tab " << query.tab;
        EXPECT_EQ(cutShortTexts(page), QStringList()) << "tab " << query.tab;
        // Cells are checked across the whole window, which covers the records tab's grid as well.
        EXPECT_EQ(cutShortCellsOfWindow(form), QStringList()) << "tab " << query.tab;
        EXPECT_TRUE(form->grab().save(Screenshot::path(QString("quorin_form6_tab%1_longest.png").arg(query.tab))));
    }
}

}  // namespace
