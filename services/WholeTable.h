#pragma once
// Binding a window's record source to a whole table of the shared database file.
#include <QString>

class DataControl;

enum class WholeTableMove {
    // To the last row and back to the first, as a window does before its counter shows the
    // count of a table read whole.
    ThroughLast,
    // Left on the first row as read.
    StayFirst
};

// Binds `data` to `table` of the database file and reads it, the first row current; on a failure
// the engine's description goes to `error` when given.
bool BindWholeTable(DataControl& data, const QString& table, QString* error = nullptr,
                    WholeTableMove move = WholeTableMove::ThroughLast);
