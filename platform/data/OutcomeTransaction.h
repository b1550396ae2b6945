#pragma once
// A command's work run in a transaction of its own, or inside the caller's when there is one: the
// work's outcome is committed only when it is ok. Nested in the caller's (the default), a failure
// undoes only the work's own writes; a caller that fails with the work, and so undoes everything,
// passes Transaction::JoinsCaller and spares the savepoint (see Transaction).
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <utility>

template <typename Kind, typename Work>
Kind RunInTransaction(Database& db, Transaction::InCaller inCaller, Work work)
{
    Transaction transaction(db, inCaller);
    if (!transaction.ok()) return Outcome::failure<Kind>(transaction.error());
    Kind outcome = work();
    if (!outcome.ok) return outcome;  // the transaction undoes the work as it ends
    if (!transaction.commit()) return Outcome::failure<Kind>(transaction.error());
    return outcome;
}

template <typename Kind, typename Work>
Kind RunInTransaction(Database& db, Work work)
{
    return RunInTransaction<Kind>(db, Transaction::NestsInCaller, std::move(work));
}
