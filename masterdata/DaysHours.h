#pragma once
// Leave amounts are written as days.hours with an eight-hour day: 20 hours are 2.4, 2.4 days
// and 0.5 are 3.1. These convert between that form and plain hours, so that amounts are added
// and compared in hours and only shown and stored in days.hours.
#include <optional>

namespace DaysHours {

inline constexpr int kHoursPerDay = 8;

// Whole hours of a days.hours amount (2.4 -> 20, -1.2 -> -10). The digit after the point is the
// hours; an amount whose hours are 8 or more still counts them (1.9 -> 17).
long long toHours(double daysHours);
// The days.hours amount of a number of whole hours (20 -> 2.4, -10 -> -1.2).
double fromHours(long long hours);
// a - b in days.hours, borrowing a day where the hours run short (3.1 - 0.4 = 2.5).
double minus(double a, double b);
// Whether the hours of an amount are a whole number below 8 (2.4 yes, 2.8 and 2.45 no).
bool isWellFormed(double daysHours);

}  // namespace DaysHours
