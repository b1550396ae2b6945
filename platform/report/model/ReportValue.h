#pragma once
// A typed value of the report engine: what a field, a literal or a formula yields. Dates are kept
// as Julian day numbers and times as seconds of the day, so that comparing them is comparing
// numbers; Yes/No is 0 or 1; a missing value is Null.
#include <QDate>
#include <QString>

namespace Report {

enum class ValueKind { Null, Text, Number, Date, Time, YesNo };

struct Value {
    ValueKind kind = ValueKind::Null;
    double number = 0;  // Number, Date (Julian day), Time (seconds), YesNo (0 or 1)
    QString text;       // Text

    static Value null() { return {}; }
    static Value ofText(const QString& text) { return {ValueKind::Text, 0, text}; }
    static Value ofNumber(double number) { return {ValueKind::Number, number, {}}; }
    static Value ofDate(const QDate& date);
    static Value ofTime(int secondsOfDay) { return {ValueKind::Time, double(secondsOfDay), {}}; }
    static Value ofYesNo(bool yes) { return {ValueKind::YesNo, yes ? 1.0 : 0.0, {}}; }

    bool isNull() const { return kind == ValueKind::Null; }
    bool isTrue() const { return kind == ValueKind::YesNo && number != 0; }
    QDate date() const { return QDate::fromJulianDay(qint64(number)); }
};

// Text in code-point order, the order SQLite's binary collation gives UTF-8 text.
int compareText(const QString& a, const QString& b);
// Orders two values of one kind; Null sorts before everything. Values of two different kinds
// are ordered by kind, which only sorting ever needs.
int compareValues(const Value& a, const Value& b);
bool sameValue(const Value& a, const Value& b);

// The kind's name in messages: "文字", "數字", "日期", "時間", "是否", "空值".
QString kindName(ValueKind kind);

}  // namespace Report
