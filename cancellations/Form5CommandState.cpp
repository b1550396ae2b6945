/*
 * Starts from the shared record-command states, then, on the cancellations tab, enables "查詢" only
 * while browsing and always enables 13.
 */
#include "cancellations/Form5CommandState.h"

namespace Form5CommandState {

std::array<bool, 14> enabled(int tab, int editMode, int rowCount)
{
    const auto record = RecordCommandState::enabled(editMode, rowCount, false);
    std::array<bool, 14> on{};
    // The shared states fill the front entries, and the rest stay false.
    std::copy(record.begin(), record.end(), on.begin());
    if (tab == kRecordsTab) {
        on[RecordCommand::Query] = editMode == 0;
        on[kBackToExceptions] = true;
    }
    return on;
}

}  // namespace Form5CommandState
