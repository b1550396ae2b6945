/*
 * stateOf reduces a record source's edit mode and row count to one of three states. Table::of
 * picks that state's list of command indexes, and enabled turns the list into one flag per button.
 */
#include "kit/engine/CommandTable.h"

namespace CommandTable {

State stateOf(int editMode, int rowCount)
{
    // Any nonzero mode, changing or adding, counts as pending, whatever the row count.
    if (editMode != 0) return State::Pending;
    return rowCount > 0 ? State::Rows : State::NoRows;
}

const QList<int>& Table::of(State state) const
{
    switch (state) {
    case State::Rows: return rows;
    case State::NoRows: return noRows;
    case State::Pending: break;
    }
    // Pending, and any value outside the enumerators, gets the pending list.
    return pending;
}

const Table& CancelReasons()
{
    static const Table table{{0, 1, 2, 6, 7, 8, 9, 10, 11, 12}, {0, 10, 11, 12}, {3, 4}};
    return table;
}

const Table& Cancellations()
{
    // With rows, buttons 0 to 2 and 5 to 13 are on, while 3 and 4 are on only while a row is
    // pending. Index 13 is listed in all three states.
    static const Table table{{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {0, 5, 10, 11, 12, 13}, {3, 4, 13}};
    return table;
}

const Table& OvertimeEntry()
{
    static const Table table{{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {0, 5, 10, 11, 12, 13}, {3, 4}};
    return table;
}

QList<bool> enabled(const Table& table, int editMode, int rowCount, int count)
{
    QList<bool> on(count, false);
    for (int index : table.of(stateOf(editMode, rowCount)))
        if (index < count) on[index] = true;
    return on;
}

}  // namespace CommandTable
