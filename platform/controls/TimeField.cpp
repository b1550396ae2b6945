#include "platform/controls/TimeField.h"

#include <QValidator>

namespace {

// Refuses, as they are typed, the digits that cannot make a time of day: an hour above 23, a
// minute or second above 59. What is typed so far may be incomplete.
class TimeOfDayValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const auto digit = [&input](int i) { return i < input.size() && input.at(i).isDigit() ? input.at(i).digitValue() : -1; };
        if (digit(0) > 2) return Invalid;
        if (digit(0) == 2 && digit(1) > 3) {
            // A 2 typed over the tens of an hour such as 09: the hour's units are typed anew.
            if (pos != 1) return Invalid;
            input[1] = QLatin1Char(' ');
        }
        for (int tens : {3, 6})
            if (digit(tens) > 5) return Invalid;
        for (int i = 0; i < input.size(); ++i)
            if (input.at(i) != QLatin1Char(':') && !input.at(i).isDigit()) return Intermediate;
        return Acceptable;
    }
};

}  // namespace

TimeField::TimeField(QWidget* parent, Precision precision)
    : MaskedField(parent, precision == Precision::Minutes ? QStringLiteral("99:99") : QStringLiteral("99:99:99")),
      m_precision(precision)
{
    setValidator(new TimeOfDayValidator(this));
}

QTime TimeField::Value() const
{
    const QTime shown = shownTime();
    // The seconds a minutes field cannot show belong to the time set while it shows its minutes.
    const bool showsSetTime = m_precision == Precision::Minutes && shown.isValid() && m_setTime.isValid()
                              && shown.hour() == m_setTime.hour() && shown.minute() == m_setTime.minute();
    return showsSetTime ? m_setTime : shown;
}

QTime TimeField::shownTime() const
{
    const QString digits = MaskedField::Value();
    if (m_precision == Precision::Minutes) {
        if (digits.size() != 4) return {};
        return QTime(digits.left(2).toInt(), digits.mid(2, 2).toInt());
    }
    if (digits.size() != 6) return {};
    return QTime(digits.left(2).toInt(), digits.mid(2, 2).toInt(), digits.mid(4, 2).toInt());
}

void TimeField::setValue(const QTime& time)
{
    m_setTime = time;  // before the text is set: a Change handler reads Value()
    const QString format = m_precision == Precision::Minutes ? QStringLiteral("HHmm") : QStringLiteral("HHmmss");
    MaskedField::setValue(time.isValid() ? time.toString(format) : QString());
}
