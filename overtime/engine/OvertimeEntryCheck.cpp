/*
 * Turns an overtime record's employee code and hours text into refusal messages, reading the hours
 * as a number from 0 to kMostHours.
 */
#include "overtime/engine/OvertimeEntryCheck.h"

#include "kit/engine/CodeCheck.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace OvertimeEntryCheck {

std::optional<double> hoursOf(const QString& text)
{
    return SqlValue::readTypedNumber(text, {0, kMostHours});
}

std::optional<QString> employeeRefusal(Database& db, const QString& empNo)
{
    if (empNo.trimmed().isEmpty()) return kNoEmployeeText;
    const ValueOutcome<std::optional<QString>> name = CodeCheck::nameOf(db, CodeTable::Employee, empNo);
    // A failed read refuses with the failure's own message, even when the code may exist.
    if (!name) return name.message;
    if (!*name) return kUnknownEmployeeText;
    return std::nullopt;
}

std::optional<QString> hoursRefusal(const QString& hours)
{
    if (hoursOf(hours)) return std::nullopt;
    // The range text is given only when the text reads as a number outside the range: "30" gives
    // kHoursRangeText, while "abc" gives kHoursText.
    return SqlValue::readTypedNumber(hours, SqlValue::kAnyNumber) ? kHoursRangeText : kHoursText;
}

}  // namespace OvertimeEntryCheck
