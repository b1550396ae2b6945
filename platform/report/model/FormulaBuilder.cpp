/*
 * Builds formula text from plain values so that it parses back to the same field, text, date or
 * number. Text doubles each inner quote, so a"b becomes "a""b".
 */
#include "platform/report/model/FormulaBuilder.h"

namespace FormulaBuilder {
QString Field(const QString& table, const QString& column)
{
    return QLatin1Char('{') + table + QLatin1Char('.') + column + QLatin1Char('}');
}

QString Text(const QString& value)
{
    QString doubled = value;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString Date(const QDate& value)
{
    return QStringLiteral("date(%1, %2, %3)").arg(value.year()).arg(value.month()).arg(value.day());
}

QString Number(qlonglong value)
{
    return QString::number(value);
}
}
