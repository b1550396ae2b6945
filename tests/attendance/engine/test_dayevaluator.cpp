/*
 * Tests DayEvaluator's import of one day (EvaluateDay) and its re-evaluation (ReevaluateDay)
 * against a seeded database. The checks cover which scheduled employees get rows, and the times,
 * flags and minutes each row holds in AtteTemp1, Atte02, Atte03 and View02. They also check that a
 * failure, whether from a bad time slot, a leave without times, a check constraint or a trigger,
 * leaves those four tables as they were. Every test starts from the same fixture and compares
 * whole dumps built by row() and view(). Re-evaluation tests call EvaluateDay first, since
 * ReevaluateDay works from the rows it wrote, not from punches.
 */
#include "attendance/engine/DayEvaluator.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The day under test; kDayText is the same day as text, used both as an SQL parameter and as the
// date cell of every expected dump row.
const QDate kDay(2026, 12, 14);
const QString kDayText = QStringLiteral("2026-12-14");

// Two time slots on one day. Slot A: 08:00 12:00 13:00 17:00, four punches. Slot B: 09:00 13:00
// 14:00 18:00, two punches. Grace 5, late 10, early 15 minutes for both halves.
class DayEvaluatorTest : public ::testing::Test {
protected:
    // The fixture is rebuilt for each test, so every test sees the same slots, employees,
    // schedules, punches, leave and cancellation.
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << qPrintable(t.error());
        // The twelve trailing values are fixed for both slots. The ten placeholders take the code,
        // CardType and the eight times in column order, from StrIn1 through EndOut4.
        const QString slot = QStringLiteral(
            "INSERT INTO Base04 (TimeNo, CardType, StrIn1, StdT1, StdT2, EndOut2, StrIn3, StdT3, StdT4, EndOut4, "
            "ElstMin, ElstType, Cushion, Delay, Earlier, Cushion1, Delay1, Earlier1, StdC1, StdC2, StdC3, StdC4) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 5, 10, 15, 5, 10, 15, 1, 1, 1, 1)");
        // The CardType values 4 and 2 match the four and two punches the class comment gives slots
        // A and B.
        exec(slot, {"A", 4, "06:00:00", "08:00:00", "12:00:00", "12:40:00", "12:41:00", "13:00:00", "17:00:00", "22:00:00"});
        exec(slot, {"B", 2, "07:00:00", "09:00:00", "13:00:00", "13:40:00", "13:41:00", "14:00:00", "18:00:00", "23:00:00"});
        // A slot without a code would match the days off; it is skipped, unreadable as it is.
        exec("INSERT INTO Base04 (TimeNo, CardType) VALUES ('', NULL)");

        const QString employee = QStringLiteral("INSERT INTO Base06 (EmpNo, ArriveDate, LeaveDate) VALUES (?, ?, ?)");
        const QVariant joined = QStringLiteral("2020-01-01");
        // A QVariant of type QString with no value, so the column is stored as NULL rather than an
        // empty string.
        const QVariant none = QVariant(QMetaType(QMetaType::QString));
        exec(employee, {"E01", joined, none});
        exec(employee, {"E02", joined, none});
        exec(employee, {"E03", joined, "2026-12-13"});  // left the day before
        exec(employee, {"E04", joined, none});            // day off
        exec(employee, {"E05", none, none});              // no date of joining
        exec(employee, {"E06", joined, none});
        exec(employee, {"E07", joined, none});
        exec(employee, {"E08", joined, none});
        exec(employee, {"E09", joined, kDayText});        // leaves on the day: still evaluated
        exec(employee, {"E10", "2026-12-15", none});      // joins the day after

        const QString schedule = QStringLiteral("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, ?, ?)");
        // E04's empty slot code matches only the codeless slot, which the evaluation skips, so E04
        // gets no row.
        for (const auto& [emp, slotCode] : std::vector<std::pair<const char*, const char*>>{
                 {"E01", "A"}, {"E02", "A"}, {"E03", "A"}, {"E04", ""}, {"E05", "A"}, {"E06", "B"},
                 {"E07", "B"}, {"E08", "B"}, {"E09", "B"}, {"E10", "A"}})
            exec(schedule, {emp, kDayText, slotCode});
        // E01 is also scheduled on the next day, and with the 07:00 punch on that day it shows
        // that only kDay's schedule and punches count.
        exec(schedule, {"E01", "2026-12-15", "A"});

        // Seconds are dropped in the stored rows, so 07:55:10 becomes 07:55:00. The fifth punch,
        // 17:40, is left over and lands in the first unassigned cell.
        punch("E01", {"07:55:10", "12:02:00", "13:00:00", "17:05:00", "17:40:00"});
        punch("E01", {"19:00:00"}, "081");  // overtime key: no part of the day
        punch("E01", {"07:00:00"}, "255", "2026-12-15");
        // Class "000" is still read as a punch: E02's row holds all four times.
        punch("E02", {"08:09:30", "12:00:00", "12:58:00", "17:00:00"}, "000");
        punch("E03", {"08:00:00"});
        punch("E04", {"08:00:00"});
        // A lone 18:05 punch fills only Time4 of slot B.
        punch("E06", {"18:05:00"});
        punch("E07", {"18:00:00"});
        punch("E09", {"08:50:00", "18:10:00"});

        // The leave covers B's morning, 09:00 to 13:00, which shows as FH flags 1100 in E06's row.
        exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
             "VALUES ('202612140001', 'E06', '03', ?, '09:00:00', '13:00:00', 4, 'B')", {kDayText});
        // Only CnlNo1 is set; the empty and NULL numbers count for nothing, giving E07 the FC
        // flags 1000.
        exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES ('E07', ?, '01', '', NULL, '')",
             {kDayText});
    }

    void exec(const QString& sql, const QVariantList& params = {}) { ASSERT_TRUE(t.exec(sql, params)) << qPrintable(t.error()); }

    // Inserts one AtteTemp row per time, with class 255, reader 001 and kDay unless given
    // otherwise.
    void punch(const char* emp, const std::vector<const char*>& times, const char* cls = "255", const char* day = "2026-12-14")
    {
        for (const char* time : times)
            exec("INSERT INTO AtteTemp (EmpNo, UseDate, UseTime, class, ReaderID) VALUES (?, ?, ?, ?, '001')",
                 {emp, day, time, cls});
    }

    // Each table name is followed by its dumped rows. A result equal to the four bare names
    // therefore means all four tables are empty, and comparing two results detects any change.
    QStringList tables()
    {
        QStringList all;
        for (const char* table : {"AtteTemp1", "Atte02", "Atte03", "View02"}) all << table << t.dump(table);
        return all;
    }

    TestDatabase t;
};

// One stored evaluation row, as dumped (rowid first). Flags are given as four digits each.
QString row(int rowid, const char* emp, const char* slot, std::array<const char*, 4> times, const char* ft,
            const char* fh, const char* fc, const char* f, int expt, int delayF, std::array<int, 6> minutes,
            std::vector<const char*> unassigned = {})
{
    // Cells run rowid, employee, slot, day, four times, sixteen flag digits, Expt, DelayF, six
    // minute counts, then twelve unassigned punches.
    QStringList cells{QString::number(rowid), emp, slot, kDayText};
    for (const char* time : times) cells << (time ? QString(time) : QStringLiteral("<null>"));
    // Each four-digit flag string is split into characters, so "1100" gives four cells 1, 1, 0, 0.
    for (const char* flags : {ft, fh, fc, f})
        for (const QChar flag : QString(flags)) cells << QString(flag);
    cells << QString::number(expt) << QString::number(delayF);
    for (const int m : minutes) cells << QString::number(m);
    // Unused unassigned cells are padded with <null> up to twelve; view() pads its twelve punch
    // cells the same way.
    for (int i = 0; i < 12; ++i) cells << (i < int(unassigned.size()) ? QString(unassigned[i]) : QStringLiteral("<null>"));
    return cells.join('|');
}

QString view(int rowid, const char* emp, std::vector<const char*> punches)
{
    QStringList cells{QString::number(rowid), emp, kDayText};
    for (int i = 0; i < 12; ++i) cells << (i < int(punches.size()) ? QString(punches[i]) : QStringLiteral("<null>"));
    return cells.join('|');
}

// Atte02 rows carry one more trailing column than AtteTemp1 and Atte03; it is 0 in every row these
// tests expect.
QStringList withAbsent(QStringList rows)
{
    for (QString& r : rows) r += QStringLiteral("|0");
    return rows;
}

constexpr std::array<int, 6> kNoMinutes{0, 0, 0, 0, 0, 0};  // Cushion1 Cushion3 Delay1 Delay3 Earlier2 Earlier4
const char* const kNone = nullptr;

TEST_F(DayEvaluatorTest, TheCopiedExceptionAndAttendanceRowsAreCheckedLikeAnyOther)
{
    // Atte03 made again with one rule more, which E02's exception row breaks.
    const QString definition = t.scalar("SELECT sql FROM sqlite_master WHERE name = 'Atte03'").toString();
    ASSERT_TRUE(t.exec("DROP TABLE Atte03"));
    QString stricter = definition;
    // The clause goes in before the last ')', inside the column list of the stored CREATE TABLE
    // text, so the recreated table keeps every earlier column and rule.
    stricter.insert(stricter.lastIndexOf(')'), QStringLiteral(", CONSTRAINT \"EmpNo:rule\" CHECK (EmpNo <> 'E02')"));
    ASSERT_TRUE(t.exec(stricter)) << qPrintable(t.error());

    // An empty progress callback is passed.
    const EvaluationOutcome outcome = DayEvaluator(t.db()).EvaluateDay(kDay, {});
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "欄位 'EmpNo' 的資料不符合規則。");
    // Atte02 is empty as well as Atte03, so the failed exception insert also took back the
    // attendance rows written before it.
    EXPECT_EQ(t.scalar("SELECT count(*) FROM Atte02").toInt(), 0);
    EXPECT_EQ(t.scalar("SELECT count(*) FROM Atte03").toInt(), 0);
}

TEST_F(DayEvaluatorTest, ImportWritesEveryScheduledEmployeesRows)
{
    std::vector<std::pair<int, int>> progress;
    const EvaluationOutcome outcome =
        DayEvaluator(t.db()).EvaluateDay(kDay, [&](int done, int total) { progress.emplace_back(done, total); });
    ASSERT_TRUE(outcome.ok) << qPrintable(outcome.message);
    // Six are evaluated: E01, E02, E06, E07, E08 and E09. E03 left before the day, E04 is off, E05
    // has no joining date and E10 joins after the day.
    EXPECT_EQ(outcome.employees, 6);
    // The two exceptions are E02 and E08, the rows with Expt set to 1.
    EXPECT_EQ(outcome.exceptions, 2);
    ASSERT_EQ(progress.size(), 6u);
    // One call per evaluated employee, the last reporting 6 of 6.
    EXPECT_EQ(progress.back(), std::make_pair(6, 6));
    // The evaluation leaves SQLite's ignore_check_constraints off once it returns.
    EXPECT_EQ(t.scalar("PRAGMA ignore_check_constraints").toInt(), 0);

    const QString e01 = row(1, "E01", "A", {"07:55:00", "12:02:00", "13:00:00", "17:05:00"}, "1111", "0000", "0000",
                            "0000", 0, 0, kNoMinutes, {"17:40:00"});
    // 08:09 is 4 minutes beyond the 5 of grace; the morning is also shorter than four hours.
    const QString e02 = row(2, "E02", "A", {"08:09:00", "12:00:00", "12:58:00", "17:00:00"}, "1111", "0000", "0000",
                            "1000", 1, 1, {0, 0, 4, 0, 0, 0});
    const QString e06 = row(3, "E06", "B", {kNone, kNone, kNone, "18:05:00"}, "0001", "1100", "0000", "0000", 0, 0, kNoMinutes);
    const QString e07 = row(4, "E07", "B", {kNone, kNone, kNone, "18:00:00"}, "0001", "0000", "1000", "0000", 0, 0, kNoMinutes);
    // With no punches at all, E08 gets F flags 1001 and Expt 1, but no late minutes.
    const QString e08 = row(5, "E08", "B", {kNone, kNone, kNone, kNone}, "0000", "0000", "0000", "1001", 1, 0, kNoMinutes);
    const QString e09 = row(6, "E09", "B", {"08:50:00", kNone, kNone, "18:10:00"}, "1001", "0000", "0000", "0000", 0, 0, kNoMinutes);
    // Rows are in schedule order with rowids 1 to 6.
    EXPECT_EQ(t.dump("AtteTemp1"), (QStringList{e01, e02, e06, e07, e08, e09}));
    EXPECT_EQ(t.dump("Atte02"), withAbsent({e01, e02, e06, e07, e08, e09}));
    // Atte03 holds only the two exceptions, numbered 1 and 2 in its own table.
    EXPECT_EQ(t.dump("Atte03"), (QStringList{row(1, "E02", "A", {"08:09:00", "12:00:00", "12:58:00", "17:00:00"}, "1111",
                                                 "0000", "0000", "1000", 1, 1, {0, 0, 4, 0, 0, 0}),
                                             row(2, "E08", "B", {kNone, kNone, kNone, kNone}, "0000", "0000", "0000",
                                                 "1001", 1, 0, kNoMinutes)}));
    // View02 lists each evaluated employee's kDay punches. E01's class 081 punch at 19:00 and the
    // next day's 07:00 punch are absent, while the left-over 17:40 punch is kept.
    EXPECT_EQ(t.dump("View02"), (QStringList{view(1, "E01", {"07:55:00", "12:02:00", "13:00:00", "17:05:00", "17:40:00"}),
                                             view(2, "E02", {"08:09:00", "12:00:00", "12:58:00", "17:00:00"}),
                                             view(3, "E06", {"18:05:00"}), view(4, "E07", {"18:00:00"}),
                                             view(5, "E08", {}), view(6, "E09", {"08:50:00", "18:10:00"})}));
}

TEST_F(DayEvaluatorTest, UnreadableTimeSlotStopsTheDayBeforeAnyWrite)
{
    // A Delay1 of 60 makes slot B unreadable.
    exec("UPDATE Base04 SET Delay1 = 60 WHERE TimeNo = 'B'");
    EvaluationOutcome outcome = DayEvaluator(t.db()).EvaluateDay(kDay);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains("B")) << qPrintable(outcome.message);
    EXPECT_TRUE(outcome.message.contains("Delay1")) << qPrintable(outcome.message);
    // Nothing is written to any of the four tables.
    EXPECT_EQ(tables(), (QStringList{"AtteTemp1", "Atte02", "Atte03", "View02"}));

    exec("UPDATE Base04 SET Delay1 = 10 WHERE TimeNo = 'B'");
    // With B readable again, a NULL Cushion on A fails the day the same way.
    exec("UPDATE Base04 SET Cushion = NULL WHERE TimeNo = 'A'");
    outcome = DayEvaluator(t.db()).EvaluateDay(kDay);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains("Cushion")) << qPrintable(outcome.message);
    EXPECT_EQ(tables(), (QStringList{"AtteTemp1", "Atte02", "Atte03", "View02"}));
}

TEST_F(DayEvaluatorTest, UnreadableTimeSlotRepeatingACodeStillStopsTheDay)
{
    // The repeated row adds no employees, but it is a time slot the day reaches all the same.
    exec("INSERT INTO Base04 (TimeNo, CardType, ElstMin, ElstType, Cushion, Delay, Earlier, Cushion1, Delay1, Earlier1) "
         "VALUES ('A', 4, 0, 0, 5, 10, 15, 5, 70, 15)");
    // The evaluation fails on the second A row's Delay1, though slot A's first row is readable.
    const EvaluationOutcome outcome = DayEvaluator(t.db()).EvaluateDay(kDay);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains("Delay1")) << qPrintable(outcome.message);
    EXPECT_EQ(tables(), (QStringList{"AtteTemp1", "Atte02", "Atte03", "View02"}));
}

TEST_F(DayEvaluatorTest, UnreadableTimeSlotStopsTheReevaluationBeforeTheClearing)
{
    ASSERT_TRUE(DayEvaluator(t.db()).EvaluateDay(kDay).ok);
    // Emptying AtteTemp1 makes the unchanged snapshot distinguishable from one where the
    // re-evaluation cleared and refilled it.
    exec("DELETE FROM AtteTemp1");
    exec("UPDATE Base04 SET ElstType = NULL WHERE TimeNo = 'A'");
    const QStringList before = tables();
    const EvaluationOutcome outcome = DayEvaluator(t.db()).ReevaluateDay(kDay);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains("ElstType")) << qPrintable(outcome.message);
    // The failure comes before any table is cleared, so all four still match the snapshot taken
    // before the call.
    EXPECT_EQ(tables(), before);
}

TEST_F(DayEvaluatorTest, LeaveDayWithoutTimesFailsTheImport)
{
    // The leave has a BegTime but no EndTime.
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime) VALUES ('x', 'E09', '03', ?, '09:00:00')", {kDayText});
    const EvaluationOutcome outcome = DayEvaluator(t.db()).EvaluateDay(kDay);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains("E09")) << qPrintable(outcome.message);
    // The import refuses before writing anything.
    EXPECT_EQ(tables(), (QStringList{"AtteTemp1", "Atte02", "Atte03", "View02"}));
}

TEST_F(DayEvaluatorTest, RunsInsideTheCallersTransaction)
{
    // The caller's own transaction is opened before the evaluation runs.
    ASSERT_TRUE(t.db().begin());
    const EvaluationOutcome outcome = DayEvaluator(t.db()).EvaluateDay(kDay);
    ASSERT_TRUE(outcome.ok) << qPrintable(outcome.message);
    // The evaluator leaves the caller's transaction open rather than committing it.
    EXPECT_TRUE(t.db().inTransaction());
    EXPECT_EQ(t.dump("Atte02").size(), 6);
    t.db().rollback();
    // The rollback removes every row the evaluation wrote, proving they were inside the caller's
    // transaction.
    EXPECT_EQ(tables(), (QStringList{"AtteTemp1", "Atte02", "Atte03", "View02"}));
}

TEST_F(DayEvaluatorTest, ReevaluationAddsACancellationRecordedLater)
{
    ASSERT_TRUE(DayEvaluator(t.db()).EvaluateDay(kDay).ok);
    exec("DELETE FROM AtteTemp");  // the re-evaluation never reads punches again
    exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1) VALUES ('E02', ?, '02')", {kDayText});
    // The re-evaluation picks up the new cancellation for E02.
    const EvaluationOutcome outcome = DayEvaluator(t.db()).ReevaluateDay(kDay);
    ASSERT_TRUE(outcome.ok) << qPrintable(outcome.message);
    // Only the day's two exception rows, E02 and E08, are evaluated again.
    EXPECT_EQ(outcome.employees, 2);
    // E08 stays an exception; E02, now excused, does not.
    EXPECT_EQ(outcome.exceptions, 1);

    // The excused late arrival loses its minutes and flags, and with them the four-hour rule.
    const QString e02 = row(1, "E02", "A", {"08:09:00", "12:00:00", "12:58:00", "17:00:00"}, "1111", "0000", "1000",
                            "0000", 0, 0, kNoMinutes);
    const QString e08 = row(2, "E08", "B", {kNone, kNone, kNone, kNone}, "0000", "0000", "0000", "1001", 1, 0, kNoMinutes);
    EXPECT_EQ(t.dump("AtteTemp1"), (QStringList{e02, e08}));
    // Both exception rows were deleted before E08's came back, so its row number starts again at 1.
    EXPECT_EQ(t.dump("Atte03"), (QStringList{row(1, "E08", "B", {kNone, kNone, kNone, kNone}, "0000", "0000", "0000",
                                                 "1001", 1, 0, kNoMinutes)}));
    // Replaced rows go to the end of the attendance table, in the order they were re-evaluated.
    const QStringList attendance = t.dump("SELECT EmpNo, FC1, Delay1, DelayF, F1, Expt FROM Atte02 ORDER BY rowid");
    EXPECT_EQ(attendance, (QStringList{"E01|0|0|0|0|0", "E06|0|0|0|0|0", "E07|1|0|0|0|0", "E09|0|0|0|0|0",
                                       "E02|1|0|0|0|0", "E08|0|0|0|1|1"}));
    EXPECT_EQ(t.dump("View02").size(), 6);
}

TEST_F(DayEvaluatorTest, ReevaluationAddsLeaveAndKeepsCoverage)
{
    ASSERT_TRUE(DayEvaluator(t.db()).EvaluateDay(kDay).ok);
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime) VALUES ('y', 'E08', '03', ?, '09:00:00', '18:00:00')",
         {kDayText});
    ASSERT_TRUE(DayEvaluator(t.db()).ReevaluateDay(kDay).ok);
    // The whole-slot leave takes E08 out of the exceptions, leaving only E02.
    EXPECT_EQ(t.dump("SELECT EmpNo FROM Atte03"), QStringList{"E02"});
    // E08's leave flags are all set, and its missing-punch flags and Expt are cleared.
    EXPECT_EQ(t.dump("SELECT FH1, FH2, FH3, FH4, F1, F4, Expt FROM Atte02 WHERE EmpNo = 'E08'"), QStringList{"1|1|1|1|0|0|0"});

    // The leave deleted again: the coverage stays, since the re-evaluation only adds.
    exec("DELETE FROM Holi04 WHERE BusNo = 'y'");
    // Copies E08's attendance row back into Atte03 with Expt forced to 1, so E08 is again an
    // exception for the next re-evaluation.
    exec("INSERT INTO Atte03 SELECT EmpNo, TimeNo, UseDate, Time1, Time2, Time3, Time4, FT1, FT2, FT3, FT4, FH1, FH2, FH3, "
         "FH4, FC1, FC2, FC3, FC4, F1, F2, F3, F4, 1, DelayF, Cushion1, Cushion3, Delay1, Delay3, Earlier2, Earlier4, T1, "
         "T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12 FROM Atte02 WHERE EmpNo = 'E08'");
    ASSERT_TRUE(DayEvaluator(t.db()).ReevaluateDay(kDay).ok);
    EXPECT_EQ(t.dump("SELECT EmpNo FROM Atte03"), QStringList{"E02"});
    // The leave flags survive the leave's deletion, and E08 is again not an exception.
    EXPECT_EQ(t.dump("SELECT FH1, FH4, Expt FROM Atte02 WHERE EmpNo = 'E08'"), QStringList{"1|1|0"});
}

TEST_F(DayEvaluatorTest, ReevaluationClearsRowsOfAVanishedSlotWithoutEvaluatingThem)
{
    ASSERT_TRUE(DayEvaluator(t.db()).EvaluateDay(kDay).ok);
    // Removes slot B, the slot E08's exception row names.
    exec("DELETE FROM Base04 WHERE TimeNo = 'B'");
    const EvaluationOutcome outcome = DayEvaluator(t.db()).ReevaluateDay(kDay);
    ASSERT_TRUE(outcome.ok) << qPrintable(outcome.message);
    // Only E02, whose slot A still exists, is evaluated.
    EXPECT_EQ(outcome.employees, 1);
    // E08's exception row keeps its place with flags and Expt cleared; E02's re-evaluated row
    // comes after it.
    EXPECT_EQ(t.dump("SELECT EmpNo, F1, F4, Expt FROM Atte03 ORDER BY rowid"), (QStringList{"E08|0|0|0", "E02|1|0|1"}));
    EXPECT_EQ(t.dump("SELECT F1, F4, Expt FROM Atte02 WHERE EmpNo = 'E08'"), QStringList{"0|0|0"});
}

TEST_F(DayEvaluatorTest, FailedReevaluationLeavesTheTablesAsTheyWere)
{
    ASSERT_TRUE(DayEvaluator(t.db()).EvaluateDay(kDay).ok);
    // A leave with an EndTime but no BegTime.
    exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, EndTime) VALUES ('z', 'E08', '03', ?, '18:00:00')", {kDayText});
    const QStringList before = tables();
    const EvaluationOutcome outcome = DayEvaluator(t.db()).ReevaluateDay(kDay);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains("E08")) << qPrintable(outcome.message);
    // Every table matches the snapshot.
    EXPECT_EQ(tables(), before);
}

TEST_F(DayEvaluatorTest, AStatementFailingPartWayThroughTheReevaluationUndoesItsEarlierWrites)
{
    ASSERT_TRUE(DayEvaluator(t.db()).EvaluateDay(kDay).ok);
    // Each trigger stops a different step, after the steps before it have written.
    const std::pair<const char*, const char*> cases[] = {
        {"refilling_the_working_table", "BEFORE INSERT ON AtteTemp1"},
        {"rewriting_a_working_row", "BEFORE UPDATE ON AtteTemp1"},
        {"replacing_the_exceptions", "BEFORE DELETE ON Atte03"},
        {"writing_the_attendance", "BEFORE INSERT ON Atte02"},
    };
    // The snapshot is taken once; every case must return the tables to it.
    const QStringList before = tables();
    for (const auto& [name, when] : cases) {
        SCOPED_TRACE(name);
        // A trigger named refuse makes the chosen statement fail with the message disk full.
        exec(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(when));
        const EvaluationOutcome outcome = DayEvaluator(t.db()).ReevaluateDay(kDay);
        EXPECT_FALSE(outcome.ok);
        // The trigger's message is passed through unchanged as the outcome's message.
        EXPECT_EQ(outcome.message, "disk full");
        EXPECT_EQ(tables(), before);
        // Dropping the trigger after each case keeps one refusing trigger at a time, so the name
        // can be reused.
        exec("DROP TRIGGER refuse");
    }
}

}  // namespace
