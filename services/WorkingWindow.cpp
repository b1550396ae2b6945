#include "services/WorkingWindow.h"

#include "services/engine/WindowJump.h"
#include "services/Module1.h"
#include "services/WindowGeometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTabBar>
#include <QTabWidget>

WorkingWindow::WorkingWindow(int index, QWidget* parent)
    : QWidget(parent), m_index(index)
{
    setGeometry(QRect(QPoint(0, 0), WindowGeometry::kWorkingWindowSize));
    // The client area behind it is dark; a window paints its own window colour.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_DeleteOnClose);
}

void WorkingWindow::selectTab(int) {}

WorkingWindow* WorkingWindow::jumpTo(int target, int tab)
{
    // A window that refuses to close (a row still pending) does not jump.
    if (!close()) return nullptr;
    WorkingWindow* opened = Module1::OpenModule(target);
    if (opened && tab >= 0) {
        opened->selectTab(tab);
        opened->takeKeyboard();
    }
    return opened;
}

WorkingWindow* WorkingWindow::jump(const QString& command)
{
    const std::optional<WindowJump> found = findWindowJump(m_index, command);
    if (!found) return nullptr;
    return jumpTo(found->target, found->tab);
}

namespace {
// A tab widget hands its focus on to its tab strip.
bool isTabStrip(const QWidget* widget) { return qobject_cast<const QTabBar*>(widget) || qobject_cast<const QTabWidget*>(widget); }
}  // namespace

void WorkingWindow::takeKeyboard()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus) && focus->isVisible() && !isTabStrip(focus)) return;
    // The focus chain runs through the whole main window and comes back round to this window. A
    // tab strip is taken only when the window has no other field: typing there goes nowhere, and
    // Ctrl+Tab still changes tabs from a field.
    QWidget* tabStrip = nullptr;
    for (QWidget* field = nextInFocusChain(); field && field != this; field = field->nextInFocusChain()) {
        if (!isAncestorOf(field) || !field->isVisible() || !field->isEnabled() || !(field->focusPolicy() & Qt::TabFocus))
            continue;
        if (isTabStrip(field)) {
            if (!tabStrip) tabStrip = field;
            continue;
        }
        field->setFocus(Qt::TabFocusReason);
        return;
    }
    if (tabStrip) tabStrip->setFocus(Qt::TabFocusReason);
}

bool WorkingWindow::openSharedConnection()
{
    if (Module1::OpenDb()) return true;
    showDbFailure();
    return false;
}

void WorkingWindow::showDbFailure()
{
    Module1::ShowDbLoadFailure();
    Module1::UnlockMainMenu();
}

void WorkingWindow::Form_Unload()
{
    if (m_index >= 1 && m_index <= 6) Module1::CloseDb();
    Module1::UnlockMainMenu();
}

void WorkingWindow::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    m_closed = true;
    Form_Unload();
    event->accept();
}
