/*
 * Time entry through a digit mask of hours and minutes, or of hours, minutes and seconds,
 * converting between the mask's digits and QTime in both directions.
 */
#include "platform/TimeField.h"

TimeField::TimeField(QWidget* parent, Precision precision)
    : MaskedField(parent, precision == Precision::Minutes ? QStringLiteral("99:99") : QStringLiteral("99:99:99")),
      m_precision(precision)
{
}

QTime TimeField::Value() const
{
    const QString digits = MaskedField::Value();
    if (m_precision == Precision::Minutes) {
        // Any other length, such as a half-filled mask, reads as an invalid time; "0930" gives
        // 09:30, and "2530" an invalid QTime.
        if (digits.size() != 4) return {};
        return QTime(digits.left(2).toInt(), digits.mid(2, 2).toInt());
    }
    if (digits.size() != 6) return {};
    return QTime(digits.left(2).toInt(), digits.mid(2, 2).toInt(), digits.mid(4, 2).toInt());
}

void TimeField::setValue(const QTime& time)
{
    const QString format = m_precision == Precision::Minutes ? QStringLiteral("HHmm") : QStringLiteral("HHmmss");
    // An invalid time empties the mask. At minute precision the seconds are dropped.
    MaskedField::setValue(time.isValid() ? time.toString(format) : QString());
}
