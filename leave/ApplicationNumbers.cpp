#include "leave/ApplicationNumbers.h"

#include "platform/SqlValue.h"

#include <cmath>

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

std::optional<QString> Next(Database& db, const QDate& today, QString* error)
{
    const QString prefix = prefixOf(today);
    QString failure;
    // Only twelve-digit numbers of the day count; the GLOB keeps to the index's range of the prefix.
    const QVariant highest = db.scalar(
        QStringLiteral("SELECT BusNo FROM Holi03 WHERE BusNo GLOB ? ORDER BY BusNo DESC LIMIT 1"),
        {prefix + QStringLiteral("[0-9][0-9][0-9][0-9]")}, &failure);
    if (!failure.isEmpty()) {
        if (error) *error = failure;
        return std::nullopt;
    }
    if (highest.isNull()) return prefix + QStringLiteral("0001");
    std::optional<QString> next = After(SqlValue::toText(highest));
    if (!next && error) *error = kSequenceUsedUp;
    return next;
}

}  // namespace ApplicationNumbers

namespace ApplicationNumbers {

std::optional<QString> FromAnswer(const QString& answer)
{
    const std::optional<double> typed = SqlValue::readTypedNumber(answer, {0, SqlValue::kAnyNumber.most});
    if (!typed) return std::nullopt;
    const double number = *typed;
    // Beyond fifteen digits a double no longer holds every whole number; no application does.
    if (number != std::floor(number) || std::fabs(number) >= 1e15) return QString();
    return QString::number(static_cast<qint64>(number));
}

}  // namespace ApplicationNumbers
