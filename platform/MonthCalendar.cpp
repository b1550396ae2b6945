/*
 * A QCalendarWidget that marks the days of the current day group in bold, in the group's colours.
 * Each change to a group, or to which group is current, calls groupChanged, which redraws only
 * while redraw is on. setRedraw(true) redraws at once, so many changes can be made with redraw off
 * and drawn together.
 */
#include "platform/MonthCalendar.h"

#include <QTextCharFormat>

void DayGroup::setBackColor(const QColor& color)
{
    m_back = color;
    m_calendar->groupChanged();
}

void DayGroup::setForeColor(const QColor& color)
{
    m_fore = color;
    m_calendar->groupChanged();
}

void DayGroup::setDisplay(bool display)
{
    m_display = display;
    m_calendar->groupChanged();
}

void DayGroup::addDate(const QDate& date)
{
    if (!date.isValid()) return;
    m_dates.insert(date);
    m_calendar->groupChanged();
}

void DayGroup::clearDates()
{
    m_dates.clear();
    m_calendar->groupChanged();
}

DayGroup& DayGroups::Add(const QString& key, const QString& description)
{
    auto& slot = m_groups[key];
    // Adding an existing key returns that group unchanged; its description is not replaced.
    if (!slot) slot = std::make_unique<DayGroup>(m_calendar, key, description);
    m_calendar->groupChanged();
    return *slot;
}

DayGroup* DayGroups::Item(const QString& key)
{
    const auto found = m_groups.find(key);
    // An unknown key gives nullptr, which drawMarks treats as nothing to mark.
    return found == m_groups.end() ? nullptr : found->second.get();
}

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    setGridVisible(true);
    connect(this, &QCalendarWidget::activated, this, [this](const QDate& date) {
        // activated comes from a double-click or Enter; the date is selected before DblClick is
        // emitted.
        setSelectedDate(date);
        emit DblClick();
    });
}

void MonthCalendar::setValue(const QDate& date)
{
    setSelectedDate(date);
    // An invalid date clears the selection but leaves the shown month as it is.
    if (date.isValid()) setCurrentPage(date.year(), date.month());
}

void MonthCalendar::setRedraw(bool redraw)
{
    m_redraw = redraw;
    if (redraw) drawMarks();
}

void MonthCalendar::setCurrentDayGroup(const QString& key)
{
    m_currentGroup = key;
    groupChanged();
}

void MonthCalendar::groupChanged()
{
    if (m_redraw) drawMarks();
}

void MonthCalendar::drawMarks()
{
    // The previous marks are first reset to the default format, so a date removed from the group,
    // or a change of group, leaves no stale mark behind.
    for (const QDate& date : std::as_const(m_marked)) setDateTextFormat(date, QTextCharFormat());
    m_marked.clear();
    DayGroup* group = m_groups.Item(m_currentGroup);
    // With no current group, or a group whose display is off, the calendar is left with no marks.
    if (!group || !group->Display()) return;
    QTextCharFormat marked;
    marked.setBackground(group->BackColor());
    marked.setForeground(group->ForeColor());
    marked.setFontWeight(QFont::Bold);
    for (const QDate& date : group->dates()) {
        setDateTextFormat(date, marked);
        m_marked.insert(date);
    }
}
