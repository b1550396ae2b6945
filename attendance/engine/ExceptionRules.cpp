/*
 * Finishes an attendance row in a fixed order. Leave days mark FH slots and cancellations mark FC
 * slots. Late, grace and early minutes are then computed only for punched slots that neither
 * marks. The exception flags come last, from those minutes and the card type's required slots.
 * ComputeLateEarly and FlagExceptions read FH and FC, so the coverage steps must run first, as
 * FinishRow orders them. Punch and leave times are seconds of the day; standard times are minutes.
 */
#include "ExceptionRules.h"

#include <cstdlib>

namespace {

constexpr int kLeaveDayEnd = 23 * 3600 + 59 * 60 + 59;  // 23:59:59, the excluded end of interval 4
constexpr int kFourHours = 4 * 3600;

// Slot is 1-based; a slot is covered when leave (FH) or a cancellation (FC) marks it.
bool covered(const AttendanceRow& row, int slot) { return row.FH[slot - 1] || row.FC[slot - 1]; }

}  // namespace

namespace ExceptionRules {

int LeaveIntervalOf(int seconds, int StdT1, int StdT2, int StdT3, int StdT4)
{
    // Standard minutes become seconds. Interval k runs from StdTk up to, but not including, the
    // next bound. Example: StdT1=480 and StdT2=720 make 28800..43199 interval 1. A time before
    // StdT1, or at or after 23:59:59, gives 0.
    const int bounds[5] = {StdT1 * 60, StdT2 * 60, StdT3 * 60, StdT4 * 60, kLeaveDayEnd};
    for (int k = 0; k < 4; ++k)
        if (bounds[k] <= seconds && seconds < bounds[k + 1]) return k + 1;
    return 0;
}

bool ApplyLeaveCoverage(AttendanceRow& row, const std::vector<LeaveDay>& leaves,
                        int StdT1, int StdT2, int StdT3, int StdT4)
{
    if (leaves.empty()) return true;
    // Kept outside the loop so the code-"14" rule below sees the slots of the last leave.
    int beginSlot = 0;
    int endSlot = 0;
    for (const LeaveDay& leave : leaves) {
        if (leave.BegTime == kNoTime || leave.EndTime == kNoTime) return false;
        // A leave beginning before StdT1 is moved to StdT1, so it falls in slot 1 rather than in
        // no slot.
        const int begin = leave.BegTime < StdT1 * 60 ? StdT1 * 60 : leave.BegTime;
        beginSlot = LeaveIntervalOf(begin, StdT1, StdT2, StdT3, StdT4);
        endSlot = LeaveIntervalOf(leave.EndTime, StdT1, StdT2, StdT3, StdT4);
        // With both ends placed, every slot between them is marked, in either order. With one end
        // placed, only that slot is marked.
        if (beginSlot != 0 && endSlot != 0) {
            for (int k = std::min(beginSlot, endSlot); k <= std::max(beginSlot, endSlot); ++k) row.FH[k - 1] = true;
        } else if (beginSlot != 0) {
            row.FH[beginSlot - 1] = true;
        } else if (endSlot != 0) {
            row.FH[endSlot - 1] = true;
        }
    }
    // A code-"14" leave excuses only the slots strictly inside it; the rule looks at the last row.
    if (leaves.back().HoliNo == kSplitLeaveCode) {
        if (beginSlot != 0) row.FH[beginSlot - 1] = false;
        if (endSlot != 0) row.FH[endSlot - 1] = false;
    }
    return true;
}

void ApplyCancelCoverage(AttendanceRow& row, const std::vector<CancelDay>& cancels)
{
    for (const CancelDay& cancel : cancels)
        for (int k = 0; k < 4; ++k)
            if (cancel.reason[k]) row.FC[k] = true;
}

std::vector<int> RequiredSlots(int CardType)
{
    // CardType 1 to 4 is the number of punches a day needs. Any other value requires none.
    switch (CardType) {
    case 1: return {1};
    case 2: return {1, 4};
    case 3: return {1, 3, 4};
    case 4: return {1, 2, 3, 4};
    default: return {};
    }
}

std::vector<int> MinuteSlots(int ElstType, int CardType)
{
    // ElstType 0 gives minutes in every slot. Only the listed ElstType/CardType pairs give any
    // others.
    if (ElstType == 0) return {1, 2, 3, 4};
    if (ElstType == 2 && CardType == 4) return {3, 4};
    if (ElstType == 3 && CardType == 3) return {1};
    if (ElstType == 3 && CardType == 4) return {1, 2};
    if (ElstType == 4 && CardType == 4) return {1, 2, 3, 4};
    return {};
}

void ComputeLateEarly(AttendanceRow& row, const TimeSlotSettings& s)
{
    for (const int k : MinuteSlots(s.ElstType, s.CardType)) {
        // Skipped when the slot has no punch, FT is not set, the slot is covered, or StdC(k) is
        // off.
        if (row.Time[k - 1] == kNoTime || !row.FT[k - 1] || covered(row, k) || !s.StdC(k)) continue;
        // Punch seconds are floored to minutes, to compare with the standard minutes.
        const int punch = row.Time[k - 1] / 60;
        const int standard = s.StdT(k);
        if (k == 1 || k == 3) {
            // Both arrivals take the morning values when they are set, else the afternoon ones.
            int grace = 0;
            const int graceMinutes = s.Cushion > 0 ? s.Cushion : s.Cushion1;
            // Example: standard 480 and cushion 5. A punch at 483 gives grace 3; punches at 480 or
            // 486 give none.
            if (graceMinutes > 0 && standard < punch && punch <= standard + graceMinutes) grace = punch - standard;
            int late = 0;
            if (s.Delay > 0 || s.Delay1 > 0) {
                const int beyond = s.Delay > 0 ? s.Cushion : s.Cushion1;
                const int lateMinutes = s.Delay > 0 ? s.Delay : s.Delay1;
                // Lateness counts from the end of the grace window. Example: standard 480, cushion
                // 5, delay 30. A punch at 490 gives late 5; a punch past 515 gives none. The two
                // ranges never overlap.
                const int lateFrom = standard + beyond;
                if (lateFrom < punch && punch <= lateFrom + lateMinutes) late = punch - lateFrom;
            }
            if (grace > 0) (k == 1 ? row.Cushion1 : row.Cushion3) = grace;
            if (late > 0) (k == 1 ? row.Delay1 : row.Delay3) = late;
        } else if (s.Earlier > 0 || s.Earlier1 > 0) {
            // Earlier and Earlier1 only switch this on. Any minutes before the standard count,
            // with no upper bound.
            const int early = punch < standard ? standard - punch : 0;
            if (early > 0) (k == 2 ? row.Earlier2 : row.Earlier4) = early;
        }
    }
}

void FlagExceptions(AttendanceRow& row, int CardType)
{
    // Each later check overwrites, so DelayF holds the highest slot with minutes. Late at 1 and
    // early at 4 gives 4.
    if (row.Delay1 > 0) row.DelayF = 1;
    if (row.Earlier2 > 0) row.DelayF = 2;
    if (row.Delay3 > 0) row.DelayF = 3;
    if (row.Earlier4 > 0) row.DelayF = 4;
    const std::vector<int> required = RequiredSlots(CardType);
    for (const int k : required)
        if (row.DelayF == k || (!row.FT[k - 1] && !row.FH[k - 1] && !row.FC[k - 1])) row.F[k - 1] = true;
    for (const int k : required)
        if (row.F[k - 1]) row.Expt = true;
    // A morning shorter than four hours; a Time2 before Time1 counts by the size of the span.
    if (CardType == 4 && row.Time[0] != kNoTime && row.Time[1] != kNoTime && !covered(row, 1) && !covered(row, 2)
        && std::abs(row.Time[1] - row.Time[0]) < kFourHours)
        row.Expt = true;
}

bool FinishRow(AttendanceRow& row, const TimeSlotSettings& s, const std::vector<LeaveDay>& leaves,
               const std::vector<CancelDay>& cancels)
{
    // An unplaceable leave stops the row before cancellations and minutes, though FH marks from
    // earlier leaves stay set.
    if (!ApplyLeaveCoverage(row, leaves, s.StdT1, s.StdT2, s.StdT3, s.StdT4)) return false;
    ApplyCancelCoverage(row, cancels);
    ComputeLateEarly(row, s);
    FlagExceptions(row, s.CardType);
    return true;
}

}  // namespace ExceptionRules
