/*
 * Tests the exception rules that finish one attendance row, each case built on the standard time
 * slot from the fixture with a few fields changed. Slots are numbered 1 to 4 as in Delay1 and
 * Earlier4: morning arrival, morning departure, afternoon arrival and afternoon departure. They
 * sit at indices 0 to 3 of the flag arrays. Leave sets FH, cancellations set FC, and late and
 * early minutes are counted only for slots neither flag covers. Flagging then turns minutes and
 * missing punches into F, DelayF and Expt. FinishRow runs these steps together.
 */
#include "attendance/engine/ExceptionRules.h"

#include "support/TimeSlotFixture.h"

#include <gtest/gtest.h>

namespace {

// Interval bounds go to ApplyLeaveCoverage in minutes, while leave times and punches are in
// seconds: hm(8, 0) is 480 and hms(8, 0) is 28800.
constexpr int hm(int h, int m) { return h * 60 + m; }
constexpr int hms(int h, int m, int s = 0) { return h * 3600 + m * 60 + s; }

// The defaults give ElstType 0 and CardType 4, the four-punch day most cases use.
TimeSlotSettings slot(int elstType = 0, int cardType = 4) { return standardTimeSlot(elstType, cardType); }

// A slot given kNoTime keeps that value with FT false, so it stands as a slot without a punch.
AttendanceRow punched(std::array<int, 4> times)
{
    AttendanceRow row;
    for (int k = 0; k < 4; ++k) {
        row.Time[k] = times[k];
        row.FT[k] = times[k] != kNoTime;
    }
    return row;
}

using Flags = std::array<bool, 4>;

// The day's leave rows and the FH flags expected for the four slots.
struct LeaveCase {
    const char* name;
    std::vector<LeaveDay> leaves;
    Flags covered;
};

// A leave that reaches the end of an interval marks both of that interval's slots, so 10:00-12:00
// covers slots 1 and 2. One that ends inside an interval marks only its arrival, so 08:00-10:00
// covers slot 1. A begin before 08:00 counts from 08:00.
class LeaveCoverage : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveCoverage, MarksTheSlotsOfTheIntervalsItSpans)
{
    const LeaveCase& c = GetParam();
    AttendanceRow row;
    // The intervals are 08:00-12:00 and 13:00-17:00, and every case must be placed, so the call
    // has to return true.
    ASSERT_TRUE(ExceptionRules::ApplyLeaveCoverage(row, c.leaves, hm(8, 0), hm(12, 0), hm(13, 0), hm(17, 0)));
    EXPECT_EQ(row.FH, c.covered) << c.name;
}

// Leave code, then begin and end in seconds.
LeaveDay leave(const char* code, int from, int to) { return LeaveDay{QString::fromLatin1(code), from, to}; }

// A row with code "14" that is the last row then clears the slots at its own two ends. For
// example, 10:00-15:00 would cover slots 1, 2 and 3 but keeps only 2. A "14" that is not last is
// treated like any other code. An end of 23:59:59, or an end before the begin, lies in no
// interval, so only the begin's arrival slot is marked. An end of 23:59:58 still reaches 17:00.
INSTANTIATE_TEST_SUITE_P(
    Table, LeaveCoverage,
    ::testing::Values(
        LeaveCase{"morning", {leave("03", hms(8, 0), hms(12, 0))}, {true, true, false, false}},
        LeaveCase{"afternoon", {leave("03", hms(13, 0), hms(17, 0))}, {false, false, true, true}},
        LeaveCase{"whole_day", {leave("03", hms(8, 0), hms(17, 0))}, {true, true, true, true}},
        LeaveCase{"late_begin_still_covers_the_arrival", {leave("03", hms(10, 0), hms(12, 0))}, {true, true, false, false}},
        LeaveCase{"inside_interval_1", {leave("03", hms(8, 0), hms(10, 0))}, {true, false, false, false}},
        LeaveCase{"inside_interval_3", {leave("03", hms(14, 0), hms(15, 0))}, {false, false, true, false}},
        LeaveCase{"begin_raised_to_the_start", {leave("03", hms(7, 0), hms(9, 0))}, {true, false, false, false}},
        LeaveCase{"code_14_keeps_the_slots_strictly_inside", {leave("14", hms(10, 0), hms(15, 0))}, {false, true, false, false}},
        LeaveCase{"code_14_inside_one_interval_keeps_none", {leave("14", hms(8, 0), hms(10, 0))}, {false, false, false, false}},
        LeaveCase{"end_at_23_59_59_lies_in_no_interval", {leave("03", hms(13, 0), hms(23, 59, 59))}, {false, false, true, false}},
        LeaveCase{"end_just_before_23_59_59", {leave("03", hms(13, 0), hms(23, 59, 58))}, {false, false, true, true}},
        LeaveCase{"end_before_the_start_lies_in_no_interval", {leave("03", hms(9, 0), hms(7, 0))}, {true, false, false, false}},
        LeaveCase{"code_14_rule_looks_at_the_last_row_only",
                  {leave("14", hms(8, 0), hms(12, 0)), leave("03", hms(13, 0), hms(17, 0))}, {true, true, true, true}},
        LeaveCase{"code_14_last_row_clears_its_own_ends",
                  {leave("03", hms(8, 0), hms(12, 0)), leave("14", hms(12, 0), hms(17, 0))}, {true, false, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// A leave with kNoTime at either end makes the call return false, and only that return value is
// checked.
TEST(ExceptionRules, ALeaveDayWithoutTimesCannotBePlaced)
{
    AttendanceRow row;
    EXPECT_FALSE(ExceptionRules::ApplyLeaveCoverage(row, {leave("03", hms(8, 0), kNoTime)}, hm(8, 0), hm(12, 0),
                                                    hm(13, 0), hm(17, 0)));
    EXPECT_FALSE(ExceptionRules::ApplyLeaveCoverage(row, {leave("03", kNoTime, hms(8, 0))}, hm(8, 0), hm(12, 0),
                                                    hm(13, 0), hm(17, 0)));
}

// Each FC slot is true when any cancellation gives a reason there; here slots 2 and 4 come from
// two separate rows.
TEST(ExceptionRules, CancellationExcusesTheSlotsWithAReason)
{
    AttendanceRow row;
    CancelDay second;
    second.reason = {false, true, false, false};
    CancelDay fourth;
    fourth.reason = {false, false, false, true};
    ExceptionRules::ApplyCancelCoverage(row, {second, fourth});
    EXPECT_EQ(row.FC, (Flags{false, true, false, true}));
}

// Settings, the four punches and the six minute fields expected after ComputeLateEarly.
struct MinutesCase {
    const char* name;
    TimeSlotSettings settings;
    std::array<int, 4> punches;
    int cushion1, cushion3, delay1, delay3, earlier2, earlier4;
};

// Sets the morning grace, late and early values and their afternoon counterparts, the fields
// ending in 1, leaving the rest of the slot as it is.
TimeSlotSettings with(TimeSlotSettings s, int cushion, int delay, int earlier, int cushion1, int delay1, int earlier1)
{
    s.Cushion = cushion;
    s.Delay = delay;
    s.Earlier = earlier;
    s.Cushion1 = cushion1;
    s.Delay1 = delay1;
    s.Earlier1 = earlier1;
    return s;
}

class LateEarlyMinutes : public ::testing::TestWithParam<MinutesCase> {};

// Arrival minutes within the grace go to Cushion; past it, the minutes beyond the grace go to
// Delay, so 08:09 with a grace of 5 gives 4. Early leave counts every minute before the standard
// time once Earlier is non-zero: 11:00 gives 60 and 16:50 gives 10.
TEST_P(LateEarlyMinutes, CountFromTheStandardTimes)
{
    const MinutesCase& c = GetParam();
    AttendanceRow row = punched(c.punches);
    ExceptionRules::ComputeLateEarly(row, c.settings);
    EXPECT_EQ(row.Cushion1, c.cushion1) << c.name;
    EXPECT_EQ(row.Cushion3, c.cushion3) << c.name;
    EXPECT_EQ(row.Delay1, c.delay1) << c.name;
    EXPECT_EQ(row.Delay3, c.delay3) << c.name;
    EXPECT_EQ(row.Earlier2, c.earlier2) << c.name;
    EXPECT_EQ(row.Earlier4, c.earlier4) << c.name;
}

// A short name so the table rows fit.
const int none = kNoTime;
// Early minutes are switched on but StdC4 is off, so slot 4's early leave must count nothing.
TimeSlotSettings noStdC4()
{
    TimeSlotSettings s = with(slot(), 0, 0, 1, 0, 0, 0);
    s.StdC4 = false;
    return s;
}

// With ElstType 4, 08:15 gives Delay1 10, but 08:16 is past grace plus late minutes and gives
// nothing. The afternoon fields apply when the morning ones are 0, and set morning values win at
// slot 3. ElstType and CardType choose the slots counted: (1,4) counts none, (2,4) counts slots 3
// and 4, (3,3) counts slot 1, and (2,2) counts none.
INSTANTIATE_TEST_SUITE_P(
    Table, LateEarlyMinutes,
    ::testing::Values(
        MinutesCase{"within_the_grace", with(slot(), 5, 10, 0, 0, 0, 0), {hms(8, 3), none, none, none}, 3, 0, 0, 0, 0, 0},
        MinutesCase{"at_the_last_minute_of_the_grace", with(slot(), 5, 10, 0, 0, 0, 0), {hms(8, 5), none, none, none}, 5, 0, 0, 0, 0, 0},
        MinutesCase{"beyond_the_grace", with(slot(), 5, 10, 0, 0, 0, 0), {hms(8, 9), none, none, none}, 0, 0, 4, 0, 0, 0},
        MinutesCase{"at_the_last_late_minute", with(slot(4, 4), 5, 10, 0, 0, 0, 0), {hms(8, 15), none, none, none}, 0, 0, 10, 0, 0, 0},
        MinutesCase{"beyond_the_late_minutes", with(slot(4, 4), 5, 10, 0, 0, 0, 0), {hms(8, 16), none, none, none}, 0, 0, 0, 0, 0, 0},
        MinutesCase{"on_time", with(slot(), 5, 10, 0, 0, 0, 0), {hms(8, 0), none, none, none}, 0, 0, 0, 0, 0, 0},
        MinutesCase{"afternoon_values_when_the_morning_ones_are_0", with(slot(), 0, 0, 0, 5, 10, 0),
                    {none, none, hms(13, 4), none}, 0, 4, 0, 0, 0, 0},
        MinutesCase{"morning_values_also_at_slot_3", with(slot(), 5, 10, 0, 2, 3, 0),
                    {none, none, hms(13, 9), none}, 0, 0, 0, 4, 0, 0},
        MinutesCase{"early_leave_has_no_limit", with(slot(), 0, 0, 1, 0, 0, 0), {none, hms(11, 0), none, hms(16, 50)}, 0, 0, 0, 0, 60, 10},
        MinutesCase{"no_early_minutes_when_none_are_set", with(slot(), 0, 0, 0, 0, 0, 0), {none, none, none, hms(16, 50)}, 0, 0, 0, 0, 0, 0},
        MinutesCase{"slot_left_out_of_the_minutes", noStdC4(), {none, none, none, hms(16, 50)}, 0, 0, 0, 0, 0, 0},
        MinutesCase{"eight_hour_day_has_no_minutes", with(slot(1, 4), 5, 10, 1, 5, 10, 1),
                    {hms(8, 9), hms(11, 0), hms(13, 9), hms(16, 0)}, 0, 0, 0, 0, 0, 0},
        MinutesCase{"morning_four_hours_counts_slots_3_and_4", with(slot(2, 4), 5, 10, 1, 5, 10, 1),
                    {hms(8, 9), hms(11, 0), hms(13, 9), hms(16, 0)}, 0, 0, 0, 4, 0, 60},
        MinutesCase{"afternoon_four_hours_three_cards_counts_slot_1", with(slot(3, 3), 5, 10, 1, 5, 10, 1),
                    {hms(8, 9), hms(11, 0), hms(13, 9), hms(16, 0)}, 0, 0, 4, 0, 0, 0},
        MinutesCase{"pair_outside_the_table", with(slot(2, 2), 5, 10, 1, 5, 10, 1),
                    {hms(8, 9), hms(11, 0), hms(13, 9), hms(16, 0)}, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// FH on slot 1 and FC on slot 4 leave those fields untouched: Delay1 keeps 7 where 08:09 would
// give 4, and Earlier4 stays 0 where 16:00 would give 60.
TEST(ExceptionRules, CoveredPunchesKeepTheirMinutes)
{
    const TimeSlotSettings s = with(slot(), 5, 10, 1, 0, 0, 0);
    AttendanceRow row = punched({hms(8, 9), none, none, hms(16, 0)});
    row.FH[0] = true;
    row.FC[3] = true;
    row.Delay1 = 7;  // left from an earlier evaluation
    ExceptionRules::ComputeLateEarly(row, s);
    EXPECT_EQ(row.Delay1, 7);
    EXPECT_EQ(row.Earlier4, 0);
}

// DelayF takes the highest slot with Delay or Earlier minutes, and F marks only that slot.
TEST(ExceptionRules, HighestLateOrEarlySlotFlagsTheDay)
{
    AttendanceRow row = punched({hms(8, 9), hms(12, 0), hms(13, 0), hms(16, 0)});
    row.Delay1 = 4;
    row.Earlier4 = 60;
    row.Cushion3 = 2;  // grace minutes never flag
    ExceptionRules::FlagExceptions(row, 4);
    EXPECT_EQ(row.DelayF, 4);
    EXPECT_EQ(row.F, (Flags{false, false, false, true}));  // slot 1 is late but only the highest flags
    EXPECT_TRUE(row.Expt);
}

TEST(ExceptionRules, MissingPunchesFlagTheRequiredSlotsOnly)
{
    // A day without any punch flags exactly the slots its CardType requires.
    const std::vector<std::pair<int, Flags>> required{
        {0, {false, false, false, false}}, {1, {true, false, false, false}}, {2, {true, false, false, true}},
        {3, {true, false, true, true}},    {4, {true, true, true, true}},    {5, {false, false, false, false}}};
    // CardType 0 and 5 require no slot, and Expt is set exactly when some slot is flagged.
    for (const auto& [cardType, flags] : required) {
        AttendanceRow row;
        ExceptionRules::FlagExceptions(row, cardType);
        EXPECT_EQ(row.F, flags) << "CardType " << cardType;
        EXPECT_EQ(row.Expt, flags != Flags{}) << "CardType " << cardType;
    }

    // Leave or a cancellation stands in for the punch.
    AttendanceRow three;
    // CardType 3 requires slots 1, 3 and 4, and here a cancellation, leave and a punch fill them
    // in turn.
    three.FC[0] = true;
    three.FH[2] = true;
    three.FT[3] = true;
    three.Time[3] = hms(17, 0);
    ExceptionRules::FlagExceptions(three, 3);
    EXPECT_EQ(three.F, (Flags{}));
    EXPECT_FALSE(three.Expt);
}

// CardType 2 requires only slots 1 and 4, so DelayF still records slot 2 while F stays clear.
TEST(ExceptionRules, LateOrEarlyOnASlotThatIsNotRequiredFlagsNothing)
{
    // Two punches a day: early leave at slot 2 sets DelayF 2, but slot 2 is not required.
    AttendanceRow row = punched({hms(8, 0), hms(11, 0), none, hms(17, 0)});
    row.Earlier2 = 60;
    ExceptionRules::FlagExceptions(row, 2);
    EXPECT_EQ(row.DelayF, 2);
    EXPECT_EQ(row.F, (Flags{}));
    EXPECT_FALSE(row.Expt);
}

struct MorningCase {
    const char* name;
    int time1, time2;
    bool coverSlot2;
    bool expt;
};

// On CardType 4 a morning under four hours sets Expt without any F. It is measured as the absolute
// gap between the first two punches, so 12:00 then 09:00 counts as three hours. A cancellation on
// slot 2 excuses the short morning.
TEST(ExceptionRules, FourCardDaysNeedFourHoursInTheMorning)
{
    const std::vector<MorningCase> cases{
        {"three and a half hours", hms(8, 0), hms(11, 30), false, true},
        {"exactly four hours", hms(8, 0), hms(12, 0), false, false},
        {"covered departure", hms(8, 0), hms(11, 30), true, false},
        {"five hours", hms(8, 0), hms(13, 0), false, false},
        {"departure before arrival counts by its size", hms(12, 0), hms(9, 0), false, true},
        {"departure exactly four hours before arrival", hms(12, 0), hms(8, 0), false, false},
        {"departure five hours before arrival", hms(13, 0), hms(8, 0), false, false},
    };
    for (const MorningCase& c : cases) {
        AttendanceRow row = punched({c.time1, c.time2, hms(13, 0), hms(17, 0)});
        row.FC[1] = c.coverSlot2;
        ExceptionRules::FlagExceptions(row, 4);
        EXPECT_EQ(row.Expt, c.expt) << c.name;
        EXPECT_EQ(row.F, (Flags{})) << c.name;
    }
    // CardType 2 skips the four-hour check.
    AttendanceRow twoCards = punched({hms(8, 0), hms(11, 30), none, hms(17, 0)});
    ExceptionRules::FlagExceptions(twoCards, 2);
    EXPECT_FALSE(twoCards.Expt);
}

TEST(ExceptionRules, FinishRowRunsTheStepsInOrder)
{
    // The late arrival is excused by a cancellation before its minutes are counted; the missing
    // afternoon departure is covered by leave.
    const TimeSlotSettings s = with(slot(), 5, 10, 1, 5, 10, 1);
    AttendanceRow row = punched({hms(8, 9), hms(12, 0), hms(13, 0), none});
    CancelDay cancel;
    cancel.reason = {true, false, false, false};
    // The cancellation covers slot 1 first, so 08:09 adds no Delay1 despite the 5-minute grace.
    // Leave from 16:00 reaches 17:00 and covers slots 3 and 4, so the missing departure is not
    // flagged.
    ASSERT_TRUE(ExceptionRules::FinishRow(row, s, {leave("03", hms(16, 0), hms(17, 0))}, {cancel}));
    EXPECT_EQ(row.Delay1, 0);
    EXPECT_EQ(row.DelayF, 0);
    EXPECT_EQ(row.FH, (Flags{false, false, true, true}));
    EXPECT_EQ(row.F, (Flags{}));
    EXPECT_FALSE(row.Expt);
}

}  // namespace
