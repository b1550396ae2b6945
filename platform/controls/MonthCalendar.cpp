/*
 * Colours the days of one chosen DayGroup on a QCalendarWidget and reports a double-click on a day
 * as DblClick. DayGroup setters and DayGroups::Add call the calendar's groupChanged. groupChanged
 * redraws the marks unless setRedraw(false) has suspended drawing, and setRedraw(true) draws once.
 * drawMarks remembers the dates it formatted, so the next draw can clear them.
 */
#include "platform/controls/MonthCalendar.h"

#include <QAbstractItemView>
#include <QEvent>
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
    // An existing key keeps its group and description, and that same group is returned.
    if (!slot) slot = std::make_unique<DayGroup>(m_calendar, key, description);
    m_calendar->groupChanged();
    return *slot;
}

DayGroup* DayGroups::Item(const QString& key)
{
    const auto found = m_groups.find(key);
    return found == m_groups.end() ? nullptr : found->second.get();
}

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    setGridVisible(true);
    // The calendar reports Enter and a double-click alike; only the double-click is the user's
    // toggle, so the days' viewport is watched for it.
    if (auto* days = findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) {
        m_daysViewport = days->viewport();
        m_daysViewport->installEventFilter(this);
    }
    connect(this, &QCalendarWidget::activated, this, [this](const QDate& date) {
        if (!m_doubleClicking) return;
        // The flag is consumed here, so a later Enter on the same day does not count.
        m_doubleClicking = false;
        setSelectedDate(date);
        emit DblClick();
    });
}

bool MonthCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_daysViewport) {
        // The flag is set before the view handles the double-click and emits activated; the next
        // press or release clears it.
        if (event->type() == QEvent::MouseButtonDblClick)
            m_doubleClicking = true;
        else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            m_doubleClicking = false;
    }
    return QCalendarWidget::eventFilter(watched, event);
}

void MonthCalendar::setValue(const QDate& date)
{
    setSelectedDate(date);
    // Turns the page to the date's month; an invalid date leaves the page as it was.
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
    // Clears the dates marked last time first, so a switched group or a removed date keeps no
    // colour.
    for (const QDate& date : std::as_const(m_marked)) setDateTextFormat(date, QTextCharFormat());
    m_marked.clear();
    DayGroup* group = m_groups.Item(m_currentGroup);
    // An unknown key or a hidden group leaves every day unmarked.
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
