/*
 * Reads for the overtime window through Database::query, each following the same pattern. A
 * non-empty failure text gives a failure outcome, no rows gives nullopt, and otherwise the first
 * row's values are converted. Employee looks up the title, unit and class names with subqueries on
 * Base06's codes. The total's SQL and parameters are shared with the window's record source
 * through totalSelect and totalParams.
 */
#include "overtime/engine/OvertimeRecords.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace OvertimeRecords {

ValueOutcome<std::optional<EmployeeNames>> Employee(Database& db, const QString& empNo)
{
    using Names = ValueOutcome<std::optional<EmployeeNames>>;
    QString failure;
    // Each name is that of the first row of its code table, as the code checks show it.
    const SqlRows rows = db.query(
        QStringLiteral("SELECT b.EmpName, "
                       "(SELECT Title FROM Base01 WHERE TitleNo = b.TitleNo ORDER BY rowid LIMIT 1), "
                       "(SELECT Unit FROM Base02 WHERE UnitNo = b.UnitNo ORDER BY rowid LIMIT 1), "
                       "(SELECT ClassName FROM Base05 WHERE ClsNo = b.ClsNo ORDER BY rowid LIMIT 1) "
                       "FROM Base06 b WHERE b.EmpNo = ? ORDER BY b.rowid LIMIT 1"),
        {SqlValue::fromText(empNo)}, &failure);
    // The failure text is checked before the rows, so rows from a failed query are never read.
    if (!failure.isEmpty()) return Outcome::failure<Names>(failure);
    if (rows.isEmpty()) return Names::of(std::nullopt);
    const QVariantList& row = rows.first();
    // A subquery that matches no row gives NULL in its column. The header states that such a name
    // is empty.
    return Names::of(EmployeeNames{SqlValue::toText(row.at(0)), SqlValue::toText(row.at(1)), SqlValue::toText(row.at(2)),
                                   SqlValue::toText(row.at(3))});
}

ValueOutcome<std::optional<std::array<QTime, 12>>> ReferenceTimes(Database& db, const QString& empNo, const QDate& day)
{
    using Times = ValueOutcome<std::optional<std::array<QTime, 12>>>;
    QString failure;
    const SqlRows rows = db.query(
        QStringLiteral("SELECT T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12 FROM View02 "
                       "WHERE UseDate = ? AND EmpNo = ? ORDER BY rowid LIMIT 1"),
        {SqlValue::fromDate(day), SqlValue::fromText(empNo)}, &failure);
    if (!failure.isEmpty()) return Outcome::failure<Times>(failure);
    if (rows.isEmpty()) return Times::of(std::nullopt);
    std::array<QTime, 12> times{};
    // The columns are taken in order, so times[0] is T1 and times[11] is T12.
    for (int i = 0; i < 12; ++i) times[i] = SqlValue::toTime(rows.first().at(i));
    return Times::of(times);
}

QString totalSelect()
{
    // With one code and GROUP BY EmpNo, there is at most one row. A period without records gives
    // no row rather than a zero sum.
    return QStringLiteral("SELECT EmpNo, sum(OverHours) AS SubTot FROM Over01 "
                          "WHERE OverDate BETWEEN ? AND ? AND EmpNo = ? GROUP BY EmpNo");
}

QVariantList totalParams(const QString& empNo, const QDate& first, const QDate& last)
{
    // The order matches the placeholders: the two BETWEEN ends first, then the code.
    return {SqlValue::fromDate(first), SqlValue::fromDate(last), SqlValue::fromText(empNo)};
}

ValueOutcome<std::optional<double>> Total(Database& db, const QString& empNo, const QDate& first, const QDate& last)
{
    using Sum = ValueOutcome<std::optional<double>>;
    QString failure;
    const SqlRows rows = db.query(totalSelect(), totalParams(empNo, first, last), &failure);
    if (!failure.isEmpty()) return Outcome::failure<Sum>(failure);
    if (rows.isEmpty()) return Sum::of(std::nullopt);
    // Column 1 is SubTot; column 0 is EmpNo.
    return Sum::of(SqlValue::toNumber(rows.first().at(1)));
}

}  // namespace OvertimeRecords
