/*
 * Converts between Qt values and the stored forms: dates, times and date-times as fixed-format
 * text, Yes/No as 0/1, and absent values as a null QVariant typed as text. The readers accept
 * either a value already of the Qt type or stored text, and give the documented defaults on null
 * or unreadable input. Times in exactly the stored shape are read by hand instead of by the format
 * parser. readTypedNumber checks each character before strtod_l converts the text in the C locale.
 * isNotANumber builds on it to flag values no number column holds.
 */
#include "platform/data/SqlValue.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

namespace SqlValue {

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The stored form 'HH:mm:ss' read directly: the evaluation reads tens of thousands of punch times
// and the general format parser costs microseconds each. Anything else takes the parser's way.
bool readStoredTime(QStringView text, QTime* time)
{
    // Only the exact shape "dd:dd:dd", eight characters long, qualifies.
    if (text.size() != 8 || text[2] != u':' || text[5] != u':') return false;
    int parts[3];
    // Yields -1 for anything but an ASCII digit, so full-width or other digits fall through to the
    // parser.
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; };
    for (int p = 0; p < 3; ++p) {
        // The parts begin at offsets 0, 3 and 6: "07:30:05" gives 7, 30 and 5.
        const int tens = digit(text[p * 3]);
        const int ones = digit(text[p * 3 + 1]);
        if (tens < 0 || ones < 0) return false;
        parts[p] = tens * 10 + ones;
    }
    *time = QTime(parts[0], parts[1], parts[2]);
    return true;
}
}  // namespace

// An invalid date gives a null QString rather than text.
QString dateText(const QDate& date) { return date.isValid() ? date.toString(kDateFormat) : QString(); }
QString timeText(const QTime& time) { return time.isValid() ? time.toString(kTimeFormat) : QString(); }
QString dateTimeText(const QDateTime& moment)
{
    return moment.isValid() ? moment.toString(kDateTimeFormat) : QString();
}

// Null, but typed as a string, so the value still carries a type when bound.
QVariant null() { return QVariant(QMetaType(QMetaType::QString)); }

QVariant fromDate(const QDate& date) { return date.isValid() ? QVariant(dateText(date)) : null(); }
QVariant fromTime(const QTime& time) { return time.isValid() ? QVariant(timeText(time)) : null(); }
QVariant fromDateTime(const QDateTime& moment)
{
    return moment.isValid() ? QVariant(dateTimeText(moment)) : null();
}
QVariant fromYesNo(bool value) { return QVariant(value ? 1 : 0); }
// A null QString is stored as "", so fromText never yields Null.
QVariant fromText(const QString& text) { return QVariant(text.isNull() ? QString("") : text); }

QDate toDate(const QVariant& value)
{
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::QDate) return value.toDate();
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().date();
    const QString text = value.toString();
    // Only the first ten characters count, so a date-time text also reads as its date.
    return QDate::fromString(text.left(10), kDateFormat);
}

QTime toTime(const QVariant& value)
{
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::QTime) return value.toTime();
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().time();
    const QString text = value.toString();
    // A date-time text carries its time after the blank.
    const QString timePart = text.size() == 19 ? text.mid(11) : text;
    QTime time;
    if (readStoredTime(timePart, &time)) return time;  // invalid when a part is out of range
    return QTime::fromString(timePart, kTimeFormat);
}

QDateTime toDateTime(const QVariant& value)
{
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime();
    const QString text = value.toString();
    // A text of ten characters is a date alone and is taken at midnight.
    if (text.size() == 10) return QDateTime(QDate::fromString(text, kDateFormat), QTime(0, 0));
    return QDateTime::fromString(text, kDateTimeFormat);
}

bool toYesNo(const QVariant& value)
{
    if (value.isNull()) return false;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // Numbers mean Yes when nonzero; other values go by QVariant's own bool conversion.
    return ok ? number != 0 : value.toBool();
}

QString toText(const QVariant& value)
{
    if (value.isNull()) return QString("");
    return value.toString();
}

double toNumber(const QVariant& value)
{
    if (value.isNull()) return 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text that is not a number reads as 0, like Null.
    return ok ? number : 0;
}

qint64 toWhole(const QVariant& value)
{
    if (value.isNull()) return 0;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (ok) return number;
    // Text such as "3.7" fails toLongLong and is truncated toward zero, giving 3.
    return static_cast<qint64>(value.toDouble());
}

bool holdsNul(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && value.toString().contains(QChar(u'\0'));
}

qsizetype characterCount(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        // A high surrogate not followed by a low one is no pair and counts as one unit.
        if (!text[i].isHighSurrogate() || !text[i + 1].isLowSurrogate()) continue;
        ++pairs;
        ++i;
    }
    // Example: "a𠀋" is three UTF-16 units with one pair, so two characters.
    return text.size() - pairs;
}

bool holdsLoneSurrogate(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && !value.toString().isValidUtf16();
}

std::optional<double> readTypedNumber(const QString& text, const NumberRange& range)
{
    const QString typed = text.trimmed();
    qsizetype i = 0;
    // A minus sign is accepted only when negative values are in range; otherwise it is rejected as
    // a stray character below.
    if (i < typed.size() && typed[i] == u'-' && range.least < 0) ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'.' && range.fractions && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // A sign or a point alone, such as "-" or ".", holds no digits and is no number.
    if (digits == 0) return std::nullopt;
    // Only digits, a point and a sign are left, which the C locale reads the same everywhere.
    const QByteArray ascii = typed.toLatin1();
    // Created once and kept, so parsing never depends on the process locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const double number = strtod_l(ascii.constData(), nullptr, cLocale);
    // An over-long digit string overflows to infinity and is refused here, like a value outside
    // the range.
    if (!std::isfinite(number) || number < range.least || number > range.most) return std::nullopt;
    return number == 0 ? 0.0 : number;  // "-0" reads as 0
}

bool isNotANumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return !std::isfinite(value.toDouble());
    case QMetaType::QString: {
        const QString text = value.toString();
        // Blank text is not flagged; it is left to the column's other rules.
        return !text.trimmed().isEmpty() && !readTypedNumber(text, kAnyNumber);
    }
    // Values of other types, integers and bools included, are never flagged.
    default: return false;
    }
}

}  // namespace SqlValue
