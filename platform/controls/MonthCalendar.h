#pragma once
// A month calendar whose days may belong to day groups drawn in their own colours (the holiday
// calendar's "nowork" group).
// What windows may rely on:
// - Value() is the current day (the day last clicked); setValue() shows and selects a day.
// - DayGroups().Add(key, description) makes a group (or returns the one with that key);
//   Item(key) finds it (nullptr when none). A group has a back colour, a fore colour, a display
//   switch and its date list (addDate, clearDates, containsDate).
// - setCurrentDayGroup(key) shows that group's dates marked while its display switch is on.
// - setRedraw(false) holds every change of the marks back; setRedraw(true) draws the final state.
// - DblClick fires when a day is double-clicked with the mouse, after Value() holds it; Enter and
//   the other keys only move the current day.
#include <QCalendarWidget>
#include <QColor>
#include <QSet>
#include <map>
#include <memory>

class MonthCalendar;

class DayGroup {
public:
    DayGroup(MonthCalendar* calendar, const QString& key, const QString& description)
        : m_calendar(calendar), m_key(key), m_description(description)
    {
    }
    QString Key() const { return m_key; }
    QString Description() const { return m_description; }
    void setBackColor(const QColor& color);
    QColor BackColor() const { return m_back; }
    void setForeColor(const QColor& color);
    QColor ForeColor() const { return m_fore; }
    void setDisplay(bool display);
    bool Display() const { return m_display; }

    void addDate(const QDate& date);
    void clearDates();
    bool containsDate(const QDate& date) const { return m_dates.contains(date); }
    const QSet<QDate>& dates() const { return m_dates; }

private:
    MonthCalendar* m_calendar;
    QString m_key;
    QString m_description;
    QColor m_back{Qt::red};
    QColor m_fore{Qt::white};
    bool m_display = true;
    QSet<QDate> m_dates;
};

class DayGroups {
public:
    explicit DayGroups(MonthCalendar* calendar) : m_calendar(calendar) {}
    DayGroup& Add(const QString& key, const QString& description);
    DayGroup* Item(const QString& key);
    int Count() const { return static_cast<int>(m_groups.size()); }

private:
    MonthCalendar* m_calendar;
    std::map<QString, std::unique_ptr<DayGroup>> m_groups;
};

class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    QDate Value() const { return selectedDate(); }
    void setValue(const QDate& date);
    void setRedraw(bool redraw);
    bool Redraw() const { return m_redraw; }
    DayGroups& dayGroups() { return m_groups; }
    void setCurrentDayGroup(const QString& key);
    QString CurrentDayGroup() const { return m_currentGroup; }
    // Whether a day is drawn marked as a day of the current group.
    bool isMarked(const QDate& date) const { return m_marked.contains(date); }

    // Called by the day groups when their look or dates change.
    void groupChanged();

signals:
    void DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawMarks();

    QWidget* m_daysViewport = nullptr;
    bool m_doubleClicking = false;  // a mouse double-click on the days is being handled

    DayGroups m_groups{this};
    QString m_currentGroup;
    bool m_redraw = true;
    QSet<QDate> m_marked;
};
