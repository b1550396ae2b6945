#pragma once
// The split of a leave application into one row per calendar day, with the whole hours of leave
// of each day taken from that day's standard times. Pure: the day's times are given, so the
// total shown before a save and the rows written by it come from this one computation.
#include <QDate>
#include <QString>
#include <QTime>
#include <vector>

// The standard times of one employee's day: those of the day's time slot, or of the first time
// slot when the day has none (no schedule row, or a day off).
struct DayStandardTimes {
    QTime StdT1;  // start of work
    QTime StdT2;  // start of the midday break
    QTime StdT3;  // end of the break
    QTime StdT4;  // end of work
    bool HasSchedule = false;
    QString TimeNo;  // the day's time slot, "" when it has none
};

// One leave-day row (Holi04) of an application.
struct LeaveDayRow {
    QDate HoliDate;
    QTime BegTime;
    QTime EndTime;
    int HoliHours = 0;
    QString TimeNo;
};

namespace LeaveDaySplit {

// An application spans at most this many calendar days and totals at most this many hours.
inline constexpr int kMaxDays = 366;
inline constexpr int kMaxTotalHours = 32767;

// Minutes to whole hours rounded up: 0 -> 0, 1..60 -> 1, 61 -> 2, 480 -> 8.
int CeilHours(int minutes);

// Minutes of leave from b to e on a day whose break runs from breakStart to breakEnd: the break
// is left out when the leave begins at or before its start and ends at or after its end; a leave
// ending before the break's end, or beginning inside it, counts the plain minutes (through
// midnight when e is earlier than b).
int LeaveMinutes(const QTime& b, const QTime& e, const QTime& breakStart, const QTime& breakEnd);

// The rows of a leave from `from` at `begin` to `to` at `end`, one per calendar day in day
// order, days that count 0 hours included; none when `from` is after `to`. days[i] holds the
// standard times of from + i and must cover the span. `deducts` is the leave type's flag
// "扣除假日": a day without a time slot then counts 0 hours.
// A first or last day of a longer leave whose begin is not before its end counts 0 hours
// (it keeps its times); a single day counts through midnight (13:00 to 12:00 is 23 hours).
std::vector<LeaveDayRow> DayRows(const QDate& from, const QDate& to, const QTime& begin, const QTime& end,
                                 bool deducts, const std::vector<DayStandardTimes>& days);

int TotalHours(const std::vector<LeaveDayRow>& rows);

}  // namespace LeaveDaySplit
