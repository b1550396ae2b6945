#pragma once
// Turns one frame hint (close box, maximise box) of a top-level window on or off in place: the
// shown window keeps standing where it is, instead of being hidden and shown again as a plain
// change of its flags would do.
#include <Qt>

class QWidget;

void SetFrameFlag(QWidget* window, Qt::WindowType flag, bool on);
