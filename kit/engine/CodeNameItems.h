#pragma once
// Code-name items of the choosers: an entry reads code, "-" and name; choosing one leaves only
// the code in the chooser, so the chooser's text is always a code or what the user typed.
#include <QString>

namespace CodeNameItems {

QString item(const QString& code, const QString& name);
// The text a chooser keeps after an entry was chosen: the part before the first "-", or the
// text itself when it is empty or holds no "-".
QString codeOf(const QString& text);

}  // namespace CodeNameItems
