#pragma once
// Enter-to-Tab: Enter in a field moves the focus to the next control of the window's tab
// order, as a Tab key would. The Tab is queued, so the Enter key is first handled as usual
// (a dialog's default button still sees it) and the focus moves after the handler ends.
// A field that moves on by itself once it is full does so through advance(): a clerk who types
// every box and presses Enter after it then moves once, never twice. The field the focus lands
// in takes the Enter typed next in it, before any other key, a click or the focus leaving it,
// as that move already made and swallows it; a Tab there moves on as usual.
#include <QObject>

class QWidget;

namespace EnterToTab {

bool isEnter(int key);  // Qt::Key_Return or Qt::Key_Enter (the keypad's)
// Queues one Tab keystroke to the window that holds the widget.
void sendTab(QWidget* from);
// Sends the Tab keystroke at once, for a field that moves on after it has handled a key.
void tabNow(QWidget* from);
// Moves on from a field that has just been filled, as sendTab does (for a key handler that runs
// before the key has gone in) or as tabNow does (after it), and remembers where the focus landed.
void advance(QWidget* from);
void advanceNow(QWidget* from);
// Gives a field Enter-to-Tab by itself (for fields whose window has no key handler of its own).
void install(QWidget* field);

}  // namespace EnterToTab
