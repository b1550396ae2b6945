/*
 * Derives one moment of the leave window's enabling table from the tab, the record source's edit
 * mode, its position and its row count. RecordCommandState supplies the counter text, the mode
 * text and the record commands, and command 13 is added on the application tab.
 */
#include "leave/engine/Form4CommandState.h"

#include "kit/engine/RecordCommandState.h"

Form4CommandState Form4CommandState::of(int tab, int editMode, int position, int rowCount)
{
    Form4CommandState state;
    // Only changing (1) and adding (2) count as pending; any other mode counts as browsing, and
    // RecordCommandState::enabled is given 0.
    const bool pending = editMode == 1 || editMode == 2;
    // With no rows the position is sent as -1, so the counter shows no current row whatever
    // position the source reports.
    state.counter = RecordCommandState::counterText(rowCount > 0 ? position : -1, rowCount);
    state.editMode = RecordCommandState::editModeText(editMode);
    state.hasCommandBar = tab >= 0 && tab < kRecordTabs;
    state.otherTabsLocked = pending;
    state.exitRaised = !pending;
    // Tabs without a bar keep their frame usable: they have nothing pending of their own.
    state.frameEnabled = pending || !state.hasCommandBar;
    state.focusFirstField = pending && state.hasCommandBar;
    if (state.hasCommandBar) {
        const bool application = tab == kApplicationTab;
        const auto record = RecordCommandState::enabled(pending ? editMode : 0, rowCount, application);
        for (int i = 0; i < RecordCommand::kCount; ++i) state.commands[i] = record[i];
        state.commands[kBackToExceptions] = application && !pending;
    }
    return state;
}
