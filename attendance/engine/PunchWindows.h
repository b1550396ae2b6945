#pragma once
// The punch windows of a time slot and the placing of an employee's punches into the four punch
// slots (1 上午上班, 2 上午下班, 3 下午上班, 4 下午下班).
#include "AttendanceRow.h"
#include "TimeSlotSettings.h"

#include <array>
#include <optional>
#include <vector>

struct PunchWindow {
    int from = 0;  // whole minutes, both ends included; bounds not wrapped may lie outside 0..1439
    int to = 0;
    bool contains(int minute) const { return from <= minute && minute <= to; }
    bool operator==(const PunchWindow&) const = default;
};

namespace PunchWindows {

// Window k of the slot (index k - 1), absent where the slot's ElstType and CardType give none.
std::array<std::optional<PunchWindow>, 4> For(const TimeSlotSettings& settings);

// Places the punches (seconds of the day, in time order) into row.Time / row.FT / row.T and lists
// them all in view.T. A punch counts by its hour and minute only.
void AssignPunches(const TimeSlotSettings& settings, const std::vector<int>& punchSeconds,
                   AttendanceRow& row, PunchViewRow& view);

}  // namespace PunchWindows
