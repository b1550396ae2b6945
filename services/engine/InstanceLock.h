#pragma once
// Keeps a second copy of the program from running: a lock file in the database folder, held for
// the whole run. A lock left by a copy that crashed names a process that no longer runs and is
// taken over. A lock that cannot be taken for any other reason (the folder cannot be written)
// ends the program too, since another copy could then not be told apart from none.
#include "platform/values/Outcome.h"

#include <QString>

namespace InstanceLock {
inline const QString kFileName = QStringLiteral("Quorin.lock");

// Not ok when the lock could not be taken for another reason; the message is what the user is told.
struct Outcome : ::Outcome {
    enum class Result { Acquired, AlreadyRunning, Failed };
    Result result = Result::Failed;
};

Outcome acquire(const QString& dbFolder);
void release();
}
