/*
 * Reads the leave reports' formula figures from the database with one scalar query each. A failed
 * query writes its text to *error when error is given and returns an empty optional, so callers
 * test the optional before using a value. HeadCount counts Base06 rows, and Totals sums four
 * Atte02 expressions one query at a time, stopping at the first failure.
 */
#include "reports/LeaveReportValues.h"

#include "platform/Database.h"
#include "platform/SqlValue.h"

namespace LeaveReportValues {

std::optional<QString> HeadCount(Database& db, const CodeRange& units, const CodeRange& workTypes, QString* error)
{
    QString failure;
    // Both ranges are inclusive, and only rows whose LeaveDate is Null count, once per Base06 row.
    const QVariant count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Base06 WHERE UnitNo BETWEEN ? AND ? "
                                                    "AND WorkNo BETWEEN ? AND ? AND LeaveDate IS NULL"),
                                     {units.from, units.to, workTypes.from, workTypes.to}, &failure);
    // The failure text, not the value, tells a failed query apart, since a count of 0 is a valid
    // result.
    if (!failure.isEmpty()) {
        if (error) *error = failure;
        return std::nullopt;
    }
    return QString::number(SqlValue::toWhole(count));
}

std::optional<AttendanceTotals> Totals(Database& db, const QString& empNo, const DateRange& days, QString* error)
{
    // A row with one empty addend adds nothing to that sum: the addition is Null and SUM skips it.
    static const char* const sums[] = {"Cushion1 + Cushion3", "Delay1 + Delay3", "Earlier2 + Earlier4", "Absent"};
    QStringList values;
    for (const char* sum : sums) {
        QString failure;
        const QVariant total = db.scalar(QStringLiteral("SELECT SUM(%1) FROM Atte02 WHERE EmpNo = ? AND UseDate BETWEEN ? AND ?")
                                             .arg(QLatin1String(sum)),
                                         {empNo, SqlValue::fromDate(days.start), SqlValue::fromDate(days.end)}, &failure);
        if (!failure.isEmpty()) {
            if (error) *error = failure;
            return std::nullopt;
        }
        // A Null sum stays an empty text rather than 0. values keeps the order of sums, so
        // values[0] feeds cushion and values[3] absent.
        values += total.isNull() ? QString() : QString::number(SqlValue::toWhole(total));
    }
    return AttendanceTotals{values[0], values[1], values[2], values[3]};
}

}  // namespace LeaveReportValues
