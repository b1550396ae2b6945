#include "leave/engine/ApplicationNumbers.h"

#include "platform/data/SqlValue.h"


namespace ApplicationNumbers {

namespace {
QString prefixOf(const QDate& day) { return day.toString(QStringLiteral("yyyyMMdd")); }
}  // namespace

std::optional<QString> After(const QString& busNo)
{
    const int sequence = busNo.right(4).toInt();
    if (sequence >= kLastOfDay) return std::nullopt;
    return busNo.left(kDigits - 4) + QStringLiteral("%1").arg(sequence + 1, 4, 10, QLatin1Char('0'));
}

ValueOutcome<QString> Next(Database& db, const QDate& today)
{
    const QString prefix = prefixOf(today);
    QString failure;
    // Only twelve-digit numbers of the day count; the GLOB keeps to the index's range of the prefix.
    const QVariant highest = db.scalar(
        QStringLiteral("SELECT BusNo FROM Holi03 WHERE BusNo GLOB ? ORDER BY BusNo DESC LIMIT 1"),
        {prefix + QStringLiteral("[0-9][0-9][0-9][0-9]")}, &failure);
    if (!failure.isEmpty()) return Outcome::failure<ValueOutcome<QString>>(failure);
    if (highest.isNull()) return ValueOutcome<QString>::of(prefix + QStringLiteral("0001"));
    const std::optional<QString> next = After(SqlValue::toText(highest));
    if (!next) return Outcome::failure<ValueOutcome<QString>>(kSequenceUsedUp);
    return ValueOutcome<QString>::of(*next);
}

}  // namespace ApplicationNumbers

namespace ApplicationNumbers {

std::optional<QString> FromAnswer(const QString& answer)
{
    // ASCII digits only: a sign, a point, an exponent or another script's digits make no number.
    const QString digits = answer.trimmed();
    if (digits.isEmpty() || digits.size() > kDigits) return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return QString::number(digits.toLongLong());
}

}  // namespace ApplicationNumbers
