#pragma once
// The one place that converts between stored values and Qt types.
// Dates are stored as 'yyyy-MM-dd', times as 'HH:mm:ss', date-times as 'yyyy-MM-dd HH:mm:ss',
// Yes/No as 0/1. Null reads as "" for text, 0 for numbers, False for Yes/No, an invalid QDate/QTime.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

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

// A text holding a NUL character, which the engine's length and comparisons stop at.
bool holdsNul(const QVariant& value);
// A number that is not finite (NaN, an infinity), or a text the engine would read as one
// ("nan", "inf", "1e999"): no column holds such a value.
bool isNonFiniteNumber(const QVariant& value);

}  // namespace SqlValue
