#pragma once
// The schedule query: the Rule03 rows of an employee range, a date range and a time-slot range
// (all bounds included, codes compared as text), ordered by day, employee and time slot. A
// missing date selects nothing; a Null time slot lies in no range.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>

struct ScheduleQueryRanges {
    QString empFrom, empTo;
    QDate from, to;
    QString timeFrom, timeTo;
};

namespace ScheduleQuery {

// The condition on Rule03 as "WHERE ... ORDER BY ..." with its values, for a bound record source.
struct Condition {
    QString whereAndOrder;
    QVariantList params;
};
Condition conditionOf(const ScheduleQueryRanges& ranges);

// The rows as YMD, EmpNo, TimeNo.
ValueOutcome<SqlRows> Run(Database& db, const ScheduleQueryRanges& ranges);

}  // namespace ScheduleQuery
