#include "platform/controls/DatePicker.h"

#include <QCalendarWidget>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(DatePicker, HoldsADateOrNullAndReportsEveryRealChange)
{
    DatePicker picker;
    QSignalSpy changes(&picker, &DatePicker::Change);
    EXPECT_TRUE(picker.isNull());
    EXPECT_EQ(picker.Year(), 0);
    ASSERT_TRUE(picker.setValueText("2026-12-14"));
    EXPECT_EQ(picker.Value(), QDate(2026, 12, 14));
    EXPECT_EQ(picker.Year(), 2026);
    EXPECT_EQ(picker.Month(), 12);
    EXPECT_EQ(picker.Day(), 14);
    EXPECT_EQ(changes.count(), 1);  // set by code counts
    picker.setValue(QDate(2026, 12, 14));
    EXPECT_EQ(changes.count(), 1);  // the same date again is no change
    ASSERT_TRUE(picker.setValueText("2001/10/31"));
    EXPECT_EQ(changes.count(), 2);
    picker.setNull();
    EXPECT_TRUE(picker.isNull());
    EXPECT_EQ(changes.count(), 3);
}

TEST(DatePicker, KeepsToTheYearsAThreeDigitRocYearCanName)
{
    DatePicker picker;
    picker.setValue(QDate(2001, 10, 31));
    EXPECT_FALSE(picker.setValue(QDate(1911, 12, 31)));
    EXPECT_FALSE(picker.setValue(QDate(2911, 1, 1)));
    EXPECT_EQ(picker.Value(), QDate(2001, 10, 31));
    EXPECT_TRUE(picker.setValue(QDate(1912, 1, 1)));
    EXPECT_TRUE(picker.setValue(QDate(2910, 12, 31)));
    EXPECT_EQ(picker.calendar()->minimumDate(), QDate(1912, 1, 1));
    EXPECT_EQ(picker.calendar()->maximumDate(), QDate(2910, 12, 31));
}

TEST(DatePicker, ADayClickedInTheCalendarBecomesTheValue)
{
    DatePicker picker;
    QSignalSpy changes(&picker, &DatePicker::Change);
    QSignalSpy picked(&picker, &DatePicker::Picked);
    picker.showCalendar();
    emit picker.calendar()->clicked(QDate(2026, 12, 14));
    EXPECT_EQ(picker.Value(), QDate(2026, 12, 14));
    EXPECT_FALSE(picker.calendar()->isVisible());
    EXPECT_EQ(picked.count(), 1);
    // The day held, chosen again, is no change but is a choice the window acts on.
    picker.showCalendar();
    emit picker.calendar()->clicked(QDate(2026, 12, 14));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(picked.count(), 2);
    picker.setValue(QDate(2026, 12, 15));  // set by code: no choice
    EXPECT_EQ(picked.count(), 2);
}

}  // namespace
