#pragma once
// The one place that converts between stored values and Qt types.
// Dates are stored as 'yyyy-MM-dd', times as 'HH:mm:ss', date-times as 'yyyy-MM-dd HH:mm:ss',
// Yes/No as 0/1. Null reads as "" for text, 0 for numbers, False for Yes/No, an invalid QDate/QTime.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <optional>

namespace SqlValue {

QVariant fromDate(const QDate& date);           // Null when the date is invalid
QVariant fromTime(const QTime& time);           // Null when invalid; milliseconds dropped
QVariant fromDateTime(const QDateTime& moment);  // Null when invalid; milliseconds dropped
QVariant fromYesNo(bool value);
QVariant fromText(const QString& text);          // stored as typed, "" stays ""
QVariant null();

QString dateText(const QDate& date);   // 'yyyy-MM-dd'
QString timeText(const QTime& time);   // 'HH:mm:ss'
QString dateTimeText(const QDateTime& moment);

QDate toDate(const QVariant& value);
QTime toTime(const QVariant& value);
QDateTime toDateTime(const QVariant& value);
bool toYesNo(const QVariant& value);
QString toText(const QVariant& value);
double toNumber(const QVariant& value);
qint64 toWhole(const QVariant& value);

// The length of a text as the engine counts it, in its length() and a column's limit: a character
// beyond the basic plane (𠀋) is one character, not its two UTF-16 units.
qsizetype characterCount(QStringView text);
// A text holding a NUL character, which the engine's length and comparisons stop at.
bool holdsNul(const QVariant& value);
// A text holding half of a surrogate pair without the other half: it is no character, and its
// conversion for the engine would swallow the character after it.
bool holdsLoneSurrogate(const QVariant& value);

// The values a typed number may take.
struct NumberRange {
    double least;
    double most;
    bool fractions = true;  // false: whole numbers only
};
// A number as a clerk types it: ASCII digits with at most one decimal point, a leading "-" only
// when the range holds negative values, blanks around it ignored; finite and within the range.
// Anything else reads as no number: "inf", "nan", "1e1", "+5", "0x10", full-width digits.
std::optional<double> readTypedNumber(const QString& text, const NumberRange& range);
// Any finite number, negative ones and fractions included.
inline constexpr NumberRange kAnyNumber{-1.7976931348623157e308, 1.7976931348623157e308};

// A value no number column holds: a number that is not finite (NaN, an infinity), or a text that
// is not blank and not a typed number ("nan", "inf", "1e1", "1e999", which the engine would
// otherwise read as a number).
bool isNotANumber(const QVariant& value);

}  // namespace SqlValue
