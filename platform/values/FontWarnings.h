#pragma once
// Qt warns "OpenType support missing for "<family>", script <n>" each time it tries a face that
// lacks the OpenType tables of a script it is to draw (Devanagari, Tamil, Khmer, ... in a Latin or
// Chinese face) and passes it over for one that has them: thousands of lines a session that shows
// names in those scripts, none of them a fault. The program's error output leaves them out.
#include <QtGlobal>

class QString;

namespace FontWarnings {

// Whether `message` of `type` is that warning.
bool isOpenTypeSupportMissing(QtMsgType type, const QString& message);
// Installs a message handler that drops those warnings and passes every other message on to the
// handler in place before it (Qt's own when none was). Call once at start-up. Called again, it
// stands in front of the handler in place then (a test's); when it is in place, nothing changes.
void install();

}  // namespace FontWarnings
