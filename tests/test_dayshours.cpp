/*
 * DaysHours reads an amount as whole days with the hours in the first decimal digit, at eight
 * hours a day, so 2.4 is two days and four hours, 20 hours. The tests cover conversion both ways,
 * stored values with a binary error, subtraction that borrows a day, and which amounts are well
 * formed.
 */
#include "masterdata/DaysHours.h"

#include <gtest/gtest.h>

namespace {

TEST(DaysHours, ConvertsBothWaysWithAnEightHourDay)
{
    struct Case {
        double daysHours;
        long long hours;
    };
    const std::vector<Case> cases{
        {0.0, 0}, {0.1, 1}, {0.7, 7}, {1.0, 8}, {2.4, 20}, {10.0, 80}, {-1.2, -10}, {-0.5, -5},
    };
    // Each case is checked both ways, so toHours and fromHours must be exact inverses on these
    // values, negative amounts included: -1.2 is -(8 + 2) = -10 hours.
    for (const Case& c : cases) {
        EXPECT_EQ(DaysHours::toHours(c.daysHours), c.hours) << c.daysHours;
        EXPECT_DOUBLE_EQ(DaysHours::fromHours(c.hours), c.daysHours) << c.hours;
    }
}

TEST(DaysHours, ReadsAmountsAsStoredInDecimalColumns)
{
    // Truncating this to 2.3 would give 16 + 3 = 19 hours, so the stored value must land on 20.
    EXPECT_EQ(DaysHours::toHours(2.3999999999), 20);  // 2.4 read back with a binary error
    // 1.9 gives 8 + 9 = 17 hours, even though nine hours exceeds a day.
    EXPECT_EQ(DaysHours::toHours(1.9), 17);           // nine hours written in the hours digit still count
}

TEST(DaysHours, SubtractsBorrowingADay)
{
    EXPECT_DOUBLE_EQ(DaysHours::minus(3.1, 0.4), 2.5);  // 25 h - 4 h = 21 h
    EXPECT_DOUBLE_EQ(DaysHours::minus(7.0, 7.0), 0.0);
    // 1.0 - 1.4 is 8 h - 12 h = -4 h, which reads back as -0.4.
    EXPECT_DOUBLE_EQ(DaysHours::minus(1.0, 1.4), -0.4);
    EXPECT_DOUBLE_EQ(DaysHours::minus(14.0, 2.4), 11.4);  // 112 h - 20 h = 92 h
}

TEST(DaysHours, WellFormedHoursAreWholeAndBelowADay)
{
    EXPECT_TRUE(DaysHours::isWellFormed(2.4));
    EXPECT_TRUE(DaysHours::isWellFormed(0.7));
    EXPECT_TRUE(DaysHours::isWellFormed(-3.7));
    // 2.8 has eight in the hours digit, a whole day, so it is not well formed; 2.45 has a fraction
    // of an hour.
    EXPECT_FALSE(DaysHours::isWellFormed(2.8));
    EXPECT_FALSE(DaysHours::isWellFormed(2.45));
}

}  // namespace
