/*
 * Reads one Base06 row for the employee: the name, twelve balance amounts and four codes. Each
 * code is then turned into its name through CodeCheck::nameOf. A failure in either step makes the
 * whole read fail.
 */
#include "leave/engine/ApplicationEmployee.h"

#include "kit/engine/CodeCheck.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace {

// Lists each triple's granted, used and remaining columns in kTriples order, comma-joined, so
// result columns 5 onward line up with balances.
QString balanceColumns()
{
    QStringList columns;
    for (const LeaveBalances::Triple& triple : LeaveBalances::kTriples)
        columns << QLatin1String(triple.granted) << QLatin1String(triple.used) << QLatin1String(triple.remaining);
    return columns.join(QStringLiteral(", "));
}

}  // namespace

ValueOutcome<std::optional<ApplicationEmployee>> ApplicationEmployee::Read(Database& db, const QString& empNo)
{
    using Found = ValueOutcome<std::optional<ApplicationEmployee>>;
    QString failure;
    const SqlRows rows = db.query(QStringLiteral("SELECT EmpName, TitleNo, ClsNo, UnitNo, WorkNo, %1 FROM Base06 "
                                                 "WHERE EmpNo = ? ORDER BY rowid LIMIT 1")
                                      .arg(balanceColumns()),
                                  {SqlValue::fromText(empNo)}, &failure);
    if (!failure.isEmpty()) return Outcome::failure<Found>(failure);
    if (rows.isEmpty()) return Found::of(std::nullopt);
    const QVariantList& row = rows.first();
    ApplicationEmployee employee;
    employee.EmpName = SqlValue::toText(row.value(0));
    for (int i = 0; i < 12; ++i) {
        const QVariant amount = row.value(5 + i);
        // An empty amount becomes "0"; others pass through double, so 1.50 shows as 1.5 and 3.0 as
        // 3.
        employee.balances[i] = amount.isNull() ? QStringLiteral("0") : QString::number(amount.toDouble());
    }
    const std::pair<std::optional<QString>*, CodeTable> names[] = {{&employee.Title, CodeTable::Title},
                                                                  {&employee.ClassName, CodeTable::ShiftClass},
                                                                  {&employee.Unit, CodeTable::Unit},
                                                                  {&employee.WorkType, CodeTable::EmploymentType}};
    // Codes sit in columns 1 to 4 in the order of names. A nullopt from nameOf is stored as is,
    // which leaves that name out.
    for (int i = 0; i < 4; ++i) {
        const ValueOutcome<std::optional<QString>> name = CodeCheck::nameOf(db, names[i].second, SqlValue::toText(row.value(1 + i)));
        if (!name) return Found::failedAs(name);
        *names[i].first = *name;
    }
    return Found::of(employee);
}
