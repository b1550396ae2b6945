#pragma once
// The day change: the employees scheduled on a day (within a time-slot range, employed on that
// day) and the rewriting of that day's time slot for chosen employees. Only existing Rule03 rows
// change; "" makes the day a day off.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct ScheduledEmployee {
    QString empNo;
    QString empName;
    QString timeNo;
};

namespace ScheduleDayChange {

// In the order of the schedule rows. An employee still employed on the day is listed, also one
// whose leaving date is that day or later.
ValueOutcome<std::vector<ScheduledEmployee>> ScheduledOn(Database& db, const QDate& day, const QString& timeFrom,
                                                         const QString& timeTo);

// Whether a time slot with the code exists.
ValueOutcome<bool> TimeSlotExists(Database& db, const QString& timeNo);

struct Result : Outcome {
    qint64 rowsChanged = 0;
};
// Sets the day's time slot of every listed employee in one transaction.
Result ChangeDay(Database& db, const QDate& day, const QStringList& empNos, const QString& timeNo);

}  // namespace ScheduleDayChange
