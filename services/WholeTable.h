#pragma once
// Binding a window's record source to a whole table of the shared database file.
#include "platform/values/Outcome.h"

#include <QString>

class DataControl;

enum class WholeTableMove {
    // To the last row and back to the first, as a window does before its counter shows the
    // count of a table read whole.
    ThroughLast,
    // Left on the first row as read.
    StayFirst
};

// Binds `data` to `table` of the database file and reads it, the first row current; a failure
// carries the engine's description.
Outcome BindWholeTable(DataControl& data, const QString& table, WholeTableMove move = WholeTableMove::ThroughLast);
