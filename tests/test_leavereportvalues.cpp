// The head count of the sampling summary and the record card's attendance totals.
#include "reports/LeaveReportValues.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// E3 is the only employee with a LeaveDate, and E5's unit code holds a double quote.
class LeaveReportValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, UnitNo, WorkNo, ArriveDate, LeaveDate) VALUES "
                             "('E1', 'U1', 'W1', '2026-12-20', NULL), "   // hired after the day: still counted
                             "('E2', 'U1', 'W2', '2020-01-01', NULL), "
                             "('E3', 'U1', 'W1', '2020-01-01', '2026-11-30'), "  // has left
                             "('E4', 'U2', 'W1', '2020-01-01', NULL), "
                             "('E5', 'U\"', 'W1', '2020-01-01', NULL)"));
    }
    TestDatabase tdb;
};

// Traced: U1 holds E1, E2 and E3, with E3 gone, giving 2; W1 narrows that to E1; every unit gives
// E1, E2, E4 and E5; an inverted range matches nobody and is not an error.
TEST_F(LeaveReportValuesTest, HeadCountTakesTheUnitAndWorkTypeRangesOfTheEmployed)
{
    struct Case {
        const char* name;
        // Both bounds are inclusive: {"U1", "U1"} matches exactly U1.
        CodeRange units, workTypes;
        const char* expected;
    } cases[] = {
        {"unit U1, every type", {"U1", "U1"}, {"0000", "ZZZZ"}, "2"},
        {"unit U1, type W1", {"U1", "U1"}, {"W1", "W1"}, "1"},
        {"every unit", {"0000", "ZZZZ"}, {"0000", "ZZZZ"}, "4"},
        {"a quote in the bound", {"U\"", "U\""}, {"W1", "W1"}, "1"},
        {"inverted range", {"U2", "U1"}, {"0000", "ZZZZ"}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        // HeadCount gives the count as text, or no value with error filled; the quoted bound
        // finding E5 shows a quote in a bound is matched as text.
        const std::optional<QString> count = LeaveReportValues::HeadCount(tdb.db(), c.units, c.workTypes, &error);
        ASSERT_TRUE(count) << error.toStdString();
        EXPECT_EQ(*count, c.expected);
    }
}

TEST_F(LeaveReportValuesTest, TotalsSumThePeriodAndLeaveEmptySumsEmpty)
{
    // Only E1's rows from 2026-12-01 to 2026-12-31 count, so the 2027 row and E2's row are left
    // out and the last day of the period is included.
    ASSERT_TRUE(tdb.exec("INSERT INTO Atte02 (EmpNo, UseDate, Cushion1, Cushion3, Delay1, Delay3, Earlier2, Earlier4, Absent) VALUES "
                         "('E1', '2026-12-01', 3, 2, 10, 0, 5, 1, NULL), "
                         "('E1', '2026-12-02', 4, NULL, 7, 8, NULL, NULL, NULL), "  // one empty addend adds nothing
                         "('E1', '2026-12-31', 1, 1, 0, 0, 0, 0, 2), "
                         "('E1', '2027-01-01', 100, 100, 100, 100, 100, 100, 100), "  // after the period
                         "('E2', '2026-12-01', 50, 50, 50, 50, 50, 50, 50)"));
    QString error;
    const auto totals = LeaveReportValues::Totals(tdb.db(), "E1", {QDate(2026, 12, 1), QDate(2026, 12, 31)}, &error);
    ASSERT_TRUE(totals) << error.toStdString();
    // The 12-02 row's 4 is missing: with Cushion3 Null that row's sum is empty and adds nothing to
    // 3 + 2 + 1 + 1.
    EXPECT_EQ(totals->cushion, "7");   // 3+2, 1+1
    EXPECT_EQ(totals->delay, "25");    // 10+0, 7+8, 0+0
    EXPECT_EQ(totals->earlier, "6");   // 5+1, 0+0
    // Only the 12-31 row has an Absent value.
    EXPECT_EQ(totals->absent, "2");

    // E9 has no rows, so each total is empty text rather than "0", yet the call still succeeds.
    const auto none = LeaveReportValues::Totals(tdb.db(), "E9", {QDate(2026, 12, 1), QDate(2026, 12, 31)}, &error);
    ASSERT_TRUE(none);
    EXPECT_EQ(QStringList({none->cushion, none->delay, none->earlier, none->absent}), QStringList({"", "", "", ""}));
}

}  // namespace
