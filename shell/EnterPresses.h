#pragma once
// Enter on a focused button of the shared dialogs presses it, as users of the old forms expect.
// The dialogs' buttons are not auto-default, so that Enter in a field moves on instead of
// pressing a button; this gives Enter back to the button that has the focus.
class QAbstractButton;

namespace EnterPresses {
void install(QAbstractButton* button);
}
