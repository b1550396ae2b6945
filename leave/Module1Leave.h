#pragma once
// The leave procedures of Module1 around the standard times of the day kept in services/Module1.h;
// the computation itself is the leave engine's. Nothing here shows a message: a failure is
// reported for the caller to show.
#include "leave/engine/LeaveDaySplit.h"
#include "platform/values/Outcome.h"
#include "services/Module1.h"

#include <QDate>
#include <QString>

namespace Module1 {

// The next application number of today as twelve-digit text; a failure when the day's numbers are
// used up or the database fails (its value then "").
ValueOutcome<QString> NextBusNo();
// The standard times of the employee's day, also kept in StdT1 and StdT4; a failure, leaving those
// as they were, when the day has no usable standard times or the database fails.
ValueOutcome<DayStandardTimes> LoadStdTimes(const QDate& day, const QString& empNo);

}  // namespace Module1
