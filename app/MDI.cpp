/*
 * Builds the fixed-size main window from a locked toolbar and a scroll area around a client widget
 * that hosts the backdrop and the working windows. The constructor points Module1::mainWindowHooks
 * at SwitchToModule and ShowHomeState. Toolbar clicks pass through Tb_ButtonClick to
 * Module1::OpenModule. Close requests and the close box both follow the Close item of
 * m_systemMenu. Every resize outside the minimised and maximised states is pulled back to the
 * fixed size.
 */
#include "app/MDI.h"

#include "app/Form0.h"
#include "app/FrameFlags.h"
#include "app/MainWindowState.h"
#include "app/ToolbarIcons.h"
#include "services/Module1.h"
#include "services/WindowGeometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QScrollArea>
#include <QToolBar>

const QStringList& MDI::buttonCaptions()
{
    // Built once, on the first call; the order fixes the numbering, so caption i belongs to button
    // i + 1 and to ToolbarIcons::icon(i + 1).
    static const QStringList captions{
        QStringLiteral("基本資料"), QStringLiteral("制度管理"), QStringLiteral("出勤管理"), QStringLiteral("差假管理"),
        QStringLiteral("註銷管理"), QStringLiteral("加班管理"), QStringLiteral("報表列印"), QStringLiteral("系統管理")};
    return captions;
}

MDI::MDI()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(kHomeTitle);
    Module1::mainWindowHooks = {&Module1::SwitchToModule, &Module1::ShowHomeState};
    setFixedSize(WindowGeometry::kMainWindowSize);

    m_tb = new QToolBar(this);
    m_tb->setObjectName(QStringLiteral("Tb"));
    m_tb->setMovable(false);
    m_tb->setFloatable(false);
    // Captions beside small icons keep the toolbar low, so that a whole working window fits
    // below it inside the fixed main window without scrolling.
    m_tb->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_tb->setIconSize(QSize(16, 16));
    m_tb->setStyleSheet(QStringLiteral("QToolBar { padding: 0px; spacing: 0px; } QToolButton { padding: 0px; margin: 0px; font-size: 8pt; }"));
    // Hiding the toggle action and turning off the context menu leaves the user no way to hide the
    // toolbar.
    m_tb->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    for (int i = 0; i < buttonCaptions().size(); ++i) {
        // Buttons are numbered from 1, like button() and Module1's window numbers; the lambda
        // captures the number, so each action reports its own.
        const int index = i + 1;
        QAction* action = m_tb->addAction(ToolbarIcons::icon(index), buttonCaptions()[i]);
        action->setObjectName(QStringLiteral("Tb%1").arg(index));
        connect(action, &QAction::triggered, this, [this, index] { Tb_ButtonClick(index); });
        m_buttons.append(action);
    }
    addToolBar(Qt::TopToolBarArea, m_tb);

    // The client area is as large as a working window and fits below the low toolbar; should a
    // larger system font make the toolbar taller, the area scrolls rather than cutting it off.
    m_scroll = new QScrollArea(this);
    // Only vertical scrolling is allowed: a taller toolbar is the case the scroll area is there
    // for.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // Created without a parent; setWidget reparents it into the scroll area, which then owns it.
    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->setFixedSize(WindowGeometry::kWorkingWindowSize);
    m_scroll->setWidget(m_client);
    setCentralWidget(m_scroll);

    // The backdrop lives as a child of the client area for as long as the main window does, and
    // ShowHomeState shows it again.
    m_backdrop = new Form0(m_client);
}

MDI::~MDI() = default;

QAction* MDI::button(int index) const
{
    // Maps the 1-based number onto the list: 8 gives m_buttons[7], while 0 or 9 give nullptr.
    return index >= 1 && index <= m_buttons.size() ? m_buttons[index - 1] : nullptr;
}

QString MDI::buttonCaption(int index) const
{
    const QAction* action = button(index);
    return action ? action->text() : QString();
}

void MDI::DrawMenuBar()
{
    SetFrameFlag(this, Qt::WindowCloseButtonHint, m_systemMenu.contains(SystemMenu::kClose));
}

void MDI::Tb_ButtonClick(int index)
{
    // Checked before the action's own state, because LockMainMenu leaves the open window's button
    // enabled while the toolbar is off.
    if (!m_toolbarEnabled) return;
    const QAction* action = button(index);
    if (!action || !action->isEnabled()) return;
    Module1::OpenModule(index);
}

void MDI::closeEvent(QCloseEvent* event)
{
    // While the menu lacks Close, every close request is refused and the window stays open.
    if (!m_systemMenu.contains(SystemMenu::kClose)) {
        event->ignore();
        return;
    }
    event->accept();
}

void MDI::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void MDI::MDIForm_Resize()
{
    // The size check ends the recursion: resize() raises another resizeEvent, which then finds the
    // size already fixed.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    if (size() != WindowGeometry::kMainWindowSize) resize(WindowGeometry::kMainWindowSize);
}
