/*
 * Holds a column's value items and turns a stored value into the text a grid cell shows.
 * ValueItems keeps its items in order beside a lookup keyed by text, and calls its change callback
 * after every edit. GridColumn::displayText checks that lookup before masking and formats.
 */
#include "platform/controls/GridColumn.h"

#include "platform/data/SqlValue.h"

void ValueItems::Clear()
{
    m_items.clear();
    m_byValue.clear();
    notify();
}

void ValueItems::Add(const ValueItem& item)
{
    m_items.append(item);
    const QString key = SqlValue::toText(item.Value);
    // Values are matched as text, so 1 and "1" share a key. A later item with a key already taken
    // is listed but never shown.
    if (!m_byValue.contains(key)) m_byValue.insert(key, item.DisplayValue);
    notify();
}

void ValueItems::setTranslate(bool translate)
{
    m_translate = translate;
    notify();
}

bool ValueItems::translate(const QVariant& stored, QString* shown) const
{
    if (!m_translate || stored.isNull()) return false;
    const auto found = m_byValue.constFind(SqlValue::toText(stored));
    if (found == m_byValue.constEnd()) return false;
    *shown = found.value();
    return true;
}

QString GridColumn::displayText(const QVariant& stored) const
{
    QString shown;
    if (m_valueItems.translate(stored, &shown)) return shown;
    if (stored.isNull()) return {};
    // Shows one '*' per character of the value as text, so "abc" shows "***".
    if (m_masked) return QString(SqlValue::toText(stored).size(), QLatin1Char('*'));
    if (m_format) return m_format(stored);
    if (m_numberFormat.compare(QStringLiteral("Short Date"), Qt::CaseInsensitive) == 0) {
        const QDate date = SqlValue::toDate(stored);
        if (date.isValid()) return date.toString(QStringLiteral("yyyy/MM/dd"));
    } else if (m_numberFormat.compare(QStringLiteral("Yes/No"), Qt::CaseInsensitive) == 0) {
        return SqlValue::toYesNo(stored) ? QStringLiteral("是") : QStringLiteral("否");
    } else if (m_numberFormat.compare(QStringLiteral("Short Time"), Qt::CaseInsensitive) == 0) {
        const QTime time = SqlValue::toTime(stored);
        if (time.isValid()) return time.toString(QStringLiteral("HH:mm"));
    }
    // A Short Date or Short Time that does not convert also ends here as plain text.
    return SqlValue::toText(stored);
}

QString GridColumn::Value() const { return m_current ? SqlValue::toText(m_current()) : QString(); }
