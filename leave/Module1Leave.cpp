// The leave procedures of Module1: the shared variables around the leave engine's classes.
#include "leave/Module1Leave.h"

#include "leave/engine/ApplicationNumbers.h"
#include "leave/engine/LeaveDayInputs.h"

namespace Module1 {

ValueOutcome<QString> NextBusNo() { return ApplicationNumbers::Next(session.Db, QDate::currentDate()); }

ValueOutcome<DayStandardTimes> LoadStdTimes(const QDate& day, const QString& empNo)
{
    StandardTimesReader reader(session.Db);
    const ValueOutcome<DayStandardTimes> times = reader.Day(empNo, day);
    if (!times) return times;
    StdT1 = times->StdT1;
    StdT4 = times->StdT4;
    return times;
}

}  // namespace Module1
