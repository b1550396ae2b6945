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
#include <QString>
#include <unordered_map>
#include <vector>

namespace DayInputs {

// The day's maps are keyed by employee numbers and slot codes of a few characters, looked up once
// per punch and employee. The employee numbers come from the punch file, which the clocks and a
// shared folder supply: under a hash anyone can compute, a file of codes chosen to share one bucket
// would make every look-up walk them all. Qt's string hash with a seed drawn at random once per
// run (from the system's source, not the QT_HASH_SEED a user may fix) leaves a file nothing to aim at.
struct TextKeyHash {
    size_t operator()(const QString& text) const noexcept;
};
template <typename Value>
using ByText = std::unordered_map<QString, Value, TextKeyHash>;

// The time slots in their stored order. A slot without a code is skipped (it would match the
// schedule's days off) and a code met again adds nothing. Every slot is read and checked here,
// so a slot that cannot be read stops the day before anything is written.
ValueOutcome<std::vector<TimeSlotSettings>> ReadTimeSlots(Database& db);

// EmpNo by TimeNo, in schedule order: employees scheduled on the day who have joined on or before
// it and not left before it. An employee scheduled twice counts once, on the first schedule row.
ValueOutcome<ByText<std::vector<QString>>> ReadScheduled(Database& db, const QDate& day);

// Seconds of the day of each employee's ordinary card punches ("255", "000") staged for the day,
// in time order.
ValueOutcome<ByText<std::vector<int>>> ReadPunches(Database& db, const QDate& day);

struct Coverage {
    ByText<std::vector<LeaveDay>> leaves;  // in the table's order
    ByText<std::vector<CancelDay>> cancels;
    const std::vector<LeaveDay>& leavesOf(const QString& empNo) const;
    const std::vector<CancelDay>& cancelsOf(const QString& empNo) const;
};
ValueOutcome<Coverage> ReadCoverage(Database& db, const QDate& day);

}  // namespace DayInputs
