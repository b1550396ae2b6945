#pragma once
// Editable combo boxes of the windows take typed text as it is: the text is never added to the
// list and nothing is completed from the items while typing.
class QComboBox;

namespace PlainComboBox {
void makeEditable(QComboBox* box);
}
