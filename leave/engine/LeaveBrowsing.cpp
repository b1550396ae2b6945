/*
 * Builds the parameterized reads behind the leave window's two lists: the where clause and value
 * for one employee's applications, and the statement that sums leave-day hours per leave code over
 * a date range. hoursPerType runs that statement and turns each row into an HoursRow.
 */
#include "leave/engine/LeaveBrowsing.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace LeaveBrowsing {

QString applicationsWhere()
{
    // Applications starting the same day come by leave code; equal ones in table order.
    return QStringLiteral("WHERE EmpNo = ? ORDER BY HoliBegDate DESC, HoliNo ASC, rowid");
}

QVariantList applicationsParams(const QString& empNo) { return {SqlValue::fromText(empNo)}; }

Statement hoursStatement(const QString& empNo, const QDate& from, const QDate& to)
{
    // The text is built once and reused; only the three parameters change per call. The subquery
    // names each code by its first Holi01 row in rowid order. EXISTS drops codes with no leave
    // type. BETWEEN includes both end dates.
    static const QString sql = QStringLiteral(
        "SELECT d.HoliNo AS HNo, "
        "(SELECT t.HoliType FROM Holi01 t WHERE t.HoliNo = d.HoliNo ORDER BY t.rowid LIMIT 1) AS HoliType, "
        "SUM(COALESCE(d.HoliHours, 0)) AS hh "
        "FROM Holi04 d "
        "WHERE d.EmpNo = ? AND d.HoliDate BETWEEN ? AND ? "
        "AND EXISTS (SELECT 1 FROM Holi01 t WHERE t.HoliNo = d.HoliNo) "
        "GROUP BY d.HoliNo ORDER BY d.HoliNo");
    return {sql, {SqlValue::fromText(empNo), SqlValue::fromDate(from), SqlValue::fromDate(to)}};
}

ValueOutcome<QList<HoursRow>> hoursPerType(Database& db, const QString& empNo, const QDate& from, const QDate& to)
{
    const Statement statement = hoursStatement(empNo, from, to);
    QString failure;
    const SqlRows rows = db.query(statement.sql, statement.params, &failure);
    if (!failure.isEmpty()) return Outcome::failure<ValueOutcome<QList<HoursRow>>>(failure);
    QList<HoursRow> result;
    for (const QVariantList& row : rows)
        result.append({SqlValue::toText(row.at(0)), SqlValue::toText(row.at(1)), SqlValue::toWhole(row.at(2))});
    return ValueOutcome<QList<HoursRow>>::of(result);
}

}  // namespace LeaveBrowsing
