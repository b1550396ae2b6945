#include "platform/controls/TabControl.h"

#include <QApplication>
#include <QTabBar>

namespace {

// The first widget of `page` that Tab can reach, in the window's tab order.
QWidget* firstFieldOf(QWidget* page)
{
    for (QWidget* field = page->nextInFocusChain(); field && field != page; field = field->nextInFocusChain())
        if (page->isAncestorOf(field) && field->isVisible() && field->isEnabled() && (field->focusPolicy() & Qt::TabFocus))
            return field;
    return nullptr;
}

}  // namespace

TabControl::TabControl(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int current) {
        const int previous = m_current;
        m_current = current;
        if (previous >= 0 && current >= 0 && previous != current) emit Click(previous);
    });
    // A click on a tab leaves the focus where it was, unless it was on the page going away, and
    // there Qt gives the new page the field it last had. The clerk starts at the tab's first field
    // instead; this waits until the tab has changed and the window has answered Click.
    connect(tabBar(), &QTabBar::tabBarClicked, this, [this](int clicked) {
        if (clicked < 0) return;  // beside the tabs, or a disabled tab
        const bool changes = clicked != currentIndex();
        QMetaObject::invokeMethod(this, [this, clicked, changes] {
            QWidget* page = widget(clicked);
            if (!page || clicked != currentIndex()) return;
            const QWidget* focus = QApplication::focusWidget();
            if (!changes && focus && page->isAncestorOf(focus)) return;  // already at work on this tab
            if (QWidget* field = firstFieldOf(page)) field->setFocus(Qt::MouseFocusReason);
        }, Qt::QueuedConnection);
    });
}
