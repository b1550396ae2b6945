#pragma once
// The enabling table of the leave window: for the current tab and the state of its record source
// (browsing with or without rows, or a row pending), which commands of the tab's bar are enabled,
// whether its frame is, whether the other tabs are locked and whether the exit panel closes the
// window. Tabs 0 to 2 keep rows through their command bars; tabs 3 to 5 have no bar and keep
// their frame enabled.
#include <QString>
#include <array>

struct Form4CommandState {
    static constexpr int kRecordTabs = 3;         // tabs 0 to 2 have a command bar
    static constexpr int kApplicationTab = 2;     // the one whose bar has "查詢" and command 13
    static constexpr int kBackToExceptions = 13;  // "回異常處理"
    static constexpr int kCommands = 14;

    std::array<bool, kCommands> commands{};  // meaningful only where hasCommandBar
    bool hasCommandBar = false;
    bool frameEnabled = false;
    bool focusFirstField = false;  // a row is pending on a tab with a command bar
    bool otherTabsLocked = false;
    bool exitRaised = true;
    QString counter;   // panel 1
    QString editMode;  // panel 2

    // editMode as the record source reports it (0 browsing, 1 changing, 2 adding); position
    // 0-based, -1 without a current row.
    static Form4CommandState of(int tab, int editMode, int position, int rowCount);
};
