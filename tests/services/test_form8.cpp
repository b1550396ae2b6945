// The system-management window and the windows it opens beside it.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "services/Form8.h"
#include "services/Module1.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Presses the shell's eighth toolbar button and returns the window it made current, or nullptr
// when that window is not a Form8, so each caller asserts on the result first.
Form8* openForm8(ShellHarness& shell)
{
    shell.clickButton(8);
    return qobject_cast<Form8*>(Module1::CurrentWindow());
}

TEST(Form8, OffersItsFourButtonsWithoutTouchingTheDatabase)
{
    ShellHarness shell;
    Form8* form = openForm8(shell);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(shell.mdi().windowTitle(), "系統管理");
    // While this window is open the toolbar leaves only its own button, 8, enabled.
    EXPECT_EQ(shell.enabledButtons(), QList<int>{8});
    EXPECT_EQ(form->geometry(), QRect(0, 0, 575, 419));
    QStringList captions;
    // The four command buttons share the name "CmdSet" and are told apart by index 0 to 3, the
    // order the captions are expected in.
    for (int i = 0; i < 4; ++i) captions.append(Widgets::child<QPushButton>(form, "CmdSet", i)->text());
    EXPECT_EQ(captions, (QStringList{"系統參數設定", "權限管理", "給假規定", "離開"}));
    // Opening the window by itself leaves the database connection closed.
    EXPECT_FALSE(Module1::session.DbOpen);

    Widgets::child<QPushButton>(form, "CmdSet", 2)->click();  // "給假規定" does nothing
    EXPECT_EQ(Module1::CurrentWindow(), form);
    EXPECT_EQ(form->settingsWindow(), nullptr);
    EXPECT_EQ(form->accountsWindow(), nullptr);

    // Index 3 closes the window, which must leave the shell in its home state with no windows
    // alive.
    Widgets::child<QPushButton>(form, "CmdSet", 3)->click();
    EXPECT_EQ(shell.homeStateDifference(), "");
    EXPECT_TRUE(shell.livingWindows().isEmpty());
}

TEST(Form8, ShowsEachCompanionOnceAndClosesThemWithItself)
{
    ShellHarness shell;
    Form8* form = openForm8(shell);
    ASSERT_NE(form, nullptr);
    Widgets::child<QPushButton>(form, "CmdSet", 0)->click();
    // A QPointer clears itself when its companion is deleted, which the isNull checks further down
    // depend on.
    QPointer<QWidget> settings = form->settingsWindow();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(settings->isWindow());  // beside the main window, not inside it
    Widgets::child<QPushButton>(form, "CmdSet", 0)->click();           // an open one comes to the front, no second copy
    EXPECT_EQ(form->settingsWindow(), settings.data());

    Widgets::child<QPushButton>(form, "CmdSet", 1)->click();
    QPointer<QWidget> accounts = form->accountsWindow();
    ASSERT_NE(accounts, nullptr);
    EXPECT_NE(accounts.data(), settings.data());

    // A companion closed by the user is built afresh next time.
    accounts->close();
    // The closed companion is only gone once deferred deletes have run, so the pointer is checked
    // after them.
    ShellHarness::runDeferredDeletes();
    EXPECT_TRUE(accounts.isNull());
    Widgets::child<QPushButton>(form, "CmdSet", 1)->click();
    accounts = form->accountsWindow();
    ASSERT_NE(accounts, nullptr);

    // Closing Form8 takes both companions with it; they are checked after the deferred deletes,
    // like the one closed by hand.
    Widgets::child<QPushButton>(form, "CmdSet", 3)->click();
    ShellHarness::runDeferredDeletes();
    EXPECT_TRUE(settings.isNull());
    EXPECT_TRUE(accounts.isNull());
    EXPECT_EQ(shell.homeStateDifference(), "");
}

}  // namespace
