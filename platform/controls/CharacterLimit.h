#pragma once
// How many characters a clerk may type into a text field, counted as the database counts a
// column's length: a character beyond the basic plane (𠀋) is one character, not two UTF-16 units.
// What windows may rely on, unlike QLineEdit::setMaxLength:
// - A value set into the field (setText: a stored value, a lookup's pick, a list's code) is never
//   cut: it shows whole even when it is longer than the limit.
// - Typing, pasting, dropping or an input method's text that would leave the field longer than
//   the limit and longer than it was is refused whole; nothing is cut, so no half of a pair is
//   ever left. A field holding more than the limit can still be shortened or edited in place.
// - A validator the field already has keeps deciding what it takes.
#include <QStringView>

class QLineEdit;

namespace CharacterLimit {

// Limits typing into `field` to `characters` characters; 0 or less removes the limit.
void set(QLineEdit* field, int characters);
// The limit set on `field`, or 0 when none is.
int of(const QLineEdit* field);
// Whether a key typing `typed` into `field` fills it to its limit (the digit that moves the focus
// on): what stays of the text beside the selection, and the typed characters, reach the limit.
bool typingFills(const QLineEdit* field, QStringView typed);

}  // namespace CharacterLimit
