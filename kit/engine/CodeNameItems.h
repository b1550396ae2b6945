#pragma once
// The display texts of list items that join a code and a name: the code first, then the name
// isolated from its neighbours (between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE), so
// that a name in a right-to-left script (Arabic, Hebrew) is read in its own direction without
// moving the parts around it: "A0009-1-محمد" never shows the number glued to the code. The isolates
// are in the display text only; an item carries its code as item data, and nothing reads a code
// back out of a display text.
#include <QString>

namespace CodeNameItems {

// `name` between the isolates.
QString isolated(const QString& name);
// A chooser's entry: code, "-" and the isolated name.
QString item(const QString& code, const QString& name);

}  // namespace CodeNameItems
