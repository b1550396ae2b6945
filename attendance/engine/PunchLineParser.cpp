/*
 * Reads fixed-width punch-file lines into card-punch rows. A code-42 line records a function-key
 * press. The next code-07 punch within intervalSec seconds of that press takes the key's class,
 * "08" plus the key digit. Lines of other codes are ignored without error. The pending key is
 * dropped after the next card punch is read, whatever the gap.
 */
#include "attendance/engine/PunchLineParser.h"

#include <QByteArray>

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

bool digitsOnly(QByteArrayView text)
{
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

int number(QByteArrayView digits)
{
    int value = 0;
    // Only called on fields already checked as digits, at most eight long, so the value fits an
    // int.
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// yyyymmdd; invalid QDate when it is no calendar day.
QDate dateOf(QByteArrayView field)
{
    if (!digitsOnly(field)) return {};
    return QDate(number(field.sliced(0, 4)), number(field.sliced(4, 2)), number(field.sliced(6, 2)));
}

// hhmmss; invalid QTime when it is no time of day.
QTime timeOf(QByteArrayView field)
{
    if (!digitsOnly(field)) return {};
    // Out-of-range parts, such as hour 25, give an invalid QTime, which the caller reports.
    return QTime(number(field.sliced(0, 2)), number(field.sliced(2, 2)), number(field.sliced(4, 2)));
}

QString text(QByteArrayView field) { return QString::fromUtf8(field.data(), field.size()); }

QString invalidDate(int lineNumber, QByteArrayView field)
{
    return QStringLiteral("打卡檔第 %1 行的日期 \"%2\" 不是有效的日期。").arg(lineNumber).arg(text(field));
}

QString invalidTime(int lineNumber, QByteArrayView field)
{
    return QStringLiteral("打卡檔第 %1 行的時間 \"%2\" 不是有效的時間。").arg(lineNumber).arg(text(field));
}

// A field stored as text must be text: two cards whose codes differ only in bytes that are no
// UTF-8 would otherwise both be stored as the same replacement characters.
QString notText(int lineNumber, const char16_t* field)
{
    return QStringLiteral("打卡檔第 %1 行的%2欄含有不是文字的字元。").arg(lineNumber).arg(QString::fromUtf16(field));
}

}  // namespace

PunchLineParser::PunchLineParser(int lenEmpNo, int intervalSec) : m_lenEmpNo(lenEmpNo), m_intervalSec(intervalSec) {}

PunchLineParser::LineResult PunchLineParser::ReadLine(QByteArrayView line, int lineNumber)
{
    QByteArray record;
    if (line.size() < kLineWidth) {
        // Short lines are padded at the front with '0', aligning their end to the 34-character
        // layout; the padding lands in the card field. Longer lines are cut to 34.
        record = QByteArray(kLineWidth - line.size(), '0');
        record.append(line.data(), line.size());
    } else {
        record = QByteArray(line.data(), kLineWidth);
    }
    const QByteArrayView fields(record);
    const QByteArrayView card = fields.sliced(0, 12);
    const QByteArrayView dateField = fields.sliced(12, 8);
    const QByteArrayView timeField = fields.sliced(20, 6);
    const QByteArrayView classField = fields.sliced(26, 3);
    const QByteArrayView code = fields.sliced(29, 2);
    const QByteArrayView reader = fields.sliced(31, 3);
    // The employee number is the last lenEmpNo characters of the 12-character card field, or the
    // whole field when lenEmpNo exceeds 12.
    const QByteArrayView empNo = card.sliced(card.size() - std::min<qsizetype>(m_lenEmpNo, card.size()));

    LineResult result;
    if (code == "42") {
        // The key digit is the last character of the employee number; an empty number yields NUL,
        // which is rejected.
        const char key = empNo.isEmpty() ? '\0' : empNo.back();
        // Key '0' or a non-digit is neither a key nor an error, and any pending key stays.
        if (key < '1' || key > '9') return result;
        const QTime keyTime = timeOf(timeField);
        if (!keyTime.isValid()) return {LineKind::Invalid, {}, invalidTime(lineNumber, timeField)};
        m_keyPending = true;
        m_keyTime = keyTime;
        // Key '1' gives class "081", the class the overtime import reads.
        m_keyClass = QStringLiteral("08") + QChar::fromLatin1(key);
        result.kind = LineKind::FunctionKey;
        return result;
    }
    if (code != "07") return result;

    const QDate useDate = dateOf(dateField);
    if (!useDate.isValid()) return {LineKind::Invalid, {}, invalidDate(lineNumber, dateField)};
    const QTime useTime = timeOf(timeField);
    if (!useTime.isValid()) return {LineKind::Invalid, {}, invalidTime(lineNumber, timeField)};

    // Checked after date and time, so a line with both faults reports the date.
    const std::pair<QByteArrayView, const char16_t*> stored[] = {{empNo, u"卡號"}, {classField, u"班別"}, {reader, u"卡鐘號碼"}};
    for (const auto& [field, name] : stored)
        if (!field.isValidUtf8()) return {LineKind::Invalid, {}, notText(lineNumber, name)};

    result.kind = LineKind::CardPunch;
    result.row = {text(empNo), useDate, useTime, text(classField), text(reader)};
    if (m_keyPending) {
        // Whole seconds from the key forward to the punch; a punch just after midnight still
        // follows a key pressed just before it.
        int seconds = m_keyTime.secsTo(useTime);
        // Example: key at 23:59:50 and punch at 00:00:05. secsTo gives -86385, and adding a day
        // gives 15 seconds.
        if (seconds < 0) seconds += kSecondsPerDay;
        // The limit is inclusive: a punch exactly intervalSec seconds after the key still takes
        // its class.
        if (seconds <= m_intervalSec) result.row.punchClass = m_keyClass;
    }
    // Cleared whether or not the class was applied, so a key affects at most one punch.
    m_keyPending = false;
    return result;
}
