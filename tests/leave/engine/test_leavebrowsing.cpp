// One employee's applications, latest first, and leave hours per leave type over a period.
#include "leave/engine/LeaveBrowsing.h"
#include "platform/data/Recordset.h"
#include "platform/values/DaysHours.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Uses a bare TestDatabase rather than the leave fixture, so each test adds only the leave types
// and leave days it needs.
class LeaveBrowsingTest : public ::testing::Test {
protected:
    TestDatabase tdb;
    void SetUp() override { ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString(); }
    // Adds a row to Holi01, which pairs a leave code with its name.
    void leaveType(const QString& code, const QString& name)
    {
        ASSERT_TRUE(tdb.exec("INSERT INTO Holi01 (HoliNo, HoliType) VALUES (?, ?)", {code, name}));
    }
    // Every leave day is filed under one fixed application number, because only the employee,
    // code, date and hours matter here. A null QVariant stores no hours.
    void leaveDay(const QString& empNo, const QString& code, const QString& day, const QVariant& hours)
    {
        ASSERT_TRUE(tdb.exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, HoliHours) VALUES ('115030100001', ?, ?, ?, ?)",
                             {empNo, code, day, hours}));
    }
    // Renders each result row as code|name|days.hours, so a whole result can be compared as one
    // list. A failed query fails the test.
    QStringList hours(const QString& empNo, QDate from, QDate to)
    {
        const auto rows = LeaveBrowsing::hoursPerType(tdb.db(), empNo, from, to);
        EXPECT_TRUE(rows) << rows.message.toStdString();
        QStringList shown;
        for (const LeaveBrowsing::HoursRow& row : *rows)
            shown.append(row.holiNo + '|' + row.holiType + '|' + DaysHours::textOf(row.hours));
        return shown;
    }
};

// Worked totals: code 01 has 8 + 4 = 12 hours, shown as 1.4 (one 8-hour day and 4 hours). Code 03
// has 3 + 0 = 3 hours, shown as 0.3.
TEST_F(LeaveBrowsingTest, SumsHoursPerTypeOverThePeriodBothEndsIncluded)
{
    leaveType("01", "特休");
    leaveType("03", "事假");
    leaveType("03", "事假(舊)");  // a code held twice is still counted once, by its first name
    leaveDay("E0001", "01", "2026-03-01", 8);  // the first day of the period
    leaveDay("E0001", "01", "2026-03-10", 4);
    leaveDay("E0001", "03", "2026-03-31", 3);  // the last day
    leaveDay("E0001", "03", "2026-04-01", 8);  // the day after: left out
    leaveDay("E0001", "01", "2026-02-28", 8);  // the day before: left out
    leaveDay("E0002", "01", "2026-03-02", 8);  // another employee
    leaveDay("E0001", "09", "2026-03-03", 8);  // a code without a leave type: left out
    leaveDay("E0001", "03", "2026-03-04", QVariant());  // no hours count 0
    EXPECT_EQ(hours("E0001", {2026, 3, 1}, {2026, 3, 31}), (QStringList{"01|特休|1.4", "03|事假|0.3"}));
}

// A single-day period still matches its own day, and 16 hours are shown as 2. An end before the
// start matches nothing.
TEST_F(LeaveBrowsingTest, EmptyWhenNothingMatches)
{
    leaveType("01", "特休");
    leaveDay("E0001", "01", "2026-03-01", 16);
    EXPECT_EQ(hours("E0001", {2026, 3, 1}, {2026, 3, 1}), QStringList{"01|特休|2"});
    EXPECT_TRUE(hours("E0001", {2026, 3, 2}, {2026, 3, 1}).isEmpty());  // the end before the start
    // The employee number is bound as a parameter, so this text only fails to match. The count
    // below proves that Holi04 still holds its one row.
    EXPECT_TRUE(hours("X'; DROP TABLE Holi04; --", {2026, 1, 1}, {2026, 12, 31}).isEmpty());
    EXPECT_EQ(tdb.scalar("SELECT COUNT(*) FROM Holi04").toInt(), 1);
}

// Four applications belong to E0001 and B1 belongs to another employee. The expected order is A3
// (03-05), then A4 and A2 (both 03-01, ordered by code 01 before 02), then A1.
TEST_F(LeaveBrowsingTest, ApplicationsLatestFirstThenByLeaveCode)
{
    const char* const rows[][3] = {{"A1", "2026-02-20", "01"}, {"A2", "2026-03-01", "02"}, {"A3", "2026-03-05", "01"},
                                   {"A4", "2026-03-01", "01"}, {"B1", "2026-04-01", "01"}};
    for (const auto& r : rows)
        ASSERT_TRUE(tdb.exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliBegDate, HoliNo) VALUES (?, ?, ?, ?)",
                             {r[0], r[0][0] == 'A' ? "E0001" : "E0002", r[1], r[2]}));
    // The table, WHERE clause and parameters all come from LeaveBrowsing, so this checks the same
    // query the window opens.
    Recordset rs = Recordset::openWhere(tdb.db(), LeaveBrowsing::kApplicationsTable, LeaveBrowsing::applicationsWhere(),
                                        LeaveBrowsing::applicationsParams("E0001"));
    ASSERT_TRUE(rs.isOpen()) << rs.error().toStdString();
    QStringList order;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) order.append(rs.Text("BusNo"));
    EXPECT_EQ(order, (QStringList{"A3", "A4", "A2", "A1"}));
}

}  // namespace
