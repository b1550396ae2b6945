/*
 * Maps a record tab's edit mode and row count to one of three states: browsing with rows, browsing
 * without rows, or a row pending. It then looks up which command indexes the bar's table enables
 * in that state and builds the flags and panel texts the tab shows. RecordCommandState::of is the
 * entry point: it gets the flags through RecordCommandTable::enabled, which calls stateOf and then
 * of, and sets the frame, focus, tab lock and exit panel from whether a row is pending. Each table
 * is a function-local static built on first call and returned by reference.
 */
#include "kit/engine/RecordCommandState.h"

namespace RecordCommand {

QString toolTip(int index)
{
    // Indexed by RecordCommand::Index, so this order must stay that of the enum, AddNew to Exit.
    static const char16_t* const tips[kCount] = {u"新增資料", u"修改", u"刪除", u"取消", u"存檔", u"查詢", u"首筆",
                                                 u"上一筆",   u"下一筆", u"末筆", u"更新", u"列印", u"離開"};
    if (index < 0 || index >= kCount) return {};
    return QString::fromUtf16(tips[index]);
}

}  // namespace RecordCommand

RecordState RecordCommandTable::stateOf(EditMode mode, int rowCount)
{
    // Changing and adding are both pending, whatever the row count.
    if (mode != EditMode::Browsing) return RecordState::Pending;
    return rowCount > 0 ? RecordState::Rows : RecordState::NoRows;
}

const QList<int>& RecordCommandTable::of(RecordState state) const
{
    switch (state) {
    case RecordState::Rows: return rows;
    case RecordState::NoRows: return noRows;
    case RecordState::Pending: break;
    }
    return pending;
}

QList<bool> RecordCommandTable::enabled(EditMode mode, int rowCount, int count) const
{
    // Indexes at or past count are dropped, not written out of range: kSeniority (13) on a bar of
    // 13 buttons stays off.
    QList<bool> on(count, false);
    for (int index : of(stateOf(mode, rowCount)))
        if (index < count) on[index] = true;
    return on;
}

namespace RecordCommandTables {

using namespace RecordCommand;

const RecordCommandTable& Records()
{
    // Braced in member order: rows, noRows, pending.
    static const RecordCommandTable table{{AddNew, Edit, Delete, First, Previous, Next, Last, Refresh, Print, Exit},
                                          {AddNew, Refresh, Print, Exit},
                                          {Cancel, Store}};
    return table;
}

const RecordCommandTable& Employees()
{
    // kSeniority and kEntitlement are 13 and 14, so both can be enabled only on a bar of at least
    // 15 buttons.
    static const RecordCommandTable table{
        {AddNew, Edit, Delete, Query, First, Previous, Next, Last, Refresh, Print, Exit, kSeniority, kEntitlement},
        {AddNew, Refresh, Print, Exit, kSeniority, kEntitlement},
        {Cancel, Store}};
    return table;
}

const RecordCommandTable& LeaveApplications()
{
    static const RecordCommandTable table{
        {AddNew, Edit, Delete, Query, First, Previous, Next, Last, Refresh, Print, Exit, kBackToExceptions},
        {AddNew, Refresh, Print, Exit, kBackToExceptions},
        {Cancel, Store}};
    return table;
}

const RecordCommandTable& Cancellations()
{
    static const RecordCommandTable table{
        {AddNew, Edit, Delete, Query, First, Previous, Next, Last, Refresh, Print, Exit, kBackToExceptions},
        {AddNew, Query, Refresh, Print, Exit, kBackToExceptions},
        {Cancel, Store, kBackToExceptions}};
    return table;
}

const RecordCommandTable& OvertimeEntry()
{
    static const RecordCommandTable table{
        {AddNew, Edit, Delete, Query, First, Previous, Next, Last, Refresh, Print, Exit, kBackToExceptions},
        {AddNew, Query, Refresh, Print, Exit, kBackToExceptions},
        {Cancel, Store}};
    return table;
}

}  // namespace RecordCommandTables

RecordCommandState RecordCommandState::of(const RecordCommandTable* table, int commandCount, EditMode mode,
                                          int position, int rowCount)
{
    RecordCommandState state;
    const bool pending = mode != EditMode::Browsing;
    // Without rows the position becomes -1, so the counter reads 資料錄:0/0 whatever position is
    // passed; with 5 rows and position 2 it reads 資料錄:3/5.
    state.counter = counterText(rowCount > 0 ? position : -1, rowCount);
    state.editMode = editModeText(mode);
    // Without a table the command list stays empty, and focusFirstField below stays false.
    if (table) state.commands = table->enabled(mode, rowCount, commandCount);
    state.frameEnabled = pending;
    state.focusFirstField = pending && table;
    state.otherTabsLocked = pending;
    state.exitRaised = !pending;
    return state;
}

QString RecordCommandState::counterText(int position, int rowCount)
{
    return QStringLiteral("資料錄:%1/%2").arg(position + 1).arg(rowCount);
}

QString RecordCommandState::editModeText(EditMode mode)
{
    switch (mode) {
    case EditMode::Changing: return QStringLiteral("修改資料");
    case EditMode::Adding: return QStringLiteral("新增資料");
    case EditMode::Browsing: break;
    }
    return {};
}
