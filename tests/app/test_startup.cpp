// Start-up: the single running copy, the login and the main window it leads to.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "platform/data/PasswordHash.h"
#include "services/engine/InstanceLock.h"
#include "services/frmLogin.h"
#include "services/Module1.h"
#include "services/WindowGeometry.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test gets a fresh TestDatabase and scripted dialogs, but Module1 keeps its state
// statically, so TearDown shuts the program down and clears rights 1 to 8 in the shared session to
// keep one test's login from reaching the next.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString(); }
    void TearDown() override
    {
        Module1::ShutDown();
        for (int i = 1; i <= 8; ++i) Module1::session.SetRight(i, false);
    }

    // The lock path is built the same way StartUp finds the database folder, so the forked copy
    // and the program under test contend for one file.
    QString lockFile() const { return QDir(Module1::DbPathFor(tdb.programFolder())).filePath(InstanceLock::kFileName); }

    // Another copy of the program, in a process of its own, takes the lock. With `crash` it ends
    // without giving the lock up; otherwise it keeps running until stopped.
    pid_t otherCopy(bool crash)
    {
        // The pipe makes the parent wait until the child has tried the lock, so StartUp never runs
        // before the other copy holds it.
        int ready[2];
        if (pipe(ready) != 0) return -1;
        const QString path = lockFile();
        const pid_t pid = fork();
        if (pid == 0) {
            QLockFile lock(path);
            // The child only reports '1' or '0' over the pipe, since a gtest assertion in a forked
            // process would not reach the parent's results.
            const char took = lock.tryLock(0) ? '1' : '0';
            if (write(ready[1], &took, 1) != 1) _exit(1);
            if (crash) _exit(0);  // no unlock, no destructor: the lock file stays behind
            // pause() blocks until a signal arrives; the test's SIGTERM ends this copy.
            pause();
            _exit(0);
        }
        char took = '0';
        // A failed read and a '0' both mean the child never held the lock; the pid is still
        // returned so the caller can stop and reap the child.
        if (read(ready[0], &took, 1) != 1 || took != '1') ADD_FAILURE() << "the other copy did not get the lock";
        close(ready[0]);
        close(ready[1]);
        // Reaping the crashed child makes sure its process is gone before StartUp looks at the
        // lock, so the file names an owner that no longer runs.
        if (crash) waitpid(pid, nullptr, 0);
        return pid;
    }

    // Builds a modal handler that fills in the login form and presses OK, returning the dialog's
    // result as the click left it.
    static std::function<int(QDialog&)> typeLogin(const QString& name, const QString& password)
    {
        return [name, password](QDialog& d) {
            auto& login = static_cast<frmLogin&>(d);
            Widgets::child<QLineEdit>(&login, "txtUserName")->setText(name);
            Widgets::child<QLineEdit>(&login, "txtPassword")->setText(password);
            Widgets::child<QPushButton>(&login, "CmdOk")->click();
            return login.result();
        };
    }

    TestDatabase tdb;
    ScriptedDialogs dialogs;
};

TEST_F(StartUpTest, ASecondCopyShowsTheMessageAndEnds)
{
    const pid_t running = otherCopy(false);
    ASSERT_GT(running, 0);
    // With another live copy holding the lock, StartUp gives up before creating any main window.
    EXPECT_EQ(Module1::StartUp(tdb.programFolder()), nullptr);
    kill(running, SIGTERM);
    waitpid(running, nullptr, 0);

    ASSERT_EQ(dialogs.shown.size(), 1u);  // no login either
    const Dialogs::Message& m = dialogs.shown[0].message;
    EXPECT_EQ(m.text, "本程式執行中！");
    EXPECT_EQ(m.title, "Quorin");
    EXPECT_EQ(m.icon, Dialogs::Icon::Information);
    EXPECT_EQ(m.buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(Module1::Mdi, nullptr);
}

TEST_F(StartUpTest, ALockThatCannotBeTakenForAnotherReasonSaysWhyAndEnds)
{
    // The database folder's place holds a plain file: no lock file can be made in it.
    QTemporaryDir program;
    QFile blocker(program.filePath("DB"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(Module1::StartUp(program.path()), nullptr);

    ASSERT_EQ(dialogs.shown.size(), 1u);  // no login
    const Dialogs::Message& m = dialogs.shown[0].message;
    // The message names the lock file with the platform's native separators.
    EXPECT_EQ(m.text, QStringLiteral("無法建立執行鎖定檔 '%1': 資料夾無法寫入,無法確認本程式是否已在執行,程式結束。")
                          .arg(QDir::toNativeSeparators(program.filePath("DB/Quorin.lock"))));
    EXPECT_EQ(m.title, "Quorin");
    EXPECT_EQ(m.icon, Dialogs::Icon::Critical);
    EXPECT_EQ(Module1::Mdi, nullptr);
}

TEST_F(StartUpTest, ALockLeftByACrashedCopyDoesNotBlock)
{
    ASSERT_GT(otherCopy(true), 0);
    ASSERT_TRUE(QFile::exists(lockFile()));
    // Handlers queued in dialogs.modal answer modal dialogs in turn; this one answers the login.
    dialogs.modal.push_back(typeLogin(TestDatabase::kAccount, TestDatabase::kPassword));
    ASSERT_NE(Module1::StartUp(tdb.programFolder()), nullptr);
    EXPECT_TRUE(dialogs.messages().empty());
    // And now this copy holds the lock against the next one.
    QLockFile next(lockFile());
    // With a stale time of 0 the lock is never judged stale by its age, so tryLock fails only
    // while a live copy holds it.
    next.setStaleLockTime(0);
    EXPECT_FALSE(next.tryLock(0));
}

TEST_F(StartUpTest, CancellingTheLoginEndsTheProgram)
{
    dialogs.modal.push_back([](QDialog& d) {
        Widgets::child<QPushButton>(&static_cast<frmLogin&>(d), "CmdCancel")->click();
        return d.result();
    });
    EXPECT_EQ(Module1::StartUp(tdb.programFolder()), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].dialogClass, "frmLogin");
    EXPECT_EQ(Module1::Mdi, nullptr);
    // Cancelling also leaves the session without an open database.
    EXPECT_FALSE(Module1::session.DbOpen);
    // The lock went with it.
    QLockFile next(lockFile());
    EXPECT_TRUE(next.tryLock(0));
}

TEST_F(StartUpTest, ALoginWithoutRightsReachesAMainWindowWithEveryButtonDisabled)
{
    // The guest row sets only an account and a hashed password, which is why none of the eight
    // toolbar buttons is expected to be enabled.
    ASSERT_TRUE(tdb.exec("INSERT INTO syst02 (account, password) VALUES ('guest', ?)", {PasswordHash::hash("pw")}));
    dialogs.modal.push_back(typeLogin("guest", "pw"));
    MDI* mdi = Module1::StartUp(tdb.programFolder());
    ASSERT_NE(mdi, nullptr);
    EXPECT_EQ(Module1::session.LoginAccount, "guest");
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_EQ(mdi->windowTitle(), "Quorin V1.1 - Dravimo");
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(mdi->button(i)->isEnabled()) << i;
    EXPECT_EQ(mdi->systemMenu().count(SystemMenu::kClose), 1);
    EXPECT_FALSE(mdi->systemMenu().contains(SystemMenu::kMaximize));
    EXPECT_FALSE(Module1::CloseMenuText.isEmpty());
    // Even after a successful login the session reports no open database.
    EXPECT_FALSE(Module1::session.DbOpen);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The main window is placed at a position computed from the primary screen's available area.
    EXPECT_EQ(mdi->pos(), WindowGeometry::mainWindowPosition(available));
}

}  // namespace
