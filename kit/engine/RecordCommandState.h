#pragma once
// The record commands of a record tab's bar and what the state of the tab's record source allows
// of them. Each kind of bar has one table naming the commands enabled while browsing with rows,
// while browsing without rows and while a row is pending (being changed or added); every other
// command of the bar is disabled. The state also gives the record counter, the edit-mode panel,
// the edit frame (enabled only while a row is pending), the focus, the locking of the other tabs
// and the exit panel (inset while a row is pending).
#include "platform/data/EditMode.h"

#include <QList>
#include <QString>

namespace RecordCommand {
enum Index { AddNew, Edit, Delete, Cancel, Store, Query, First, Previous, Next, Last, Refresh, Print, Exit };
inline constexpr int kCount = 13;
// The windows' own commands, after the thirteen record commands.
inline constexpr int kBackToExceptions = 13;  // "回異常處理"
inline constexpr int kSeniority = 13;         // the employee tab's "計算休假年資"
inline constexpr int kEntitlement = 14;       // and "計算可休天數"
// The tool tip of command index ("新增資料" ... "離開"); "" outside 0 to 12.
QString toolTip(int index);
}  // namespace RecordCommand

enum class RecordState { Rows, NoRows, Pending };

struct RecordCommandTable {
    QList<int> rows;
    QList<int> noRows;
    QList<int> pending;

    static RecordState stateOf(EditMode mode, int rowCount);
    const QList<int>& of(RecordState state) const;
    // One flag per button of a bar of `count` buttons.
    QList<bool> enabled(EditMode mode, int rowCount, int count) const;
};

namespace RecordCommandTables {
// A record tab without "查詢": the code tabs of the basic data window, the leave types and rules,
// the cancellation reasons.
const RecordCommandTable& Records();
// The employee tab: "查詢" with rows; its two batches whenever it browses (run while a row is
// pending, a later "存檔" would write the page's stale seniority and balances over the batch's).
const RecordCommandTable& Employees();
// The leave applications: "查詢" with rows, "回異常處理" whenever the tab browses.
const RecordCommandTable& LeaveApplications();
// The cancellations: "查詢" also without rows, "回異常處理" in every state.
const RecordCommandTable& Cancellations();
// The overtime entry: "查詢" and "回異常處理" whenever the tab browses.
const RecordCommandTable& OvertimeEntry();
}  // namespace RecordCommandTables

struct RecordCommandState {
    QList<bool> commands;  // one per button of the tab's bar; empty on a tab without a bar
    bool frameEnabled = false;
    bool focusFirstField = false;  // a row is pending on a tab with a bar
    bool otherTabsLocked = false;
    bool exitRaised = true;
    QString counter;   // panel 1
    QString editMode;  // panel 2

    // table: that of the tab's bar of commandCount buttons; null on a tab without a bar.
    // position: 0-based, -1 without a current row.
    static RecordCommandState of(const RecordCommandTable* table, int commandCount, EditMode mode, int position,
                                 int rowCount);
    // "資料錄:" + (position + 1) + "/" + rowCount; position is 0-based, -1 without a current row.
    static QString counterText(int position, int rowCount);
    // "修改資料" while changing, "新增資料" while adding, "" while browsing.
    static QString editModeText(EditMode mode);
};
