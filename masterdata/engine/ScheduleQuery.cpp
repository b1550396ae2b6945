/*
 * Builds the filter for the schedule listing and runs it over Rule03.
 */
#include "masterdata/engine/ScheduleQuery.h"

#include "platform/data/SqlValue.h"

namespace ScheduleQuery {

// The six parameters follow the placeholders' order: employee bounds, date bounds, then time-slot
// bounds, all inclusive through BETWEEN. Rows come by date, then employee, then slot.
Condition conditionOf(const ScheduleQueryRanges& ranges)
{
    return {QStringLiteral("WHERE EmpNo BETWEEN ? AND ? AND YMD BETWEEN ? AND ? AND TimeNo BETWEEN ? AND ? "
                           "ORDER BY YMD, EmpNo, TimeNo"),
            {SqlValue::fromText(ranges.empFrom), SqlValue::fromText(ranges.empTo), SqlValue::fromDate(ranges.from),
             SqlValue::fromDate(ranges.to), SqlValue::fromText(ranges.timeFrom), SqlValue::fromText(ranges.timeTo)}};
}

ValueOutcome<SqlRows> Run(Database& db, const ScheduleQueryRanges& ranges)
{
    const Condition condition = conditionOf(ranges);
    QString failure;
    // The condition text is appended after the column list, so it must begin with WHERE.
    SqlRows rows = db.query(QStringLiteral("SELECT YMD, EmpNo, TimeNo FROM Rule03 ") + condition.whereAndOrder,
                            condition.params, &failure);
    if (!failure.isEmpty()) return Outcome::failure<ValueOutcome<SqlRows>>(failure);
    return ValueOutcome<SqlRows>::of(std::move(rows));
}

}  // namespace ScheduleQuery
