#pragma once
// A time of day that may be empty (Null), typed as "hh:nn:ss" on a 24-hour clock, or as "hh:nn"
// for a field made with Precision::Minutes.
// What windows may rely on:
// - A digit that cannot make a time of day (an hour above 23, a minute or second above 59) is not
//   taken as it is typed; a 2 typed over the tens of a full hour such as 09 empties its units.
// - Value() is the time, or an invalid QTime while the field is empty or holds an incomplete or
//   impossible time (isNull() true, hasEntry() tells the two apart); setValue() with an invalid
//   QTime empties the field.
// - A minutes field gives a time typed into it with seconds 0. While it shows the hour and minute
//   of the time last set into it, unchanged or typed back to them, Value() is that time whole,
//   its seconds included: a stored 18:03:27 shown as "18:03" is saved again as 18:03:27.
// - Change, KeyDown, KeyPress and LostFocus as the masked field's.
#include "platform/controls/MaskedField.h"

#include <QTime>

class TimeField : public MaskedField {
    Q_OBJECT
public:
    enum class Precision { Seconds, Minutes };
    explicit TimeField(QWidget* parent = nullptr, Precision precision = Precision::Seconds);

    QTime Value() const;
    bool isNull() const { return !Value().isValid(); }
    bool hasEntry() const { return !MaskedField::Value().isEmpty(); }
    void setValue(const QTime& time);

private:
    QTime shownTime() const;

    Precision m_precision;
    QTime m_setTime;  // the time last set, seconds included
};
