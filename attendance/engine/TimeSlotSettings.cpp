/*
 * Turns one Base04 row, selected with selectColumns(), into a TimeSlotSettings. Each of the nine
 * whole-number fields must be present, and the seven minute fields must lie in 0..59. The eight
 * times of day become minutes since midnight, and the four StdC columns become flags. StdT and
 * StdC then return the per-slot values by slot number.
 */
#include "TimeSlotSettings.h"

#include "platform/data/SqlValue.h"

namespace {

int minuteOfDay(const QVariant& value)
{
    const QTime time = SqlValue::toTime(value);
    // An invalid or empty time reads as 0, which is 00:00. Seconds are dropped, so 08:59:40 gives
    // 8 * 60 + 59 = 539.
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}

}  // namespace

int TimeSlotSettings::StdT(int slot) const
{
    switch (slot) {
    case 1: return StdT1;
    case 2: return StdT2;
    case 3: return StdT3;
    // Any slot number other than 1 to 3, including 0 or 5, returns slot 4's value.
    default: return StdT4;
    }
}

bool TimeSlotSettings::StdC(int slot) const
{
    switch (slot) {
    case 1: return StdC1;
    case 2: return StdC2;
    case 3: return StdC3;
    default: return StdC4;
    }
}

QString TimeSlotSettings::selectColumns()
{
    return QStringLiteral("TimeNo, CardType, StrIn1, StdT1, StdT2, EndOut2, StrIn3, StdT3, StdT4, EndOut4, "
                          "ElstMin, ElstType, Cushion, Delay, Earlier, Cushion1, Delay1, Earlier1, "
                          "StdC1, StdC2, StdC3, StdC4");
}

ValueOutcome<TimeSlotSettings> TimeSlotSettings::Read(const QVariantList& row)
{
    TimeSlotSettings s;
    s.TimeNo = SqlValue::toText(row.value(0));
    // The failure message quotes s.TimeNo, so TimeNo has to be read before any check can fail.
    const auto fail = [&](const QString& column, const QString& why) {
        return Outcome::failure<ValueOutcome<TimeSlotSettings>>(
            QStringLiteral("時段 %1 的設定無法讀取:%2%3。").arg(s.TimeNo, column, why));
    };

    struct WholeField { int column; const char* name; int* target; bool minutes; };
    const WholeField wholes[] = {
        {1, "CardType", &s.CardType, false}, {10, "ElstMin", &s.ElstMin, true},
        {11, "ElstType", &s.ElstType, false}, {12, "Cushion", &s.Cushion, true},
        {13, "Delay", &s.Delay, true},       {14, "Earlier", &s.Earlier, true},
        {15, "Cushion1", &s.Cushion1, true}, {16, "Delay1", &s.Delay1, true},
        {17, "Earlier1", &s.Earlier1, true},
    };
    for (const WholeField& field : wholes) {
        const QVariant value = row.value(field.column);
        if (value.isNull()) return fail(QString::fromLatin1(field.name), QStringLiteral(" 是空白"));
        const qint64 number = SqlValue::toWhole(value);
        // CardType and ElstType are stored as read, with only the empty check. Minute fields are
        // range-checked before the cast, so they always fit.
        if (field.minutes && (number < 0 || number > 59))
            return fail(QString::fromLatin1(field.name), QStringLiteral(" 不在 0 到 59 之間"));
        *field.target = static_cast<int>(number);
    }

    int* const times[] = {&s.StrIn1, &s.StdT1, &s.StdT2, &s.EndOut2, &s.StrIn3, &s.StdT3, &s.StdT4, &s.EndOut4};
    // Columns 2 to 9 follow the order of selectColumns(): StrIn1 is column 2 and EndOut4 is column
    // 9.
    for (int i = 0; i < 8; ++i) *times[i] = minuteOfDay(row.value(2 + i));

    s.StdC1 = SqlValue::toYesNo(row.value(18));
    s.StdC2 = SqlValue::toYesNo(row.value(19));
    s.StdC3 = SqlValue::toYesNo(row.value(20));
    s.StdC4 = SqlValue::toYesNo(row.value(21));
    return ValueOutcome<TimeSlotSettings>::of(s);
}
