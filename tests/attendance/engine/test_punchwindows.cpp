/*
 * Checks how PunchWindows::For turns a time slot's settings into four optional punch windows, and
 * how PunchWindows::AssignPunches sorts a day's punches into an AttendanceRow's four slots, its T
 * list and a PunchViewRow. A parameterised table fixes which windows exist for each pair of
 * flexible type and card count. The other tests cover wrapping at midnight, inclusive bounds,
 * dropped seconds, a punch at 00:00 and the twelve-entry lists, mostly through the assign helper.
 */
#include "attendance/engine/PunchWindows.h"

#include "support/TimeSlotFixture.h"

#include <gtest/gtest.h>

namespace {

// Minutes since midnight, the unit of window bounds; hms gives seconds, the unit of punches, e.g.
// hms(8, 15, 59) is 29759.
constexpr int hm(int h, int m) { return h * 60 + m; }
constexpr int hms(int h, int m, int s = 0) { return h * 3600 + m * 60 + s; }

TimeSlotSettings slot(int elstType = 0, int cardType = 4) { return standardTimeSlot(elstType, cardType); }

using Window = std::optional<PunchWindow>;
const Window none = std::nullopt;
Window w(int from, int to) { return PunchWindow{from, to}; }

// windows[k] is the expected window k + 1, and none means that window does not exist for the
// elstType and cardType pair.
struct WindowCase {
    const char* name;
    int elstType;
    int cardType;
    std::array<Window, 4> windows;
};

class PunchWindowTable : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PunchWindowTable, BoundsFollowTheFlexibleType)
{
    const WindowCase& c = GetParam();
    const auto windows = PunchWindows::For(slot(c.elstType, c.cardType));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(windows[k], c.windows[k]) << c.name << " window " << k + 1;
}

const Window w1Fixed = w(hm(6, 0), hm(8, 15));       // StdT1 + Cushion + Delay
const Window w2Fixed = w(hm(11, 40), hm(12, 40));    // StdT2 - Cushion - Earlier
const Window w3Fixed = w(hm(12, 41), hm(13, 10));    // StdT3 + Cushion1 + Delay1
const Window w4Fixed = w(hm(16, 37), hm(22, 0));     // StdT4 - Cushion1 - Earlier1
const Window w1Flex = w(hm(6, 0), hm(8, 30));        // StdT1 + ElstMin
const Window w4Flex = w(hm(16, 30), hm(22, 0));      // StdT4 - ElstMin

// Flexible type 0 keeps all four fixed windows even with no card. Type 1 opens windows by card
// count: one card gives window 1, two give 1 and 4, three give 1, 3 and 4. Types 2 and 4 need four
// cards, type 3 takes three or four, and type 5 has none.
INSTANTIATE_TEST_SUITE_P(
    Table, PunchWindowTable,
    ::testing::Values(
        WindowCase{"fixed_no_punch_card_still_has_windows", 0, 0, {w1Fixed, w2Fixed, w3Fixed, w4Fixed}},
        WindowCase{"fixed_four_cards", 0, 4, {w1Fixed, w2Fixed, w3Fixed, w4Fixed}},
        WindowCase{"eight_hours_one_card", 1, 1, {w1Flex, none, none, none}},
        WindowCase{"eight_hours_two_cards", 1, 2, {w1Flex, none, none, w4Flex}},
        WindowCase{"eight_hours_three_cards", 1, 3, {w1Flex, none, w(hm(12, 41), hm(13, 3)), w4Flex}},
        WindowCase{"eight_hours_four_cards", 1, 4, {w1Flex, w(hm(11, 55), hm(12, 40)), w(hm(12, 41), hm(13, 3)), w4Flex}},
        WindowCase{"eight_hours_no_card", 1, 0, {none, none, none, none}},
        WindowCase{"morning_four_hours", 2, 4, {w1Flex, w(hm(12, 0), hm(12, 40)), w3Fixed, w(hm(16, 40), hm(22, 0))}},
        WindowCase{"morning_four_hours_two_cards", 2, 2, {none, none, none, none}},
        WindowCase{"afternoon_four_hours_three_cards", 3, 3, {w(hm(6, 0), hm(8, 5)), none, w(hm(12, 41), hm(13, 30)), w4Flex}},
        WindowCase{"afternoon_four_hours_four_cards", 3, 4,
                   {w(hm(6, 0), hm(8, 5)), w(hm(11, 55), hm(12, 40)), w(hm(12, 41), hm(13, 30)), w4Flex}},
        WindowCase{"afternoon_four_hours_two_cards", 3, 2, {none, none, none, none}},
        WindowCase{"both_halves", 4, 4, {w1Flex, w(hm(11, 30), hm(12, 40)), w(hm(12, 41), hm(13, 30)), w4Flex}},
        WindowCase{"both_halves_three_cards", 4, 3, {none, none, none, none}},
        WindowCase{"unknown_type", 5, 4, {none, none, none, none}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PunchWindows, BoundsReducedToATimeOfDayWrapAtMidnight)
{
    TimeSlotSettings s = slot(0, 4);
    s.StrIn1 = hm(23, 0);
    s.StdT1 = hm(23, 50);  // + 15 minutes passes midnight: 00:05
    s.StdT2 = hm(0, 5);    // - 20 minutes goes back over midnight: 23:45
    const auto windows = PunchWindows::For(s);
    // Fixed bounds are reduced modulo a day, so both windows now start after they end.
    EXPECT_EQ(windows[0], w(hm(23, 0), hm(0, 5)));
    EXPECT_EQ(windows[1], w(hm(23, 45), hm(12, 40)));

    // The wrapped window 1 runs backwards and so holds no punch at all.
    AttendanceRow row;
    PunchViewRow view;
    PunchWindows::AssignPunches(s, {hms(0, 2), hms(23, 30)}, row, view);
    EXPECT_FALSE(row.FT[0]);
    EXPECT_EQ(row.T[0], hms(0, 2));
    // 23:30 lies below window 2's start of 23:45, so neither punch gets a slot.
    EXPECT_EQ(row.T[1], hms(23, 30));
}

TEST(PunchWindows, FlexibleBoundsAreNotWrapped)
{
    TimeSlotSettings s = slot(4, 4);
    s.StdT1 = hm(23, 50);  // + 30 minutes stays 24:20, above every time of day
    // Unlike the fixed case, the sum keeps its 1460 minutes instead of becoming 00:20.
    EXPECT_EQ(PunchWindows::For(s)[0], w(hm(6, 0), hm(24, 20)));
}

struct Assigned {
    std::array<int, 4> time{kNoTime, kNoTime, kNoTime, kNoTime};
    std::vector<int> unassigned;
};

// Runs AssignPunches on a fresh row and view, and returns the slot times plus every T entry that
// is not kNoTime. It also checks that each FT flag is set exactly when its slot holds a time.
Assigned assign(const TimeSlotSettings& s, const std::vector<int>& punches, PunchViewRow* viewOut = nullptr)
{
    AttendanceRow row;
    PunchViewRow view;
    PunchWindows::AssignPunches(s, punches, row, view);
    Assigned result;
    for (int k = 0; k < 4; ++k) {
        result.time[k] = row.Time[k];
        EXPECT_EQ(row.FT[k], row.Time[k] != kNoTime) << "slot " << k + 1;
    }
    for (const int t : row.T)
        if (t != kNoTime) result.unassigned.push_back(t);
    if (viewOut) *viewOut = view;
    return result;
}

TEST(PunchWindows, FirstPunchOfAWindowTakesTheSlot)
{
    const TimeSlotSettings s = slot(0, 4);
    const Assigned arrivals = assign(s, {hms(7, 50), hms(7, 55), hms(12, 5), hms(13, 0), hms(17, 5), hms(17, 40)});
    EXPECT_EQ(arrivals.time, (std::array<int, 4>{hms(7, 50), hms(12, 5), hms(13, 0), hms(17, 5)}));
    // The second punch of window 1 and of window 4 go to the unassigned list, in time order.
    EXPECT_EQ(arrivals.unassigned, (std::vector<int>{hms(7, 55), hms(17, 40)}));
}

TEST(PunchWindows, BoundsAreIncludedAndSecondsDropped)
{
    const TimeSlotSettings s = slot(0, 4);
    // 06:00 is StrIn1; 08:15:59 counts as 08:15, the upper bound; 08:16 lies in no window.
    const Assigned result = assign(s, {hms(6, 0), hms(8, 15, 59), hms(8, 16)});
    EXPECT_EQ(result.time[0], hms(6, 0));
    // 08:15:59 truncates into window 1, but 06:00 already holds slot 1, so it is listed as
    // 08:15:00.
    EXPECT_EQ(result.unassigned, (std::vector<int>{hms(8, 15), hms(8, 16)}));

    const Assigned late = assign(s, {hms(7, 58, 59)});
    EXPECT_EQ(late.time[0], hms(7, 58));  // stored with zero seconds
}

// Time 0 is a real time, not kNoTime: 00:00:30 truncates to 0 and still fills slot 1, which also
// makes the helper require FT[0].
TEST(PunchWindows, APunchAtMidnightIsAPunch)
{
    TimeSlotSettings s = slot(0, 4);
    s.StrIn1 = 0;
    PunchViewRow view;
    const Assigned result = assign(s, {hms(0, 0, 30)}, &view);
    EXPECT_EQ(result.time[0], 0);
    EXPECT_EQ(view.T[0], 0);
}

TEST(PunchWindows, ListsKeepTwelvePunches)
{
    const TimeSlotSettings s = slot(0, 4);
    std::vector<int> punches;
    for (int i = 0; i < 14; ++i) punches.push_back(hms(9, i));  // 09:00 .. 09:13, in no window
    PunchViewRow view;
    const Assigned result = assign(s, punches, &view);
    // None of the fourteen punches falls in a window, so the list keeps the first twelve, 09:00 to
    // 09:11, and drops 09:12 and 09:13.
    ASSERT_EQ(result.unassigned.size(), 12u);
    EXPECT_EQ(result.unassigned.back(), hms(9, 11));
    EXPECT_EQ(view.T.back(), hms(9, 11));

    // Full lists do not keep a later punch from its slot; the view keeps the first twelve of all.
    punches.insert(punches.begin(), hms(7, 0));
    punches.push_back(hms(12, 10));
    const Assigned mixed = assign(s, punches, &view);
    EXPECT_EQ(mixed.time[0], hms(7, 0));
    EXPECT_EQ(mixed.time[1], hms(12, 10));
    // The view takes punches in order, so 07:00 and then 09:00 to 09:10 fill it. The unassigned
    // list skips the slotted 07:00 and 12:10, so it still reaches 09:11.
    EXPECT_EQ(view.T[0], hms(7, 0));
    EXPECT_EQ(view.T[11], hms(9, 10));
    EXPECT_EQ(mixed.unassigned.size(), 12u);
    EXPECT_EQ(mixed.unassigned.back(), hms(9, 11));
}

TEST(PunchWindows, APairWithoutWindowsLeavesEveryPunchUnassigned)
{
    const Assigned result = assign(slot(2, 2), {hms(8, 0), hms(17, 0)});
    EXPECT_EQ(result.time, (std::array<int, 4>{kNoTime, kNoTime, kNoTime, kNoTime}));
    EXPECT_EQ(result.unassigned.size(), 2u);
}

TEST(PunchWindows, EightHourDayFillsEveryRequiredSlot)
{
    // 08:20 is before 08:30, 12:00 is within 11:55-12:40, 13:00 is within 12:41-13:03 and 17:30 is
    // after 16:30.
    const Assigned result = assign(slot(1, 4), {hms(8, 20), hms(12, 0), hms(13, 0), hms(17, 30)});
    EXPECT_EQ(result.time, (std::array<int, 4>{hms(8, 20), hms(12, 0), hms(13, 0), hms(17, 30)}));
}

}  // namespace
