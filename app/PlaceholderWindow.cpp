#include "app/PlaceholderWindow.h"

#include "services/engine/WindowJump.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(int index, const QStringList& tabCaptions, QWidget* parent)
    : WorkingWindow(index, parent)
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Each page is an empty widget, and the tab control takes ownership of it.
    for (const QString& caption : tabCaptions) SSTab1->addTab(new QWidget, caption);

    auto* commands = new QHBoxLayout;
    for (const WindowJump& jump : windowJumpsOf(index)) {
        auto* button = new QPushButton(jump.command, this);
        // Copied, so the lambda holds its own text and not a reference into the jump list.
        const QString command = jump.command;
        connect(button, &QPushButton::clicked, this, [this, command] { this->jump(command); });
        commands->addWidget(button);
        jumpButtons.append(button);
    }
    commands->addStretch();
    CmdExit = new QPushButton(QStringLiteral("離開"), this);
    CmdExit->setObjectName(QStringLiteral("CmdExit"));
    connect(CmdExit, &QPushButton::clicked, this, &QWidget::close);
    commands->addWidget(CmdExit);

    // The commands go above the tabs: the main window's client area shows the top of a working
    // window without scrolling.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(SSTab1);
}

void PlaceholderWindow::Form_Load()
{
    // Windows 7 and 8 load without opening the shared connection.
    if (index() <= 6) openSharedConnection();
}

void PlaceholderWindow::selectTab(int tab) { SSTab1->setCurrentIndex(tab); }
