#pragma once
// A button that serves one field (a code lookup, a date's drop-down calendar) stands outside the
// Tab and Enter chain, so the keyboard goes from field to field and never stops on it. The mouse
// reaches it as before, and F4 or Alt+Down in its field presses it (the drop-down key).
class QAbstractButton;
class QWidget;

namespace FieldButton {

void attach(QAbstractButton* button, QWidget* field);

}  // namespace FieldButton
