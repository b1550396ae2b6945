#pragma once
// Sizes and placement of the main window and the working windows. The system's sizes are given
// in twips; on screen 15 twips make one pixel, so the main window of 9600 x 6750 twips is
// 640 x 450 pixels and a working window of 8620 x 6280 twips is 575 x 419 pixels (574.7 and
// 418.7 rounded up, so that nothing laid out for the full size is cut off).
#include <QPoint>
#include <QRect>
#include <QSize>

namespace WindowGeometry {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr QSize kMainWindowSize{9600 / kTwipsPerPixel, 6750 / kTwipsPerPixel};  // 640 x 450
inline constexpr QSize kWorkingWindowSize{575, 419};                                   // 8620 x 6280
// The main window stands this far above the vertical centre of the screen (210 twips).
inline constexpr int kAboveCentre = 210 / kTwipsPerPixel;

// Top-left corner of the main window on a screen whose available area is `available`, in pixels:
// centred across, and kAboveCentre above the vertical centre. Halves drop their fraction toward
// zero, so a screen smaller than the window gives a negative offset just as the original did.
constexpr QPoint mainWindowPosition(const QRect& available)
{
    const int left = (available.width() - kMainWindowSize.width()) / 2;
    const int top = (available.height() - kMainWindowSize.height()) / 2 - kAboveCentre;
    return QPoint(available.x() + left, available.y() + top);
}

}  // namespace WindowGeometry
