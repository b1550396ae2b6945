// The head count of the sampling summary and the record card's attendance totals.
#include "reports/engine/LeaveReportValues.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class LeaveReportValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, UnitNo, WorkNo, ArriveDate, LeaveDate) VALUES "
                             "('E1', 'U1', 'W1', '2026-12-20', NULL), "   // hired after the day
                             "('E2', 'U1', 'W2', '2020-01-01', NULL), "
                             "('E3', 'U1', 'W1', '2020-01-01', '2026-11-30'), "  // has left
                             "('E4', 'U2', 'W1', '2020-01-01', NULL), "
                             "('E5', 'U\"', 'W1', '2020-01-01', NULL), "
                             "('E6', 'U1', 'W1', NULL, NULL), "           // no hire date
                             "('E7', 'U1', 'W1', '2026-12-14', NULL), "   // hired on the day
                             "('E7', 'U2', 'W1', '2026-12-14', NULL)"));  // the code again: the first row counts
    }
    TestDatabase tdb;
};

// The head count is of the group the sampling summary selects its people on leave from: the
// three ranges, still employed, hired by the day.
TEST_F(LeaveReportValuesTest, HeadCountTakesTheSameGroupAsTheSelection)
{
    const CodeRange everyEmployee{"000000", "ZZZZZZ"}, everyCode{"0000", "ZZZZ"};
    struct Case {
        const char* name;
        CodeRange employees, units, workTypes;
        const char* expected;
    } cases[] = {
        {"unit U1, every type", everyEmployee, {"U1", "U1"}, everyCode, "3"},  // E2, E6, E7
        {"unit U1, type W1", everyEmployee, {"U1", "U1"}, {"W1", "W1"}, "2"},
        {"every unit", everyEmployee, everyCode, everyCode, "5"},
        {"employee range", {"E1", "E4"}, everyCode, everyCode, "2"},  // E2, E4
        {"a quote in the bound", everyEmployee, {"U\"", "U\""}, {"W1", "W1"}, "1"},
        {"inverted range", everyEmployee, {"U2", "U1"}, everyCode, "0"},
        {"empty employee bound", {"", "ZZZZZZ"}, everyCode, everyCode, "0"},
        {"empty unit bound", everyEmployee, {"0000", ""}, everyCode, "0"},
        {"empty type bound", everyEmployee, everyCode, {"", ""}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SelectionFormulas::LeaveCriteria criteria{{QDate(2026, 12, 14), QDate(2026, 12, 31)}, c.employees, c.units, c.workTypes, {}};
        const ValueOutcome<QString> count = LeaveReportValues::HeadCount(tdb.db(), criteria);
        ASSERT_TRUE(count) << count.message.toStdString();
        EXPECT_EQ(*count, c.expected);
    }
}

TEST_F(LeaveReportValuesTest, TotalsSumThePeriodAndLeaveEmptySumsEmpty)
{
    ASSERT_TRUE(tdb.exec("INSERT INTO Atte02 (EmpNo, UseDate, Cushion1, Cushion3, Delay1, Delay3, Earlier2, Earlier4, Absent) VALUES "
                         "('E1', '2026-12-01', 3, 2, 10, 0, 5, 1, NULL), "
                         "('E1', '2026-12-02', 4, NULL, 7, 8, NULL, NULL, NULL), "  // one empty addend adds nothing
                         "('E1', '2026-12-31', 1, 1, 0, 0, 0, 0, 2), "
                         "('E1', '2027-01-01', 100, 100, 100, 100, 100, 100, 100), "  // after the period
                         "('E2', '2026-12-01', 50, 50, 50, 50, 50, 50, 50)"));
    const auto totals = LeaveReportValues::Totals(tdb.db(), "E1", {QDate(2026, 12, 1), QDate(2026, 12, 31)});
    ASSERT_TRUE(totals) << totals.message.toStdString();
    EXPECT_EQ(totals->cushion, "7");   // 3+2, 1+1
    EXPECT_EQ(totals->delay, "25");    // 10+0, 7+8, 0+0
    EXPECT_EQ(totals->earlier, "6");   // 5+1, 0+0
    EXPECT_EQ(totals->absent, "2");

    const auto none = LeaveReportValues::Totals(tdb.db(), "E9", {QDate(2026, 12, 1), QDate(2026, 12, 31)});
    ASSERT_TRUE(none);
    EXPECT_EQ(QStringList({none->cushion, none->delay, none->earlier, none->absent}), QStringList({"", "", "", ""}));
}

}  // namespace
