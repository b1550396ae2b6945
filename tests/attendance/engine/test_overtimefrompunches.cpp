/*
 * Checks how overtime rows come from punches: WholeHours counts whole hours between two clock
 * times, PairPunches turns one employee's times into begin/end rows, and ImportOvertime reads a
 * day's staged AtteTemp punches into Over01 and calls back once per employee. The first two are
 * tested from parameter tables. The import runs on a TestDatabase, staging rows with stage() and
 * reading Over01 back through dump().
 */
#include "attendance/engine/OvertimeFromPunches.h"
#include "platform/data/SqlValue.h"
#include "support/CaseName.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

QTime at(int h, int m, int s = 0) { return QTime(h, m, s); }

struct HoursCase {
    const char* name;
    QTime begin;
    QTime end;
    int hours;
};

// Makes gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const HoursCase& c, std::ostream* os) { *os << c.name; }

class WholeHoursTest : public ::testing::TestWithParam<HoursCase> {};

TEST_P(WholeHoursTest, CountsWholeHoursFromBeginToEnd)
{
    const HoursCase& c = GetParam();
    EXPECT_EQ(OvertimeFromPunches::WholeHours(c.begin, c.end), c.hours) << c.name;
}

// An end before the begin is read as the next day: 22:00 to 02:00 gives 4, and 18:30 to 18:29 is
// 23 h 59 min, so 23. Seconds are dropped first, so 08:00:59 to 09:00:00 counts as 08:00 to 09:00
// and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeHoursTest,
    ::testing::Values(HoursCase{"past midnight", at(22, 0), at(2, 0), 4},
                      HoursCase{"one minute short of two hours", at(8, 0), at(9, 59), 1},
                      HoursCase{"59 minutes are no hour", at(8, 0), at(8, 59), 0},
                      HoursCase{"equal times are 0, never 24", at(17, 0), at(17, 0), 0},
                      HoursCase{"one minute earlier is the next day's", at(18, 30), at(18, 29), 23},
                      HoursCase{"seconds are ignored", at(8, 0, 59), at(9, 0, 0), 1}));

struct PairCase {
    const char* name;
    QList<QTime> times;
    QList<OvertimeRow> rows;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class PairPunchesTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairPunchesTest, PairsTheTimesInOrder)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(OvertimeFromPunches::PairPunches("E1", c.times), c.rows) << c.name;
}

// In these cases a row without an end (null QTime, 0 hours) comes from the one-time list alone. A
// begin left open after a pair, or followed only by repeats within 10 minutes, gives nothing. With
// three times, 18:05 is skipped as a repeat and 21:30 closes the pair at 3 whole hours.
INSTANTIATE_TEST_SUITE_P(
    Table, PairPunchesTest,
    ::testing::Values(
        PairCase{"a single punch is a row without an end", {at(18, 0)}, {{"E1", at(18, 0), QTime(), 0}}},
        PairCase{"a repeat within 10 minutes leaves the begin without an end", {at(8, 0), at(8, 5)}, {}},
        PairCase{"a repeat is skipped and the next time ends the pair",
                 {at(18, 0), at(18, 5), at(21, 30)},
                 {{"E1", at(18, 0), at(21, 30), 3}}},
        PairCase{"a leftover punch gives no row", {at(18, 0), at(21, 30), at(22, 0)}, {{"E1", at(18, 0), at(21, 30), 3}}},
        PairCase{"two pairs",
                 {at(18, 0), at(21, 30), at(22, 0), at(23, 59)},
                 {{"E1", at(18, 0), at(21, 30), 3}, {"E1", at(22, 0), at(23, 59), 1}}},
        // seconds are dropped for the repeat test and the hours, kept in the row
        PairCase{"9 minutes by hours and minutes is a repeat", {at(18, 0, 0), at(18, 9, 59)}, {}},
        PairCase{"10 minutes by hours and minutes is a pair of 0 hours",
                 {at(18, 0, 59), at(18, 10, 0)},
                 {{"E1", at(18, 0, 59), at(18, 10, 0), 0}}},
        PairCase{"no punches", {}, {}}),
    CaseName());

class OvertimeImportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.ok()) << db.error().toStdString(); }
    void stage(const char* empNo, const QDate& day, const QTime& time, const char* cls)
    {
        ASSERT_TRUE(db.exec("INSERT INTO AtteTemp (EmpNo, UseDate, UseTime, class, ReaderID) VALUES (?, ?, ?, ?, '001')",
                            {empNo, SqlValue::fromDate(day), SqlValue::fromTime(time), cls}))
            << db.error().toStdString();
    }
    TestDatabase db;
    const QDate day{2026, 12, 14};
};

// Only class 081 punches of the day count: B's 255 punch, C's 082 and 089 punches and D's punch of
// another day add nothing, so the callback runs twice. A's duplicate time is one punch, hence a
// row with no end. B's 17:30 to 20:45:12 gives 3 whole hours, with the seconds kept in EndTime.
TEST_F(OvertimeImportTest, WritesRowsFromTheDaysKeyOnePunchesOnly)
{
    stage("A", day, at(18, 0), "081");
    stage("A", day, at(18, 0), "081");  // the same time twice is one punch
    stage("B", day, at(17, 30), "081");
    stage("B", day, at(20, 45, 12), "081");
    stage("B", day, at(12, 0), "255");   // ordinary punch
    stage("C", day, at(19, 0), "082");   // other function keys make no overtime
    stage("C", day, at(22, 0), "089");
    stage("D", day.addDays(-1), at(18, 0), "081");  // another day

    int employeesDone = 0;
    const OvertimeOutcome outcome = OvertimeFromPunches(db.db()).ImportOvertime(day, [&] { ++employeesDone; });
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(outcome.rows, 2);
    EXPECT_EQ(employeesDone, 2);
    EXPECT_EQ(db.dump("SELECT EmpNo, OverDate, BegTime, EndTime, OverHours, Account, TransDate, Rest, Draw, memo "
                      "FROM Over01 ORDER BY EmpNo"),
              QStringList({"A|2026-12-14|18:00:00|<null>|0|<null>|<null>|0|0|<null>",
                           "B|2026-12-14|17:30:00|20:45:12|3|<null>|<null>|0|0|<null>"}));
}

TEST_F(OvertimeImportTest, AFailedInsertIsReported)
{
    // Over01 keeps codes of at most 10 characters
    stage("ABCDEFGHIJKL", day, at(18, 0), "081");
    // The failed insert comes back as ok false, with the refusal for the EmpNo column passed
    // through as the message.
    const OvertimeOutcome outcome = OvertimeFromPunches(db.db()).ImportOvertime(day);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "欄位 'EmpNo' 太小,無法容納所輸入的資料 (最多 10 個字元)。");
}

}  // namespace
