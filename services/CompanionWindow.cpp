/*
 * Gives the settings and accounts windows a shared frame: a top-level window that owns one
 * DataControl, which Form_Load fills from the named table over the shared connection. The window
 * is placed once, at its first showing. On close it cancels any pending row and then gives the
 * connection back. Every path out of Form_Load ends in the subclass's UpdateCommandState, so the
 * commands match whatever data did or did not arrive.
 */
#include "services/CompanionWindow.h"

#include "platform/controls/DataControl.h"
#include "services/Module1.h"
#include "services/WholeTable.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

CompanionWindow::CompanionWindow(QWidget* owner, const QString& table, Placement placement)
    : QWidget(owner, Qt::Window), m_table(table), m_placement(placement)
{
    Data1 = new DataControl(this);
}

void CompanionWindow::Form_Load()
{
    if (!Module1::OpenDb()) {
        Module1::ShowDbLoadFailure();
        UpdateCommandState();
        return;
    }
    if (!BindWholeTable(*Data1, m_table)) Module1::ShowDbLoadFailure();
    UpdateCommandState();
}

bool CompanionWindow::hasCurrentRow() const { return Data1->isOpen() && Data1->AbsolutePosition() >= 0; }

void CompanionWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placement runs only at the first show, so later shows keep wherever the user moved the
    // window.
    if (m_placed) return;
    m_placed = true;
    QRect frame = geometry();
    if (m_placement == Placement::OnOwner && parentWidget())
        frame.moveCenter(parentWidget()->mapToGlobal(parentWidget()->rect().center()));
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void CompanionWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void CompanionWindow::Form_Unload()
{
    if (Data1->EditMode() != EditMode::Browsing) Data1->CancelUpdate();
    Module1::CloseDb();
}
