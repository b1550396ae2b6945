#pragma once
// A command's work run in a transaction of its own, nested in the caller's when there is one:
// the work's outcome is committed only when it is ok, so a failure undoes only the work's own
// writes.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

template <typename Kind, typename Work>
Kind RunInTransaction(Database& db, Work work)
{
    Transaction transaction(db);
    if (!transaction.ok()) return Outcome::failure<Kind>(transaction.error());
    Kind outcome = work();
    if (!outcome.ok) return outcome;  // the transaction undoes the work as it ends
    if (!transaction.commit()) return Outcome::failure<Kind>(transaction.error());
    return outcome;
}
