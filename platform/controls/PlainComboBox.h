#pragma once
// Editable combo boxes of the windows take typed text as it is: the text is never added to the
// list and nothing is completed from the items while typing.
// A combo box that may hold thousands of items (every employee) is sized by the text it is to show
// instead (the widest code): measuring each item would cost more than filling the list. Its open
// list still shows its widest item whole, found without laying out every item.
#include <QStringList>

class QComboBox;

namespace PlainComboBox {
void makeEditable(QComboBox* box);
// The box asks for the room its edit field needs to show `text` whole in its font, whatever its
// items; the window's layout may give it more.
void sizeToShow(QComboBox* box, const QString& text);
// The width the open list of `box` needs to show each of `items` (the texts of its list) whole:
// the widest item with its margins, the list's frame and, when the list scrolls, its scroll bar.
// Each item's width is added up from its characters' widths, each character measured once, and
// only the widest item is laid out as the list lays it out.
int listWidthFor(const QComboBox* box, const QStringList& items);
// The open list of `box` at least `width` wide, as far as the available area of the box's screen
// allows; the list then opens inside that area. The closed box keeps its own width.
void widenList(QComboBox* box, int width);
}
