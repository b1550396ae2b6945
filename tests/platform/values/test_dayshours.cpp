#include "platform/values/DaysHours.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace {

TEST(DaysHours, ConvertsBothWaysWithAnEightHourDay)
{
    struct Case {
        double daysHours;
        long long hours;
    };
    const std::vector<Case> cases{
        {0.0, 0}, {0.1, 1}, {0.7, 7}, {1.0, 8}, {2.4, 20}, {10.0, 80}, {-1.2, -10}, {-0.5, -5}, {-2.4, -20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysHours::toHours(c.daysHours), c.hours) << c.daysHours;
        EXPECT_DOUBLE_EQ(DaysHours::fromHours(c.hours), c.daysHours) << c.hours;
    }
}

TEST(DaysHours, ReadsAmountsAsStoredInDecimalColumns)
{
    EXPECT_EQ(DaysHours::toHours(2.3999999999), 20);  // 2.4 read back with a binary error
    EXPECT_EQ(DaysHours::toHours(1.9), 17);           // nine hours written in the hours digit still count
    EXPECT_EQ(DaysHours::toHours(2.9), 25);
    EXPECT_EQ(DaysHours::toHours(-2.4), -20);
}

// Amounts with a second decimal digit are read as decimals: tenths with a half going to the
// even neighbour, where a binary product would go either way.
TEST(DaysHours, RoundsHalfTenthsToEvenFromTheDecimalText)
{
    struct Case {
        double daysHours;
        long long tenths;
    };
    const std::vector<Case> cases{
        {1.25, 12},   // 12.5 tenths: to the even 12, so 10 hours
        {1.35, 14},   // 13.5 tenths; 1.35 * 10 is 13.499999999999998 in binary
        {0.35, 4},    // 0.35 * 10 is 3.4999999999999996 in binary
        {2.45, 24},   {2.55, 26}, {2.451, 25}, {2.449, 24},
        {-1.25, -12}, {-1.35, -14},
        {0.0, 0},     {5.0, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(DaysHours::tenthsOf(c.daysHours), c.tenths) << c.daysHours;
    EXPECT_EQ(DaysHours::toHours(1.25), 10);
}

TEST(DaysHours, StoredNullAndNonNumbersCountAsNoHours)
{
    EXPECT_EQ(DaysHours::toHours(QVariant()), 0);
    EXPECT_EQ(DaysHours::toHours(QVariant(QMetaType(QMetaType::Double))), 0);
    EXPECT_EQ(DaysHours::toHours(QVariant(QStringLiteral("abc"))), 0);
    EXPECT_EQ(DaysHours::toHours(QVariant(2.4)), 20);
    EXPECT_EQ(DaysHours::toHours(QVariant(QStringLiteral("2.4"))), 20);
}

TEST(DaysHours, ShowsAmountsAsDaysDotHours)
{
    EXPECT_EQ(DaysHours::textOf(20), "2.4");
    EXPECT_EQ(DaysHours::textOf(16), "2");
    EXPECT_EQ(DaysHours::textOf(7), "0.7");
    EXPECT_EQ(DaysHours::textOf(0), "0");
    EXPECT_EQ(DaysHours::textOf(-20), "-2.4");
    EXPECT_EQ(DaysHours::textOf(-5), "-0.5");
}

TEST(DaysHours, SubtractsBorrowingADay)
{
    EXPECT_DOUBLE_EQ(DaysHours::minus(3.1, 0.4), 2.5);  // 25 h - 4 h = 21 h
    EXPECT_DOUBLE_EQ(DaysHours::minus(7.0, 7.0), 0.0);
    EXPECT_DOUBLE_EQ(DaysHours::minus(1.0, 1.4), -0.4);
    EXPECT_DOUBLE_EQ(DaysHours::minus(14.0, 2.4), 11.4);  // 112 h - 20 h = 92 h
}

TEST(DaysHours, WellFormedHoursAreWholeAndBelowADay)
{
    EXPECT_TRUE(DaysHours::isWellFormed(2.4));
    EXPECT_TRUE(DaysHours::isWellFormed(0.7));
    EXPECT_TRUE(DaysHours::isWellFormed(-3.7));
    EXPECT_FALSE(DaysHours::isWellFormed(2.8));
    EXPECT_FALSE(DaysHours::isWellFormed(2.45));
}

}  // namespace
