/*
 * Builds and applies the refusal for an employee code longer than the settings allow.
 */
#include "masterdata/engine/EmployeeCodeLength.h"

#include "kit/engine/CodeCheck.h"
#include "platform/data/SqlValue.h"

#include <QList>

namespace EmployeeCodeLength {

QString tooLongText(int length)
{
    const QString& caption = CodeCheck::columnsOf(CodeTable::Employee).codeCaption;
    return QStringLiteral("【%1】最多 %2 個字元,請重新輸入").arg(caption).arg(length);
}

std::optional<QString> refusal(const QString& code, const std::optional<QString>& storedCode, int length)
{
    // Comparing with the stored code first lets a row already longer than the limit be saved
    // unchanged.
    if (code == storedCode || SqlValue::characterCount(code) <= length) return std::nullopt;
    return tooLongText(length);
}

}  // namespace EmployeeCodeLength
