#include "PunchWindows.h"

namespace {

constexpr int kMinutesPerDay = 1440;

// A bound reduced to a time of day: a sum past midnight wraps to the early morning.
int timeOfDay(int minutes) { return ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay; }

}  // namespace

namespace PunchWindows {

std::array<std::optional<PunchWindow>, 4> For(const TimeSlotSettings& s)
{
    std::array<std::optional<PunchWindow>, 4> w;
    const int card = s.CardType;
    switch (s.ElstType) {
    case 0:
        w[0] = PunchWindow{s.StrIn1, timeOfDay(s.StdT1 + s.Cushion + s.Delay)};
        w[1] = PunchWindow{timeOfDay(s.StdT2 - s.Cushion - s.Earlier), s.EndOut2};
        w[2] = PunchWindow{s.StrIn3, s.StdT3 + s.Cushion1 + s.Delay1};
        w[3] = PunchWindow{s.StdT4 - s.Cushion1 - s.Earlier1, s.EndOut4};
        break;
    case 1:
        // "至少8小時": window 1 as fixed, then the windows of the other slots the CardType requires,
        // so that a day punched on time has each required slot filled.
        if (card < 1 || card > 4) break;
        w[0] = PunchWindow{s.StrIn1, s.StdT1 + s.ElstMin};
        if (card == 4) w[1] = PunchWindow{s.StdT2 - s.Cushion, s.EndOut2};
        if (card >= 3) w[2] = PunchWindow{s.StrIn3, s.StdT3 + s.Cushion1};
        if (card >= 2) w[3] = PunchWindow{s.StdT4 - s.ElstMin, s.EndOut4};
        break;
    case 2:
        if (card != 4) break;
        w[0] = PunchWindow{s.StrIn1, timeOfDay(s.StdT1 + s.ElstMin)};
        w[1] = PunchWindow{s.StdT2, s.EndOut2};
        w[2] = PunchWindow{s.StrIn3, timeOfDay(s.StdT3 + s.Cushion1 + s.Delay1)};
        w[3] = PunchWindow{timeOfDay(s.StdT4 - s.Earlier1), s.EndOut4};
        break;
    case 3:
        if (card != 3 && card != 4) break;
        w[0] = PunchWindow{s.StrIn1, s.StdT1 + s.Cushion};
        if (card == 4) w[1] = PunchWindow{s.StdT2 - s.Cushion, s.EndOut2};
        w[2] = PunchWindow{s.StrIn3, s.StdT3 + s.ElstMin};
        w[3] = PunchWindow{s.StdT4 - s.ElstMin, s.EndOut4};
        break;
    case 4:
        if (card != 4) break;
        w[0] = PunchWindow{s.StrIn1, s.StdT1 + s.ElstMin};
        w[1] = PunchWindow{s.StdT2 - s.ElstMin, s.EndOut2};
        w[2] = PunchWindow{s.StrIn3, s.StdT3 + s.ElstMin};
        w[3] = PunchWindow{s.StdT4 - s.ElstMin, s.EndOut4};
        break;
    default:
        break;
    }
    return w;
}

void AssignPunches(const TimeSlotSettings& settings, const std::vector<int>& punchSeconds,
                   AttendanceRow& row, PunchViewRow& view)
{
    const auto windows = For(settings);
    std::array<bool, 4> taken{};
    int unassigned = 0;
    int all = 0;
    for (const int seconds : punchSeconds) {
        const int minute = seconds / 60;
        const int stored = minute * 60;
        bool placed = false;
        for (int k = 0; k < 4; ++k) {
            if (!windows[k] || !windows[k]->contains(minute)) continue;
            // The first window holding the punch decides, even when its slot is already taken.
            if (!taken[k]) {
                taken[k] = true;
                row.Time[k] = stored;
                row.FT[k] = true;
                placed = true;
            }
            break;
        }
        if (!placed && unassigned < kListSize) row.T[unassigned++] = stored;
        if (all < kListSize) view.T[all++] = stored;
    }
}

}  // namespace PunchWindows
