#include "services/QueryProtocol.h"

#include "platform/controls/DataControl.h"
#include "platform/data/SqlValue.h"

#include <QRegularExpression>

namespace QueryProtocol {

namespace {

bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

}  // namespace

Filter filterFor(const QueryTarget& target, const QueryChoice& choice)
{
    if (choice.option > target.lastOption) return {};
    const QString& d = target.dateColumn;
    const QVariant date = SqlValue::fromDate(choice.date);
    const QVariant emp = SqlValue::fromText(choice.empNo);
    // rowid last: rows equal in the ordering keep their stored order.
    switch (choice.option) {
    case 1: return {QStringLiteral("WHERE %1 = ? ORDER BY EmpNo, rowid").arg(d), {date}};
    case 2: return {QStringLiteral("WHERE %1 = ? AND EmpNo = ? ORDER BY EmpNo, %1, rowid").arg(d), {date, emp}};
    case 3: return {QStringLiteral("WHERE EmpNo = ? ORDER BY %1, rowid").arg(d), {emp}};
    case 4:
        // A subquery rather than a join: an employee code kept twice in Base06 must not show a
        // row twice, and the list stays a source of its own table's rows.
        return {QStringLiteral("WHERE %1 = ? AND EmpNo IN (SELECT EmpNo FROM Base06 WHERE UnitNo = ?) "
                               "ORDER BY EmpNo, %1, rowid")
                    .arg(d),
                {date, SqlValue::fromText(choice.unitNo)}};
    default: return {};
    }
}

Outcome Apply(DataControl& list, const QueryTarget& target, const QueryChoice& choice)
{
    if (!isPlainName(target.table) || !isPlainName(target.dateColumn))
        return Outcome::failure(QStringLiteral("查詢的資料表名稱不正確。"));
    const Filter filter = filterFor(target, choice);
    if (filter.whereAndOrder.isEmpty())
        list.setRecordSource(target.table);
    else
        list.setRecordSourceWhere(target.table, filter.whereAndOrder, filter.params);
    QString error;
    const bool read = list.Refresh(&error);
    list.setRecordSource(target.table);
    return read ? Outcome{} : Outcome::failure(error);
}

}  // namespace QueryProtocol
