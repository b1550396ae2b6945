#include "platform/controls/TabControl.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <array>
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

// Three tabs whose first field in the tab order is not the first one made, beside a field outside
// the tabs: a disabled field and a label come first on tab 0, a field made later is moved to the
// front of tab 1's order, and tab 2 has nothing that takes the focus.
class TabClickFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&window);
        outside = field(&window, "outside");
        tabs = new TabControl(&window);
        layout->addWidget(outside);
        layout->addWidget(tabs);

        auto* page0 = new QWidget;
        auto* disabled = new QLineEdit(page0);
        disabled->setEnabled(false);
        auto* label = new QLabel(QStringLiteral("員工代碼："), page0);
        first[0] = field(page0, "name0");
        later[0] = field(page0, "code0");
        auto* page0Layout = new QVBoxLayout(page0);
        for (QWidget* w : std::initializer_list<QWidget*>{disabled, label, first[0], later[0]}) page0Layout->addWidget(w);

        auto* page1 = new QWidget;
        later[1] = field(page1, "date1");
        first[1] = field(page1, "code1");
        auto* page1Layout = new QVBoxLayout(page1);
        page1Layout->addWidget(first[1]);
        page1Layout->addWidget(later[1]);

        tabs->addTab(page0, QStringLiteral("假別設定"));
        tabs->addTab(page1, QStringLiteral("給假規定"));
        tabs->addTab(new QLabel(QStringLiteral("無欄位")), QStringLiteral("瀏覽"));
        QWidget::setTabOrder(first[1], later[1]);

        window.resize(500, 300);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static QLineEdit* field(QWidget* page, const char* name)
    {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    }
    void clickTab(int tab)
    {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
    bool focusComesTo(QWidget* widget)
    {
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == widget; }, 2000);
    }
    static std::string nameOf(QWidget* widget) { return widget ? widget->objectName().toStdString() : "(none)"; }

    QWidget window;
    QLineEdit* outside = nullptr;
    TabControl* tabs = nullptr;
    std::array<QLineEdit*, 2> first{};
    std::array<QLineEdit*, 2> later{};
};

TEST_F(TabClickFocus, AClickOnATabPutsTheFocusIntoItsFirstField)
{
    struct Step {
        QWidget* focusBefore;
        int tab;
        QWidget* expected;
    };
    const Step steps[] = {
        {outside, 1, first[1]},   // from outside the tabs
        {later[1], 0, first[0]},  // from the page going away
        {later[0], 1, first[1]},  // not the field the tab had last
        {outside, 0, first[0]},   // the current tab, from outside it
        {later[0], 0, later[0]},  // the current tab, already at work in it
        {outside, 2, outside},    // a tab without a field: the focus stays where it was
    };
    for (const Step& step : steps) {
        step.focusBefore->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(focusComesTo(step.focusBefore));
        clickTab(step.tab);
        QTest::qWait(20);  // the move comes after the click has been answered
        EXPECT_EQ(tabs->Tab(), step.tab);
        EXPECT_TRUE(focusComesTo(step.expected)) << "tab " << step.tab << " from " << nameOf(step.focusBefore)
                                                 << ": focus in " << nameOf(QApplication::focusWidget());
    }
}

}  // namespace
