#pragma once
// The seniority batch: every employee's leave seniority HoliExper, in whole years, as of a cut-off
// date, counted from the first appointment to public service plus the months of interrupted and
// military service. One transaction: an employee row that cannot be used leaves every row as it was.
#include "kit/engine/BatchOutcome.h"

#include <QDate>

class Database;

namespace SeniorityBatch {

// Calendar-month boundaries from the first appointment to the day after the cut-off: a cut-off on
// the last day of a month counts that month in full. Negative when the appointment is later.
int monthsOfService(const QDate& firstAppointment, const QDate& cutoff);
// Whole years of (months of service + interrupted + military months), truncated toward zero.
int seniorityYears(const QDate& firstAppointment, const QDate& cutoff, long long breakMonths,
                   long long soldierMonths);

BatchOutcome Run(Database& db, const QDate& cutoff);

}  // namespace SeniorityBatch
