/*
 * Reads the employees offered to the batch tabs, and the code length the code fields take from the
 * settings.
 */
#include "kit/BatchEmployees.h"

#include "kit/engine/CodeNameItems.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace BatchEmployees {

QString entryText(const QString& empNo, const QString& empName)
{
    // Two blanks separate code and name, and the name passes through CodeNameItems::isolated
    // before it is appended.
    return empNo + QStringLiteral("  ") + CodeNameItems::isolated(empName);
}

ValueOutcome<std::vector<EmployeePickerLists::Entry>> Current(Database& db)
{
    QString failure;
    const SqlRows rows = db.query(
        QStringLiteral("SELECT EmpNo, EmpName FROM Base06 WHERE LeaveDate IS NULL ORDER BY EmpNo, rowid"), {}, &failure);
    if (!failure.isEmpty()) return Outcome::failure<ValueOutcome<std::vector<EmployeePickerLists::Entry>>>(failure);
    std::vector<EmployeePickerLists::Entry> entries;
    entries.reserve(rows.size());
    for (const QVariantList& row : rows) {
        const QString empNo = SqlValue::toText(row.at(0));
        // Each entry carries the bare code beside its display text.
        entries.push_back({empNo, entryText(empNo, SqlValue::toText(row.at(1)))});
    }
    return ValueOutcome<std::vector<EmployeePickerLists::Entry>>::of(std::move(entries));
}

int CodeLength(Database& db, QString* error)
{
    const qint64 length =
        SqlValue::toWhole(db.scalar(QStringLiteral("SELECT LenEmpNo FROM Syst01 ORDER BY rowid LIMIT 1"), {}, error));
    // A stored length of 6 is used as it is; 0, a negative value or 12 falls back to the column's
    // 10 characters.
    return length > 0 && length <= kEmpNoColumnLength ? int(length) : kEmpNoColumnLength;
}

}  // namespace BatchEmployees
