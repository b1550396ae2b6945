#include "shell/InstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <memory>

namespace InstanceLock {

namespace {
std::unique_ptr<QLockFile> held;
}

bool acquire(const QString& dbFolder)
{
    if (held) return true;
    QDir().mkpath(dbFolder);
    auto lock = std::make_unique<QLockFile>(QDir(dbFolder).filePath(kFileName));
    // Only a dead owner makes a lock stale: a copy may run for days.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held = std::move(lock);
        return true;
    }
    // A folder where no lock can be written at all does not keep the program from starting;
    // the database it holds will tell the user what is wrong.
    return lock->error() != QLockFile::LockFailedError;
}

void release() { held.reset(); }

}  // namespace InstanceLock
