#include "platform/controls/TabControl.h"

#include <QSignalSpy>
#include <QTest>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

class TabControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* caption : {"讀取記錄", "記錄查詢", "異常處理", "勤惰查詢"}) tabs.addTab(new QWidget, caption);
    }
    TabControl tabs;
};

TEST_F(TabControlTest, ClickGivesThePreviousTabAlsoWhenSetByCode)
{
    QSignalSpy clicks(&tabs, &TabControl::Click);
    EXPECT_EQ(clicks.count(), 0);  // adding the tabs is no click
    EXPECT_EQ(tabs.Tabs(), 4);
    tabs.setTab(2);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.takeFirst().at(0).toInt(), 0);
    EXPECT_EQ(tabs.Tab(), 2);
    tabs.setTab(2);  // already current
    EXPECT_EQ(clicks.count(), 0);

    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.takeFirst().at(0).toInt(), 2);
    EXPECT_EQ(tabs.Tab(), 1);
}

TEST_F(TabControlTest, DisabledTabsRefuseTheUserButNotTheProgram)
{
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    for (int t = 0; t < tabs.Tabs(); ++t) tabs.setTabEnabled(t, t == 0);
    EXPECT_FALSE(tabs.TabEnabled(3));
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    EXPECT_EQ(tabs.Tab(), 0);
    tabs.setTab(3);  // another window choosing the tab a window shows
    EXPECT_EQ(tabs.Tab(), 3);
}

}  // namespace
