#pragma once
// The record commands of a record tab and what the tab's state allows of them: which of the
// thirteen commands are enabled while browsing with or without rows and while a row is pending,
// and the texts of the record counter and the edit-mode panel.
#include <QString>
#include <array>

namespace RecordCommand {
enum Index { AddNew, Edit, Delete, Cancel, Store, Query, First, Previous, Next, Last, Refresh, Print, Exit };
inline constexpr int kCount = 13;
// The tool tip of command index ("新增資料" ... "離開"); "" outside 0 to 12.
QString toolTip(int index);
}  // namespace RecordCommand

struct RecordCommandState {
    // editMode as the record source reports it: 0 browsing, 1 changing, 2 adding. queryOffered:
    // whether the tab gives "查詢" a meaning (only then is it enabled while browsing with rows).
    static std::array<bool, RecordCommand::kCount> enabled(int editMode, int rowCount, bool queryOffered);
    // "資料錄:" + (position + 1) + "/" + rowCount; position is 0-based, -1 without a current row.
    static QString counterText(int position, int rowCount);
    // "修改資料", "新增資料" or "" for edit modes 1, 2 and 0.
    static QString editModeText(int editMode);
};
