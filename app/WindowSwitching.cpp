// Module1's window switching: opening a working window, the locked and home states of the main
// window, and the recovery when a window fails to load.
#include "app/Form0.h"
#include "app/FrameFlags.h"
#include "app/MDI.h"
#include "app/WorkingWindowFactory.h"
#include "app/MainWindowState.h"
#include "services/WorkingWindow.h"

#include <QAction>
#include <QPointer>
#include <array>

namespace Module1 {

namespace {
std::array<QPointer<WorkingWindow>, 9> openWindows;  // by window number; 0 unused
}

WorkingWindow* OpenWindow(int index)
{
    if (index < 1 || index > 8) return nullptr;
    WorkingWindow* window = openWindows[index];
    return window && !window->isClosed() ? window : nullptr;
}

WorkingWindow* CurrentWindow()
{
    for (int index = 1; index <= 8; ++index)
        if (WorkingWindow* window = OpenWindow(index)) return window;
    return nullptr;
}

WorkingWindow* SwitchToModule(int index)
{
    if (!Mdi || index < 1 || index > 8) return nullptr;
    if (!session.Right(index)) return nullptr;
    // A window that failed after its load (a tab's re-read, a batch) gave the toolbar back and
    // stays open only until this switch: the main window never holds two working windows.
    if (!LoadFailed)
        if (WorkingWindow* open = OpenWindow(index)) return open;
    UnloadModuleForms();
    if (CurrentWindow()) return nullptr;  // it refused to close: a row is still pending there

    Mdi->setWindowTitle(Mdi->buttonCaption(index));
    LockMainMenu();
    Mdi->button(index)->setEnabled(true);

    // A flag left set by an earlier window or dialog must not close this one: after the clearing,
    // a set flag can only come from this opening.
    LoadFailed = false;
    WorkingWindow* window = CreateWorkingWindow(index, Mdi->clientArea());
    openWindows[index] = window;
    window->Form_Load();
    if (!window->isClosed()) {
        window->show();
        window->raise();
        window->takeKeyboard();
    }

    if (LoadFailed) {
        ShowHomeState();
        UnloadModuleForms();
        LoadFailed = false;
        return nullptr;
    }
    return OpenWindow(index);
}

void LockMainMenu()
{
    if (!Mdi) return;
    for (int index = 1; index <= 8; ++index) Mdi->button(index)->setEnabled(false);
    Mdi->setToolbarEnabled(false);
    Mdi->systemMenu().remove(SystemMenu::kClose);
    DisableMaxButton(Mdi);
    Mdi->DrawMenuBar();
}

void ShowHomeState()
{
    if (!Mdi) return;
    for (int index = 1; index <= 8; ++index) Mdi->button(index)->setEnabled(session.Right(index));
    Mdi->setToolbarEnabled(true);
    Mdi->setWindowTitle(MDI::kHomeTitle);
    Mdi->backdrop()->show();
    if (!Mdi->isVisible()) Mdi->show();
    if (SysMenu && !SysMenu->contains(SystemMenu::kClose)) SysMenu->append(SystemMenu::kClose, CloseMenuText);
    DisableMaxButton(Mdi);
    Mdi->DrawMenuBar();
}

void UnloadModuleForms()
{
    for (int index = 1; index <= 8; ++index)
        if (WorkingWindow* window = OpenWindow(index)) window->close();
}

void DisableMaxButton(QWidget* window) { SetFrameFlag(window, Qt::WindowMaximizeButtonHint, false); }

}  // namespace Module1
