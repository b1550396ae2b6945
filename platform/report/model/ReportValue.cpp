/*
 * Builds and orders report values. Dates become Julian day numbers. compareValues ranks values by
 * kind first, then by text in code-point order or by number, and sameValue is its equality.
 */
#include "platform/report/model/ReportValue.h"

namespace Report {

Value Value::ofDate(const QDate& date)
{
    // An invalid date, such as a default-constructed QDate, becomes Null rather than a number.
    if (!date.isValid()) return null();
    return {ValueKind::Date, double(date.toJulianDay()), {}};
}

int compareText(const QString& a, const QString& b)
{
    // Rows share the texts they repeat: the same characters are the same text.
    if (a.constData() == b.constData() && a.size() == b.size()) return 0;
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x == y) continue;
        // UTF-16 puts the surrogates of characters above U+FFFF below U+E000..U+FFFF; code-point
        // order puts those characters last.
        const bool xs = QChar::isSurrogate(x);
        const bool ys = QChar::isSurrogate(y);
        // Example: U+FF21 against U+1F600, whose first unit is 0xD83D. The smaller raw unit is
        // 0xD83D, but the surrogate side returns 1, so U+1F600 sorts last. Two surrogates, or two
        // units that are not surrogates, compare as raw units.
        if (xs != ys) return xs ? 1 : -1;
        return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compareValues(const Value& a, const Value& b)
{
    // Kinds rank in enum order, so Null sorts before Text, Number, Date, Time and Yes/No.
    if (a.kind != b.kind) return int(a.kind) < int(b.kind) ? -1 : 1;
    switch (a.kind) {
    case ValueKind::Null: return 0;
    case ValueKind::Text: return compareText(a.text, b.text);
    default: return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    }
}

bool sameValue(const Value& a, const Value& b) { return compareValues(a, b) == 0; }

QString kindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Null: return QStringLiteral("空值");
    case ValueKind::Text: return QStringLiteral("文字");
    case ValueKind::Number: return QStringLiteral("數字");
    case ValueKind::Date: return QStringLiteral("日期");
    case ValueKind::Time: return QStringLiteral("時間");
    case ValueKind::YesNo: return QStringLiteral("是否");
    }
    return {};
}

}  // namespace Report
