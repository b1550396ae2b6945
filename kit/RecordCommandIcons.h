#pragma once
// The pictures of the thirteen record commands, drawn at run time so that no image files ship.
#include <QIcon>

namespace RecordCommandIcons {
QIcon icon(int command);  // 0 to 12; an empty icon otherwise
}
