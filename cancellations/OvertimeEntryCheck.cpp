#include "cancellations/OvertimeEntryCheck.h"

#include "masterdata/CodeCheck.h"
#include "platform/Database.h"

namespace OvertimeEntryCheck {

std::optional<double> hoursOf(const QString& text)
{
    bool ok = false;
    const double hours = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return hours;
}

std::optional<QString> refusal(Database& db, const Entry& entry)
{
    if (entry.empNo.trimmed().isEmpty()) return kNoEmployeeText;
    QString error;
    if (!CodeCheck::nameOf(db, CodeTable::Employee, entry.empNo, &error))
        return error.isEmpty() ? kUnknownEmployeeText : error;
    if (!entry.typedDate.isValid() || entry.typedDate != entry.pickerDate) return kDateText;
    if (!hoursOf(entry.hours)) return kHoursText;
    return std::nullopt;
}

}  // namespace OvertimeEntryCheck
