#pragma once
// The only way typed text and dates enter a selection formula: texts are quoted with inner
// double quotes doubled, dates become date(y, m, d), fields are written {Table.Column}.
#include <QDate>
#include <QString>

namespace FormulaBuilder {
QString Field(const QString& table, const QString& column);   // {Table.Column}
QString Text(const QString& value);                           // "a""b"
QString Date(const QDate& value);                             // date(2026, 12, 14)
QString Number(qlonglong value);
}
