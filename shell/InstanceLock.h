#pragma once
// Keeps a second copy of the program from running: a lock file in the database folder, held for
// the whole run. A lock left by a copy that crashed names a process that no longer runs and is
// taken over.
#include <QString>

namespace InstanceLock {
inline const QString kFileName = QStringLiteral("Quorin.lock");
// False when another running copy holds the lock of this database folder.
bool acquire(const QString& dbFolder);
void release();
}
