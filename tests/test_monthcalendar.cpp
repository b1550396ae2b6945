/*
 * MonthCalendar marks the dates of its current day group in that group's back colour, holds marks
 * back while Redraw is off, and on a double-click sets Value to the clicked day before emitting
 * DblClick.
 */
#include "platform/MonthCalendar.h"

#include <QSignalSpy>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace {

TEST(MonthCalendar, TheCurrentDayGroupsDatesAreMarkedOnceRedrawIsOn)
{
    MonthCalendar calendar;
    calendar.setRedraw(false);
    // Add with an existing key returns the group already held, so adding twice makes no second
    // group.
    DayGroup& holidays = calendar.dayGroups().Add("nowork", "放假日");
    EXPECT_EQ(&calendar.dayGroups().Add("nowork", "放假日"), &holidays);  // one group per key
    holidays.addDate(QDate(2026, 10, 10));
    holidays.addDate(QDate(2027, 1, 1));  // a day of another month and year
    calendar.setCurrentDayGroup("nowork");
    EXPECT_FALSE(calendar.isMarked(QDate(2026, 10, 10)));  // held back while Redraw is off
    calendar.setRedraw(true);
    EXPECT_TRUE(calendar.isMarked(QDate(2026, 10, 10)));
    // A group's dates are marked in any month and year, not only the month shown.
    EXPECT_TRUE(calendar.isMarked(QDate(2027, 1, 1)));
    EXPECT_FALSE(calendar.isMarked(QDate(2026, 10, 11)));
    EXPECT_EQ(calendar.dateTextFormat(QDate(2026, 10, 10)).background().color(), holidays.BackColor());

    DayGroup* found = calendar.dayGroups().Item("nowork");
    ASSERT_EQ(found, &holidays);
    EXPECT_EQ(calendar.dayGroups().Item("other"), nullptr);
    // Clearing a group's dates removes their marks and leaves no background brush on the day.
    found->clearDates();
    EXPECT_FALSE(calendar.isMarked(QDate(2026, 10, 10)));
    EXPECT_FALSE(calendar.dateTextFormat(QDate(2026, 10, 10)).background().style() != Qt::NoBrush);

    found->addDate(QDate(2026, 12, 25));
    // With the group hidden, none of its dates is marked, even one added just before.
    found->setDisplay(false);
    EXPECT_FALSE(calendar.isMarked(QDate(2026, 12, 25)));
}

TEST(MonthCalendar, DoubleClickReportsTheDayAsValue)
{
    MonthCalendar calendar;
    calendar.setValue(QDate(2026, 12, 14));
    EXPECT_EQ(calendar.Value(), QDate(2026, 12, 14));
    QSignalSpy doubleClicks(&calendar, &MonthCalendar::DblClick);
    QDate seen;
    // The handler reads Value inside DblClick, so Value already holds the clicked day when the
    // signal arrives.
    QObject::connect(&calendar, &MonthCalendar::DblClick, [&] { seen = calendar.Value(); });
    emit calendar.activated(QDate(2026, 12, 25));  // what a double-click on that day emits
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(seen, QDate(2026, 12, 25));
}

}  // namespace
