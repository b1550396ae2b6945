#pragma once
// The eight named formula values the report window hands to every report. A slot keeps the last
// value given to it, whichever tab gave it; nothing clears a slot while the window is open.
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

class FormulaSlots {
public:
    enum Slot { Title = 0, Sdate, Edate, Att, Cushion, Delay, Earlier, Absent };
    static inline const QStringList kNames = {"Title", "Sdate", "Edate", "Att", "Cushion", "Delay", "Earlier", "Absent"};

    void set(Slot slot, const QString& value) { m_values[slot] = value; }
    QString value(Slot slot) const { return m_values[slot]; }
    // Name to value, all eight; a slot never given a value is empty.
    QMap<QString, QString> values() const
    {
        QMap<QString, QString> named;
        for (int i = 0; i < static_cast<int>(m_values.size()); ++i) named.insert(kNames[i], m_values[i]);
        return named;
    }

private:
    std::array<QString, 8> m_values;
};
