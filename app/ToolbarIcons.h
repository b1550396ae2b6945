#pragma once
// The images of the eight toolbar buttons, drawn at start-up so that the program ships no image
// files: a card, a calendar, a clock, a suitcase, a crossed sheet, a moon, a printer and a gear.
#include <QIcon>

namespace ToolbarIcons {
QIcon icon(int button);  // button 1 to 8; an empty icon otherwise
}
