#pragma once
// What the program wrote to the tables of one database file, through any of its connections, so
// that rows read earlier are known to be behind their table:
// - TableChanges: one per file, shared by every Database open on it. Each table has a stamp that
//   moves whenever a row of it may have been added, changed or deleted: as the row is written,
//   again as the transaction writing it commits or rolls back (a reader on another connection
//   sees the rows only then, and a rolled-back row is gone again), and as a statement deleting
//   from the table or dropping it is prepared (SQLite empties a whole table without telling of
//   each row). written() is emitted from the event loop once the writes of a command are over,
//   once for all of them, never from inside the engine.
// - TableWatch: what a reader keeps of the rows it read: whether their table was written since.
//   Asking costs two reads of memory.
// - TableWrites: the Database's side, fed by the engine's hooks of its connection.
// Writes by another program are not seen. A file's connections and readers live in one thread.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class TableChanges : public QObject {
    Q_OBJECT
public:
    // The changes of the file at this canonical path, shared while anyone holds them.
    static std::shared_ptr<TableChanges> ofFile(const QString& canonicalPath);

    // The stamp of a table (named in any case, as SQLite compares names), made on first use; it
    // stays at this address for the life of the object.
    quint64* stampOf(const QByteArray& table);
    // A stamp that moves with every write of any table, for rows whose tables are not known.
    const quint64* anyTable() const { return &m_last; }
    void moveStamp(quint64* stamp)
    {
        *stamp = ++m_last;
        if (!m_announcing) announceSoon();
    }

signals:
    void written();

private:
    void announceSoon();

    quint64 m_last = 0;
    std::unordered_map<QByteArray, quint64> m_stamps;  // by the table's name in lower case
    bool m_announcing = false;
};

class TableWatch {
public:
    TableWatch() = default;
    // An empty table watches every table (the rows of a SELECT).
    TableWatch(const std::shared_ptr<TableChanges>& changes, const QString& table);

    // The rows are read now.
    void markRead()
    {
        if (m_stamp) m_read = *m_stamp;
    }
    // Whether the table was written since the rows were read.
    bool behind() const { return m_stamp && *m_stamp != m_read; }

private:
    std::shared_ptr<TableChanges> m_changes;  // keeps m_stamp alive
    const quint64* m_stamp = nullptr;
    quint64 m_read = 0;
};

class TableWrites {
public:
    void attach(std::shared_ptr<TableChanges> changes);
    const std::shared_ptr<TableChanges>& changes() const { return m_changes; }

    // A row of the table was written (the update hook: once per row, so it is kept cheap).
    void rowWritten(const char* table)
    {
        if (m_changes) m_changes->moveStamp(stampOf(table));
    }
    // A statement that may write the table without telling of its rows is being prepared.
    void tableWritten(const char* table) { rowWritten(table); }
    // The transaction committed or rolled back: its tables changed for every reader.
    void transactionEnded();
    // A savepoint was rolled back: its rows are gone again; the transaction goes on.
    void savepointUndone();
    // A statement that may change the schema is being prepared: the engine's names of the
    // tables may move.
    void schemaMayChange() { m_recent = {}; }

private:
    quint64* stampOf(const char* table);

    struct Recent {
        // Where the engine keeps the table's name: the same for every row of the table while the
        // schema stays as it is, so that a row is told apart without comparing names.
        const char* engineName = nullptr;
        QByteArray name;
        quint64* stamp = nullptr;
    };
    std::shared_ptr<TableChanges> m_changes;
    std::array<Recent, 4> m_recent;  // the tables written last, looked up without hashing
    std::size_t m_nextRecent = 0;
    std::vector<quint64*> m_touched;  // the stamps of the tables written in this transaction
};
