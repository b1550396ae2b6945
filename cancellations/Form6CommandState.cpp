/*
 * Derives the overtime entry tab's fourteen command switches from the shared record command
 * states.
 */
#include "cancellations/Form6CommandState.h"

namespace Form6CommandState {

std::array<bool, 14> enabled(int editMode, int rowCount)
{
    const auto record = RecordCommandState::enabled(editMode, rowCount, false);
    std::array<bool, 14> on{};
    std::copy(record.begin(), record.end(), on.begin());
    // Query and the jump back to exceptions are on only while browsing, whatever the row count.
    on[RecordCommand::Query] = on[kBackToExceptions] = editMode == 0;
    return on;
}

}  // namespace Form6CommandState
