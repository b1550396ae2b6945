/*
 * Runs the checks in a fixed order (a NUL, then a lone surrogate, then not-a-number) and returns
 * the first refusal's text, or an empty one.
 */
#include "platform/data/WriteCheck.h"

#include "platform/data/SqlError.h"
#include "platform/data/SqlValue.h"

namespace WriteCheck {

QString refusal(const QString& column, const QVariant& value, Column kind)
{
    if (SqlValue::holdsNul(value)) return SqlError::holdsNul(column);
    if (SqlValue::holdsLoneSurrogate(value)) return SqlError::holdsLoneSurrogate(column);
    // A float or double is checked for not-a-number even when the column is text.
    const bool numberValue = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
    if ((kind != Column::Text || numberValue) && SqlValue::isNotANumber(value))
        return SqlError::notANumber(column, kind == Column::WholeNumber);
    return {};
}

}  // namespace WriteCheck
