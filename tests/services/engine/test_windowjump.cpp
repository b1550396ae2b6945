// Jumps between working windows: the caller closes, the target opens on the named tab.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "services/Module1.h"
#include "services/WorkingWindow.h"
#include "support/ShellHarness.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QAbstractButton>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

struct JumpCase {
    int caller;
    QString command;
    int target;
    int tab;  // the tab current in the target afterwards
};

// The button of a command: a captioned button, or a picture button known by its tool tip.
QAbstractButton* commandButton(WorkingWindow* window, const QString& command)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->text() == command || (button->text().isEmpty() && button->toolTip() == command)) return button;
    return nullptr;
}

int currentTab(WorkingWindow* window)
{
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    return tabs ? tabs->currentIndex() : -1;
}

TEST(WindowJump, OpensTheTargetOnItsTab)
{
    // The jumps of the master-data and attendance windows are driven from their own buttons in
    // test_form1.cpp and test_form3.cpp.
    const std::vector<JumpCase> cases{
        {4, "列印", 7, 3}, {4, "回異常處理", 3, 2}, {5, "回異常處理", 3, 2},
        {5, "列印", 7, 4}, {6, "列印", 7, 5},       {6, "回異常處理", 3, 2},
    };
    ShellHarness shell;
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.caller).arg(c.command).toStdString());
        WorkingWindow* caller = Module1::OpenModule(c.caller);
        ASSERT_NE(caller, nullptr);
        QAbstractButton* button = commandButton(caller, c.command);
        ASSERT_NE(button, nullptr);
        button->click();

        WorkingWindow* target = Module1::CurrentWindow();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(shell.openStateDifference(c.target), "");  // the caller is gone
        EXPECT_EQ(currentTab(target), c.tab);
        target->close();
        EXPECT_EQ(shell.homeStateDifference(), "");
    }
    // The report window jumps nowhere (the calendar window has no jump buttons: test_form2).
    WorkingWindow* reports = Module1::OpenModule(7);
    ASSERT_NE(reports, nullptr);
    for (const QString& command : {QStringLiteral("列印"), QStringLiteral("離開"), QStringLiteral("報表管理")})
        EXPECT_EQ(reports->jump(command), nullptr) << command.toStdString();
    EXPECT_EQ(Module1::CurrentWindow(), reports);
    reports->close();
}

TEST(WindowJump, ATargetWithoutItsRightEndsInTheHomeState)
{
    ShellHarness shell({true, true, true, true, true, true, false, true});  // no right to the reports
    WorkingWindow* caller = Module1::OpenModule(3);
    ASSERT_NE(caller, nullptr);
    EXPECT_EQ(caller->jump("報表管理"), nullptr);
    EXPECT_TRUE(shell.livingWindows().isEmpty());  // neither the caller nor the target is left
    EXPECT_EQ(shell.homeStateDifference(), "");
    EXPECT_FALSE(Module1::session.DbOpen);
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

TEST(WindowJump, ATargetThatFailsToLoadEndsInTheHomeState)
{
    ShellHarness shell;
    WorkingWindow* caller = Module1::OpenModule(4);
    ASSERT_NE(caller, nullptr);
    // The connection was given back when the caller closed; the target cannot get it again.
    Module1::DbPath = shell.tdb.programFolder() + "/missing/";
    EXPECT_EQ(caller->jump("回異常處理"), nullptr);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].title, "異常警告");
    EXPECT_TRUE(shell.livingWindows().isEmpty());
    EXPECT_FALSE(Module1::LoadFailed);
    EXPECT_EQ(shell.homeStateDifference(), "");
}

// Where typing goes once a window is open: into a visible field of that window, whether it was
// opened from the toolbar (whose button keeps the focus otherwise) or by a jump (whose caller took
// the focused field with it).
std::string keyboardDifference(WorkingWindow* window)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "no field has the keyboard";
    if (!window->isAncestorOf(focus)) return std::string("the keyboard is outside the window, on ") + focus->metaObject()->className();
    if (!focus->isVisible()) return "the keyboard is on a hidden field";
    if (focus->inherits("QTabBar")) return "the keyboard is on the tab strip";
    return {};
}

TEST(WindowJump, TheOpenedWindowTakesTheKeyboard)
{
    ShellHarness shell;
    shell.mdi().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.mdi()));
    for (int index = 1; index <= 8; ++index) {
        SCOPED_TRACE(index);
        shell.clickButton(index);
        WorkingWindow* window = Module1::CurrentWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(keyboardDifference(window), "");
        window->close();
    }
    for (const auto& [caller, command] : {std::pair{3, "假單管理"}, std::pair{3, "報表管理"}, std::pair{4, "回異常處理"},
                                          std::pair{5, "列印"}, std::pair{6, "回異常處理"}, std::pair{1, "列印"}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(caller).arg(command).toStdString());
        WorkingWindow* from = Module1::OpenModule(caller);
        ASSERT_NE(from, nullptr);
        QAbstractButton* button = commandButton(from, command);
        ASSERT_NE(button, nullptr);
        button->setFocus();
        button->click();
        WorkingWindow* target = Module1::CurrentWindow();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(keyboardDifference(target), "");
        target->close();
    }
}

}  // namespace
