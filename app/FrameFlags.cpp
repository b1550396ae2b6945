#include "app/FrameFlags.h"

#include <QWidget>
#include <QWindow>

void SetFrameFlag(QWidget* window, Qt::WindowType flag, bool on)
{
    if (!window || window->windowFlags().testFlag(flag) == on) return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(flag, on);
    window->overrideWindowFlags(flags);  // kept for when the native window is made
    if (QWindow* native = window->windowHandle()) native->setFlags(flags);
}
