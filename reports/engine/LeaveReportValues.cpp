/*
 * Computes the leave reports' formula figures with one scalar query each, returning the text
 * result or the query's error as a ValueOutcome. HeadCount mirrors the sampling selection so that
 * the count covers the same people the report lists. Totals sums four Atte02 expressions in turn
 * and returns the first failure it meets.
 */
#include "reports/engine/LeaveReportValues.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace LeaveReportValues {

ValueOutcome<QString> HeadCount(Database& db, const SelectionFormulas::LeaveCriteria& c)
{
    using Count = ValueOutcome<QString>;
    const CodeRange* ranges[] = {&c.employees, &c.units, &c.workTypes};
    // This runs before any query, so an empty bound in any of the three ranges returns "0" without
    // touching the database.
    for (const CodeRange* range : ranges)
        if (range->from.isEmpty() || range->to.isEmpty()) return Count::of(QStringLiteral("0"));  // as in the selection
    // The report reads an employee's first Base06 row, so the count does too.
    QString failure;
    // The correlated subquery keeps each EmpNo only on its lowest-rowid row, so an employee listed
    // twice counts once, judged by that row's unit, type and dates. A Null ArriveDate passes the
    // hire test.
    const QVariant count = db.scalar(
        QStringLiteral("SELECT COUNT(*) FROM Base06 b WHERE b.rowid = (SELECT MIN(rowid) FROM Base06 WHERE EmpNo = b.EmpNo) "
                       "AND b.EmpNo BETWEEN ? AND ? AND b.UnitNo BETWEEN ? AND ? AND b.WorkNo BETWEEN ? AND ? "
                       "AND b.LeaveDate IS NULL AND (b.ArriveDate IS NULL OR b.ArriveDate <= ?)"),
        {c.employees.from, c.employees.to, c.units.from, c.units.to, c.workTypes.from, c.workTypes.to,
         SqlValue::fromDate(c.days.start)},
        &failure);
    if (!failure.isEmpty()) return Outcome::failure<Count>(failure);
    return Count::of(QString::number(SqlValue::toWhole(count)));
}

ValueOutcome<AttendanceTotals> Totals(Database& db, const QString& empNo, const DateRange& days)
{
    using Sums = ValueOutcome<AttendanceTotals>;
    // A row with one empty addend adds nothing to that sum: the addition is Null and SUM skips it.
    static const char* const sums[] = {"Cushion1 + Cushion3", "Delay1 + Delay3", "Earlier2 + Earlier4", "Absent"};
    QStringList values;
    for (const char* sum : sums) {
        QString failure;
        const QVariant total = db.scalar(QStringLiteral("SELECT SUM(%1) FROM Atte02 WHERE EmpNo = ? AND UseDate BETWEEN ? AND ?")
                                             .arg(QLatin1String(sum)),
                                         {empNo, SqlValue::fromDate(days.start), SqlValue::fromDate(days.end)}, &failure);
        if (!failure.isEmpty()) return Outcome::failure<Sums>(failure);
        // A Null sum, meaning no row or every row with an empty addend, becomes an empty text, not
        // 0. The list order follows sums, so values[0] is cushion.
        values += total.isNull() ? QString() : QString::number(SqlValue::toWhole(total));
    }
    return Sums::of(AttendanceTotals{values[0], values[1], values[2], values[3]});
}

}  // namespace LeaveReportValues
