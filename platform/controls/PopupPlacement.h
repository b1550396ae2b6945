#pragma once
// Where a drop-down (a picker's calendar) opens: under the widget it drops from, right edges
// aligned, kept inside the available area of that widget's screen as the toolkit's own popups are.
// What windows may rely on:
// - dropDown() opens under the anchor while it fits there; above it when it does not and the room
//   above is enough or larger; it is then moved in from every edge it would still cross, so a
//   popup no larger than the area lies wholly inside it.
// - place() moves `popup` (a Qt::Popup window) there, on the screen under the anchor's middle.
#include <QRect>

class QWidget;

namespace PopupPlacement {

QRect dropDown(const QRect& anchor, const QSize& popup, const QRect& available);
void place(QWidget* popup, const QWidget* anchor);

}  // namespace PopupPlacement
