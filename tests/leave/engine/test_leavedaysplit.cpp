#include "leave/engine/LeaveDaySplit.h"

#include <gtest/gtest.h>

namespace {

QTime at(int h, int m = 0) { return QTime(h, m); }

// The time slot of the cases: work 08:00 to 17:00 with a break from 12:00 to 13:00.
DayStandardTimes scheduled(const QString& timeNo = "A")
{
    return {at(8), at(12), at(13), at(17), true, timeNo};
}
// A day without a time slot carries the first time slot's times (here the same) and no code.
DayStandardTimes dayOff() { return {at(8), at(12), at(13), at(17), false, ""}; }

const QDate kMonday(2026, 12, 14);

struct SingleDayCase {
    const char* name;
    QTime begin;
    QTime end;
    int hours;
};

class SingleScheduledDay : public ::testing::TestWithParam<SingleDayCase> {};

TEST_P(SingleScheduledDay, CountsTheLeaveLessTheBreakRoundedUp)
{
    const SingleDayCase& c = GetParam();
    const auto rows = LeaveDaySplit::DayRows(kMonday, kMonday, c.begin, c.end, false, {scheduled()});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].HoliHours, c.hours);
    EXPECT_EQ(rows[0].BegTime, c.begin);  // a single scheduled day keeps the times entered
    EXPECT_EQ(rows[0].EndTime, c.end);
    EXPECT_EQ(rows[0].TimeNo, "A");
    // A deducting type counts a scheduled day the same.
    EXPECT_EQ(LeaveDaySplit::DayRows(kMonday, kMonday, c.begin, c.end, true, {scheduled()})[0].HoliHours, c.hours);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SingleScheduledDay,
    ::testing::Values(SingleDayCase{"whole_day", at(8), at(17), 8},
                      SingleDayCase{"morning", at(8), at(12), 4},
                      SingleDayCase{"afternoon", at(13), at(17), 4},
                      SingleDayCase{"ends_at_the_end_of_the_break", at(8), at(13), 4},
                      SingleDayCase{"across_the_break", at(10, 30), at(14, 10), 3},  // 90 + 70 minutes
                      SingleDayCase{"begins_inside_the_break", at(12, 30), at(17), 5},  // 270 minutes
                      SingleDayCase{"ends_inside_the_break", at(11), at(12, 30), 2},    // 90 minutes
                      SingleDayCase{"twenty_minutes", at(8), at(8, 20), 1},
                      SingleDayCase{"exactly_the_break", at(12), at(13), 0},
                      SingleDayCase{"equal_times", at(9), at(9), 0},
                      SingleDayCase{"through_midnight", at(17), at(8), 15},  // 900 minutes
                      SingleDayCase{"after_the_break_to_before_it", at(13), at(12), 23}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeaveDaySplit, ThreeScheduledDaysTakeWorkTimesBetweenTheEnds)
{
    const auto rows = LeaveDaySplit::DayRows(kMonday, kMonday.addDays(2), at(13), at(12), false,
                                             {scheduled(), scheduled("B"), scheduled()});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].HoliDate, kMonday);
    EXPECT_EQ(rows[0].BegTime, at(13));
    EXPECT_EQ(rows[0].EndTime, at(17));
    EXPECT_EQ(rows[0].HoliHours, 4);
    EXPECT_EQ(rows[1].HoliDate, kMonday.addDays(1));
    EXPECT_EQ(rows[1].BegTime, at(8));
    EXPECT_EQ(rows[1].EndTime, at(17));
    EXPECT_EQ(rows[1].HoliHours, 8);
    EXPECT_EQ(rows[1].TimeNo, "B");
    EXPECT_EQ(rows[2].BegTime, at(8));
    EXPECT_EQ(rows[2].EndTime, at(12));
    EXPECT_EQ(rows[2].HoliHours, 4);
    EXPECT_EQ(LeaveDaySplit::TotalHours(rows), 16);  // 2 days in days.hours
}

TEST(LeaveDaySplit, ADayOffBetweenCountsNothingForADeductingType)
{
    const std::vector<DayStandardTimes> days{scheduled(), dayOff(), scheduled()};
    const auto deducting = LeaveDaySplit::DayRows(kMonday, kMonday.addDays(2), at(13), at(12), true, days);
    const auto plain = LeaveDaySplit::DayRows(kMonday, kMonday.addDays(2), at(13), at(12), false, days);
    ASSERT_EQ(deducting.size(), 3u);
    // Either way the day off keeps a row with the first time slot's working day and no slot code.
    for (const auto* rows : {&deducting, &plain}) {
        EXPECT_EQ((*rows)[1].BegTime, at(8));
        EXPECT_EQ((*rows)[1].EndTime, at(17));
        EXPECT_EQ((*rows)[1].TimeNo, "");
    }
    EXPECT_EQ(deducting[1].HoliHours, 0);
    EXPECT_EQ(LeaveDaySplit::TotalHours(deducting), 8);
    EXPECT_EQ(plain[1].HoliHours, 8);
    EXPECT_EQ(LeaveDaySplit::TotalHours(plain), 16);
}

TEST(LeaveDaySplit, ASingleDayOffRecordsTheWorkingDayWithAFixedEightOrNothing)
{
    const auto plain = LeaveDaySplit::DayRows(kMonday, kMonday, at(9), at(10), false, {dayOff()});
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].BegTime, at(8));  // the entered 09:00 to 10:00 give way
    EXPECT_EQ(plain[0].EndTime, at(17));
    EXPECT_EQ(plain[0].HoliHours, 8);
    // A fixed 8 even where the first time slot is shorter.
    const DayStandardTimes shortSlot{at(8), at(10), at(11), at(13), false, ""};
    EXPECT_EQ(LeaveDaySplit::DayRows(kMonday, kMonday, at(9), at(10), false, {shortSlot})[0].HoliHours, 8);
    EXPECT_EQ(LeaveDaySplit::DayRows(kMonday, kMonday, at(9), at(10), true, {dayOff()})[0].HoliHours, 0);
}

TEST(LeaveDaySplit, AnEndDayWhoseBeginIsNotBeforeItsEndCountsNothing)
{
    // Starting after work on the first day, and ending before work on the last, takes nothing of
    // those days (not 23 or 24 hours round midnight); the rows keep their times.
    const auto rows = LeaveDaySplit::DayRows(kMonday, kMonday.addDays(2), at(18), at(7), false,
                                             {scheduled(), scheduled(), scheduled()});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].BegTime, at(18));
    EXPECT_EQ(rows[0].EndTime, at(17));
    EXPECT_EQ(rows[0].HoliHours, 0);
    EXPECT_EQ(rows[1].HoliHours, 8);
    EXPECT_EQ(rows[2].BegTime, at(8));
    EXPECT_EQ(rows[2].EndTime, at(7));
    EXPECT_EQ(rows[2].HoliHours, 0);
    // Starting exactly at the end of work counts nothing either.
    EXPECT_EQ(LeaveDaySplit::DayRows(kMonday, kMonday.addDays(1), at(17), at(17), false, {scheduled(), scheduled()})[0]
                  .HoliHours,
              0);
}

TEST(LeaveDaySplit, AnEndDateBeforeTheStartHasNoDay)
{
    EXPECT_TRUE(LeaveDaySplit::DayRows(kMonday, kMonday.addDays(-1), at(8), at(17), false, {scheduled()}).empty());
}

TEST(LeaveDaySplit, HoursRoundUp)
{
    EXPECT_EQ(LeaveDaySplit::CeilHours(0), 0);
    EXPECT_EQ(LeaveDaySplit::CeilHours(1), 1);
    EXPECT_EQ(LeaveDaySplit::CeilHours(59), 1);
    EXPECT_EQ(LeaveDaySplit::CeilHours(60), 1);
    EXPECT_EQ(LeaveDaySplit::CeilHours(61), 2);
    EXPECT_EQ(LeaveDaySplit::CeilHours(480), 8);
}

TEST(LeaveDaySplit, SecondsAreIgnoredInTheMinutes)
{
    // 08:00:30 to 09:00:10 is 60 minutes by hour and minute.
    EXPECT_EQ(LeaveDaySplit::LeaveMinutes(QTime(8, 0, 30), QTime(9, 0, 10), at(12), at(13)), 60);
}

}  // namespace
