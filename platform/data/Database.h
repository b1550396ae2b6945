#pragma once
// One connection to the SQLite database file.
// - open() never creates a file: a missing file or a file that is not a database is an error.
//   A file is looked at read-only first and written (switched to write-ahead logging) only when
//   it holds every table of the system's database.
// - Every statement takes its values as bound parameters (positional '?'); values come from
//   SqlValue so dates, times and Yes/No are stored in their fixed forms.
// - A SELECT is read to the end and finished before query() returns, so no read stays open.
// - Failures carry the description the user is shown (SqlError).
// - What the connection writes moves the stamps of the file's tables (tableChanges()), which
//   every connection of the program to the file shares: rows read through one connection are
//   known to be behind once another wrote their table.
#include "platform/data/TableChanges.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>
#include <map>

struct SqlResult {
    bool ok = true;
    QString error;
    int rowsAffected = 0;
    explicit operator bool() const { return ok; }
};

using SqlRows = QList<QVariantList>;

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool open(const QString& filePath, QString* error = nullptr);
    void close();
    bool isOpen() const;
    QString filePath() const { return m_filePath; }

    SqlResult execute(const QString& sql, const QVariantList& params = {});
    // Prepares and runs a statement in the caller's query, which then reads its rows; refused,
    // and its failure described, as execute()'s are. *error is set on failure.
    bool run(QSqlQuery& q, const QString& sql, const QVariantList& params, QString* error);
    // Every row of a SELECT; *error is set (and the list empty) on failure.
    SqlRows query(const QString& sql, const QVariantList& params = {}, QString* error = nullptr);
    // First column of the first row, or a Null QVariant when there is none.
    QVariant scalar(const QString& sql, const QVariantList& params = {}, QString* error = nullptr);
    QStringList columnNames(const QString& table);

    // A prepared statement kept for the life of the connection, for statements run many times.
    QSqlQuery& prepared(const QString& sql);

    // The outermost transaction; a Transaction guard nests inside it or joins it. A commit fails
    // and rolls back when a joined command failed inside the transaction.
    bool begin(QString* error = nullptr);
    bool commit(QString* error = nullptr);
    bool rollback();
    bool inTransaction() const { return m_inTransaction; }

    // SQLite rolls a whole transaction back by itself on some failures: a trigger's
    // RAISE(ROLLBACK), and some disk-full, I/O, busy and out-of-memory failures. The transaction
    // then stays ended until the guard (or begin()) that started it ends: the connection refuses
    // every statement, however it is run, so that nothing the command goes on to do is written
    // outside a transaction and kept; every guard's commit fails and undoing does nothing.
    // refusal() is what this class, BulkStatement and Recordset refuse with: the failure that
    // ended the transaction when the failing statement ran through one of them, else
    // SqlError::transactionEnded(); empty while nothing is refused. A statement run straight on
    // connection() or prepared() is refused by the engine, described as transactionEnded().
    QString refusal() const { return m_endedByEngine ? endingRefusal() : QString(); }
    // For a statement run on connection() outside this class, after an empty refusal(): its
    // failure, which becomes the refusal when it ended the transaction.
    void noteFailure(const QString& description);

    QSqlDatabase& connection() { return m_db; }
    // The stamps of the open file's tables; null while closed.
    const std::shared_ptr<TableChanges>& tableChanges() const { return m_writes.changes(); }

private:
    friend class Transaction;
    struct PreparedStatement {
        explicit PreparedStatement(const QSqlDatabase& db) : query(db) {}
        QSqlQuery query;
        bool prepared = false;
    };

    QString endingRefusal() const;
    bool mayRun(QString* error) const;
    void finishPrepared();
    void forgetTransaction();
    static void engineRolledBack(void* database);
    static int authorize(void* database, int action, const char* first, const char* second, const char* schema,
                         const char* trigger);
    static void rowWritten(void* database, int operation, const char* schema, const char* table, long long rowid);
    static int committing(void* database);

    QString m_connectionName;
    QString m_filePath;
    QSqlDatabase m_db;
    bool m_inTransaction = false;
    int m_savepoints = 0;  // savepoints open inside the transaction, innermost last
    int m_failedLevel = -1;  // the outermost level holding the writes of a failed joined command
    bool m_rollingBack = false;  // a rollback of ours is under way, not one the engine chose
    bool m_endedByEngine = false;
    QString m_endingFailure;  // the description of the failure that ended it, when it was seen
    bool m_registered = false;  // the named Qt connection exists
    std::map<QString, std::unique_ptr<PreparedStatement>> m_prepared;
    TableWrites m_writes;
};

// Begins a transaction on construction; rolls back on destruction unless committed.
// Inside a transaction already open, the caller's, the guard says at its call how it stands in it:
// - NestsInCaller (the default), for a caller that may go on after the command fails: a savepoint.
//   Committing it keeps its work for the enclosing transaction to commit or undo, and a failure
//   undoes only its own work, leaving the enclosing transaction open for its owner to decide.
// - JoinsCaller, for a caller that fails when the command fails and so undoes everything: the work
//   is written straight into the caller's transaction. Inside a savepoint SQLite keeps a copy of
//   every page changed, for a rollback to it, and each statement walks that copy as it ends, so
//   a long command pays more for every statement (in a day's evaluation, one instruction in
//   seven) for a rollback its caller never needs. Committing a joined guard keeps its work as it
//   is; a failed one leaves its writes in place and marks the caller's work as failed, so that
//   should the caller still commit, that commit fails and undoes it all: a failed command is
//   never kept.
// Without a transaction open both begin one. Guards end in the reverse order of their start, as
// scopes do. When the engine ends the transaction by itself (see Database::refusal()), every guard
// open in it ends with it: its commit fails with the refusal, undoing it does nothing, and a guard
// started while the refusal stands does not start.
class Transaction {
public:
    enum InCaller { NestsInCaller, JoinsCaller };

    explicit Transaction(Database& db, InCaller inCaller = NestsInCaller);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool ok() const { return m_started; }
    QString error() const { return m_error; }
    bool commit();

private:
    void undo();
    bool stillOpen() const;
    bool holdsFailedWork() const;

    Database& m_db;
    int m_level = 0;  // 0 the outermost transaction, n the n-th savepoint inside it
    bool m_joined = false;  // writes into level m_level without a savepoint of its own
    bool m_started = false;
    bool m_done = false;
    QString m_error;
};
