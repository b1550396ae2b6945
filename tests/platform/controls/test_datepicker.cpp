#include "platform/controls/DatePicker.h"

#include "platform/controls/PopupPlacement.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <functional>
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

// Wherever the window with the picker stands, flush against an edge of the screen's free area or
// pushed partly past it, the calendar opens whole inside that area and leaves the picker in view.
TEST(DatePicker, TheCalendarOpensInsideTheScreenAtEveryEdge)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    auto* line = new QHBoxLayout(&window);
    auto* field = new QLineEdit(&window);  // the ROC field the picker stands beside
    field->setFixedWidth(78);
    auto* picker = new DatePicker(&window);
    picker->setButtonOnly(true);
    line->addWidget(field);
    line->addWidget(picker);
    line->addStretch();
    window.resize(240, 60);
    const QSize size = window.size();
    const int middleX = available.center().x() - size.width() / 2;
    const int middleY = available.center().y() - size.height() / 2;
    const struct {
        const char* where;
        QPoint topLeft;
    } cases[] = {
        {"left edge", {available.left(), middleY}},
        {"right edge", {available.right() + 1 - size.width(), middleY}},
        {"top edge", {middleX, available.top()}},
        {"bottom edge", {middleX, available.bottom() + 1 - size.height()}},
        {"partly past the left edge", {available.left() - 60, middleY}},
        {"partly past the right edge", {available.right() + 1 - 100, middleY}},
        {"partly past the bottom edge", {middleX, available.bottom() + 1 - 30}},
        {"bottom left corner", {available.left(), available.bottom() + 1 - size.height()}},
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& c : cases) {
        window.move(c.topLeft);
        QApplication::processEvents();
        picker->showCalendar();
        QWidget* popup = picker->calendar()->window();
        ASSERT_TRUE(popup->isVisible()) << c.where;
        const QRect pickerOnScreen(picker->mapToGlobal(QPoint(0, 0)), picker->size());
        EXPECT_TRUE(available.contains(popup->frameGeometry()))
            << c.where << ": " << popup->frameGeometry().x() << "," << popup->frameGeometry().y() << " "
            << popup->frameGeometry().width() << "x" << popup->frameGeometry().height();
        EXPECT_FALSE(popup->frameGeometry().intersects(pickerOnScreen)) << c.where;
        popup->hide();
    }
}

// On a screen that does not start at the origin (a second monitor, a task bar on the left) the
// calendar keeps to that screen's free area.
TEST(PopupPlacement, KeepsToTheFreeAreaOfAScreenAwayFromTheOrigin)
{
    const QRect available(1920 + 40, 0, 1280, 1024 - 30);  // right of the first screen, bars left and below
    const QSize popup(250, 180);
    const struct {
        const char* where;
        QRect anchor;
        QRect expected;
    } cases[] = {
        // Room below: under the anchor, right edges aligned.
        {"middle", {2500, 400, 20, 22}, {2270, 422, 250, 180}},
        // Against the left bar: moved right to the area's edge, still under the anchor.
        {"left", {1965, 400, 20, 22}, {1960, 422, 250, 180}},
        // Near the bottom: above the anchor.
        {"bottom", {2500, 900, 20, 22}, {2270, 720, 250, 180}},
        // An anchor partly past the right edge: moved in to the area's right edge.
        {"past the right", {3230, 400, 20, 22}, {2990, 422, 250, 180}},
    };
    for (const auto& c : cases) EXPECT_EQ(PopupPlacement::dropDown(c.anchor, popup, available), c.expected) << c.where;
}

}  // namespace
