/*
 * Checks the overtime entry's fields one at a time. Each check returns the refusing message, or
 * nullopt when the field passes.
 */
#include "cancellations/OvertimeEntryCheck.h"

#include "masterdata/CodeCheck.h"
#include "platform/Database.h"

namespace OvertimeEntryCheck {

std::optional<double> hoursOf(const QString& text)
{
    bool ok = false;
    // Surrounding blanks are ignored, so " 2.5 " gives 2.5; an empty text fails the conversion.
    const double hours = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return hours;
}

std::optional<QString> employeeRefusal(Database& db, const QString& empNo)
{
    if (empNo.trimmed().isEmpty()) return kNoEmployeeText;
    QString error;
    // A lookup that fails reports the database's error; only a lookup that finds nothing gets the
    // unknown-code text.
    if (!CodeCheck::nameOf(db, CodeTable::Employee, empNo, &error)) return error.isEmpty() ? kUnknownEmployeeText : error;
    return std::nullopt;
}

std::optional<QString> hoursRefusal(const QString& hours)
{
    if (!hoursOf(hours)) return kHoursText;
    return std::nullopt;
}

}  // namespace OvertimeEntryCheck
