/*
 * Parses format specifications into ValueFormat and renders values with them. parseValueFormat
 * splits a specification at its first colon into a name, trimmed and lowercased, and an argument;
 * only yesno and number accept an argument, and an empty specification gives the default format.
 * formatValue first tries the requested kind for the value's kind, and where that pairing does not
 * apply, falls back to rendering by the value's own kind.
 */
#include "platform/report/model/ReportFormat.h"

#include "platform/values/DaysHours.h"
#include "platform/values/RocDate.h"

#include <cmath>

namespace Report {

std::optional<ValueFormat> parseValueFormat(const QString& spec)
{
    ValueFormat f;
    const QString name = spec.section(u':', 0, 0).trimmed().toLower();
    const bool hasArgument = spec.contains(u':');
    // The argument is everything after the first colon, so further colons stay in it.
    const QString argument = spec.section(u':', 1);
    // A lone ":" has an argument but no name, so it falls through and is refused by the argument
    // check further down.
    if (name.isEmpty() && !hasArgument) return f;
    if (name == u"yesno") {
        f.kind = ValueFormat::Kind::YesNo;
        if (hasArgument) {
            // The argument splits at its first slash: "Y/N" gives "Y" and "N", while "a/b/c" gives
            // "a" and "b/c".
            if (!argument.contains(u'/')) return std::nullopt;
            f.yes = argument.section(u'/', 0, 0);
            f.no = argument.section(u'/', 1);
        }
        return f;
    }
    if (name == u"number") {
        f.kind = ValueFormat::Kind::Number;
        if (hasArgument) {
            bool ok = false;
            f.decimals = argument.toInt(&ok);
            if (!ok || f.decimals < 0 || f.decimals > 6) return std::nullopt;
        }
        return f;
    }
    // Every name below accepts no argument, so "date:x" is refused.
    if (hasArgument) return std::nullopt;
    if (name == u"nonzero") {
        f.kind = ValueFormat::Kind::Number;
        // nonzero is a number format that leaves zero blank and keeps the default decimals.
        f.blankZero = true;
        return f;
    }
    if (name == u"roc") f.kind = ValueFormat::Kind::Roc;
    else if (name == u"date") f.kind = ValueFormat::Kind::Date;
    else if (name == u"time") f.kind = ValueFormat::Kind::Time;
    else if (name == u"dayshours") f.kind = ValueFormat::Kind::DaysHours;
    else if (name == u"text") f.kind = ValueFormat::Kind::Text;
    else return std::nullopt;
    return f;
}

namespace {

// A tiny negative remainder of decimal arithmetic (0.3 - 0.1 - 0.2) rounds to zero: shown without
// the sign.
QString unsignedZero(QString text)
{
    // Strips the sign only when every character after "-" is a zero or a dot: "-0.00" becomes
    // "0.00", while "-0.01" keeps its sign.
    if (text.startsWith(u'-') && text.size() > 1 && text.mid(1).count(u'0') + text.count(u'.') == text.size() - 1)
        text.remove(0, 1);
    return text;
}

QString numberText(double n, int decimals)
{
    if (decimals >= 0) return unsignedZero(QString::number(n, 'f', decimals));
    // Whole numbers below 1e15 print as integers. Anything else is rounded to two decimals with
    // trailing zeros and a bare dot dropped: 2.5 gives "2.5", 3.999 gives "4".
    if (n == std::floor(n) && std::fabs(n) < 1e15) return QString::number(qint64(n));
    QString text = QString::number(n, 'f', 2);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return unsignedZero(text);
}

// Seconds are dropped and hours do not wrap at 24: 3723 gives "01:02".
QString timeText(int seconds) { return QStringLiteral("%1:%2").arg(seconds / 3600, 2, 10, QLatin1Char('0')).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0')); }

// The digits the report window passes (seven: year, month, day) shown with slashes; other text
// is shown as it is.
QString rocDigitsText(const QString& digits)
{
    const QString trimmed = digits.trimmed();
    // Only a trimmed seven-character string that RocDate accepts as a date gets the slashes, split
    // three, two and two; any other text is returned trimmed.
    if (trimmed.size() == 7 && RocDate::toDate(trimmed).isValid())
        return trimmed.left(3) + u'/' + trimmed.mid(3, 2) + u'/' + trimmed.mid(5, 2);
    return trimmed;
}

}  // namespace

QString formatValue(const Value& value, const ValueFormat& format)
{
    // A null shows blank whatever the format.
    if (value.isNull()) return {};
    switch (format.kind) {
    case ValueFormat::Kind::Text:
    case ValueFormat::Kind::ByType: break;
    case ValueFormat::Kind::Roc:
        if (value.kind == ValueKind::Text) return rocDigitsText(value.text);
        if (value.kind == ValueKind::Date) return RocDate::textOf(value.date());
        break;
    case ValueFormat::Kind::Date:
        if (value.kind == ValueKind::Date) return value.date().toString(QStringLiteral("yyyy/MM/dd"));
        break;
    case ValueFormat::Kind::Time:
        if (value.kind == ValueKind::Time) return timeText(int(value.number));
        // Text of at least five characters keeps its first five, so "08:30:15" shows as "08:30".
        if (value.kind == ValueKind::Text && value.text.size() >= 5) return value.text.left(5);
        break;
    case ValueFormat::Kind::YesNo:
        if (value.kind == ValueKind::YesNo) return value.isTrue() ? format.yes : format.no;
        // Any nonzero number counts as yes.
        if (value.kind == ValueKind::Number) return value.number != 0 ? format.yes : format.no;
        break;
    case ValueFormat::Kind::Number:
        // Only a numeric zero is blanked; a text "0" is parsed and printed as "0".
        if (value.kind == ValueKind::Number && format.blankZero && value.number == 0) return {};
        if (value.kind == ValueKind::Number) return numberText(value.number, format.decimals);
        if (value.kind == ValueKind::Text) {
            bool ok = false;
            const double n = value.text.trimmed().toDouble(&ok);
            // Text that does not parse as a number falls through and is shown as it is.
            if (ok) return numberText(n, format.decimals);
        }
        break;
    case ValueFormat::Kind::DaysHours:
        if (value.kind == ValueKind::Number)
            return DaysHours::textOf(std::llround(value.number));
        break;
    }
    // Reached when the format is Text or ByType, or when it does not apply to this value's kind; a
    // YesNo value still takes the format's own yes and no texts.
    switch (value.kind) {
    case ValueKind::Null: return {};
    case ValueKind::Text: return value.text;
    case ValueKind::Number: return numberText(value.number, -1);
    case ValueKind::Date: return RocDate::textOf(value.date());
    case ValueKind::Time: return timeText(int(value.number));
    case ValueKind::YesNo: return value.isTrue() ? format.yes : format.no;
    }
    return {};
}

}  // namespace Report
