#pragma once
// Which record commands the overtime window's entry tab enables (CtrlCmd0, with 13
// "回異常處理"): while browsing "查詢" and the jump also without rows, while a row is pending only
// "取消" and "存檔".
#include "masterdata/RecordCommandState.h"

#include <array>

namespace Form6CommandState {

inline constexpr int kBackToExceptions = 13;

// editMode: 0 browsing, 1 changing, 2 adding.
std::array<bool, 14> enabled(int editMode, int rowCount);

}  // namespace Form6CommandState
