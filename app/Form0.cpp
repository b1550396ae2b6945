/*
 * Sets up the backdrop: an opaque, window-coloured widget at the client origin, sized like a
 * working window.
 */
#include "app/Form0.h"

#include "services/WindowGeometry.h"

Form0::Form0(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form0"));
    setGeometry(QRect(QPoint(0, 0), WindowGeometry::kWorkingWindowSize));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}
