#pragma once
// Module1's procedures and state of the application floor: start-up and the end of the run, the
// main window and its system menu, and the switching between working windows.
#include "services/Module1.h"

class MDI;
class QWidget;
class SystemMenu;

namespace Module1 {

inline MDI* Mdi = nullptr;               // the main window, from start-up to the end of the run
inline SystemMenu* SysMenu = nullptr;    // its system menu, once captured after the login
inline QString CloseMenuText;            // the text of the menu's Close item, saved at the capture
inline const QString kAlreadyRunningText = QStringLiteral("本程式執行中！");

// The entry point: start-up, then the event loop until the main window closes.
int Main();
// Start-up before the event loop: refuses a second copy, sets DbPath, builds and places the main
// window and runs the login. Returns the main window in the home state, or nullptr when the
// program is to end (a second copy, or no successful login).
MDI* StartUp(const QString& programFolder);
// After the login: keeps the system menu and its Close text and takes Maximize away.
void CaptureSystemMenu();
// Ends the run: closes every working window, the main window and the connection, and gives up the
// single-instance lock.
void ShutDown();

// What OpenModule and UnlockMainMenu do once the main window is built (see MainWindowHooks).
WorkingWindow* SwitchToModule(int index);
void ShowHomeState();
void LockMainMenu();
void UnloadModuleForms();
void DisableMaxButton(QWidget* window);

// Working window index when it is open, else nullptr; the open working window, if any.
WorkingWindow* OpenWindow(int index);
WorkingWindow* CurrentWindow();

}  // namespace Module1
