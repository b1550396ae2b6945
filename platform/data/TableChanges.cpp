/*
 * Tracks, for each database file, a stamp per table that moves whenever the program writes to that
 * table. ofFile hands out one TableChanges per canonical path through a weak-pointer registry.
 * moveStamp advances a shared counter and queues a single written() signal. TableWatch compares a
 * stamp against its value at read time. TableWrites maps the engine's table names to stamps
 * through a four-slot cache, and remembers which stamps moved during the transaction so it can
 * move them again when the transaction ends or a savepoint is rolled back.
 */
#include "platform/data/TableChanges.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cstring>
#include <map>

std::shared_ptr<TableChanges> TableChanges::ofFile(const QString& canonicalPath)
{
    static std::map<QString, std::weak_ptr<TableChanges>> files;
    std::weak_ptr<TableChanges>& kept = files[canonicalPath];
    if (std::shared_ptr<TableChanges> shared = kept.lock()) return shared;
    // Expired entries, this path's one included, are pruned only when a new object is made.
    std::erase_if(files, [](const auto& file) { return file.second.expired(); });
    auto made = std::make_shared<TableChanges>();
    // Looked up again because the pruning may have erased the entry that kept referred to.
    files[canonicalPath] = made;
    return made;
}

// Node-based unordered_map entries keep their address across rehashing, so the returned pointer
// stays valid.
quint64* TableChanges::stampOf(const QByteArray& table) { return &m_stamps[table.toLower()]; }

void TableChanges::announceSoon()
{
    // Without an event loop to run it nobody is waiting for the signal.
    if (!QCoreApplication::instance()) return;
    // Further moves before the queued call runs post nothing more, so a burst of writes emits
    // written() once.
    m_announcing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announcing = false;
            emit written();
        },
        Qt::QueuedConnection);
}

TableWatch::TableWatch(const std::shared_ptr<TableChanges>& changes, const QString& table) : m_changes(changes)
{
    if (!m_changes) return;
    m_stamp = table.isEmpty() ? m_changes->anyTable() : m_changes->stampOf(table.toUtf8());
    // A new watch starts level with its table, not behind it.
    markRead();
}

void TableWrites::attach(std::shared_ptr<TableChanges> changes)
{
    m_changes = std::move(changes);
    m_recent = {};
    m_touched.clear();
}

quint64* TableWrites::stampOf(const char* table)
{
    // The fast pass compares only the engine's name pointer.
    for (const Recent& recent : m_recent)
        if (recent.engineName == table) return recent.stamp;
    for (Recent& recent : m_recent) {
        // Empty slots have no stamp and are skipped; a match by name adopts the engine's new
        // pointer.
        if (recent.stamp && std::strcmp(recent.name.constData(), table) == 0) {
            recent.engineName = table;
            return recent.stamp;
        }
    }
    // Round robin: the slot filled longest ago gives way.
    Recent& added = m_recent[m_nextRecent];
    m_nextRecent = (m_nextRecent + 1) % m_recent.size();
    added.engineName = table;
    added.name = QByteArray(table);
    added.stamp = m_changes->stampOf(added.name);
    // Each stamp is kept once, so it moves only once when the transaction ends.
    if (std::find(m_touched.begin(), m_touched.end(), added.stamp) == m_touched.end()) m_touched.push_back(added.stamp);
    return added.stamp;
}

void TableWrites::transactionEnded()
{
    // Every table the transaction wrote moves again, as for an undone savepoint, before the list
    // is emptied.
    savepointUndone();
    m_touched.clear();
    // The next transaction's tables are noted afresh, and another connection may change the
    // schema between transactions.
    m_recent = {};
}

void TableWrites::savepointUndone()
{
    if (!m_changes) return;
    for (quint64* stamp : m_touched) m_changes->moveStamp(stamp);
}
