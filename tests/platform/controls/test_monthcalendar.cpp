#include "platform/controls/MonthCalendar.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace {

TEST(MonthCalendar, TheCurrentDayGroupsDatesAreMarkedOnceRedrawIsOn)
{
    MonthCalendar calendar;
    calendar.setRedraw(false);
    DayGroup& holidays = calendar.dayGroups().Add("nowork", "放假日");
    EXPECT_EQ(&calendar.dayGroups().Add("nowork", "放假日"), &holidays);  // one group per key
    holidays.addDate(QDate(2026, 10, 10));
    holidays.addDate(QDate(2027, 1, 1));  // a day of another month and year
    calendar.setCurrentDayGroup("nowork");
    EXPECT_FALSE(calendar.isMarked(QDate(2026, 10, 10)));  // held back while Redraw is off
    calendar.setRedraw(true);
    EXPECT_TRUE(calendar.isMarked(QDate(2026, 10, 10)));
    EXPECT_TRUE(calendar.isMarked(QDate(2027, 1, 1)));
    EXPECT_FALSE(calendar.isMarked(QDate(2026, 10, 11)));
    EXPECT_EQ(calendar.dateTextFormat(QDate(2026, 10, 10)).background().color(), holidays.BackColor());

    DayGroup* found = calendar.dayGroups().Item("nowork");
    ASSERT_EQ(found, &holidays);
    EXPECT_EQ(calendar.dayGroups().Item("other"), nullptr);
    found->clearDates();
    EXPECT_FALSE(calendar.isMarked(QDate(2026, 10, 10)));
    EXPECT_FALSE(calendar.dateTextFormat(QDate(2026, 10, 10)).background().style() != Qt::NoBrush);

    found->addDate(QDate(2026, 12, 25));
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
    QObject::connect(&calendar, &MonthCalendar::DblClick, [&] { seen = calendar.Value(); });
    calendar.show();
    auto* days = calendar.findChild<QAbstractItemView*>("qt_calendar_calendarview");
    ASSERT_NE(days, nullptr);

    // Enter on the current day only keeps it current; it toggles nothing.
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Return);
    QTest::keyClick(days, Qt::Key_Enter);
    EXPECT_EQ(doubleClicks.count(), 0);

    // Row 5, column 5 of the days (below the header row) is a day of the shown month's fourth week.
    const QPoint cell = days->visualRect(days->model()->index(5, 5)).center();
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, cell);
    const QDate clicked = calendar.Value();
    QTest::mouseDClick(days->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(seen, clicked);
    EXPECT_EQ(clicked.month(), 12);
}

}  // namespace
