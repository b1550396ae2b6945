/*
 * Checks ClockMinutes against tables of worked cases: MinutesBetween counts forward from one clock
 * time to the next, wrapping past midnight, in whole minutes with the seconds dropped; FloorHours
 * turns a count of minutes into whole hours.
 */
#include "platform/values/ClockMinutes.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct MinutesCase {
    const char* name;
    QTime from;
    QTime to;
    // Expected count; for example 22:00 to 06:00 is 2 hours to midnight plus 6 after it, so 480.
    int minutes;
};

class MinutesBetweenTest : public ::testing::TestWithParam<MinutesCase> {};

TEST_P(MinutesBetweenTest, CountsForwardInWholeMinutes)
{
    const MinutesCase& c = GetParam();
    EXPECT_EQ(ClockMinutes::MinutesBetween(c.from, c.to), c.minutes) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinutesBetweenTest,
    ::testing::Values(MinutesCase{"same time", QTime(8, 0), QTime(8, 0), 0},
                      MinutesCase{"working day", QTime(8, 0), QTime(17, 30), 570},
                      MinutesCase{"night shift wraps midnight", QTime(22, 0), QTime(6, 0), 480},
                      MinutesCase{"one minute past midnight", QTime(23, 59), QTime(0, 0), 1},
                      MinutesCase{"nearly a whole day", QTime(0, 0), QTime(23, 59), 1439},
                      MinutesCase{"seconds ignored across a minute", QTime(8, 0, 59), QTime(8, 1, 0), 1},
                      MinutesCase{"earlier second in the same minute", QTime(8, 1, 30), QTime(8, 1, 10), 0}),
    CaseName());

TEST(FloorHours, DropsTheFractionTowardZero)
{
    // -90 gives -1, not -2, so the fraction is cut toward zero rather than floored.
    const std::vector<std::pair<int, int>> cases{{0, 0}, {1, 0}, {59, 0}, {60, 1}, {119, 1}, {120, 2}, {179, 2}, {-90, -1}};
    for (const auto& [minutes, hours] : cases) EXPECT_EQ(ClockMinutes::FloorHours(minutes), hours) << minutes;
}

}  // namespace
