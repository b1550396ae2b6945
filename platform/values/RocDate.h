#pragma once
// Conversion between the ROC date digits users type (YYYMMDD: the year minus 1911 in three
// digits, then month and day) and ordinary dates. Years 1912 to 2910 are representable.
#include <QDate>
#include <QString>

namespace RocDate {

inline constexpr int kFirstYear = 1912;  // ROC year 1
inline constexpr int kLastYear = 2910;   // ROC year 999
inline constexpr int kDigits = 7;

// The date of seven digits YYYMMDD; invalid for fewer digits, a non-digit, ROC year 0 or a
// month or day the calendar does not have.
QDate toDate(const QString& digits);
// The seven digits of a date, or "" when the date is invalid or outside 1912 to 2910.
QString digitsOf(const QDate& date);
// The digits shown with the field's slashes: "115/12/14".
QString textOf(const QDate& date);
// The weekday as the day grids and reports show it: "日", "一" ... "六"; "" for an invalid date.
QString weekdayText(const QDate& date);

}  // namespace RocDate
