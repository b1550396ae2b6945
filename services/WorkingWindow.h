#pragma once
// The common base of the eight working windows of the main window. The window switching
// (Module1::OpenModule) builds a window as a child of the main window's client area, runs its
// Form_Load, shows it, and learns from LoadFailed whether the load went wrong. A window is given
// up only through close(): the exit command, the load-failure recovery and a window jump all
// close it, and every close runs Form_Unload, which gives the toolbar back (home state).
//
// What a window may rely on and what it must keep:
// - the constructor takes only the parent (the client area) and places the window at (0, 0) with
//   the working-window size; a window does no database work in its constructor;
// - Form_Load opens what the window needs; on failure it shows the load-failure message, which
//   sets Module1::LoadFailed, and stays loaded so that the switching can close it;
// - Form_Unload of windows 1 to 6 closes the shared connection, then every window calls
//   Module1::UnlockMainMenu; an override calls the base last;
// - selectTab is what a window jump uses on its target after the target has opened.
#include <QWidget>

class WorkingWindow : public QWidget {
    Q_OBJECT
public:
    // index: the window's number, the same as its toolbar button (1 to 8)
    WorkingWindow(int index, QWidget* parent);

    int index() const { return m_index; }
    // Closed windows are only waiting to be deleted; the switching no longer counts them.
    bool isClosed() const { return m_closed; }

    virtual void Form_Load() {}
    // Makes `tab` current after a jump; windows without tabs ignore it.
    virtual void selectTab(int tab);

    // The window jump: this window closes itself (home state), the shell opens `target` and,
    // only when it did open, `tab` (when not negative) is selected in it. Returns the target or
    // nullptr when it was not opened.
    WorkingWindow* jumpTo(int target, int tab = -1);
    // The jump that `command` (a button caption such as "列印") stands for in this window.
    WorkingWindow* jump(const QString& command);
    // Gives the keyboard to the first field of the window's tab order that can take it, as an
    // opened window has it, unless a visible field of the window (not its tab strip) holds it.
    void takeKeyboard();

    // Shows the database failure (which marks a load in progress as failed) and gives the
    // toolbar back, so the window is left usable: only the exit and the switching remain.
    void showDbFailure();

protected:
    // Opens the shared connection for windows 1 to 6; on failure shows the load-failure message
    // and gives the toolbar back. Returns whether the connection is open.
    bool openSharedConnection();
    virtual void Form_Unload();
    void closeEvent(QCloseEvent* event) override;

private:
    int m_index;
    bool m_closed = false;
};
