/*
 * Builds a logged-in shell for tests. The members tdb and dialogs are constructed before the
 * constructor body runs, so the database and the dialog seam exist before the main window is
 * created. The destructor body runs ShutDown before those members are destroyed. The two
 * Difference checks each return a description of the first mismatch, or an empty string when the
 * state holds.
 */
#include "ShellHarness.h"

#include "app/Form0.h"
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "services/Module1.h"
#include "services/WorkingWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

ShellHarness::ShellHarness(const std::array<bool, 8>& rights) : m_rights(rights)
{
    Module1::session.LoginAccount = TestDatabase::kAccount;
    // Right numbers run from 1 to 8 while the array runs from 0, so rights[0] is right 1.
    for (int i = 0; i < 8; ++i) Module1::session.SetRight(i + 1, rights[i]);
    Module1::Mdi = new MDI;
    Module1::UnlockMainMenu();
    Module1::CaptureSystemMenu();
}

ShellHarness::~ShellHarness()
{
    Module1::ShutDown();
    // Flushes the windows deleted later during shutdown while the database still exists. It then
    // resets the session so the next test starts with no rights, no account and no load failure.
    runDeferredDeletes();
    for (int i = 1; i <= 8; ++i) Module1::session.SetRight(i, false);
    Module1::session.LoginAccount.clear();
    Module1::LoadFailed = false;
}

MDI& ShellHarness::mdi() { return *Module1::Mdi; }

void ShellHarness::clickButton(int index)
{
    auto* button = qobject_cast<QAbstractButton*>(mdi().Tb()->widgetForAction(mdi().button(index)));
    // When the action has no widget on the toolbar the button is null, and then no click happens
    // and nothing is reported.
    if (button) button->click();
}

QList<int> ShellHarness::enabledButtons()
{
    QList<int> enabled;
    for (int i = 1; i <= 8; ++i)
        if (mdi().button(i)->isEnabled()) enabled.append(i);
    return enabled;
}

QList<WorkingWindow*> ShellHarness::livingWindows()
{
    // Pending deleteLater() calls run first, so a window that was already closed is not counted.
    runDeferredDeletes();
    return mdi().clientArea()->findChildren<WorkingWindow*>(Qt::FindDirectChildrenOnly);
}

QString ShellHarness::homeStateDifference()
{
    if (mdi().windowTitle() != MDI::kHomeTitle) return "title is " + mdi().windowTitle();
    for (int i = 1; i <= 8; ++i)
        if (mdi().button(i)->isEnabled() != m_rights[i - 1]) return QStringLiteral("button %1 not by its right").arg(i);
    if (!mdi().toolbarEnabled()) return "toolbar off";
    if (!mdi().backdrop()->isVisible()) return "backdrop hidden";
    if (Module1::CurrentWindow()) return "a working window is open";
    if (mdi().systemMenu().count(0xF060) != 1)
        return QStringLiteral("Close %1 times in the system menu").arg(mdi().systemMenu().count(0xF060));
    return {};
}

QString ShellHarness::openStateDifference(int index)
{
    WorkingWindow* current = Module1::CurrentWindow();
    if (!current) return "no working window is open";
    if (current->index() != index) return QStringLiteral("window %1 is open").arg(current->index());
    // The living windows must be exactly the current one, so a closed window still alive beside it
    // fails here.
    if (livingWindows() != QList<WorkingWindow*>{current})
        return QStringLiteral("%1 working windows are alive").arg(livingWindows().size());
    if (mdi().windowTitle() != mdi().buttonCaption(index)) return "title is " + mdi().windowTitle();
    if (enabledButtons() != QList<int>{index}) return "other buttons are enabled";
    if (mdi().toolbarEnabled()) return "toolbar on";
    if (mdi().systemMenu().count(0xF060) != 0) return "Close is in the system menu";
    return {};
}

void ShellHarness::runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
