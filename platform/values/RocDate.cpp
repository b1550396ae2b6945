/*
 * Converts between seven-digit ROC strings and QDate. Parsing checks length, digits and the year
 * before QDate judges month and day, and formatting pads year, month and day to three, two and two
 * digits; the slashed text builds on those digits.
 */
#include "platform/values/RocDate.h"

namespace RocDate {

QDate toDate(const QString& digits)
{
    if (digits.size() != kDigits) return {};
    for (const QChar c : digits)
        if (!c.isDigit()) return {};
    const int rocYear = digits.left(3).toInt();
    if (rocYear < 1) return {};
    // QDate itself rejects a month of 13 or a day the month lacks, giving an invalid date.
    return QDate(1911 + rocYear, digits.mid(3, 2).toInt(), digits.mid(5, 2).toInt());
}

QString digitsOf(const QDate& date)
{
    // Dates outside ROC years 1 to 999 would not fit three year digits, so they give "".
    if (!date.isValid() || date.year() < kFirstYear || date.year() > kLastYear) return {};
    return QStringLiteral("%1%2%3")
        .arg(date.year() - 1911, 3, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString textOf(const QDate& date)
{
    const QString digits = digitsOf(date);
    if (digits.isEmpty()) return {};
    return digits.left(3) + '/' + digits.mid(3, 2) + '/' + digits.mid(5, 2);
}

QString weekdayText(const QDate& date)
{
    static const char16_t* const names[7] = {u"一", u"二", u"三", u"四", u"五", u"六", u"日"};
    if (!date.isValid()) return {};
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so index 0 is 一 and 6 is 日.
    return QString::fromUtf16(names[date.dayOfWeek() - 1]);
}

}  // namespace RocDate
