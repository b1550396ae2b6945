// Module1's start-up and end of the run.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "platform/controls/Dialogs.h"
#include "services/engine/InstanceLock.h"
#include "services/frmLogin.h"
#include "services/Module1.h"
#include "services/WindowGeometry.h"

#include <QApplication>
#include <QScreen>

namespace Module1 {

MDI* StartUp(const QString& programFolder)
{
    // The lock is taken on the database folder before DbPath is set, so a second copy stops before
    // anything is built.
    const QString dbFolder = DbPathFor(programFolder);
    const InstanceLock::Outcome lock = InstanceLock::acquire(dbFolder);
    if (lock.result == InstanceLock::Outcome::Result::AlreadyRunning) {
        Dialogs::MsgBox(kAlreadyRunningText, Dialogs::Buttons::Ok, Dialogs::Icon::Information, Dialogs::kAppTitle);
        return nullptr;
    }
    // Any other lock failure shows its own message; in both cases Main still calls ShutDown, which
    // finds nothing to close.
    if (!lock.ok) {
        Dialogs::MsgBox(lock.message, Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Dialogs::kAppTitle);
        return nullptr;
    }
    DbPath = dbFolder;
    CloseDb();
    LoadFailed = false;

    Mdi = new MDI;
    // The main window is moved only when a primary screen exists; otherwise it keeps its default
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        Mdi->move(WindowGeometry::mainWindowPosition(screen->availableGeometry()));

    bool loggedIn = false;
    {
        // The dialog sits in its own scope, so it is destroyed before the main window is used or
        // shut down.
        frmLogin login;
        Dialogs::ExecModal(login);
        loggedIn = login.LoginSucceeded;
    }
    if (!loggedIn) {
        // ShutDown runs here and again in Main; the second run deletes a null Mdi, which does
        // nothing.
        ShutDown();
        return nullptr;
    }
    CaptureSystemMenu();
    return Mdi;
}

void CaptureSystemMenu()
{
    if (!Mdi) return;
    SysMenu = &Mdi->systemMenu();
    // Keeps only the text before the first NUL character; ShowHomeState appends this text when it
    // puts Close back.
    CloseMenuText = SysMenu->menuString(SystemMenu::kClose).section(QChar(u'\0'), 0, 0);
    SysMenu->remove(SystemMenu::kMaximize);
    DisableMaxButton(Mdi);
}

void ShutDown()
{
    // Working windows are closed first, while the main window that holds their client area still
    // exists.
    UnloadModuleForms();
    SysMenu = nullptr;
    CloseMenuText.clear();
    delete Mdi;
    Mdi = nullptr;
    CloseDb();
    InstanceLock::release();
}

int Main()
{
    if (!StartUp(QCoreApplication::applicationDirPath())) {
        ShutDown();
        return 0;
    }
    // ShutDown follows the event loop on this path as well as on the early return.
    const int code = QApplication::exec();
    ShutDown();
    return code;
}

}  // namespace Module1
