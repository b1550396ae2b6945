#pragma once
// What the evaluation of one day reads, each with one indexed query: the time slots, the employees
// scheduled on each, their ordinary card punches, leave days and cancellations. A read that fails
// reports the failure the user is shown.
#include "AttendanceRow.h"
#include "ExceptionRules.h"
#include "TimeSlotSettings.h"

#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

namespace DayInputs {

// The time slots in their stored order. A slot without a code is skipped (it would match the
// schedule's days off) and a code met again adds nothing. Every slot is read and checked here,
// so a slot that cannot be read stops the day before anything is written.
ValueOutcome<std::vector<TimeSlotSettings>> ReadTimeSlots(Database& db);

// EmpNo by TimeNo, in schedule order: employees scheduled on the day who have joined on or before
// it and not left before it. An employee scheduled twice counts once, on the first schedule row.
ValueOutcome<QHash<QString, std::vector<QString>>> ReadScheduled(Database& db, const QDate& day);

// Seconds of the day of each employee's ordinary card punches ("255", "000") staged for the day,
// in time order.
ValueOutcome<QHash<QString, std::vector<int>>> ReadPunches(Database& db, const QDate& day);

struct Coverage {
    QHash<QString, std::vector<LeaveDay>> leaves;     // in the table's order
    QHash<QString, std::vector<CancelDay>> cancels;
    const std::vector<LeaveDay>& leavesOf(const QString& empNo) const;
    const std::vector<CancelDay>& cancelsOf(const QString& empNo) const;
};
ValueOutcome<Coverage> ReadCoverage(Database& db, const QDate& day);

}  // namespace DayInputs
