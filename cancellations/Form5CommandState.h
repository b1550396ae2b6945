#pragma once
// Which record commands the cancellation window enables: the reasons' bar CtrlCmd0 (tab 0, no
// "查詢") and the cancellations' bar CtrlCmd2 (tab 2, "查詢" also without rows, and 13
// "回異常處理" enabled in every state), by the tab's edit mode and row count.
#include "masterdata/RecordCommandState.h"

#include <array>

namespace Form5CommandState {

inline constexpr int kReasonsTab = 0;
inline constexpr int kRecordsTab = 2;
inline constexpr int kBackToExceptions = 13;

// editMode as the record source reports it: 0 browsing, 1 changing, 2 adding. Index 13 is false
// for the reasons' bar, which has no such command.
std::array<bool, 14> enabled(int tab, int editMode, int rowCount);

}  // namespace Form5CommandState
