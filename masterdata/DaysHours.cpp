#include "masterdata/DaysHours.h"

#include <cmath>
#include <cstdlib>

namespace DaysHours {

// Amounts come from decimal columns, so 2.4 may read as 2.3999999; the tenths are rounded.
static long long tenthsOf(double daysHours) { return std::llround(daysHours * 10); }

long long toHours(double daysHours)
{
    const long long tenths = tenthsOf(daysHours);
    const long long days = tenths / 10;  // truncates toward zero, so the sign stays on both parts
    const long long hours = tenths % 10;
    return days * kHoursPerDay + hours;
}

double fromHours(long long hours)
{
    const long long days = hours / kHoursPerDay;
    const long long rest = hours % kHoursPerDay;
    return static_cast<double>(days * 10 + rest) / 10.0;
}

double minus(double a, double b) { return fromHours(toHours(a) - toHours(b)); }

bool isWellFormed(double daysHours)
{
    if (std::fabs(daysHours * 10 - static_cast<double>(tenthsOf(daysHours))) > 1e-6) return false;
    return std::llabs(tenthsOf(daysHours) % 10) < kHoursPerDay;
}

}  // namespace DaysHours
