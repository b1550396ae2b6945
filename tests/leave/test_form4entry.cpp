// The leave window's application entry (tab 2) and batch leave (tab 3), driven through their
// widgets on a small organisation: two employees on the time slot 08:00 / 12:00 / 13:00 / 17:00
// from Monday 14 to Wednesday 16 December 2026.
#include "app/MainWindowState.h"
#include "attendance/engine/DayEvaluator.h"
#include "kit/EmployeePickerLists.h"
#include "kit/RecordCommandBar.h"
#include "leave/Form4.h"
#include "leave/Module1Leave.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "support/IsolatedNames.h"
#include "support/CaseName.h"
#include "support/DialogScripts.h"
#include "support/GridReadability.h"
#include "support/LeaveFixture.h"
#include "support/LeaveWindowTest.h"
#include "support/LongestRows.h"
#include "support/RecordWindowProbes.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

using Command = RecordCommand::Index;
using Label = Form4::Label4Index;

// Fixture for every test here. Before each test it seeds the database with one time slot, leave
// codes and two employees. It wraps the window's commands, its dialog log and table dumps, so each
// assertion compares plain "a|b|c" rows or "title: text" messages.
class Form4EntryTest : public LeaveWindowTest {
protected:
    void SetUp() override
    {
        LeaveWindowTest::SetUp();
        // Every expected hour count below rests on this slot. A whole workday is 08:00–12:00 plus
        // 13:00–17:00, which is 8 hours, and the lunch hour never counts.
        exec("UPDATE Base04 SET StdT1 = '08:00:00', StdT2 = '12:00:00', StdT3 = '13:00:00', StdT4 = '17:00:00'");
        // Three leave codes, each with HoliDeduct 0. In the batch cases 01 and 03 are checked
        // against a balance and 09 against none.
        exec("INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct) VALUES ('01', '特休', 0), ('03', '事假', 0), ('09', '公假', 0)");
        exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('T1', '科員')");
        // E0001 has a title and this-year balances of 3 granted, 0.6 used and 2.2 left. E0002 has
        // no title and 1 day left. The batch expectations read the unset LeaveUse and LeaveLeft as
        // 0.
        exec("INSERT INTO Base06 (EmpNo, EmpName, TitleNo, ArriveDate, ThisYearHD, ThisYearUse, ThisYearLeft) VALUES "
             "('E0001', '王小明', 'T1', '2020-01-01', 3, 0.6, 2.2), ('E0002', '李大華', NULL, '2020-01-01', 1, 0, 1)");
        // Assigns slot '1' to both employees on each of the three days. The applications in this
        // file keep to 14–16 December, except the ones inserted directly as rows.
        for (const char* emp : {"E0001", "E0002"})
            for (const char* day : {"2026-12-14", "2026-12-15", "2026-12-16"})
                exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, ?, '1')", {emp, day});
    }

    // The commands of the application tab.
    void click(int command) { LeaveWindowTest::click(Form4::kApplicationTab, command); }
    // The dialog log grows until shell.dialogs.clear() is called, so a test that checks only one
    // step's messages clears the log just before that step.
    QStringList messages()
    {
        QStringList shown;
        for (const auto& m : shell.dialogs.messages()) shown << m.title + ": " + m.text;
        return shown;
    }
    // One row per calendar day an application covers, each with that day's own begin and end time,
    // hours and slot.
    QStringList days() { return shell.tdb.dump("SELECT BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo FROM Holi04"); }
    QStringList applications()
    {
        // The application header rows. Their HoliHours reads as days.hours, so 16 hours is stored
        // as 2 and 4 hours as 0.4.
        return shell.tdb.dump("SELECT BusNo, EmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, HoliHours, "
                              "HoliDesc, Account, TransType FROM Holi03");
    }
    // A snapshot of the applications, their days and every balance. The refusal tests compare it
    // before and after to show that nothing at all was written.
    QStringList leaveTables() { return applications() + days() + shell.tdb.dump("Base06"); }
    // Lists the days of an employee who has one, of application busNo, and clicks that day.
    void clickFirstDayOf(const char* empNo, const QString& busNo)
    {
        // The scripted lookup answers the modal dialog that CmdHD opens by choosing empNo. Column
        // 7 of the day grid holds each day's application number, so the assertion requires exactly
        // one listed day.
        shell.dialogs.modal.push_back(DialogScripts::chooseCode(empNo));
        CmdHD()->click();
        ASSERT_EQ(column(TDBGrid1(2), 7), QStringList{busNo});
        // Selects a cell of the first row and then emits the grid's Click signal itself. Selection
        // alone is not what the test relies on to change the current application.
        TDBGrid1(2)->setCurrentIndex(TDBGrid1(2)->model()->index(0, 1));
        emit TDBGrid1(2)->Click();
        EXPECT_EQ(Label4(Label::ApplicationNo)->text(), busNo);
    }

    // Fills the entry as typed, field by field, without the keyboard.
    void fill(const char* empNo, const char* holiNo, const char* from, const char* begin, const char* to, const char* end)
    {
        // setText and setValue send no key events, so none of the full-box focus moves that the
        // keyboard tests rely on happen here. The values are only judged when Store runs.
        Text3(0)->setText(empNo);
        Text3(2)->setText(holiNo);
        TDBMask1(0)->setValue(from);
        // Times are given as "HH:mm", so their seconds are always 00.
        TDBTime1(0)->setValue(QTime::fromString(begin, "HH:mm"));
        TDBMask1(1)->setValue(to);
        TDBTime1(1)->setValue(QTime::fromString(end, "HH:mm"));
    }
    // An application stored through the window.
    void addApplication(const char* empNo, const char* from, const char* begin, const char* to, const char* end)
    {
        // Each application added this way uses leave code 01 and the window's own AddNew and Store
        // commands.
        click(Command::AddNew);
        fill(empNo, "01", from, begin, to, end);
        click(Command::Store);
        // A refused store leaves the record in an editing mode. Streaming messages() puts the
        // refusal text into the assertion's failure output.
        ASSERT_EQ(Data1(2)->EditMode(), EditMode::Browsing) << messages().join('\n').toStdString();
    }
};

// Drives the whole entry by keyboard, then checks what is stored and how the window reads
// afterwards, and finally shows that the day evaluator picks the leave up.
TEST_F(Form4EntryTest, AnApplicationOverThreeDaysIsTypedFieldByFieldAndStoredWithItsDays)
{
    open();
    click(Command::AddNew);
    EXPECT_EQ(panel(2), "新增資料");
    // On an empty Holi03 the first number drawn has 12 characters and ends in 0001.
    const QString number = Label4(Label::ApplicationNo)->text();
    EXPECT_EQ(number.size(), 12);
    EXPECT_TRUE(number.endsWith("0001"));
    EXPECT_EQ(Label4(Label::Account)->text(), "admin");
    // The entry date and type read as they will after the save.
    EXPECT_EQ(Label4(Label::EntryDate)->text(), QDate::currentDate().toString("yyyy/MM/dd"));
    EXPECT_EQ(Label4(Label::EntryType)->text(), "是");
    // AddNew puts the focus in the employee code box first.
    EXPECT_EQ(form->focusWidget(), Text3(0));

    // A full code moves on by itself; Enter moves on from the others.
    QTest::keyClicks(Text3(0), "E0001");
    EXPECT_TRUE(focusComesTo(Text3(1)));
    EXPECT_EQ(Label4(Label::EmployeeName)->text(), "王小明");
    EXPECT_EQ(Label4(Label::Title)->text(), "科員");
    EXPECT_EQ(Label4(Label::ThisYearRestGranted)->text(), "3");
    EXPECT_EQ(Label4(Label::ThisYearRestUsed)->text(), "0.6");
    EXPECT_EQ(Label4(Label::ThisYearRestRemaining)->text(), "2.2");
    // LastYearHD is not set for E0001, so this label shows the empty-balance case.
    EXPECT_EQ(Label4(Label::LastYearRestGranted)->text(), "0");  // an empty balance shows 0
    // No deputy: Tab skips the box the full code moved on to (an Enter there would be taken as
    // that move already made).
    QTest::keyClick(Text3(1), Qt::Key_Tab);
    EXPECT_TRUE(focusComesTo(Text3(2)));
    // The full leave code moves on to the start date; the claim box comes last.
    QTest::keyClicks(Text3(2), "01");
    EXPECT_TRUE(focusComesTo(TDBMask1(0)));
    EXPECT_EQ(Label4(Label::LeaveTypeName)->text(), "特休");
    // The seventh digit moves on; the end date and the start of work are proposed.
    QTest::keyClicks(TDBMask1(0), "1151214");
    EXPECT_TRUE(focusComesTo(TDBTime1(0)));
    EXPECT_EQ(TDBMask1(1)->Text(), "115/12/14");
    EXPECT_EQ(TDBTime1(0)->Value(), QTime(8, 0));
    // A time is typed as six digits, HHmmss. Here 130000 replaces the proposed 08:00 with 13:00.
    QTest::keyClicks(TDBTime1(0), "130000");
    QTest::keyClick(TDBTime1(0), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(TDBMask1(1)));
    QTest::keyClicks(TDBMask1(1), "1151216");
    QTest::keyClick(TDBMask1(1), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(TDBTime1(1)));
    EXPECT_EQ(TDBTime1(1)->Value(), QTime(17, 0));  // the end of work of the end date
    QTest::keyClicks(TDBTime1(1), "120000");
    QTest::keyClick(TDBTime1(1), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(Text3(4)));
    Text3(4)->insert("家中有事");
    QTest::keyClick(Text3(4), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(Check2()));
    // Balances taken just before Store, to show that the store does not change them.
    const QStringList balances = shell.tdb.dump("Base06");
    click(Command::Store);

    EXPECT_EQ(messages(), QStringList());
    // Worked hours: 14 Dec 13:00–17:00 is 4 hours, 15 Dec 08:00–17:00 is 8 hours once lunch is
    // left out, and 16 Dec 08:00–12:00 is 4 hours. That makes 16 hours, which at 8 per day is
    // stored as 2.
    EXPECT_EQ(applications(), QStringList{number + "|E0001|01|2026-12-14|13:00:00|2026-12-16|12:00:00|2|家中有事|admin|1"});
    // Each day row clips the application to that day. The first day starts at the typed 13:00, the
    // middle day spans the whole slot and the last day ends at the typed 12:00.
    EXPECT_EQ(days(), (QStringList{number + "|E0001|01|2026-12-14|13:00:00|17:00:00|4|1",
                                   number + "|E0001|01|2026-12-15|08:00:00|17:00:00|8|1",
                                   number + "|E0001|01|2026-12-16|08:00:00|12:00:00|4|1"}));
    EXPECT_EQ(shell.tdb.dump("Base06"), balances);  // the entry never books a balance
    EXPECT_EQ(Text3(3)->text(), "2");
    // The entry date and type read as a date and a mark, not as their stored forms.
    const QString entryDate = shell.tdb.scalar("SELECT TransDate FROM Holi03").toString();
    EXPECT_EQ(Label4(Label::EntryDate)->text(), QDate::fromString(entryDate.left(10), "yyyy-MM-dd").toString("yyyy/MM/dd"));
    EXPECT_EQ(Label4(Label::EntryType)->text(), "是");
    // Column 2 of the day grid shows each day's weekday character and column 0 shows the leave
    // type's name rather than its code.
    EXPECT_EQ(column(TDBGrid1(2), 2), (QStringList{"一", "二", "三"}));
    EXPECT_EQ(column(TDBGrid1(2), 0), (QStringList{"特休", "特休", "特休"}));
    EXPECT_EQ(Label4(Label::ThisYearRestRemaining)->text(), "2.2");
    EXPECT_EQ(panel(1), "資料錄:1/1");
    EXPECT_EQ(panel(2), "");
    // Once the record is back to browsing, command indices 3 and 4 stay disabled and the others
    // are enabled.
    EXPECT_EQ(enabledCommands(2), (QList<int>{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), number);  // the stored application stays the current one

    // The evaluation sees the leave when the day is evaluated again: evaluated without it, the
    // absent Monday afternoon is an exception; with the days written again it is covered.
    exec("DELETE FROM Rule03 WHERE EmpNo = 'E0002'");
    // With the day rows gone, the first evaluation runs as if there were no leave at all.
    exec("DELETE FROM Holi04");
    DayEvaluator evaluator(Module1::session.Db);
    ASSERT_TRUE(evaluator.EvaluateDay(QDate(2026, 12, 14)).ok);
    const QString afternoon = "SELECT F3 || F4 FROM Atte02 WHERE EmpNo = 'E0001'";
    // The two afternoon fields are concatenated, so "11" means both are set and "00" means both
    // are clear.
    EXPECT_EQ(shell.tdb.scalar(afternoon).toString(), "11");
    click(Command::Edit);
    // Edit followed by Store with nothing changed still writes the three day rows again, which the
    // size check confirms.
    click(Command::Store);  // writes the days again
    ASSERT_EQ(days().size(), 3);
    // The day has already been evaluated once, so it is evaluated again with ReevaluateDay.
    ASSERT_TRUE(evaluator.ReevaluateDay(QDate(2026, 12, 14)).ok);
    EXPECT_EQ(shell.tdb.scalar(afternoon).toString(), "00");
}

TEST_F(Form4EntryTest, EveryBoxTypedWithEnterAfterItIsStoredAsTyped)
{
    open();
    click(Command::AddNew);
    // The clerk types each box and presses Enter after it, whether or not the box moved on by
    // itself once full: each Enter moves once at most.
    const std::pair<QWidget*, const char*> boxes[] = {
        {Text3(0), "E0001"},      {Text3(1), "E0002"},    {Text3(2), "03"},         {TDBMask1(0), "1151214"},
        {TDBTime1(0), "130000"}, {TDBMask1(1), "1151216"}, {TDBTime1(1), "120000"}, {Text3(4), "sick child at home"}};
    // For each box: wait for the focus, type, let a full box move on, then press Enter wherever
    // the focus now is. When the box already moved on, that Enter lands in the next box and only
    // counts as the move already made. Either way the next round finds the focus on the next
    // listed box.
    for (const auto& [box, typed] : boxes) {
        ASSERT_TRUE(focusComesTo(box)) << box->objectName().toStdString() << " awaited, focus in "
                                       << form->focusWidget()->objectName().toStdString();
        QTest::keyClicks(box, typed);
        QApplication::processEvents();  // a full box moves on as soon as the key has gone in
        QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    }
    ASSERT_TRUE(focusComesTo(Check2()));
    // Space ticks Check2, which is stored as money 1.
    QTest::keyClick(Check2(), Qt::Key_Space);
    click(Command::Store);

    EXPECT_EQ(messages(), QStringList());
    // Text3(1) holds the deputy and is stored as RepEmpNo. Leave code 03 comes from Text3(2).
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, RepEmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, "
                             "HoliDesc, money FROM Holi03"),
              QStringList{"E0001|E0002|03|2026-12-14|13:00:00|2026-12-16|12:00:00|sick child at home|1"});
}

// A stored application changed in the seconds of one time alone: what the clerk typed is stored,
// on the application and on its day, and the other time stays as it was.
TEST_F(Form4EntryTest, ATimeChangedInItsSecondsAloneIsStoredAsTyped)
{
    // One case per time field. Each types six digits over a stored time that carries non-zero
    // seconds in its end.
    const struct {
        const char* name;
        int field;  // TDBTime1
        const char* typed;
        const char* stored;  // HoliBegTime|HoliEndTime of the application, then BegTime|EndTime of its day
    } cases[] = {
        {"the start half a minute later", 0, "080030", "08:00:30|16:59:00 08:00:30|16:59:00"},
        {"the end to its last second", 1, "165959", "08:00:00|16:59:59 08:00:00|16:59:59"},
        {"the start typed again as it shows", 0, "080000", "08:00:00|16:59:00 08:00:00|16:59:00"},
    };
    open();
    addApplication("E0001", "1151214", "08:00", "1151214", "17:00");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same stored times, 08:00:00 and 16:59:00, whatever the case
        // before it stored. Refresh reloads them into the window.
        exec("UPDATE Holi03 SET HoliBegTime = '08:00:00', HoliEndTime = '16:59:00'");
        click(Command::Refresh);
        ASSERT_EQ(TDBTime1(0)->Text(), "08:00:00");
        click(Command::Edit);
        // The cursor is set to 0 so that the six digits overwrite the time from the hours onward.
        TDBTime1(c.field)->setFocus();
        TDBTime1(c.field)->setCursorPosition(0);
        QTest::keyClicks(TDBTime1(c.field), c.typed);
        QTest::keyClick(TDBTime1(c.field), Qt::Key_Return);
        ASSERT_TRUE(focusLeaves(TDBTime1(c.field)));
        click(Command::Store);
        EXPECT_EQ(messages(), QStringList());
        const QStringList application = shell.tdb.dump("SELECT HoliBegTime, HoliEndTime FROM Holi03");
        const QStringList day = shell.tdb.dump("SELECT BegTime, EndTime FROM Holi04");
        // Even the third case, which retypes the start exactly as shown, stores its day row as
        // 08:00:00 to 16:59:00. The day row is written again from the application's times, not
        // left with the 17:00:00 that addApplication gave it.
        EXPECT_EQ((application + day).join(' '), QString(c.stored));
    }
}

TEST_F(Form4EntryTest, TheClashQuestionAnsweredNoWritesNothingAndYesSaves)
{
    // An existing 09 application whose only day row covers the morning of 15 Dec. The new
    // application takes that day's afternoon, and the same employee and day are still asked about
    // as a clash.
    exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo) VALUES ('202612010001', 'E0001', '09')");
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
         "VALUES ('202612010001', 'E0001', '09', '2026-12-15', '08:00:00', '12:00:00', 4, '1')");
    open();
    const QStringList before = leaveTables();
    click(Command::AddNew);
    const QString number = Label4(Label::ApplicationNo)->text();
    fill("E0001", "01", "1151215", "13:00", "1151215", "17:00");
    // Queued answers are taken in order by the question dialogs. This No answers the clash
    // question.
    shell.dialogs.answers.push_back(Dialogs::Answer::No);
    click(Command::Store);
    EXPECT_EQ(messages(), QStringList{"警告訊息: 假單重複!!是否繼續存檔?"});
    // Answering No writes nothing and returns to browsing, with the stored application shown
    // again.
    EXPECT_EQ(leaveTables(), before);
    EXPECT_EQ(Data1(2)->EditMode(), EditMode::Browsing);
    EXPECT_EQ(panel(2), "");
    EXPECT_EQ(Text3(0)->text(), "E0001");  // the stored application shows again

    click(Command::AddNew);
    // Because nothing was stored, the next AddNew draws the same number again.
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), number);  // the number is drawn again
    fill("E0001", "01", "1151215", "13:00", "1151215", "17:00");
    shell.dialogs.clear();
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(Command::Store);
    EXPECT_EQ(messages(), QStringList{"警告訊息: 假單重複!!是否繼續存檔?"});
    // Both the existing day row and the new one for 15 Dec are kept.
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi04 WHERE HoliDate = '2026-12-15'").toInt(), 2);
    // 13:00–17:00 is 4 hours, less than a day, so it is stored as 0.4: 0 days and 4 hours.
    EXPECT_EQ(shell.tdb.scalar("SELECT HoliHours FROM Holi03 WHERE BusNo = ?", {number}).toString(), "0.4");
}

TEST_F(Form4EntryTest, AnEditMovingTheDatesRewritesTheDaysAndADeleteRemovesThem)
{
    open();
    addApplication("E0001", "1151214", "08:00", "1151214", "17:00");
    const QString number = Label4(Label::ApplicationNo)->text();
    // A second application, for another employee on the same day, so that two records exist when
    // deleting.
    addApplication("E0002", "1151214", "08:00", "1151214", "12:00");

    // First returns to the E0001 application, and the day grid shows its day.
    click(Command::First);
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), number);
    EXPECT_EQ(column(TDBGrid1(2), 1), QStringList{"2026/12/14"});  // the days follow the move
    click(Command::Edit);
    EXPECT_EQ(panel(2), "修改資料");
    TDBMask1(0)->setValue("1151215");
    TDBMask1(1)->setValue("1151216");
    shell.dialogs.clear();
    // The application's own 14 Dec day row is not counted against it when its dates move.
    click(Command::Store);  // its own days do not clash
    EXPECT_EQ(messages(), QStringList());
    // The 14 Dec row is gone. Two 8-hour day rows replace it, and the header becomes 2 days.
    EXPECT_EQ(shell.tdb.dump("SELECT HoliDate, HoliHours FROM Holi04 WHERE BusNo = '" + number + "'"),
              (QStringList{"2026-12-15|8", "2026-12-16|8"}));
    EXPECT_EQ(shell.tdb.scalar("SELECT HoliHours FROM Holi03 WHERE BusNo = ?", {number}).toString(), "2");
    EXPECT_EQ(column(TDBGrid1(2), 1), (QStringList{"2026/12/15", "2026/12/16"}));
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), number);

    // No keeps everything; Yes removes the application and its days, and the last one shows.
    shell.dialogs.answers.push_back(Dialogs::Answer::No);
    // Answering No to the delete question keeps both applications.
    click(Command::Delete);
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi03").toInt(), 2);
    shell.dialogs.clear();
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(messages(), QStringList{"確認刪除: 確定刪除這筆資料?"});
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi03 WHERE BusNo = ?", {number}).toInt(), 0);
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi04 WHERE BusNo = ?", {number}).toInt(), 0);
    EXPECT_EQ(column(TDBGrid1(2), 1), QStringList());
    // After the delete, the remaining application, E0002's, is current and its day grid is empty.
    EXPECT_EQ(Text3(0)->text(), "E0002");
    EXPECT_EQ(panel(1), "資料錄:1/1");
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(Command::Delete);
    // Deleting the only remaining application gives a position of 0 of 0 and removes every day
    // row.
    EXPECT_EQ(panel(1), "資料錄:0/0");
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi04").toInt(), 0);
}

TEST_F(Form4EntryTest, FindByNumberTellsAnUnknownOrNonNumericNumberAndKeepsTheDayGrid)
{
    exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo) VALUES ('202612010001', 'E0001', '01'), ('202612010002', 'E0002', '01')");
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, HoliHours) VALUES ('202612010001', 'E0001', '01', '2026-12-01', 8)");
    open();
    click(Command::First);
    // Column 7 of the day grid is kept so that the later find can be shown to leave the listed
    // days unchanged.
    const QStringList listed = column(TDBGrid1(2), 7);
    // A cancelled prompt, shown here as no value, and an empty answer each do nothing and show no
    // message.
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>("")}) {
        shell.dialogs.inputs.push_back(answer);
        click(Command::Query);
    }
    EXPECT_EQ(messages(), QStringList());
    // A number only as typed digits: no exponent or sign finds the application.
    for (const char* answer : {"abc", "202612019999", "2.5", "2.02612010002e11", "+202612010002", "２０２６１２０１０００２"}) {
        shell.dialogs.clear();
        shell.dialogs.inputs.push_back(QString(answer));
        click(Command::Query);
        EXPECT_EQ(messages(), QStringList{"錯誤訊息: 無此假單編號!請重新輸入"}) << answer;
        EXPECT_EQ(Label4(Label::ApplicationNo)->text(), "202612010001");
    }
    shell.dialogs.clear();
    // Surrounding spaces are ignored and the number is found.
    shell.dialogs.inputs.push_back(QString(" 202612010002 "));
    click(Command::Query);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), "202612010002");
    // The found application is second of two in table order.
    EXPECT_EQ(panel(1), "資料錄:2/2");
    EXPECT_EQ(column(TDBGrid1(2), 7), listed);

    // The employee's days, newest first; a click on a row makes its application current.
    clickFirstDayOf("E0001", "202612010001");
}

TEST_F(Form4EntryTest, AYearOfApplicationsIsFoundAddedToAndDeletedFromBeyondItsFirstRows)
{
    // More applications than the window reads at a time, numbered in table order.
    exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
         "INSERT INTO Holi03 (BusNo, EmpNo, HoliNo) SELECT printf('2026%08d', i), 'E0002', '01' FROM n");
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, HoliHours) VALUES ('202600000650', 'E0002', '01', '2026-11-30', 8)");
    open();
    // The count covers all 700 applications even though the window reads fewer at a time.
    EXPECT_EQ(panel(1), "資料錄:1/700");
    shell.dialogs.inputs.push_back(QString("202600000650"));
    click(Command::Query);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), "202600000650");
    // The position follows table order, so number 650 is record 650.
    EXPECT_EQ(panel(1), "資料錄:650/700");
    click(Command::Next);
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), "202600000651");

    // A click on a day makes its application current, wherever it lies.
    click(Command::First);
    // The first application is current, and the click still makes number 650 current, far past the
    // first rows.
    clickFirstDayOf("E0002", "202600000650");

    addApplication("E0001", "1151214", "08:00", "1151214", "17:00");
    const QString added = Label4(Label::ApplicationNo)->text();
    // The new application is counted as the 701st and is current. Previous then gives 700 and Next
    // returns to it.
    EXPECT_EQ(panel(1), "資料錄:701/701");
    EXPECT_EQ(Text3(0)->text(), "E0001");
    click(Command::Previous);
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), "202600000700");
    click(Command::Next);
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), added);

    // A delete at the end and one in the middle each leave the last application current.
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    // Deleting the last application makes the one before it current: 700 of 700.
    click(Command::Delete);
    EXPECT_EQ(panel(1), "資料錄:700/700");
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), "202600000700");
    shell.dialogs.inputs.push_back(QString("202600000300"));
    // Find moves to number 300 so that the next Delete removes an application from the middle.
    click(Command::Query);
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(panel(1), "資料錄:699/699");
    EXPECT_EQ(Label4(Label::ApplicationNo)->text(), "202600000700");
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Holi03 WHERE BusNo IN ('202600000300', ?)", {added}).toInt(), 0);
    // After the middle delete, editing the current application, 700, stores its new description
    // while the count stays 699.
    click(Command::Edit);
    fill("E0002", "01", "1151215", "08:00", "1151215", "17:00");
    Text3(4)->setText("changed");
    click(Command::Store);
    EXPECT_EQ(Data1(2)->EditMode(), EditMode::Browsing) << messages().join('\n').toStdString();
    EXPECT_EQ(panel(1), "資料錄:699/699");
    EXPECT_EQ(shell.tdb.scalar("SELECT HoliDesc FROM Holi03 WHERE BusNo = '202600000700'").toString(), "changed");
}

TEST_F(Form4EntryTest, FindByNumberTakesOnlyAWholeNumberAndNeverARowWithoutOne)
{
    // The NULL number sits between the other two rows, so the middle row has no number to match.
    exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo) VALUES ('202612010001', 'E0001', '01'), (NULL, 'E0002', '01'), "
         "('100000000000', 'E0002', '01')");
    open();
    click(Command::First);
    // Read as numbers these would be the second row's missing number and the third row's.
    for (const char* answer : {"2.5", "1e11", "100000000000.0"}) {
        shell.dialogs.clear();
        shell.dialogs.inputs.push_back(QString(answer));
        click(Command::Query);
        EXPECT_EQ(messages(), QStringList{"錯誤訊息: 無此假單編號!請重新輸入"}) << answer;
        EXPECT_EQ(panel(1), "資料錄:1/3") << answer;
    }
}

TEST_F(Form4EntryTest, ACancelledDayQueryLeavesTheDayGridAsItWas)
{
    exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo) VALUES ('202612010001', 'E0001', '01'), ('202612010002', 'E0002', '01')");
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, HoliHours) VALUES ('202612010001', 'E0001', '01', '2026-12-01', 8), "
         "('202612010002', 'E0002', '01', '2026-12-02', 8)");
    open();
    // Lists E0001's days, which belong to the first application.
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("E0001"));
    CmdHD()->click();
    ASSERT_EQ(column(TDBGrid1(2), 7), QStringList{"202612010001"});
    // Moving to the last application replaces the listed days with that application's.
    click(Command::Last);
    ASSERT_EQ(column(TDBGrid1(2), 7), QStringList{"202612010002"});
    // No modal script is queued this time, so the lookup is cancelled.
    CmdHD()->click();  // cancelled
    EXPECT_EQ(column(TDBGrid1(2), 7), QStringList{"202612010002"});
}

TEST_F(Form4EntryTest, EveryNameAndBalanceIsTheCurrentApplicationsEmployeesOrNothing)
{
    // E0001 has the title 科員 and balances; E0002 no title; E0009 is no employee.
    exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo) VALUES ('202612010001', 'E0001', '01'), "
         "('202612010002', 'E0002', '01'), ('202612010003', 'E0009', '01')");
    open();
    // Joins the three this-year balance labels with '|'. Three empty labels read "||".
    const auto balances = [this] {
        QStringList shown;
        for (Label label : {Label::ThisYearRestGranted, Label::ThisYearRestUsed, Label::ThisYearRestRemaining})
            shown << Label4(label)->text();
        return shown.join('|');
    };
    click(Command::First);
    EXPECT_EQ(Label4(Label::Title)->text(), "科員");
    EXPECT_EQ(balances(), "3|0.6|2.2");
    click(Command::Next);
    EXPECT_EQ(Label4(Label::EmployeeName)->text(), "李大華");
    EXPECT_EQ(Label4(Label::Title)->text(), "");
    EXPECT_EQ(balances(), "1|0|1");
    click(Command::Next);
    // E0009 has no Base06 row, so the name and balances are blank rather than left over from the
    // previous employee.
    EXPECT_EQ(Label4(Label::EmployeeName)->text(), "");
    EXPECT_EQ(balances(), "||");
    click(Command::First);
    // First makes E0001 current, so blank labels after AddNew show that his values were cleared.
    click(Command::AddNew);  // a new application has no employee yet
    EXPECT_EQ(Label4(Label::Title)->text(), "");
    EXPECT_EQ(balances(), "||");
}

TEST_F(Form4EntryTest, ACommittedSaveOrDeleteIsToldAsDoneWhenTheApplicationsCannotBeReadAgain)
{
    open();
    click(Command::AddNew);
    const QString number = Label4(Label::ApplicationNo)->text();
    fill("E0001", "01", "1151214", "08:00", "1151214", "17:00");
    // The application list's own connection now points at a file that is not there.
    const QString file = Data1(2)->DatabaseName();
    // Only the application list's connection is redirected. The count read through shell.tdb below
    // shows the row was still stored.
    Data1(2)->setDatabaseName(QDir::current().filePath("gone/Quorin.mdb"));
    click(Command::Store);
    // The saved notice, with the number, comes first. The failure to open the list follows it.
    EXPECT_EQ(messages(), (QStringList{"警告訊息: 假單 " + number + " 已存檔。", "異常警告: 資料庫開啟異常,請洽程式設計師"}));
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi03 WHERE BusNo = ?", {number}).toInt(), 1);
    EXPECT_EQ(Data1(2)->EditMode(), EditMode::Browsing);
    // The window is back to idle: all six tabs are enabled, and AddNew can be used again.
    EXPECT_EQ(enabledTabs(), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(enabledCommands(2).contains(Command::AddNew));

    // Restoring the name and refreshing shows the stored application again before the connection
    // is broken for the delete.
    Data1(2)->setDatabaseName(file);
    click(Command::Refresh);
    Data1(2)->setDatabaseName(QDir::current().filePath("gone/Quorin.mdb"));
    shell.dialogs.clear();
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(Command::Delete);
    // In order: the delete question, the deleted notice, then the failure to read the list again.
    // The table is empty afterwards.
    EXPECT_EQ(messages(), (QStringList{"確認刪除: 確定刪除這筆資料?", "警告訊息: 假單 " + number + " 已刪除。",
                                       "異常警告: 資料庫開啟異常,請洽程式設計師"}));
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi03").toInt(), 0);
}

TEST_F(Form4EntryTest, AFailedSaveOrDeleteShowsTheDatabaseTextAndLeavesTheDataAsItWas)
{
    open();
    addApplication("E0001", "1151214", "08:00", "1151214", "17:00");
    const QStringList before = applications();
    // The leave days can no longer be written or deleted.
    exec("CREATE TRIGGER refuse_days BEFORE DELETE ON Holi04 BEGIN SELECT RAISE(ABORT, 'leave days locked'); END");
    // Both inserting and deleting day rows are aborted by these triggers, so any store that writes
    // days fails at that point.
    exec("CREATE TRIGGER refuse_new_days BEFORE INSERT ON Holi04 BEGIN SELECT RAISE(ABORT, 'leave days locked'); END");
    click(Command::Edit);
    // Moving the end date by one day makes the store write the days again.
    TDBMask1(1)->setValue("1151215");
    shell.dialogs.clear();
    click(Command::Store);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].title, "錯誤訊息");
    EXPECT_TRUE(shell.dialogs.messages()[0].text.contains("leave days locked"));
    EXPECT_EQ(Data1(2)->EditMode(), EditMode::Changing);  // still editing, with what was typed
    EXPECT_EQ(TDBMask1(1)->Text(), "115/12/15");
    // The header row is unchanged and its single day row remains, so the failed store changed
    // neither table.
    EXPECT_EQ(applications(), before);
    EXPECT_EQ(days().size(), 1);
    // Cancel leaves editing so that Delete can run.
    click(Command::Cancel);

    shell.dialogs.clear();
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(Command::Delete);
    // Message 0 is the delete question and message 1 is the failure.
    ASSERT_EQ(shell.dialogs.messages().size(), 2u);
    EXPECT_TRUE(shell.dialogs.messages()[1].text.startsWith("無法刪除資料!"));
    EXPECT_TRUE(shell.dialogs.messages()[1].text.contains("leave days locked"));
    EXPECT_EQ(shell.dialogs.messages()[1].title, "錯誤訊息");
    EXPECT_EQ(applications(), before);
    EXPECT_EQ(days().size(), 1);
}

TEST_F(Form4EntryTest, ItsJumpsLandOnTheReportsAndTheExceptions)
{
    open();
    // kBackToExceptions is clicked through the same application-tab wrapper as the record
    // commands.
    click(RecordCommand::kBackToExceptions);
    auto* attendance = Module1::CurrentWindow();
    ASSERT_NE(attendance, nullptr);
    // The jump makes window index 3 current and puts its tab control on tab 2.
    EXPECT_EQ(attendance->index(), 3);
    EXPECT_EQ(attendance->findChild<TabControl*>("SSTab1")->Tab(), 2);
    attendance->close();
    // The leave window is opened again so that the Print jump starts from it.
    open();
    click(Command::Print);
    auto* reports = Module1::CurrentWindow();
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(reports->index(), 7);
    EXPECT_EQ(reports->findChild<TabControl*>("SSTab1")->Tab(), 3);
}

// One refused store: a change made to an otherwise complete entry, the one message expected, and
// the object name of the box that must hold the focus afterwards.
struct Refusal {
    const char* name;
    std::function<void(const Form4Widgets&)> change;  // made on an otherwise complete entry
    const char* message;
    const char* focus;                   // the object name of the field that receives the focus
};

class Form4EntryRefusal : public Form4EntryTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Form4EntryRefusal, LeavesTheEntryPendingAndWritesNothing)
{
    // A stored application is edited, so each refusal is checked while changing an existing row.
    exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo, HoliBegDate, HoliEndDate) VALUES "
         "('202612010001', 'E0001', '01', '2026-12-01', '2026-12-01')");
    open();
    const QStringList before = leaveTables();
    click(Command::Edit);
    // A complete, valid entry. The case's change then breaks exactly one part of it.
    fill("E0001", "01", "1151214", "08:00", "1151214", "17:00");
    GetParam().change(*this);
    shell.dialogs.clear();
    click(Command::Store);
    EXPECT_EQ(messages(), QStringList{GetParam().message});
    EXPECT_EQ(leaveTables(), before);
    // The refused store keeps the record in Changing mode, with what was typed.
    EXPECT_EQ(Data1(2)->EditMode(), EditMode::Changing);
    EXPECT_EQ(form->focusWidget()->objectName(), GetParam().focus);
}

// The NoEndTime and UnknownLeaveCode cases put the focus in Text3(4) themselves and expect it to
// stay there. In the other cases the refused box itself receives the focus.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form4EntryRefusal,
    ::testing::Values(
        // 30 February: the picker still holds the stored date, which must not be saved.
        Refusal{"InvalidStartDate", [](const Form4Widgets& f) { f.TDBMask1(0)->setValue("1150230"); },
                "警告訊息: 日期格式輸入錯誤,請重新輸入", "TDBMask1_0"},
        Refusal{"IncompleteEndDate", [](const Form4Widgets& f) { f.TDBMask1(1)->setValue("11512"); },
                "警告訊息: 日期格式輸入錯誤,請重新輸入", "TDBMask1_1"},
        Refusal{"UnknownEmployee", [](const Form4Widgets& f) { f.Text3(0)->setText("E0009"); },
                "警告訊息: 無此【員工代碼】,請重新輸入", "Text3_0"},
        Refusal{"EmptyEmployee", [](const Form4Widgets& f) { f.Text3(0)->clear(); }, "警告訊息: 無此【員工代碼】,請重新輸入", "Text3_0"},
        Refusal{"NoEndTime", [](const Form4Widgets& f) { f.TDBTime1(1)->setValue(QTime()); f.Text3(4)->setFocus(); },
                "錯誤訊息: 部份欄位未輸入所以存檔不成功,請重新輸入...", "Text3_4"},
        Refusal{"EndBeforeStart", [](const Form4Widgets& f) { f.TDBMask1(1)->setValue("1151213"); },
                "警告訊息: 終止日期不可小於開始日期,請重新輸入", "TDBMask1_1"},
        Refusal{"UnknownLeaveCode", [](const Form4Widgets& f) { f.Text3(2)->setText("77"); f.Text3(4)->setFocus(); },
                "錯誤訊息: 無此假別代碼,請重新輸入......", "Text3_4"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Employee 1000000001 stands beside employee 10000 with the settings at 5 (what the boxes take
// typed): his application, browsed, changed and saved, stays his with its days and its deputy,
// every code shown whole.
struct LongCodeSave {
    const char* name;
    const char* description;  // typed over the stored one before 存檔; nullptr: nothing typed
    const char* chosenEmployee;  // chosen again in the applicant's lookup; nullptr: none
};

class Form4LongEmployeeCode : public Form4EntryTest, public ::testing::WithParamInterface<LongCodeSave> {};

// Runs one of the three ways of saving below on a stored application of the ten-character
// employee, then checks what is stored and shown.
TEST_P(Form4LongEmployeeCode, AnApplicationSavedStaysWithItsEmployeeAndDeputy)
{
    const LongCodeSave& c = GetParam();
    // '10000' is five characters long. The applicant and his deputy are ten characters each.
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('10000', '短代碼'), ('1000000001', '長代碼'), ('1000000002', '長代理')");
    for (const char* day : {"2026-12-14", "2026-12-15"})
        exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('1000000001', ?, '1')", {day});
    // A stored 09 application of 2 days for the long code, with the long deputy and a description.
    exec("INSERT INTO Holi03 (BusNo, EmpNo, RepEmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, "
         "HoliHours, HoliDesc) VALUES ('202612140001', '1000000001', '1000000002', '09', '2026-12-14', '08:00:00', "
         "'2026-12-15', '17:00:00', 2, '家中有事')");
    for (const char* day : {"2026-12-14", "2026-12-15"})
        exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
             "VALUES ('202612140001', '1000000001', '09', ?, '08:00:00', '17:00:00', 8, '1')", {day});
    open();
    EXPECT_EQ(Text3(0)->text(), "1000000001");
    EXPECT_EQ(Text3(1)->text(), "1000000002");
    EXPECT_EQ(Label4(Label::EmployeeName)->text(), "長代碼");
    EXPECT_EQ(Label4(Label::DeputyName)->text(), "長代理");
    // cutShortTexts lists any text in the entry frame shown clipped. An empty list means every
    // code shows whole.
    EXPECT_EQ(cutShortTexts(Frame1(2)), QStringList());

    click(Command::Edit);
    if (c.chosenEmployee) {
        // The applicant's lookup is answered by choosing the same ten-character employee again.
        shell.dialogs.modal.push_back(DialogScripts::chooseCode(c.chosenEmployee));
        Search(2)->click();
    }
    if (c.description) {
        Text3(4)->setFocus();
        Text3(4)->selectAll();
        // selectAll followed by insert replaces the stored description with the typed one.
        Text3(4)->insert(QString::fromUtf8(c.description));
    }
    click(Command::Store);
    EXPECT_EQ(messages(), QStringList());
    const QString description = QString::fromUtf8(c.description ? c.description : "家中有事");
    // Every case stores the same employee, deputy and 2 days. Only the description can differ.
    EXPECT_EQ(shell.tdb.dump("SELECT BusNo, EmpNo, RepEmpNo, HoliHours, HoliDesc FROM Holi03"),
              QStringList{"202612140001|1000000001|1000000002|2|" + description});
    // The two days are written again exactly as they were.
    EXPECT_EQ(days(), (QStringList{"202612140001|1000000001|09|2026-12-14|08:00:00|17:00:00|8|1",
                                   "202612140001|1000000001|09|2026-12-15|08:00:00|17:00:00|8|1"}));
    EXPECT_EQ(Text3(0)->text(), "1000000001");
    EXPECT_EQ(Label4(Label::EmployeeName)->text(), "長代碼");
    EXPECT_EQ(Label4(Label::DeputyName)->text(), "長代理");
}

// CaseName() builds each test name from its case.
INSTANTIATE_TEST_SUITE_P(Saves, Form4LongEmployeeCode,
                         ::testing::Values(LongCodeSave{"NothingTyped", nullptr, nullptr},
                                           LongCodeSave{"TheDescriptionTyped", "改期", nullptr},
                                           LongCodeSave{"TheEmployeeChosenInTheLookup", nullptr, "1000000001"}),
                         CaseName());

TEST_F(Form4EntryTest, LeavingAnUnknownEmployeeWarnsAndLooksUpACancelledLookupKeepsTheCode)
{
    open();
    click(Command::AddNew);
    // Five characters fill the box, so the focus moves on, and the check made on leaving fires.
    QTest::keyClicks(Text3(0), "E0009");  // moves on: the warning comes on leaving
    // The warning appears some time after the focus move, so the test waits up to 2000 ms for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.dialogs.messages().empty(); }, 2000));
    EXPECT_EQ(messages(), QStringList{"警告訊息: 無此【員工代碼】,請重新輸入"});
    // Nothing is queued for the lookup that follows the warning, so it is cancelled and the typed
    // code is kept.
    EXPECT_EQ(Text3(0)->text(), "E0009");  // the lookup was cancelled
    EXPECT_TRUE(focusComesTo(Text3(0)));

    shell.dialogs.clear();
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("E0002"));
    // Enter on the unknown code opens the lookup again, and this time the script chooses E0002.
    QTest::keyClick(Text3(0), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text3(0)->text() == "E0002"; }, 2000));
    EXPECT_EQ(Label4(Label::EmployeeName)->text(), "李大華");
    EXPECT_TRUE(focusComesTo(Text3(0)));
}

TEST_F(Form4EntryTest, AnUnknownDeputyOnlyWarnsAndAnEmptyOneNamesNobody)
{
    open();
    click(Command::AddNew);
    Text3(0)->setText("E0001");
    // The focus arrives with Tab as its reason, as if the clerk had tabbed in.
    Text3(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Text3(1), "E0009");  // full: moves on, and leaving warns
    EXPECT_TRUE(focusComesTo(Text3(2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.dialogs.messages().empty(); }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(messages(), QStringList{"警告訊息: 無此【員工代碼】,請重新輸入"});
    // The warning is the only dialog shown.
    EXPECT_EQ(shell.dialogs.shown.size(), 1u);  // no lookup opens
    EXPECT_EQ(form->focusWidget(), Text3(2));  // and the focus stays where the clerk sent it

    // Back in the box, the clerk empties it and leaves by keyboard: no deputy, no warning.
    shell.dialogs.clear();
    // Backtab returns the focus to the deputy box.
    QTest::keyClick(Text3(2), Qt::Key_Backtab);
    ASSERT_TRUE(focusComesTo(Text3(1)));
    Text3(1)->selectAll();
    QTest::keyClick(Text3(1), Qt::Key_Delete);
    QTest::keyClick(Text3(1), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(Text3(2)));
    QApplication::processEvents();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(Label4(Label::DeputyName)->text(), "");
    EXPECT_EQ(form->CheckCode, 0);
}

struct PickedDate {
    const char* name;
    // 0 is the start date, 1 the end date and 2 the batch date.
    int pair;                   // the date pair whose calendar is used
    // Values of TDBTime1(0) to TDBTime1(3). An empty QTime means no time is set.
    QList<QTime> times;         // the time fields 0 to 3 afterwards
};

// Lets the test framework print a case by its name.
void PrintTo(const PickedDate& c, std::ostream* os) { *os << c.name; }

class Form4PickedDate : public Form4EntryTest, public ::testing::WithParamInterface<PickedDate> {};

TEST_P(Form4PickedDate, ProposesTheTimesOfTheChosenDay)
{
    const PickedDate& c = GetParam();
    open();
    // The batch date is only reachable after a batch has been started with CmdBat(0).
    if (c.pair == 2) {
        SSTab1()->setTab(Form4::kBatchTab);
        CmdBat(0)->click();
    } else {
        click(Command::AddNew);
        Text3(0)->setText("E0001");
        // Times typed before the date was chosen.
        TDBTime1(0)->setValue(QTime(13, 0));
        TDBTime1(1)->setValue(QTime(12, 0));
    }
    DatePicker* picker = TDBDate1(c.pair);
    // The drop-down is opened, and the calendar's clicked signal is emitted directly for 15 Dec
    // 2026.
    picker->dropDownButton()->click();
    ASSERT_TRUE(picker->calendar()->isVisible());
    emit picker->calendar()->clicked(QDate(2026, 12, 15));
    // The chosen date shows in the paired box as 115/12/15.
    EXPECT_EQ(TDBMask1(c.pair)->Text(), "115/12/15");
    QList<QTime> times;
    for (int k = 0; k < 4; ++k) times << TDBTime1(k)->Value();
    EXPECT_EQ(times, c.times);
    EXPECT_EQ(messages(), QStringList());
}

// The start date replaces only the start time with 08:00. The end date replaces only the end time
// with 17:00. The batch fills its own pair with both.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form4PickedDate,
    ::testing::Values(
        // The start of work of the start date replaces the typed start time, and only that.
        PickedDate{"StartDate", 0, {QTime(8, 0), QTime(12, 0), QTime(), QTime()}},
        PickedDate{"EndDate", 1, {QTime(13, 0), QTime(17, 0), QTime(), QTime()}},
        // The batch takes both times of the first time slot.
        PickedDate{"BatchDate", 2, {QTime(), QTime(), QTime(8, 0), QTime(17, 0)}}),
    [](const ::testing::TestParamInfo<PickedDate>& info) { return std::string(info.param.name); });

TEST_F(Form4EntryTest, F4InACodeFieldOpensItsLookupAndACancelledOneKeepsTheField)
{
    open();
    // Browsing: the frame is shut and F4 opens nothing.
    QTest::keyClick(Text3(0), Qt::Key_F4);
    EXPECT_TRUE(shell.dialogs.shown.empty());

    click(Command::AddNew);
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("E0002"));
    QTest::keyClick(Text3(0), Qt::Key_F4);
    EXPECT_EQ(Text3(0)->text(), "E0002");
    EXPECT_EQ(Label4(Label::EmployeeName)->text(), "李大華");
    // Choosing in the lookup moves the focus on from the employee box to the deputy box.
    EXPECT_TRUE(focusComesTo(Text3(1)));  // the chosen code moves on as Enter does

    shell.dialogs.modal.push_back(DialogScripts::chooseCode("E0001"));
    QTest::keyClick(Text3(1), Qt::Key_F4);
    EXPECT_EQ(Text3(1)->text(), "E0001");
    EXPECT_TRUE(focusComesTo(Text3(2)));

    Text3(2)->setText("03");
    Text3(2)->setFocus();
    // Nothing is queued for this lookup, so it is cancelled.
    QTest::keyClick(Text3(2), Qt::Key_F4);  // cancelled: the code stays, so does the focus
    EXPECT_EQ(Text3(2)->text(), "03");
    EXPECT_EQ(form->focusWidget(), Text3(2));
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("01"));
    QTest::keyClick(Text3(2), Qt::Key_F4);
    EXPECT_EQ(Text3(2)->text(), "01");
    EXPECT_EQ(Label4(Label::LeaveTypeName)->text(), "特休");
    // Four lookups were shown: two chosen codes, the cancelled one and leave code 01.
    ASSERT_EQ(shell.dialogs.shown.size(), 4u);
    for (const auto& shown : shell.dialogs.shown) EXPECT_EQ(shown.kind, "modal");
    // Cancel drops the unsaved application before switching to the batch tab.
    click(Command::Cancel);

    SSTab1()->setTab(Form4::kBatchTab);
    CmdBat(0)->click();
    Text8(0)->setFocus();
    shell.dialogs.clear();
    shell.dialogs.modal.push_back(DialogScripts::chooseCode("09"));
    QTest::keyClick(Text8(0), Qt::Key_F4);
    EXPECT_EQ(Text8(0)->text(), "09");
    EXPECT_EQ(Label40()->text(), "公假");
    // The batch leave box, filled by its lookup, moves the focus on to the batch date.
    EXPECT_TRUE(focusComesTo(TDBMask1(2)));
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(Form4EntryTest, ASaveShowsTheEmployeesBalancesAsStoredNow)
{
    open();
    addApplication("E0001", "1151214", "08:00", "1151214", "17:00");
    EXPECT_EQ(Label4(Label::ThisYearRestRemaining)->text(), "2.2");
    // The batch (or anything else) has booked leave on him since his balances were shown.
    exec("UPDATE Base06 SET ThisYearUse = 1.6, ThisYearLeft = 1.2 WHERE EmpNo = 'E0001'");
    click(Command::Edit);
    // Edit followed by Store with nothing changed shows the balances read from the table now.
    click(Command::Store);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(Label4(Label::ThisYearRestUsed)->text(), "1.6");
    EXPECT_EQ(Label4(Label::ThisYearRestRemaining)->text(), "1.2");
}

TEST_F(Form4EntryTest, AnEmptiedDateIsMissingInputNotTheDateItShowedBefore)
{
    open();
    addApplication("E0001", "1151214", "08:00", "1151214", "17:00");
    const QStringList before = leaveTables();
    click(Command::Edit);
    TDBMask1(1)->setValue(QString());  // its picker still holds 14 December
    shell.dialogs.clear();
    click(Command::Store);
    // The empty date is refused as missing input, not read as the 14 December its picker still
    // holds.
    EXPECT_EQ(messages(), QStringList{"錯誤訊息: 部份欄位未輸入所以存檔不成功,請重新輸入..."});
    EXPECT_EQ(leaveTables(), before);
    EXPECT_EQ(Data1(2)->EditMode(), EditMode::Changing);
}

// --- The batch ------------------------------------------------------------------------------

struct BatchCase {
    const char* name;
    const char* holiNo;
    // An empty string means no setup is run.
    const char* setup;          // SQL run before the window opens
    QStringList chosen;         // employee codes, moved in this order
    const char* message;        // "" when the run passes
    // The row of List2 expected to be current after the run.
    int selected;               // the chosen entry selected after the run
    QStringList balances;       // EmpNo|ThisYearUse|ThisYearLeft|LeaveUse|LeaveLeft afterwards
    int applications;           // Holi03 rows written
};

class Form4Batch : public Form4EntryTest, public ::testing::WithParamInterface<BatchCase> {
protected:
    // Moves each code from List1 to List2 with CMDCTRL(0), matching on the kEmpNoRole data rather
    // than the shown text. A code not offered in List1 is passed over without a failure.
    void startAndChoose(const QStringList& chosen)
    {
        SSTab1()->setTab(Form4::kBatchTab);
        CmdBat(0)->click();
        for (const QString& empNo : chosen)
            for (int i = 0; i < List1()->count(); ++i)
                if (List1()->item(i)->data(EmployeePickerLists::kEmpNoRole).toString() == empNo) {
                    List1()->setCurrentRow(i);
                    CMDCTRL(0)->click();
                    break;
                }
    }
    // Sets the leave code directly and types the date by keyboard. Leaving the date proposes the
    // first slot's times, and the proposed end is asserted as 17:00.
    void typeLeave(const char* holiNo)
    {
        Text8(0)->setText(holiNo);
        TDBMask1(2)->setFocus();
        QTest::keyClicks(TDBMask1(2), "1151214");
        QTest::keyClick(TDBMask1(2), Qt::Key_Return);  // leaving proposes the first slot's times
        ASSERT_TRUE(focusComesTo(TDBTime1(2)));
        ASSERT_EQ(TDBTime1(3)->Value(), QTime(17, 0));
    }
};

TEST_F(Form4Batch, TheKeyboardGoesFromTheListsThroughTheFields)
{
    open();
    startAndChoose({});
    // Starting a batch puts the focus in the list of offered employees.
    ASSERT_EQ(form->focusWidget(), List1());
    // Enter on List1 moves its current entry to List2.
    QTest::keyClick(List1(), Qt::Key_Return);  // E0001 chosen
    EXPECT_EQ(List2()->count(), 1);
    // Tab goes from List1 to List2 and then to the batch leave box.
    for (QWidget* next : std::initializer_list<QWidget*>{List2(), Text8(0)}) {
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(focusComesTo(next));
    }
    QTest::keyClicks(Text8(0), "09");
    QTest::keyClick(Text8(0), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(TDBMask1(2)));
    QTest::keyClicks(TDBMask1(2), "1151214");
    QTest::keyClick(TDBMask1(2), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(TDBTime1(2)));
    // Enter on the start time keeps the proposed 08:00 and moves on to the end time.
    QTest::keyClick(TDBTime1(2), Qt::Key_Return);
    EXPECT_TRUE(focusComesTo(TDBTime1(3)));
    EXPECT_EQ(TDBTime1(2)->Value(), QTime(8, 0));
    EXPECT_EQ(TDBTime1(3)->Value(), QTime(17, 0));
}

TEST_P(Form4Batch, BooksEveryChosenEmployeeOrNone)
{
    const BatchCase& c = GetParam();
    if (*c.setup) exec(c.setup);
    open();
    startAndChoose(c.chosen);
    // Label3(1) shows how many employees were moved to List2.
    EXPECT_EQ(Label3(1)->text(), QString::number(c.chosen.size()));
    typeLeave(c.holiNo);
    // Yes answers the question asked before the run.
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    CmdBat(1)->click();
    QStringList expected{"警告訊息: 是否確定執行假單批次 ?"};
    if (*c.message) expected << QString("錯誤訊息: ") + c.message;
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, ThisYearUse, ThisYearLeft, LeaveUse, LeaveLeft FROM Base06"), c.balances);
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi03").toInt(), c.applications);
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi04").toInt(), c.applications);
    EXPECT_EQ(List2()->currentRow(), c.selected);
    // Back to idle.
    EXPECT_TRUE(CmdBat(0)->isEnabled());
    // After the run the batch is idle again: it can be started, but not run.
    EXPECT_FALSE(CmdBat(1)->isEnabled());
    EXPECT_EQ(enabledTabs(), (QList<int>{0, 1, 2, 3, 4, 5}));
    // The exit button of StbTool is raised again.
    EXPECT_TRUE(StbTool()->exitRaised());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form4Batch,
    ::testing::Values(
        // 3 granted, 0.6 used, 2.2 left (18 hours): 8 hours pass, used 1.6 and left 1.2 (24 - 14 = 10 hours).
        BatchCase{"BooksUsedAndRemaining", "01", "", {"E0001"}, "", 0,
                  {"E0001|1.6|1.2|0|0", "E0002|0|1|0|0"}, 1},
        // E0002 has 1 day (8 hours) left: exactly enough.
        BatchCase{"ALeaveEqualToTheBalancePasses", "01", "", {"E0002", "E0001"}, "", 1,
                  {"E0001|1.6|1.2|0|0", "E0002|1|0|0|0"}, 2},
        BatchCase{"OneOverHisBalanceWritesNothingForAnyone", "01", "UPDATE Base06 SET ThisYearLeft = 0.7 WHERE EmpNo = 'E0002'",
                  {"E0001", "E0002"}, "該假累計可請天數,已超過! 請檢查.....\n本批次全部未存檔,所有選取員工的假單都沒有寫入。", 1,
                  {"E0001|0.6|2.2|0|0", "E0002|0|0.7|0|0"}, 0},
        // Personal leave (03): both employees' balances are Null, which counts as nothing left.
        BatchCase{"ANullBalanceCountsAsNothing", "03", "UPDATE Base06 SET LeaveHD = NULL, LeaveUse = NULL, LeaveLeft = NULL", {"E0001"}, "該假累計可請天數,已超過! 請檢查.....\n本批次全部未存檔,所有選取員工的假單都沒有寫入。", 0,
                  {"E0001|0.6|2.2|<null>|<null>", "E0002|0|1|<null>|<null>"}, 0},
        BatchCase{"ACodeWithoutABalanceBooksNone", "09", "", {"E0001", "E0002"}, "", 1,
                  {"E0001|0.6|2.2|0|0", "E0002|0|1|0|0"}, 2}),
    [](const ::testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

TEST_F(Form4Batch, EntriesCarryTheirCodesWhateverTheirLength)
{
    // The settings give codes of five characters; these are shorter and longer.
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E01', '短碼'), ('E000123', '長碼')");
    // E0003 has a LeaveDate, so he is not offered.
    exec("INSERT INTO Base06 (EmpNo, EmpName, LeaveDate) VALUES ('E0003', '已離職', '2026-01-01')");
    open();
    // E01 is three characters long and E000123 seven, around the five-character setting.
    startAndChoose({"E01", "E000123"});
    QStringList offered;
    for (int i = 0; i < List1()->count(); ++i) offered << List1()->item(i)->text();
    // Each entry shows the code, two spaces and the name as isolatedName returns it.
    EXPECT_EQ(offered, (QStringList{"E0001  " + isolatedName("王小明"), "E0002  " + isolatedName("李大華")}));  // those who left are not offered
    EXPECT_EQ(List2()->item(0)->text(), "E01  " + isolatedName("短碼"));
    typeLeave("09");
    // The start is set to 08:00:30, yet both rows below store 08:00:00.
    TDBTime1(2)->setValue(QTime(8, 0, 30));
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    CmdBat(1)->click();
    const QString stamp = Label16()->text();
    EXPECT_FALSE(stamp.isEmpty());
    // 08:00–17:00 is 8 hours, one day, for each of the two employees.
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndTime, HoliHours, Account, TransType FROM Holi03"),
              (QStringList{"E01|09|2026-12-14|08:00:00|17:00:00|1|admin|1", "E000123|09|2026-12-14|08:00:00|17:00:00|1|admin|1"}));
    // Day rows are written in the order the employees were chosen.
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo FROM Holi04 ORDER BY rowid"), (QStringList{"E01", "E000123"}));
    // Both applications share a single TransDate.
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(DISTINCT TransDate) FROM Holi03").toInt(), 1);
    EXPECT_EQ(Text8(1)->text(), "1");
}

TEST_F(Form4Batch, ARunIsRefusedForMissingInputAndAnInvalidDate)
{
    open();
    startAndChoose({});
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    CmdBat(1)->click();
    // With no employee chosen and no fields filled, the question is followed by two errors, and
    // the batch goes back to idle.
    EXPECT_EQ(messages(), (QStringList{"警告訊息: 是否確定執行假單批次 ?", "錯誤訊息: 請選擇員工代碼....",
                                       "錯誤訊息: 部份欄位未輸入所以存檔不成功,請重新輸入..."}));
    EXPECT_TRUE(CmdBat(0)->isEnabled());

    // A date no longer shown as its picker's is refused with the batch kept open.
    startAndChoose({"E0001"});
    typeLeave("09");
    // 30 February 2026 does not exist.
    TDBMask1(2)->setValue("1150230");
    shell.dialogs.clear();
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    CmdBat(1)->click();
    EXPECT_EQ(messages(), (QStringList{"警告訊息: 是否確定執行假單批次 ?", "警告訊息: 日期格式輸入錯誤,請重新輸入"}));
    EXPECT_EQ(form->focusWidget(), TDBMask1(2));
    // The run button stays enabled, so the batch is still open and the date can be corrected.
    EXPECT_TRUE(CmdBat(1)->isEnabled());
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi03").toInt(), 0);

    // Answering No writes nothing and keeps the lists.
    shell.dialogs.clear();
    shell.dialogs.answers.push_back(Dialogs::Answer::No);
    // Answering No ends the run but keeps the chosen employee in List2.
    CmdBat(1)->click();
    EXPECT_EQ(List2()->count(), 1);
    EXPECT_FALSE(CmdBat(1)->isEnabled());
    EXPECT_EQ(shell.tdb.scalar("SELECT COUNT(*) FROM Holi03").toInt(), 0);
}

// A leave of more days than the day grid's height: beside its scroll bar the grid still shows
// every column whole, the application's number last.
TEST_F(Form4EntryTest, TheDayGridOfALongLeaveShowsItsNumbersWhole)
{
    // One application from 1 to 20 December with a day row for each day, more rows than the grid
    // can show at once.
    exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, HoliHours) "
         "VALUES ('202612100001', 'E0001', '01', '2026-12-01', '08:00:00', '2026-12-20', '17:00:00', 20)");
    exec("WITH RECURSIVE d(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM d WHERE n < 20) "
         "INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
         "SELECT '202612100001', 'E0001', '01', printf('2026-12-%02d', n), '08:00:00', '17:00:00', 8, '1' FROM d");
    open();
    click(Command::First);
    QApplication::processEvents();
    // The scroll bar is required first, so that the check of cut cells is made while it takes part
    // of the grid's width.
    ASSERT_TRUE(TDBGrid1(2)->verticalScrollBar()->isVisible());
    EXPECT_EQ(cutShortCells(TDBGrid1(2)), QStringList());
}

TEST_F(Form4EntryTest, TabsTwoAndThreeShowTheirTextsInFull)
{
    exec("INSERT INTO Holi03 (BusNo, EmpNo, RepEmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, HoliHours, HoliDesc) "
         "VALUES ('202612100001', 'E0001', 'E0002', '01', '2026-12-14', '08:00:00', '2026-12-16', '17:00:00', 3, '家中有事')");
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) VALUES "
         "('202612100001', 'E0001', '01', '2026-12-14', '08:00:00', '17:00:00', 8, '1'), "
         "('202612100001', 'E0001', '01', '2026-12-15', '08:00:00', '17:00:00', 8, '1')");
    open();
    click(Command::First);
    // Neither a grid cell nor a text on the application tab may show clipped, first while browsing
    // and then while editing.
    EXPECT_EQ(cutShortCellsOfWindow(form), QStringList());
    EXPECT_EQ(cutShortTexts(SSTab1()->widget(Form4::kApplicationTab)), QStringList());
    EXPECT_FALSE(TDBGrid1(2)->horizontalScrollBar()->isVisible());  // the balances leave the day grid its width
    // grab().save returns true only if the picture file was written.
    EXPECT_TRUE(form->grab().save(Screenshot::path("quorin_form4_entry_tab2.png")));
    click(Command::Edit);
    EXPECT_EQ(cutShortCellsOfWindow(form), QStringList());
    EXPECT_TRUE(form->grab().save(Screenshot::path("quorin_form4_entry_tab2_editing.png")));
    click(Command::Cancel);
    SSTab1()->setTab(Form4::kBatchTab);
    CmdBat(0)->click();
    // Starts a batch, moves the first offered employee to List2 and sets leave code 01, so that
    // tab three shows its filled texts.
    List1()->setCurrentRow(0);
    CMDCTRL(0)->click();
    Text8(0)->setText("01");
    EXPECT_EQ(Label40()->text(), "特休");
    QApplication::processEvents();  // the layouts take the new texts' sizes
    EXPECT_EQ(cutShortCellsOfWindow(form), QStringList());
    EXPECT_TRUE(form->grab().save(Screenshot::path("quorin_form4_entry_tab3.png")));
}

// Every value the application's frame shows at the longest its column holds, beside the longest
// of the others: each keeps its own room, whole, wrapped if need be, and covers nothing.
TEST_F(Form4EntryTest, TabTwoShowsTheLongestValuesWholeWithoutCoveringEachOther)
{
    // Adds code tables whose names are the longest their columns hold. On failure the database's
    // error text is printed.
    ASSERT_TRUE(LongestRows::addCodeTables(shell.tdb)) << shell.tdb.error().toStdString();
    using namespace LongestRows;
    // A year of days granted and used twice over: the widest amounts in days.hours.
    exec("INSERT INTO Base06 (EmpNo, EmpName, TitleNo, ClsNo, UnitNo, WorkNo, ThisYearHD, ThisYearUse, ThisYearLeft, "
         "LastYearHD, LastYearUse, LastYearLeft, LeaveHD, LeaveUse, LeaveLeft, SickHD, SickUse, SickLeft) VALUES "
         "('E0009', ?, ?, ?, ?, ?, 365.7, 731.6, -365.7, 365.7, 731.6, -365.7, 365.7, 731.6, -365.7, 365.7, 731.6, -365.7), "
         "('E0008', ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
         {longestText(12), kTitle, kClass, kUnit, kWorkType, longestText(12), kTitle, kClass, kUnit, kWorkType});  // EmpName: text(12)
    // E0009 takes leave with the longest leave type and description, and E0008, whose name is also
    // the longest, stands in as deputy.
    exec("INSERT INTO Holi03 (BusNo, EmpNo, RepEmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, "
         "HoliHours, Account, TransDate, TransType, HoliDesc) VALUES ('202612140001', 'E0009', 'E0008', ?, '2026-12-14', "
         "'08:00:00', '2027-12-14', '17:00:00', 365.7, 'admin', '2026-12-14 00:00:00', 1, ?)",
         {kLeaveType, longestText(20)});  // HoliDesc: text(20)
    open();
    click(Command::First);
    // The unit label holds its longest value, a 30-character text.
    ASSERT_EQ(Label4(Label::Unit)->text(), longestText(30));
    ASSERT_EQ(Label4(Label::DeputyName)->text(), longestText(12));
    // In days.hours, 365.7 granted is 2927 hours and 731.6 used is 5854 hours. Their difference,
    // −2927 hours, shows as −365.7.
    ASSERT_EQ(Label4(Label::ThisYearRestRemaining)->text(), "-365.7");
    QApplication::processEvents();  // the layouts take the new texts' sizes
    QWidget* page = SSTab1()->widget(Form4::kApplicationTab);
    // No child may overlap another, whether in the entry frame, the tab page or the balance table.
    EXPECT_EQ(overlappingChildren(Frame1(2)), QStringList());
    EXPECT_EQ(overlappingChildren(page), QStringList());
    EXPECT_EQ(overlappingChildren(page->findChild<QWidget*>("BalanceTable")), QStringList());
    EXPECT_EQ(cutShortTexts(page), QStringList());
    EXPECT_EQ(cutShortCellsOfWindow(form), QStringList());
    EXPECT_TRUE(form->grab().save(Screenshot::path("quorin_form4_entry_tab2_longest.png")));
}

}  // namespace
