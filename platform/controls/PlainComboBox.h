#pragma once
// Editable combo boxes of the windows take typed text as it is: the text is never added to the
// list and nothing is completed from the items while typing.
// A combo box that may hold thousands of items (every employee) is sized by a number of
// characters instead: measuring each item would cost more than filling the list.
class QComboBox;

namespace PlainComboBox {
void makeEditable(QComboBox* box);
// The box asks for room for `characters` characters, whatever its items; the window's layout may
// give it more.
void sizeByCharacters(QComboBox* box, int characters);
}
