/*
 * Checks the shared helpers in Module1: how the database folder path is built, and how the one
 * connection in Module1::session opens and closes. It also checks both load-failure message boxes
 * with the LoadFailed flag, and that opening a module does nothing without main-window hooks. Each
 * test changes global state (DbPath, LoadFailed, the hooks, a right) and sets it back before
 * returning.
 */
#include "services/Module1.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DbPath, OneSeparatorBeforeTheDatabaseFolder)
{
    EXPECT_EQ(Module1::DbPathFor("/opt/quorin"), "/opt/quorin/DB/");
    // A trailing separator is not doubled: "/opt/quorin/" gives "/opt/quorin/DB/", the same as the
    // path without it.
    EXPECT_EQ(Module1::DbPathFor("/opt/quorin/"), "/opt/quorin/DB/");
    EXPECT_EQ(Module1::DbPathFor("/"), "/DB/");
}

TEST(OpenDb, IsIdempotentAndRetriesAfterAFailure)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();

    ASSERT_TRUE(Module1::OpenDb());
    EXPECT_TRUE(Module1::session.DbOpen);
    const QString connection = Module1::session.Db.connection().connectionName();
    ASSERT_TRUE(Module1::OpenDb());  // a second open keeps the same connection
    EXPECT_EQ(Module1::session.Db.connection().connectionName(), connection);

    Module1::CloseDb();
    EXPECT_FALSE(Module1::session.DbOpen);
    Module1::CloseDb();  // closing a closed connection does nothing
    EXPECT_FALSE(Module1::session.DbOpen);

    // A failed open leaves the flag down, and the next call tries again.
    const QString realPath = Module1::DbPath;
    Module1::DbPath = realPath + "missing/";
    const Outcome failed = Module1::OpenDb();
    EXPECT_FALSE(failed);
    EXPECT_FALSE(Module1::session.DbOpen);
    // The failure message names the database file under the current DbPath.
    EXPECT_EQ(failed.message, "找不到資料庫檔案 '" + Module1::DbPath + "Quorin.mdb'。");
    Module1::DbPath = realPath;
    EXPECT_TRUE(Module1::OpenDb());
    EXPECT_TRUE(Module1::session.Db.isOpen());
}

TEST(LoadFailure, ShowsTheMessageAndSetsTheFlag)
{
    ScriptedDialogs dialogs;
    Module1::LoadFailed = false;
    Module1::ShowDbLoadFailure();
    Module1::ShowReportLoadFailure();
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].text, "資料庫開啟異常,請洽程式設計師");
    EXPECT_EQ(dialogs.messages()[0].title, "異常警告");
    EXPECT_EQ(dialogs.messages()[0].buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(dialogs.messages()[1].text, "報表開啟異常,請洽程式設計師");
    EXPECT_TRUE(Module1::LoadFailed);
    // LoadFailed is global, so it is cleared for the tests that follow.
    Module1::LoadFailed = false;
}

}  // namespace

TEST(WindowSwitching, WithoutAMainWindowNothingOpensAndNothingBreaks)
{
    const Module1::MainWindowHooks saved = Module1::mainWindowHooks;
    // With empty hooks, OpenModule returns nullptr even when right 1 is granted, and
    // UnlockMainMenu returns without effect. The saved hooks are put back afterwards.
    Module1::mainWindowHooks = {};
    Module1::session.SetRight(1, true);
    EXPECT_EQ(Module1::OpenModule(1), nullptr);
    Module1::UnlockMainMenu();
    Module1::session.SetRight(1, false);
    Module1::mainWindowHooks = saved;
}
