/*
 * Table tests for ServicePeriod's conversions between years-and-months text and a single month
 * count. monthsOf reads a leading number from each text, takes years times 12 plus months, rounds
 * half to even and clamps the result to -32768..32767. split turns a count text back into whole
 * years and leftover months, and shows 0 and 0 for anything not above zero. showsZero decides that
 * from the value before rounding.
 */
#include "masterdata/engine/ServicePeriod.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One case: the years and months as typed, and the month count expected from them.
struct MonthsCase {
    const char* name;
    const char* years;
    const char* months;
    int monthCount;
};

class MonthsOfTest : public ::testing::TestWithParam<MonthsCase> {};

TEST_P(MonthsOfTest, YearsTimesTwelvePlusMonthsRounded)
{
    const MonthsCase& c = GetParam();
    // Example: '1.5' years and '0' months give 18; '0.1' years is 1.2 months, rounded to 1; '  2年'
    // and '1個月' read as 2 and 1, so 24 + 1 = 25; '-', '.' and a full-width digit read as 0.
    EXPECT_EQ(ServicePeriod::monthsOf(QString::fromUtf8(c.years), QString::fromUtf8(c.months)), c.monthCount) << c.name;
}

// Halves round to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 9999 years is 119988 months,
// which stops at 32767.
INSTANTIATE_TEST_SUITE_P(
    Table, MonthsOfTest,
    ::testing::Values(MonthsCase{"one year six months", "1", "6", 18},
                      MonthsCase{"thirteen months stay thirteen", "0", "13", 13},
                      MonthsCase{"a year and a half", "1.5", "0", 18},
                      MonthsCase{"negative years", "-1", "0", -12},
                      MonthsCase{"text without a leading digit counts 0", "abc", "3", 3},
                      MonthsCase{"leading blanks and trailing text", "  2年", "1個月", 25},
                      MonthsCase{"empty fields", "", "", 0},
                      MonthsCase{"sign only is no number", "-", "4", 4},
                      MonthsCase{"point without digits is no number", ".", "4", 4},
                      MonthsCase{"half rounds down to even", "0", "2.5", 2},
                      MonthsCase{"half rounds up to even", "0", "3.5", 4},
                      MonthsCase{"negative half rounds to even", "0", "-2.5", -2},
                      MonthsCase{"above a half rounds up", "0", "2.51", 3},
                      MonthsCase{"a fraction of a year", "0.1", "0", 1},  // 1.2 months
                      MonthsCase{"too many years stop at the column's limit", "9999", "0", 32767},
                      MonthsCase{"too few stop at the other limit", "-9999", "0", -32768},
                      MonthsCase{"full-width digits are not digits", "１", "2", 2}),
    CaseName());

// One case: the count text and the years and months text that split must give back.
struct SplitCase {
    const char* name;
    const char* monthCount;
    const char* years;
    const char* months;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, ShowsWholeYearsAndTheMonthsLeft)
{
    const SplitCase& c = GetParam();
    // Example: '30' gives 2 years and 6 months; '12.5' rounds to 12, giving 1 and 0; '40000'
    // clamps to 32767, which is 2730 years (32760 months) and 7 months.
    const ServicePeriod::YearsAndMonths shown = ServicePeriod::split(QString::fromUtf8(c.monthCount));
    EXPECT_EQ(shown.years, QString::fromUtf8(c.years)) << c.name;
    EXPECT_EQ(shown.months, QString::fromUtf8(c.months)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitTest,
    ::testing::Values(SplitCase{"thirty months", "30", "2", "6"},
                      SplitCase{"exactly two years", "24", "2", "0"},
                      SplitCase{"thirteen months", "13", "1", "1"},
                      SplitCase{"under a year", "11", "0", "11"},
                      SplitCase{"empty", "", "0", "0"},
                      SplitCase{"zero", "0", "0", "0"},
                      SplitCase{"negative", "-5", "0", "0"},
                      SplitCase{"not a number", "x", "0", "0"},
                      SplitCase{"a half rounds to even", "12.5", "1", "0"},
                      SplitCase{"above the limit", "40000", "2730", "7"}),  // clamped to 32767
    CaseName());

// A count shows as zero when it is empty or not above zero; '0.4' is positive before rounding, so
// it is not shown as zero, although rounding would turn it into 0.
TEST(ServicePeriod, ZeroIsShownForEmptyAndNonPositiveCountsOnly)
{
    EXPECT_TRUE(ServicePeriod::showsZero(""));
    EXPECT_TRUE(ServicePeriod::showsZero("0"));
    EXPECT_TRUE(ServicePeriod::showsZero("-1"));
    EXPECT_FALSE(ServicePeriod::showsZero("1"));
    EXPECT_FALSE(ServicePeriod::showsZero("0.4"));  // positive, though it rounds to 0
}

}  // namespace
