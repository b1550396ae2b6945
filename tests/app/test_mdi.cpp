// The main window and the switching between working windows.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "services/Module1.h"
#include "services/WindowGeometry.h"
#include "services/WorkingWindow.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

constexpr int kClose = SystemMenu::kClose;

// Screens given in twips, converted to pixels as the program sees them.
struct PlacementCase {
    const char* name;
    int screenWidthTwips, screenHeightTwips;
    int leftTwips, topTwips;
};

TEST(MainWindowPlacement, CentredAcrossAndAboveTheMiddle)
{
    const std::vector<PlacementCase> cases{
        {"1024 x 768 screen", 15360, 11520, 2880, 2175},
        {"window-sized screen stands 210 twips up", 9600, 6750, 0, -210},
        {"1920 x 1080 screen", 28800, 16200, 9600, 4515},
    };
    for (const PlacementCase& c : cases) {
        const int tw = WindowGeometry::kTwipsPerPixel;
        const QPoint at = WindowGeometry::mainWindowPosition(QRect(0, 0, c.screenWidthTwips / tw, c.screenHeightTwips / tw));
        EXPECT_EQ(at, QPoint(c.leftTwips / tw, c.topTwips / tw)) << c.name;
    }
    // An available area that does not start at the origin (a panel on the left or top) shifts it.
    EXPECT_EQ(WindowGeometry::mainWindowPosition(QRect(40, 30, 1024, 768)), QPoint(232, 175));
}

TEST(MainWindow, HasTheFixedSizeTheToolbarAndNoMaximise)
{
    ShellHarness shell;
    MDI& mdi = shell.mdi();
    EXPECT_EQ(mdi.size(), QSize(640, 450));
    const QStringList captions{"基本資料", "制度管理", "出勤管理", "差假管理", "註銷管理", "加班管理", "報表列印", "系統管理"};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(mdi.button(i)->text(), captions[i - 1]);
        ASSERT_FALSE(mdi.button(i)->icon().isNull()) << i;
        const QImage image = mdi.button(i)->icon().pixmap(32, 32).toImage();
        for (int j = 1; j < i; ++j)
            EXPECT_NE(image, mdi.button(j)->icon().pixmap(32, 32).toImage()) << "buttons " << j << " and " << i << " share an image";
    }
    EXPECT_FALSE(mdi.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(mdi.systemMenu().contains(SystemMenu::kMaximize));

    // Dragging the border: the window springs back; minimising and restoring keep the size.
    mdi.resize(800, 600);
    EXPECT_EQ(mdi.size(), QSize(640, 450));
    mdi.showMinimized();
    mdi.showNormal();
    EXPECT_EQ(mdi.size(), QSize(640, 450));
}

TEST(WindowSwitching, LocksWhileOpenAndReturnsHomeWithOneClose)
{
    ShellHarness shell;
    ASSERT_EQ(shell.homeStateDifference(), "");
    for (int cycle = 0; cycle < 3; ++cycle) {
        shell.clickButton(3);
        WorkingWindow* window = Module1::CurrentWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->index(), 3);
        EXPECT_EQ(shell.mdi().windowTitle(), "出勤管理");
        EXPECT_EQ(shell.enabledButtons(), QList<int>{3});
        EXPECT_FALSE(shell.mdi().toolbarEnabled());
        EXPECT_FALSE(shell.mdi().systemMenu().contains(kClose));
        EXPECT_FALSE(shell.mdi().windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(Module1::session.DbOpen);

        // While locked, other buttons and the open window's own button do nothing, and the main
        // window refuses to close.
        shell.clickButton(1);
        shell.mdi().button(3)->trigger();
        EXPECT_EQ(shell.livingWindows().size(), 1);
        EXPECT_FALSE(shell.mdi().close());
        EXPECT_TRUE(shell.mdi().isVisible());

        window->close();
        EXPECT_EQ(shell.homeStateDifference(), "") << "cycle " << cycle;
        EXPECT_TRUE(shell.mdi().windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(Module1::session.DbOpen);
        EXPECT_TRUE(shell.livingWindows().isEmpty());
    }
    // Entering the home state again, as a window's close and the switching's recovery both do,
    // still leaves one Close.
    Module1::UnlockMainMenu();
    Module1::UnlockMainMenu();
    EXPECT_EQ(shell.homeStateDifference(), "");
    // Close sits at the end of the menu with the text it had, Maximize nowhere.
    EXPECT_EQ(shell.mdi().systemMenu().items().last().command, kClose);
    EXPECT_EQ(shell.mdi().systemMenu().items().last().text, Module1::CloseMenuText);
    EXPECT_FALSE(shell.mdi().systemMenu().contains(SystemMenu::kMaximize));
    // Only now can the main window close.
    EXPECT_TRUE(shell.mdi().close());
}

struct WindowCase {
    int button;
    QStringList tabs;
};

TEST(WindowSwitching, EveryButtonOpensItsWindowAndItsExitReturnsHome)
{
    const std::vector<WindowCase> cases{
        // The master-data window (button 1) is no placeholder any more: test_form1.cpp.
        // The calendar window (button 2) neither: test_form2.cpp; nor the leave window (button 4):
        // test_form4.cpp.
        {3, {"讀取記錄", "記錄查詢", "異常處理", "勤惰查詢"}},
        {5, {"註銷原因", "註銷批次", "註銷明細", "註銷查詢"}},
        {6, {"加班輸入", "加班批次", "加班明細", "加班查詢"}},
        {7, {"基本報表", "排班報表", "勤惰報表", "請假報表", "註銷報表", "加班報表"}},
    };
    ShellHarness shell;
    for (const WindowCase& c : cases) {
        shell.clickButton(c.button);
        WorkingWindow* window = Module1::OpenWindow(c.button);
        ASSERT_NE(window, nullptr) << c.button;
        auto* tabControl = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        ASSERT_NE(tabControl, nullptr) << c.button;
        EXPECT_EQ(window->objectName(), QStringLiteral("Form%1").arg(c.button));
        EXPECT_EQ(window->geometry(), QRect(0, 0, 575, 419));
        EXPECT_TRUE(window->isVisible());
        QStringList tabs;
        for (int t = 0; t < tabControl->count(); ++t) tabs.append(tabControl->tabText(t));
        EXPECT_EQ(tabs, c.tabs) << c.button;
        EXPECT_EQ(tabControl->currentIndex(), 0);
        // The report window gives the connection back as soon as its lists are filled.
        EXPECT_EQ(Module1::session.DbOpen, c.button != 7) << c.button;
        window->close();
        EXPECT_EQ(shell.homeStateDifference(), "") << c.button;
        EXPECT_FALSE(Module1::session.DbOpen) << c.button;
    }
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

TEST(WindowSwitching, AWindowWhoseLoadFailsEndsInTheHomeState)
{
    const std::vector<std::pair<int, QString>> cases{
        {3, "資料庫開啟異常,請洽程式設計師"},  // gives the toolbar back itself
        {7, "報表開啟異常,請洽程式設計師"},    // leaves that to the switching
    };
    for (const auto& [button, text] : cases) {
        ShellHarness shell;
        Module1::DbPath = QDir(shell.tdb.programFolder()).filePath("missing/");  // no database there
        shell.clickButton(button);
        ASSERT_EQ(shell.dialogs.messages().size(), 1u);
        EXPECT_EQ(shell.dialogs.messages()[0].text, text);
        EXPECT_EQ(shell.dialogs.messages()[0].title, "異常警告");
        EXPECT_FALSE(Module1::LoadFailed);
        EXPECT_EQ(shell.homeStateDifference(), "") << button;
        EXPECT_TRUE(shell.livingWindows().isEmpty()) << button;
    }
}

TEST(WindowSwitching, AStaleLoadFailureFlagDoesNotCloseAHealthyWindow)
{
    ShellHarness shell;
    Module1::LoadFailed = true;  // left by an earlier dialog
    shell.clickButton(1);
    ASSERT_NE(Module1::OpenWindow(1), nullptr);
    EXPECT_FALSE(Module1::LoadFailed);
    EXPECT_EQ(shell.mdi().windowTitle(), "基本資料");
}

TEST(WindowSwitching, AWindowThatFailedAfterItsLoadIsClosedByTheNextSwitch)
{
    ShellHarness shell;
    shell.clickButton(1);
    WorkingWindow* failed = Module1::OpenWindow(1);
    ASSERT_NE(failed, nullptr);
    // A tab whose table can no longer be read: the window says so, gives the toolbar back, stays.
    ASSERT_TRUE(shell.tdb.exec("ALTER TABLE Base02 RENAME TO Base02Gone"));
    failed->selectTab(1);
    ASSERT_EQ(shell.dialogs.lastMessageText(), "資料庫開啟異常,請洽程式設計師");
    ASSERT_TRUE(Module1::LoadFailed);
    ASSERT_EQ(Module1::OpenWindow(1), failed);
    ASSERT_EQ(shell.enabledButtons().size(), 8);
    // The table is back, so that only the switch can close the failed window.
    ASSERT_TRUE(shell.tdb.exec("ALTER TABLE Base02Gone RENAME TO Base02"));

    shell.clickButton(2);
    EXPECT_EQ(Module1::OpenWindow(1), nullptr);
    ASSERT_NE(Module1::OpenWindow(2), nullptr);
    EXPECT_EQ(shell.livingWindows().size(), 1);
    EXPECT_FALSE(Module1::LoadFailed);
    EXPECT_EQ(shell.mdi().windowTitle(), shell.mdi().buttonCaption(2));
}

TEST(WindowSwitching, ButtonsFollowTheRights)
{
    ShellHarness shell({true, false, true, false, false, false, true, false});
    EXPECT_EQ(shell.enabledButtons(), (QList<int>{1, 3, 7}));
    shell.clickButton(2);  // disabled: nothing opens
    EXPECT_EQ(Module1::OpenModule(2), nullptr);
    EXPECT_EQ(Module1::OpenModule(9), nullptr);
    EXPECT_EQ(Module1::OpenModule(0), nullptr);
    EXPECT_TRUE(shell.livingWindows().isEmpty());
    EXPECT_EQ(shell.homeStateDifference(), "");
}

TEST(MainWindow, ScreenshotShowsTheCaptions)
{
    ShellHarness shell;
    shell.clickButton(1);
    // A whole working window fits below the toolbar: its command bar needs no scrolling.
    const QWidget* client = shell.mdi().findChild<QWidget*>(QStringLiteral("ClientArea"));
    ASSERT_NE(client, nullptr);
    EXPECT_GE(client->parentWidget()->height(), client->height());
    shell.mdi().show();
    // Saved beside the test program, to look at: the Chinese captions must render.
    EXPECT_EQ(shell.mdi().grab().size(), QSize(640, 450));
    EXPECT_EQ(Screenshot::check(&shell.mdi(), "quorin_main_window.png",
                                {"基本資料", "制度管理", "出勤管理", "差假管理", "註銷管理", "加班管理", "報表列印", "系統管理",
                                 "職稱設定", "員工資料"})
                  .toStdString(),
              "");
}

}  // namespace
