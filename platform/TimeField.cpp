#include "platform/TimeField.h"

TimeField::TimeField(QWidget* parent) : MaskedField(parent, QStringLiteral("99:99:99")) {}

QTime TimeField::Value() const
{
    const QString digits = MaskedField::Value();
    if (digits.size() != 6) return {};
    return QTime(digits.left(2).toInt(), digits.mid(2, 2).toInt(), digits.mid(4, 2).toInt());
}

void TimeField::setValue(const QTime& time)
{
    MaskedField::setValue(time.isValid() ? time.toString(QStringLiteral("HHmmss")) : QString());
}
