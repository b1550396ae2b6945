#pragma once
// Minutes on the clock: the span from one time of day to the next and its whole hours.
#include <QTime>

namespace ClockMinutes {

// Minutes from t1 forward to t2, seconds ignored; an earlier t2 counts as the next day (0..1439).
int MinutesBetween(const QTime& t1, const QTime& t2);
// Whole hours of a number of minutes, the fraction dropped toward zero.
int FloorHours(int minutes);

}  // namespace ClockMinutes
