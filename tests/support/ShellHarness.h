#pragma once
// The shell after a login, without the login dialog: a fresh database, scripted dialogs and the
// main window in the home state with its system menu captured, the account holding the given
// rights. The destructor ends the run (Module1::ShutDown) before the database goes away.
#include "app/MainWindowState.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"

#include <QList>
#include <array>

class MDI;
class WorkingWindow;

class ShellHarness {
public:
    static constexpr std::array<bool, 8> kAllRights{true, true, true, true, true, true, true, true};

    explicit ShellHarness(const std::array<bool, 8>& rights = kAllRights);
    ~ShellHarness();

    TestDatabase tdb;
    ScriptedDialogs dialogs;

    MDI& mdi();
    // Clicks toolbar button index (1 to 8) on its real tool button.
    void clickButton(int index);
    // The numbers of the toolbar buttons that are enabled.
    QList<int> enabledButtons();
    // Working windows still alive in the client area once pending deletions have run.
    QList<WorkingWindow*> livingWindows();
    // The home state: title, buttons by rights, toolbar on, backdrop shown, no working window,
    // Close once in the system menu. Describes the first difference, or "" when it holds.
    QString homeStateDifference();
    // Working window `index` open: it is the current and only living one, the title is its
    // button's caption, only its button is enabled, the toolbar is off and Close is out of the
    // system menu. Describes the first difference, or "" when it holds.
    QString openStateDifference(int index);

    static void runDeferredDeletes();

private:
    std::array<bool, 8> m_rights;
};
