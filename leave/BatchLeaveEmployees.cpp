/*
 * Reads the employees of Base06 that have no leaving date and turns each row into a picker entry
 * holding the code and the text "code  name". A read failure returns nullopt and is reported
 * through error when one is given.
 */
#include "leave/BatchLeaveEmployees.h"

#include "platform/Database.h"
#include "platform/SqlValue.h"

namespace BatchLeaveEmployees {

std::optional<std::vector<EmployeePickerLists::Entry>> StillEmployed(Database& db, QString* error)
{
    QString failure;
    const SqlRows rows = db.query(
        QStringLiteral("SELECT EmpNo, EmpName FROM Base06 WHERE LeaveDate IS NULL ORDER BY EmpNo, rowid"), {}, &failure);
    if (!failure.isEmpty()) {
        if (error) *error = failure;
        return std::nullopt;
    }
    std::vector<EmployeePickerLists::Entry> entries;
    entries.reserve(rows.size());
    for (const QVariantList& row : rows) {
        const QString empNo = SqlValue::toText(row.value(0));
        entries.push_back({empNo, empNo + QStringLiteral("  ") + SqlValue::toText(row.value(1))});
    }
    return entries;
}

}  // namespace BatchLeaveEmployees
