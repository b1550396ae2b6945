#include "platform/values/ClockMinutes.h"

namespace ClockMinutes {

int MinutesBetween(const QTime& t1, const QTime& t2)
{
    const int m1 = t1.hour() * 60 + t1.minute();
    const int m2 = t2.hour() * 60 + t2.minute();
    return m2 >= m1 ? m2 - m1 : m2 - m1 + 1440;
}

int FloorHours(int minutes) { return minutes / 60; }  // C++ division truncates toward zero

}  // namespace ClockMinutes
