#pragma once
// Which commands the record bars of the cancellation and overtime windows enable, written as each
// bar's table: the commands enabled while browsing with rows, while browsing without rows and
// while a row is pending (being added or changed). Every command not listed is disabled.
#include <QList>

namespace CommandTable {

inline constexpr int kBackToExceptions = 13;  // "回異常處理", after the thirteen record commands

enum class State { Rows, NoRows, Pending };
// editMode as the record source reports it: 0 browsing, 1 changing, 2 adding.
State stateOf(int editMode, int rowCount);

struct Table {
    QList<int> rows;
    QList<int> noRows;
    QList<int> pending;
    const QList<int>& of(State state) const;
};

// The cancellation window's reasons (tab 0, CtrlCmd0: no "查詢") and cancellations (tab 2,
// CtrlCmd2: "查詢" also without rows, "回異常處理" in every state); the overtime window's entry
// (tab 0, CtrlCmd0: "查詢" and "回異常處理" while browsing).
const Table& CancelReasons();
const Table& Cancellations();
const Table& OvertimeEntry();

// One flag per button of a bar of `count` buttons.
QList<bool> enabled(const Table& table, int editMode, int rowCount, int count);

}  // namespace CommandTable
