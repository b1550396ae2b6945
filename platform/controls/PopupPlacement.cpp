/*
 * dropDown works on plain rectangles, so the placement rule can be computed by itself; place
 * applies that rule to a real window after choosing a screen and letting the popup size itself.
 */
#include "platform/controls/PopupPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace PopupPlacement {

QRect dropDown(const QRect& anchor, const QSize& popup, const QRect& available)
{
    // Right edges line up: an anchor with right 179 and bottom 69 and a popup 200 wide give left
    // -20 and top 70, and the clamp below then pulls the left in.
    QRect placed(QPoint(anchor.right() + 1 - popup.width(), anchor.bottom() + 1), popup);
    if (placed.bottom() > available.bottom()) {
        const int roomAbove = anchor.top() - available.top();
        const int roomBelow = available.bottom() - anchor.bottom();
        // The popup flips above when the room above holds it or beats the room below; otherwise it
        // stays below and the clamp lifts it.
        if (roomAbove >= popup.height() || roomAbove > roomBelow) placed.moveBottom(anchor.top() - 1);
    }
    // The far edges first: a popup larger than the area keeps its top left corner on the screen.
    placed.moveLeft(qMax(available.left(), qMin(placed.left(), available.right() + 1 - popup.width())));
    placed.moveTop(qMax(available.top(), qMin(placed.top(), available.bottom() + 1 - popup.height())));
    return placed;
}

void place(QWidget* popup, const QWidget* anchor)
{
    const QRect global(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QScreen* screen = QGuiApplication::screenAt(global.center());
    if (!screen) screen = anchor->screen();
    popup->setScreen(screen);
    // The popup is sized first because dropDown reads popup->size().
    popup->adjustSize();
    popup->setGeometry(dropDown(global, popup->size(), screen->availableGeometry()));
}

}  // namespace PopupPlacement
