/*
 * Checks that addPanel appends panels numbered from 1, that Panels gives nullptr outside
 * 1..PanelCount, and that each mouse click on a panel emits PanelClick with that panel, whatever
 * its bevel.
 */
#include "platform/controls/StatusBar.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(StatusBar, PanelsAreNumberedFromOneAndReportTheirClicks)
{
    StatusBar bar;
    bar.addPanel("資料錄:", 120);
    bar.addPanel();
    bar.addPanel({}, 60, StatusPanel::TimeStyle);
    StatusPanel* exit = bar.addPanel("離開", 50);
    exit->setBevel(StatusPanel::Raised);
    ASSERT_EQ(bar.PanelCount(), 4);
    EXPECT_EQ(bar.Panels(1)->Text(), "資料錄:");
    EXPECT_EQ(bar.Panels(4), exit);
    EXPECT_EQ(bar.Panels(0), nullptr);
    EXPECT_EQ(bar.Panels(5), nullptr);
    EXPECT_EQ(bar.Panels(3)->Text().size(), 5);  // "HH:mm"
    bar.Panels(2)->setText("新增資料");
    EXPECT_EQ(bar.Panels(2)->Text(), "新增資料");

    bar.resize(400, 24);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy clicks(&bar, &StatusBar::PanelClick);
    // The click is aimed at the panel widget itself, so the signal's argument must be that panel,
    // numbered 4.
    QTest::mouseClick(exit, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    auto* clicked = clicks.first().at(0).value<StatusPanel*>();
    EXPECT_EQ(clicked->Index(), 4);
    // Raised reads back as bevel 2, and Inset below reads back as 1.
    EXPECT_EQ(clicked->Bevel(), 2);

    exit->setBevel(StatusPanel::Inset);  // still reported: the window decides what an inset panel does
    QTest::mouseClick(exit, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.last().at(0).value<StatusPanel*>()->Bevel(), 1);
}

}  // namespace
