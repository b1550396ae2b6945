/*
 * Tests the leave services that plan, save, edit and delete a single application and that run a
 * batch over several employees. Holi03 holds one row per application, and Holi04 holds one row per
 * leave day under the application's number. PlanApplication works out the days, hours and clash
 * without writing anything. SaveApplication inserts a new application under a drawn number, or
 * updates the one given by rowid and replaces its days. RunBatch gives each listed employee a
 * number, a day and an application, and books balances in Base06. Each refusal is expected to
 * leave the leave tables exactly as they were.
 */
#include "leave/engine/LeaveServices.h"

#include "leave/engine/ApplicationNumbers.h"
#include "leave/engine/LeaveDayInputs.h"
#include "platform/data/SqlError.h"
#include "support/LeaveFixture.h"

namespace {

// The optional seconds are used by the batch, whose begin time carries 30 seconds.
QTime at(int h, int m = 0, int s = 0) { return QTime(h, m, s); }

class LeaveServicesTest : public LeaveFixture {
protected:
    // E1 is scheduled on slot 1 for three days from kMonday, which covers every day of threeDays.
    void SetUp() override
    {
        LeaveFixture::SetUp();
        addEmployee("E1");
        schedule("E1", kMonday, {"1", "1", "1"});
    }
    // Monday 13:00 to Wednesday 12:00 under code 09, which does not deduct. The days split into 4
    // + 8 + 4 = 16 hours.
    LeaveApplication threeDays() const
    {
        LeaveApplication a;
        a.BusNo = "202612100001";
        a.EmpNo = "E1";
        a.HoliNo = "09";
        a.HoliBegDate = kMonday;
        a.HoliBegTime = at(13);
        a.HoliEndDate = kMonday.addDays(2);
        a.HoliEndTime = at(12);
        a.HoliDesc = "家事";
        a.RepEmpNo = "";  // typed empty: stored empty (a null text would leave Null)
        a.Account = "clerk";
        a.TransDate = QDateTime(kToday, QTime(0, 0));
        return a;
    }
    // Rows are read in rowid order, so they come back in the order the service inserted the days,
    // each one pipe-joined.
    QStringList days(const QString& busNo)
    {
        return tdb.dump(QStringLiteral("SELECT EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo FROM Holi04 "
                                       "WHERE BusNo = '%1' ORDER BY rowid").arg(busNo));
    }
};

TEST_F(LeaveServicesTest, SavingANewApplicationWritesItsDaysAndItsRow)
{
    const LeaveOutcome saved = LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday);

    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(saved.hours, 16);
    EXPECT_EQ(saved.BusNo, "202612100001");
    EXPECT_EQ(days("202612100001"), QStringList({"E1|09|2026-12-14|13:00:00|17:00:00|4|1",
                                                 "E1|09|2026-12-15|08:00:00|17:00:00|8|1",
                                                 "E1|09|2026-12-16|08:00:00|12:00:00|4|1"}));
    // The application row stores the hours in days.hours, so 16 hours appear as 2. The service
    // sets money to 0 and TransType to 1, and the empty deputy shows as nothing between two pipes.
    EXPECT_EQ(tdb.dump("SELECT rowid, BusNo, EmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, "
                       "HoliHours, HoliDesc, RepEmpNo, money, Account, TransDate, TransType FROM Holi03"),
              QStringList({QString::number(saved.rowid) +
                           "|202612100001|E1|09|2026-12-14|13:00:00|2026-12-16|12:00:00|2|家事||0|clerk|"
                           "2026-12-10 00:00:00|1"}));
}

// An edit is identified by rowid, so the BusNo it carries is ignored. Its old days are replaced by
// the new ones.
TEST_F(LeaveServicesTest, EditingMovesTheDaysAndKeepsTheNumber)
{
    const LeaveOutcome first = LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday);
    ASSERT_TRUE(first.ok);
    LeaveApplication moved = threeDays();
    moved.rowid = first.rowid;
    moved.BusNo = "ignored";
    moved.HoliBegDate = moved.HoliEndDate = kMonday.addDays(1);
    moved.HoliBegTime = at(8);
    moved.HoliEndTime = at(12);

    const LeaveOutcome saved = LeaveServices::SaveApplication(tdb.db(), moved, kToday);

    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(saved.BusNo, "202612100001");
    EXPECT_EQ(saved.rowid, first.rowid);
    EXPECT_EQ(days("202612100001"), QStringList({"E1|09|2026-12-15|08:00:00|12:00:00|4|1"}));
    // Tuesday 08:00 to 12:00 is 4 hours, stored as 0.4 in days.hours.
    EXPECT_EQ(tdb.dump("SELECT BusNo, HoliBegDate, HoliHours FROM Holi03"),
              QStringList({"202612100001|2026-12-15|0.4"}));
}

// The second application carries the same number as the first. That number is already taken, so
// saving draws the day's next one.
TEST_F(LeaveServicesTest, ANewApplicationWhoseNumberWasTakenGetsTheNext)
{
    ASSERT_TRUE(LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday).ok);
    LeaveApplication second = threeDays();
    second.HoliBegDate = second.HoliEndDate = kMonday.addDays(5);

    const LeaveOutcome saved = LeaveServices::SaveApplication(tdb.db(), second, kToday);

    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.BusNo, "202612100002");
    EXPECT_EQ(days("202612100002").size(), 1);
}

TEST_F(LeaveServicesTest, PlanningGivesTheHoursAndTheClashWithoutWriting)
{
    // These days are filed under a number other than the one threeDays carries, so they count as
    // another application's leave on Wednesday.
    addLeaveDay("202612010001", "E1", kMonday.addDays(2));
    // A snapshot taken before planning; the comparison after it proves planning wrote nothing.
    const QStringList before = leaveTables();

    const LeaveOutcome plan = LeaveServices::PlanApplication(tdb.db(), threeDays());

    ASSERT_TRUE(plan.ok);
    EXPECT_EQ(plan.hours, 16);
    EXPECT_EQ(plan.days.size(), 3u);
    EXPECT_TRUE(plan.clash);
    EXPECT_EQ(leaveTables(), before);
}

// The application's own saved days must not count against it. With BusNo cleared, the service can
// only tell them apart through the rowid.
TEST_F(LeaveServicesTest, PlanningAnEditClashesOnlyWithOtherApplications)
{
    const LeaveOutcome first = LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday);
    ASSERT_TRUE(first.ok);
    addLeaveDay("202612010001", "E1", kMonday.addDays(3));
    // An edit is known by its row; the number it was drawn with is not carried along.
    LeaveApplication edited = threeDays();
    edited.rowid = first.rowid;
    edited.BusNo.clear();

    const LeaveOutcome onItsOwnDays = LeaveServices::PlanApplication(tdb.db(), edited);
    ASSERT_TRUE(onItsOwnDays.ok) << onItsOwnDays.message.toStdString();
    EXPECT_FALSE(onItsOwnDays.clash);

    edited.HoliEndDate = kMonday.addDays(3);  // now reaching the other application's Thursday
    const LeaveOutcome ontoAnother = LeaveServices::PlanApplication(tdb.db(), edited);
    ASSERT_TRUE(ontoAnother.ok) << ontoAnother.message.toStdString();
    EXPECT_TRUE(ontoAnother.clash);
}

TEST_F(LeaveServicesTest, ANewApplicationClashesWithLeaveDaysCarryingItsNumberAndGetsAnother)
{
    // Leave days left under the number about to be drawn, with no application of that number.
    addLeaveDay("202612100001", "E1", kMonday.addDays(1));

    const LeaveOutcome plan = LeaveServices::PlanApplication(tdb.db(), threeDays());
    ASSERT_TRUE(plan.ok) << plan.message.toStdString();
    // The stray days carry the number threeDays holds, and no application owns that number, so
    // they count as another application's leave.
    EXPECT_TRUE(plan.clash);

    // Saving draws 0002 instead, and the stray day under 0001 is left alone.
    const LeaveOutcome saved = LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(saved.BusNo, "202612100002");
    EXPECT_EQ(days(saved.BusNo).size(), 3);  // the application's total covers exactly its own days
    EXPECT_EQ(days("202612100001").size(), 1);
}

TEST_F(LeaveServicesTest, DeletingRemovesTheApplicationAndOnlyItsDays)
{
    const LeaveOutcome saved = LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday);
    ASSERT_TRUE(saved.ok);
    // A day of another application, which the delete must not touch.
    addLeaveDay("202612010001", "E1", kMonday.addDays(4));

    const LeaveOutcome deleted = LeaveServices::DeleteApplication(tdb.db(), saved.rowid);

    ASSERT_TRUE(deleted.ok) << deleted.message.toStdString();
    EXPECT_EQ(deleted.BusNo, "202612100001");
    // The table name alone dumps every row, so an empty list means no application remains.
    EXPECT_TRUE(tdb.dump("Holi03").isEmpty());
    EXPECT_EQ(tdb.dump("SELECT BusNo FROM Holi04"), QStringList({"202612010001"}));
}

TEST_F(LeaveServicesTest, DeletingAMissingApplicationFails)
{
    // No application has rowid 42, so the delete is refused with a prompt to reload.
    const LeaveOutcome deleted = LeaveServices::DeleteApplication(tdb.db(), 42);
    EXPECT_FALSE(deleted.ok);
    EXPECT_EQ(deleted.message, "這筆假單已不存在,請按【更新】重新讀取。");
}

// Every refusal and failure leaves the three tables exactly as they were.
class LeaveServicesRefusal : public LeaveServicesTest {
protected:
    // Every refusal must carry the error title and leave the three leave tables as they were
    // before the call.
    void expectRefused(const LeaveOutcome& outcome, const QString& message, const QStringList& before)
    {
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, message);
        EXPECT_EQ(outcome.title, "錯誤訊息");
        EXPECT_EQ(leaveTables(), before);
    }
};

TEST_F(LeaveServicesRefusal, AFailureInTheMiddleOfANewSaveWritesNothing)
{
    // The trigger aborts only Tuesday's insert, after Monday's day has already been written, so
    // Monday's row must be undone as well.
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER refuse BEFORE INSERT ON Holi04 WHEN NEW.HoliDate = '2026-12-15' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const QStringList before = leaveTables();
    const LeaveOutcome saved = LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday);
    expectRefused(saved, "disk full", before);
}

TEST_F(LeaveServicesRefusal, AFailureInsideTheCallersTransactionUndoesOnlyItsOwnWrites)
{
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER refuse BEFORE INSERT ON Holi04 WHEN NEW.HoliDate = '2026-12-15' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const QStringList before = leaveTables();
    // The caller opens its own transaction and writes a Base02 row before calling the service.
    Transaction caller(tdb.db());
    ASSERT_TRUE(tdb.db().execute("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室')").ok);
    // The service's refusal must remove only its own writes. It leaves the transaction open, and
    // the Base02 row survives the caller's commit.
    expectRefused(LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday), "disk full", before);
    EXPECT_TRUE(tdb.db().inTransaction());  // the caller decides
    ASSERT_TRUE(caller.commit()) << qPrintable(caller.error());
    EXPECT_EQ(leaveTables(), before);
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base02 WHERE UnitNo = 'U1'").toInt(), 1);
}

TEST_F(LeaveServicesRefusal, AFailedEditKeepsTheOldDaysAndRow)
{
    const LeaveOutcome first = LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday);
    ASSERT_TRUE(first.ok);
    // The update of the application row fails. Because an edit replaces the days, the old days
    // must come back too.
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER refuse BEFORE UPDATE ON Holi03 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    const QStringList before = leaveTables();
    LeaveApplication edited = threeDays();
    edited.rowid = first.rowid;
    edited.HoliEndDate = kMonday.addDays(1);

    expectRefused(LeaveServices::SaveApplication(tdb.db(), edited, kToday), "locked", before);
}

TEST_F(LeaveServicesRefusal, AFailedDeleteKeepsTheDays)
{
    const LeaveOutcome first = LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday);
    ASSERT_TRUE(first.ok);
    // Deleting the days fails, so the application row and its days must both remain.
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER refuse BEFORE DELETE ON Holi04 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    const QStringList before = leaveTables();
    expectRefused(LeaveServices::DeleteApplication(tdb.db(), first.rowid), "locked", before);
}

TEST_F(LeaveServicesRefusal, AnUnknownLeaveCodeRefuses)
{
    LeaveApplication a = threeDays();
    a.HoliNo = "77";
    const QStringList before = leaveTables();
    // The unknown code is refused both when planning and when saving.
    expectRefused(LeaveServices::PlanApplication(tdb.db(), a), LeaveTypes::kUnknownLeaveCode, before);
    expectRefused(LeaveServices::SaveApplication(tdb.db(), a, kToday), LeaveTypes::kUnknownLeaveCode, before);
}

TEST_F(LeaveServicesRefusal, NoTimeSlotAtAllRefusesNamingTheDay)
{
    // With Rule03 and Base04 emptied, the very first day (Monday) finds no slot, and the message
    // names that day.
    ASSERT_TRUE(tdb.exec("DELETE FROM Rule03"));
    ASSERT_TRUE(tdb.exec("DELETE FROM Base04"));
    const QStringList before = leaveTables();
    expectRefused(LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday),
                  "沒有任何班別時段,無法計算 115/12/14 的請假時數。", before);
}

TEST_F(LeaveServicesRefusal, ASlotWithoutAStandardTimeRefusesNamingTheSlotAndDay)
{
    // Slot 3 lacks StdT3. Only Tuesday is moved onto it, so Monday is worked out first and the
    // message names Tuesday and slot 3.
    ASSERT_TRUE(tdb.exec("INSERT INTO Base04 (TimeNo, StdT1, StdT2, StdT4) VALUES ('3', '08:00:00', '12:00:00', '17:00:00')"));
    ASSERT_TRUE(tdb.exec("UPDATE Rule03 SET TimeNo = '3' WHERE YMD = '2026-12-15'"));
    const QStringList before = leaveTables();
    expectRefused(LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday),
                  "時段 3 的標準上下班時間不完整,無法計算 115/12/15 的請假時數。", before);
}

TEST_F(LeaveServicesRefusal, ASpanOfMoreThan366DaysRefuses)
{
    LeaveApplication a = threeDays();
    // Both ends are counted, so 366 days on makes 367 days and is refused, while 365 days on (366
    // days) is accepted below.
    a.HoliEndDate = a.HoliBegDate.addDays(366);  // 367 calendar days
    const QStringList before = leaveTables();
    expectRefused(LeaveServices::SaveApplication(tdb.db(), a, kToday), "請假期間不可超過 366 天,請重新輸入。", before);
    a.HoliEndDate = a.HoliBegDate.addDays(365);
    EXPECT_TRUE(LeaveServices::SaveApplication(tdb.db(), a, kToday).ok);
}

// Typed text reaches the tables only when its column can hold it, as the record sources demand:
// no NUL character (which the engine's length check stops at) and no more characters than the
// column takes.
TEST_F(LeaveServicesRefusal, TypedTextThatItsColumnCannotHoldRefuses)
{
    struct Case {
        const char* name;
        // Each case changes one field of an otherwise valid application.
        void (*change)(LeaveApplication&);
        QString message;
    };
    const Case cases[] = {
        {"remark_with_nul", [](LeaveApplication& a) { a.HoliDesc = QStringLiteral("家事") + QChar(u'\0') + "x"; },
         SqlError::holdsNul("HoliDesc")},
        {"long_remark_hidden_behind_nul",
         [](LeaveApplication& a) { a.HoliDesc = QChar(u'\0') + QString(30, QChar(u'字')); }, SqlError::holdsNul("HoliDesc")},
        {"employee_with_nul", [](LeaveApplication& a) { a.EmpNo = QStringLiteral("E1") + QChar(u'\0'); },
         SqlError::holdsNul("EmpNo")},
        {"deputy_with_nul", [](LeaveApplication& a) { a.RepEmpNo = QString(QChar(u'\0')); }, SqlError::holdsNul("RepEmpNo")},
        {"operator_with_nul", [](LeaveApplication& a) { a.Account = QStringLiteral("cl") + QChar(u'\0'); },
         SqlError::holdsNul("Account")},
        {"remark_with_a_lone_surrogate", [](LeaveApplication& a) { a.HoliDesc = QString(QChar(0xD800)) + "z"; },
         SqlError::holdsLoneSurrogate("HoliDesc")},
        {"remark_of_21_characters", [](LeaveApplication& a) { a.HoliDesc = QString(21, QChar(u'字')); },
         QStringLiteral("欄位 'HoliDesc' 太小,無法容納所輸入的資料 (最多 20 個字元)。")},
        {"deputy_of_11_characters", [](LeaveApplication& a) { a.RepEmpNo = QString(11, QChar(u'9')); },
         QStringLiteral("欄位 'RepEmpNo' 太小,無法容納所輸入的資料 (最多 10 個字元)。")},
    };
    // A stored application to edit. Each case is tried both as a new application and as an edit of
    // this one, and both tries must be refused with the same message.
    const LeaveOutcome stored = LeaveServices::SaveApplication(tdb.db(), threeDays(), kToday);
    ASSERT_TRUE(stored.ok);
    const QStringList before = leaveTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeaveApplication added = threeDays();
        // The new application is moved five days on, off the stored application's days.
        added.HoliBegDate = added.HoliEndDate = kMonday.addDays(5);
        c.change(added);
        expectRefused(LeaveServices::SaveApplication(tdb.db(), added, kToday), c.message, before);
        LeaveApplication edited = threeDays();
        edited.rowid = stored.rowid;
        c.change(edited);
        expectRefused(LeaveServices::SaveApplication(tdb.db(), edited, kToday), c.message, before);
    }
}

// An application over a day on slot 2 and a day off, under the number it was given.
class LeaveServicesOverADayOff : public LeaveFixture {
protected:
    void SetUp() override
    {
        LeaveFixture::SetUp();
        addEmployee("E1");
        // Monday is on slot 2 and Tuesday has no slot.
        schedule("E1", kMonday, {"2", ""});
    }
};

TEST_F(LeaveServicesOverADayOff, HoursAndDaysUnderTheApplicationsNumber)
{
    LeaveApplication a;
    a.BusNo = "202612100007";
    a.EmpNo = "E1";
    a.HoliNo = "09";
    a.HoliBegDate = kMonday;
    a.HoliEndDate = kMonday.addDays(1);
    a.HoliBegTime = at(9);
    a.HoliEndTime = at(12);
    a.Account = "clerk";
    a.TransDate = QDateTime(kToday, QTime(0, 0));
    // Monday on slot 2 (09:00 to 18:00, break 12:30 to 13:30) from 09:00, Tuesday off, to 12:00.
    const LeaveOutcome plan = LeaveServices::PlanApplication(tdb.db(), a);
    ASSERT_TRUE(plan.ok) << plan.message.toStdString();
    EXPECT_EQ(plan.hours, 8 + 4);  // 540 - 60 minutes, then 08:00 to 12:00 of the first slot
    const LeaveOutcome saved = LeaveServices::SaveApplication(tdb.db(), a, kToday);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    // The day off gets the first slot's morning (08:00 to 12:00) and an empty TimeNo, while Monday
    // keeps its entered begin time and slot 2's end.
    EXPECT_EQ(tdb.dump("SELECT BusNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo FROM Holi04"),
              QStringList({"202612100007|2026-12-14|09:00:00|18:00:00|8|2",
                           "202612100007|2026-12-15|08:00:00|12:00:00|4|"}));
}

// The batch: E1 to E3 scheduled on slot 1 on Monday; the settings row maps "01" to this year's
// vacation and "03" to personal leave.
class LeaveBatchTest : public LeaveFixture {
protected:
    // E1, E2 and E3 each get Monday on slot 1. The balance codes come from the settings row, and
    // the stamp is kToday at 09:15:42.
    void SetUp() override
    {
        LeaveFixture::SetUp();
        for (const char* e : {"E1", "E2", "E3"}) {
            addEmployee(e);
            schedule(e, kMonday, {"1"});
        }
        const auto codes = LeaveBalances::ReadCodes(tdb.db());
        ASSERT_TRUE(codes) << codes.message.toStdString();
        batch.BalanceCodes = *codes;
        batch.EmpNos = QStringList{"E1", "E2", "E3"};
        batch.HoliNo = "09";
        batch.Day = kMonday;
        // 30 seconds past eight. The leave day keeps them, while the application row does not.
        batch.BegTime = at(8, 0, 30);
        batch.EndTime = at(17);
        batch.Account = "clerk";
        batch.Stamp = QDateTime(kToday, at(9, 15, 42));
    }
    // Balance values are in days. A null QVariant writes NULL.
    void setBalance(const QString& empNo, const QVariant& granted, const QVariant& used, const QVariant& remaining)
    {
        ASSERT_TRUE(tdb.exec("UPDATE Base06 SET ThisYearHD = ?, ThisYearUse = ?, ThisYearLeft = ? WHERE EmpNo = ?",
                             {granted, used, remaining, empNo}));
    }
    // Returns the first dumped row as granted|used|remaining.
    QString thisYear(const QString& empNo)
    {
        return tdb.dump("SELECT ThisYearHD, ThisYearUse, ThisYearLeft FROM Base06 WHERE EmpNo = '" + empNo + "'").value(0);
    }
    LeaveBatch batch;
};

TEST_F(LeaveBatchTest, EveryEmployeeGetsANumberADayAndAnApplication)
{
    // An existing 0003 makes the batch start at 0004, one number per employee in list order.
    ASSERT_TRUE(tdb.exec("INSERT INTO Holi03 (BusNo) VALUES ('202612100003')"));
    const QStringList balances = tdb.dump("Base06");

    const LeaveBatchOutcome outcome = LeaveServices::RunBatch(tdb.db(), batch, kToday);

    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(outcome.BusNos, QStringList({"202612100004", "202612100005", "202612100006"}));
    EXPECT_EQ(outcome.hours, std::vector<int>({8, 8, 8}));
    // Each application stores 8 hours as 1. TransDate is the batch stamp, and HoliDesc and
    // RepEmpNo stay null. The expected rows are written with the 14th and then moved to the
    // stamp's day, the 10th.
    EXPECT_EQ(tdb.dump("SELECT BusNo, EmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, HoliHours, "
                       "HoliDesc, RepEmpNo, Account, TransDate, TransType FROM Holi03 WHERE rowid > 1"),
              QStringList({"202612100004|E1|09|2026-12-14|08:00:00|2026-12-14|17:00:00|1|<null>|<null>|clerk|2026-12-14 09:15:42|1",
                           "202612100005|E2|09|2026-12-14|08:00:00|2026-12-14|17:00:00|1|<null>|<null>|clerk|2026-12-14 09:15:42|1",
                           "202612100006|E3|09|2026-12-14|08:00:00|2026-12-14|17:00:00|1|<null>|<null>|clerk|2026-12-14 09:15:42|1"})
                  .replaceInStrings("2026-12-14 09", "2026-12-10 09"));
    // The leave day keeps the seconds it was given; only the application row drops them.
    EXPECT_EQ(tdb.dump("SELECT BusNo, EmpNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo FROM Holi04"),
              QStringList({"202612100004|E1|2026-12-14|08:00:30|17:00:00|8|1",
                           "202612100005|E2|2026-12-14|08:00:30|17:00:00|8|1",
                           "202612100006|E3|2026-12-14|08:00:30|17:00:00|8|1"}));
    EXPECT_EQ(tdb.dump("Base06"), balances);  // "09" has no balance
}

TEST_F(LeaveBatchTest, BalancesAreCheckedAndBooked)
{
    struct Case {
        const char* name;
        QVariant granted, used, remaining;
        QTime end;          // from 08:00
        bool passes;
        const char* after;  // granted|used|remaining
    };
    const Case cases[] = {
        // 18 hours left; 8 pass, used 0.6 + 1 = 1.6 (14 hours), remaining 24 - 14 = 10 hours
        {"fits", 3, 0.6, 2.2, at(17), true, "3|1.6|1.2"},
        {"exactly_the_remaining", 2.4, 0, 2.4, at(4), true, "2.4|2.4|0"},  // 20 hours through midnight
        {"one_hour_too_many", 2.4, 0, 2.4, at(5), false, "2.4|0|2.4"},     // 21 hours
        {"negative_remaining", 1, 1.4, -0.4, at(9), false, "1|1.4|-0.4"},
        {"null_remaining_is_none", 1, 0, QVariant(), at(9), false, "1|0|<null>"},
        {"null_used_and_granted_count_as_0", QVariant(), QVariant(), 1, at(9), true, "<null>|0.1|-0.1"},
    };
    // Code 01 books the this-year balance triple. One employee is enough here.
    batch.HoliNo = "01";
    batch.EmpNos = {"E1"};
    batch.BegTime = at(8);
    // The balances are reset for each case, so each case starts from its own granted, used and
    // remaining values.
    for (const Case& c : cases) {
        setBalance("E1", c.granted, c.used, c.remaining);
        batch.EndTime = c.end;
        const LeaveBatchOutcome outcome = LeaveServices::RunBatch(tdb.db(), batch, kToday);
        EXPECT_EQ(outcome.ok, c.passes) << c.name;
        EXPECT_EQ(thisYear("E1"), c.after) << c.name;
        if (!c.passes) {
            // A refused case fails on its only employee, at index 0.
            EXPECT_EQ(outcome.message, LeaveBalances::kBalanceExceeded) << c.name;
            EXPECT_EQ(outcome.failedIndex, 0) << c.name;
        }
    }
}

TEST_F(LeaveBatchTest, OneEmployeeOverHisBalanceWritesNothingForAnyone)
{
    batch.HoliNo = "01";
    setBalance("E1", 3, 0, 3);
    // E2 is second in the list, so the refusal comes after E1's application has already been
    // worked out.
    setBalance("E2", 1, 0.4, 0.4);  // 4 hours left for an 8-hour leave
    setBalance("E3", 3, 0, 3);
    const QStringList before = leaveTables();

    const LeaveBatchOutcome outcome = LeaveServices::RunBatch(tdb.db(), batch, kToday);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "該假累計可請天數,已超過! 請檢查.....");
    EXPECT_EQ(outcome.title, "錯誤訊息");
    EXPECT_EQ(outcome.failedIndex, 1);
    EXPECT_EQ(outcome.failedEmpNo, "E2");
    // E1's writes are undone along with everything else.
    EXPECT_EQ(leaveTables(), before);
}

TEST_F(LeaveBatchTest, TheFirstMatchingSettingsCodeChoosesTheBalance)
{
    // Leave is also set to 01, so two balance triples now match code 01. The codes are read again
    // to pick up the change.
    ASSERT_TRUE(tdb.exec("UPDATE Syst01 SET Leave = '01'"));
    batch.BalanceCodes = *LeaveBalances::ReadCodes(tdb.db());
    batch.HoliNo = "01";
    batch.EmpNos = {"E1"};
    setBalance("E1", 3, 0, 3);
    ASSERT_TRUE(tdb.exec("UPDATE Base06 SET LeaveHD = 5, LeaveUse = 0, LeaveLeft = 5"));

    ASSERT_TRUE(LeaveServices::RunBatch(tdb.db(), batch, kToday).ok);

    // Only the this-year triple is booked: used 0 + 1 day, remaining 3 - 1 = 2. The other triple
    // stays at 5|0|5.
    EXPECT_EQ(thisYear("E1"), "3|1|2");
    EXPECT_EQ(tdb.dump("SELECT LeaveHD, LeaveUse, LeaveLeft FROM Base06 WHERE EmpNo = 'E1'"), QStringList({"5|0|5"}));
}

TEST_F(LeaveBatchTest, EachBalanceCodeBooksOnlyItsOwnUsedAndRemaining)
{
    // The settings map 01 this year's, 02 last year's, 03 personal and 04 sick leave.
    ASSERT_TRUE(tdb.exec("INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct) VALUES ('02', '保留假', 0), ('04', '病假', 0)"));
    const char* const triples[4][3] = {{"ThisYearHD", "ThisYearUse", "ThisYearLeft"},
                                       {"LastYearHD", "LastYearUse", "LastYearLeft"},
                                       {"LeaveHD", "LeaveUse", "LeaveLeft"},
                                       {"SickHD", "SickUse", "SickLeft"}};
    QStringList columns;
    for (const auto& triple : triples) columns << triple[0] << triple[1] << triple[2];
    const QString balances = "SELECT " + columns.join(", ") + " FROM Base06 WHERE EmpNo = 'E1'";
    batch.EmpNos = {"E1"};  // 8 hours on Monday
    // Runs codes 01 to 04 in turn. Before each run every triple is reset and the earlier
    // applications and days are cleared.
    for (int code = 0; code < 4; ++code) {
        // Every triple granted 3 days, 0.6 used, 2.2 left.
        QStringList reset;
        for (const auto& triple : triples) reset << QString(triple[0]) + " = 3" << QString(triple[1]) + " = 0.6" << QString(triple[2]) + " = 2.2";
        ASSERT_TRUE(tdb.exec("UPDATE Base06 SET " + reset.join(", ")));
        ASSERT_TRUE(tdb.exec("DELETE FROM Holi03"));
        ASSERT_TRUE(tdb.exec("DELETE FROM Holi04"));
        batch.HoliNo = QString("0%1").arg(code + 1);

        const LeaveBatchOutcome outcome = LeaveServices::RunBatch(tdb.db(), batch, kToday);

        ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
        QStringList expected;
        // Only the triple of the current code moves, from 0.6 used and 2.2 left to 1.6 and 1.2,
        // which is 8 hours or one day.
        for (int t = 0; t < 4; ++t) expected << "3" << (t == code ? "1.6" : "0.6") << (t == code ? "1.2" : "2.2");
        EXPECT_EQ(tdb.dump(balances), QStringList{expected.join('|')}) << batch.HoliNo.toStdString();
    }
}

TEST_F(LeaveBatchTest, ADayOffCountsNothingForADeductingType)
{
    // E2's Monday loses its slot, and code 05 is a deducting type.
    ASSERT_TRUE(tdb.exec("UPDATE Rule03 SET TimeNo = '' WHERE EmpNo = 'E2'"));
    batch.HoliNo = "05";
    const LeaveBatchOutcome deducting = LeaveServices::RunBatch(tdb.db(), batch, kToday);
    ASSERT_TRUE(deducting.ok);
    // E2's day off counts 0 hours, yet still gets a day row with slot 1's working times and no
    // slot code.
    EXPECT_EQ(deducting.hours, std::vector<int>({8, 0, 8}));
    EXPECT_EQ(tdb.dump("SELECT HoliHours FROM Holi03 WHERE EmpNo = 'E2'"), QStringList({"0"}));
    EXPECT_EQ(tdb.dump("SELECT BegTime, EndTime, TimeNo FROM Holi04 WHERE EmpNo = 'E2'"),
              QStringList({"08:00:00|17:00:00|"}));
}

TEST_F(LeaveBatchTest, AnUnknownCodeOrAFailureWritesNothing)
{
    const QStringList before = leaveTables();
    batch.HoliNo = "77";
    // An unknown code is refused before any employee is reached, so no index is given.
    LeaveBatchOutcome outcome = LeaveServices::RunBatch(tdb.db(), batch, kToday);
    EXPECT_EQ(outcome.message, LeaveTypes::kUnknownLeaveCode);
    EXPECT_EQ(outcome.failedIndex, -1);
    EXPECT_EQ(leaveTables(), before);

    batch.HoliNo = "09";
    // The insert fails on the third employee, and E1's and E2's writes must be undone.
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER refuse BEFORE INSERT ON Holi03 WHEN NEW.EmpNo = 'E3' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    outcome = LeaveServices::RunBatch(tdb.db(), batch, kToday);
    EXPECT_EQ(outcome.message, "disk full");
    EXPECT_EQ(outcome.failedEmpNo, "E3");
    EXPECT_EQ(leaveTables(), before);
}

TEST_F(LeaveBatchTest, TextWithANulCharacterWritesNothing)
{
    const QStringList before = leaveTables();
    // The Account is shared by every application, so the NUL is caught at the first employee.
    batch.Account = QStringLiteral("clerk") + QChar(u'\0');
    LeaveBatchOutcome outcome = LeaveServices::RunBatch(tdb.db(), batch, kToday);
    EXPECT_EQ(outcome.message, SqlError::holdsNul("Account"));
    EXPECT_EQ(outcome.failedEmpNo, "E1");
    EXPECT_EQ(leaveTables(), before);

    batch.Account = "clerk";
    // Here only the second employee number holds a NUL, so the refusal points at index 1.
    batch.EmpNos[1] = QStringLiteral("E2") + QChar(u'\0');
    outcome = LeaveServices::RunBatch(tdb.db(), batch, kToday);
    EXPECT_EQ(outcome.message, SqlError::holdsNul("EmpNo"));
    EXPECT_EQ(outcome.failedIndex, 1);
    EXPECT_EQ(leaveTables(), before);
}

TEST_F(LeaveBatchTest, ARunThatWouldPassTheDaysLastNumberWritesNothing)
{
    // 9998 is the day's highest number, so only one more number is left for the three employees.
    ASSERT_TRUE(tdb.exec("INSERT INTO Holi03 (BusNo) VALUES ('202612109998')"));
    const QStringList before = leaveTables();
    const LeaveBatchOutcome outcome = LeaveServices::RunBatch(tdb.db(), batch, kToday);
    EXPECT_EQ(outcome.message, ApplicationNumbers::kSequenceUsedUp);
    EXPECT_EQ(outcome.failedIndex, 1);  // E1 would take 9999
    EXPECT_EQ(leaveTables(), before);
}

}  // namespace
