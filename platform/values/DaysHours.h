#pragma once
// Leave amounts are written as days.hours with an eight-hour day: 20 hours are 2.4, 2.4 days
// and 0.5 are 3.1. Applications, balances and the hours query store and show amounts in this
// form; everything adds, compares and books in whole hours and converts only at the edges.
//
// An amount is read through its decimal text, never through a binary product: 1.25 is 12.5
// tenths exactly (and rounds to 12), where 1.25 * 10 in binary could land either side of the half.
#include <QString>
#include <QVariant>

namespace DaysHours {

inline constexpr int kHoursPerDay = 8;

// Tenths of an amount, from its shortest decimal text, a half going to the even neighbour:
// 2.4 -> 24, 1.25 -> 12, 1.35 -> 14, -2.4 -> -24, 2.3999999999 -> 24.
long long tenthsOf(double daysHours);
// Whole hours of an amount: tenths t give (t div 10) * 8 + (t mod 10), both truncated toward
// zero (2.4 -> 20, -2.4 -> -20, 0.7 -> 7). A digit of 8 or 9 still counts as that many hours (2.9 -> 25).
long long toHours(double daysHours);
// A stored amount; Null, and anything that is not a number, counts as 0 hours.
long long toHours(const QVariant& stored);
// The amount of whole hours: (h div 8) + (h mod 8) / 10 (20 -> 2.4, 8 -> 1, -20 -> -2.4).
double fromHours(long long hours);
// The amount of whole hours as shown: "2.4", "1", "0", "-2.4".
QString textOf(long long hours);
// a - b in days.hours, borrowing a day where the hours run short (3.1 - 0.4 = 2.5).
double minus(double a, double b);
// Whether an amount has at most one decimal digit and that digit is below 8 (2.4 yes, 2.8 and 2.45 no).
bool isWellFormed(double daysHours);

}  // namespace DaysHours
