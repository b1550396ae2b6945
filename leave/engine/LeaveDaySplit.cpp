#include "leave/engine/LeaveDaySplit.h"

#include "platform/values/ClockMinutes.h"

namespace LeaveDaySplit {

int CeilHours(int minutes) { return minutes <= 0 ? 0 : (minutes + 59) / 60; }

int LeaveMinutes(const QTime& b, const QTime& e, const QTime& breakStart, const QTime& breakEnd)
{
    if (e < breakEnd) return ClockMinutes::MinutesBetween(b, e);
    if (b <= breakStart) return ClockMinutes::MinutesBetween(b, breakStart) + ClockMinutes::MinutesBetween(breakEnd, e);
    return ClockMinutes::MinutesBetween(b, e);
}

namespace {

enum class DayOfLeave { Single, First, Between, Last };

DayOfLeave dayOf(const QDate& day, const QDate& from, const QDate& to)
{
    if (from == to) return DayOfLeave::Single;
    if (day == from) return DayOfLeave::First;
    if (day == to) return DayOfLeave::Last;
    return DayOfLeave::Between;
}

LeaveDayRow rowOf(const QDate& day, DayOfLeave kind, const QTime& begin, const QTime& end, bool deducts,
                  const DayStandardTimes& std)
{
    LeaveDayRow row;
    row.HoliDate = day;
    row.TimeNo = std.TimeNo;
    row.BegTime = kind == DayOfLeave::Single || kind == DayOfLeave::First ? begin : std.StdT1;
    row.EndTime = kind == DayOfLeave::Single || kind == DayOfLeave::Last ? end : std.StdT4;

    if (!std.HasSchedule) {
        if (kind == DayOfLeave::Single) {
            // A single day off records the first time slot's working day, and counts a full day
            // unless the leave type deducts days off.
            row.BegTime = std.StdT1;
            row.EndTime = std.StdT4;
            row.HoliHours = deducts ? 0 : 8;
            return row;
        }
        if (deducts) return row;  // 0 hours
    }
    // A leave starting after work on its first day, or ending before work on its last, takes
    // nothing of that day rather than wrapping round midnight.
    if ((kind == DayOfLeave::First || kind == DayOfLeave::Last) && !(row.BegTime < row.EndTime)) return row;
    row.HoliHours = CeilHours(LeaveMinutes(row.BegTime, row.EndTime, std.StdT2, std.StdT3));
    return row;
}

}  // namespace

std::vector<LeaveDayRow> DayRows(const QDate& from, const QDate& to, const QTime& begin, const QTime& end,
                                 bool deducts, const std::vector<DayStandardTimes>& days)
{
    std::vector<LeaveDayRow> rows;
    if (!from.isValid() || !to.isValid() || from > to) return rows;
    const qint64 count = from.daysTo(to) + 1;
    if (static_cast<qint64>(days.size()) < count) return rows;
    rows.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const QDate day = from.addDays(i);
        rows.push_back(rowOf(day, dayOf(day, from, to), begin, end, deducts, days[i]));
    }
    return rows;
}

int TotalHours(const std::vector<LeaveDayRow>& rows)
{
    int total = 0;
    for (const LeaveDayRow& row : rows) total += row.HoliHours;
    return total;
}

}  // namespace LeaveDaySplit
