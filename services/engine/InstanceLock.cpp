/*
 * Takes one lock file in the database folder and keeps it in a file-scope pointer until release.
 * acquire reports one of three results: it got the lock, another copy holds it, or the lock could
 * not be made at all, which carries the message for the user.
 */
#include "services/engine/InstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <memory>

namespace InstanceLock {

namespace {
std::unique_ptr<QLockFile> held;

Outcome resultOf(Outcome::Result result)
{
    Outcome outcome;
    outcome.result = result;
    return outcome;
}

Outcome failed(const QString& message)
{
    Outcome outcome = ::Outcome::failure<Outcome>(message);
    outcome.result = Outcome::Result::Failed;
    return outcome;
}
}

Outcome acquire(const QString& dbFolder)
{
    // A second acquire in the same run reports Acquired without touching the file again.
    if (held) return resultOf(Outcome::Result::Acquired);
    // The folder is made first so that the lock can be created in a folder that does not exist
    // yet; if that fails, tryLock's error reports it.
    QDir().mkpath(dbFolder);
    const QString path = QDir(dbFolder).filePath(kFileName);
    auto lock = std::make_unique<QLockFile>(path);
    // Only a dead owner makes a lock stale: a copy may run for days.
    lock->setStaleLockTime(0);
    // A timeout of 0 returns at once instead of waiting for another copy to let go.
    if (lock->tryLock(0)) {
        held = std::move(lock);
        return resultOf(Outcome::Result::Acquired);
    }
    switch (lock->error()) {
    // LockFailedError means a running process holds the lock.
    case QLockFile::LockFailedError: return resultOf(Outcome::Result::AlreadyRunning);
    case QLockFile::PermissionError:
        return failed(QStringLiteral("無法建立執行鎖定檔 '%1': 沒有寫入資料夾的權限,無法確認本程式是否已在執行,程式結束。")
                          .arg(QDir::toNativeSeparators(path)));
    default:
        return failed(QStringLiteral("無法建立執行鎖定檔 '%1': 資料夾無法寫入,無法確認本程式是否已在執行,程式結束。")
                          .arg(QDir::toNativeSeparators(path)));
    }
}

// Destroying the QLockFile unlocks it and removes the file.
void release() { held.reset(); }

}  // namespace InstanceLock
