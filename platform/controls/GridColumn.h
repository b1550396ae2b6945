#pragma once
// One column of a Grid: caption, the record-source column it shows (DataField), an optional
// display format and value items.
// What windows may rely on:
// - ValueItems: Clear, Add (Value the stored code, DisplayValue the shown text), Translate.
//   With Translate on, a cell whose value equals an item's Value (compared as text) shows the
//   item's DisplayValue; the cell itself keeps the stored value. Other cells show the value.
// - Text() is the current row's cell as shown, Value() the stored value as text; both "" when
//   there is no current row.
// - setNumberFormat("Short Date") shows a stored date as yyyy/MM/dd, "Short Time" a stored time
//   as HH:mm, "Yes/No" a stored Yes/No as "是" or "否"; setMasked(true) shows one '*' per character (passwords).
// - setFormat(f) shows f(stored) for a stored value that no value item translates (a leave
//   amount in days.hours, a weekday beside a date); Null still shows "".
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

struct ValueItem {
    QVariant Value;
    QString DisplayValue;
};

class ValueItems {
public:
    void Clear();
    void Add(const ValueItem& item);
    void Add(const QVariant& value, const QString& displayValue) { Add(ValueItem{value, displayValue}); }
    int Count() const { return static_cast<int>(m_items.size()); }
    const ValueItem& Item(int index) const { return m_items.at(index); }
    bool Translate() const { return m_translate; }
    void setTranslate(bool translate);
    // The shown text of a stored value, when translation is on and an item matches.
    bool translate(const QVariant& stored, QString* shown) const;

    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    void notify() const
    {
        if (m_changed) m_changed();
    }
    QList<ValueItem> m_items;
    QHash<QString, QString> m_byValue;  // first item of each value wins
    bool m_translate = false;
    std::function<void()> m_changed;
};

class GridColumn {
public:
    GridColumn(const QString& caption, const QString& dataField) : m_caption(caption), m_dataField(dataField) {}

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    QString DataField() const { return m_dataField; }
    ValueItems& valueItems() { return m_valueItems; }
    const ValueItems& valueItems() const { return m_valueItems; }
    void setNumberFormat(const QString& format) { m_numberFormat = format; }
    QString NumberFormat() const { return m_numberFormat; }
    void setMasked(bool masked) { m_masked = masked; }
    void setFormat(std::function<QString(const QVariant&)> format) { m_format = std::move(format); }

    // What a cell holding this stored value shows.
    QString displayText(const QVariant& stored) const;

    QString Text() const { return m_current ? displayText(m_current()) : QString(); }
    QString Value() const;
    // Set by the grid: the current row's stored value of this column.
    void setCurrentValue(std::function<QVariant()> current) { m_current = std::move(current); }

private:
    QString m_caption;
    QString m_dataField;
    QString m_numberFormat;
    bool m_masked = false;
    std::function<QString(const QVariant&)> m_format;
    ValueItems m_valueItems;
    std::function<QVariant()> m_current;
};
