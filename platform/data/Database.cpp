#include "platform/data/Database.h"

#include "platform/data/EngineHandle.h"
#include "platform/data/SchemaInstaller.h"
#include "platform/data/SqlError.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <atomic>
#include <cstring>
#include <sqlite3.h>

namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("quorin-%1").arg(++counter);
}

void setError(QString* target, const QString& text)
{
    if (target) *target = text;
}

const QString kFailedWorkText = QStringLiteral("交易中有一項工作失敗,資料未存檔。");

QString readOnlyUri(const QString& absolutePath)
{
    QUrl url = QUrl::fromLocalFile(absolutePath);
    url.setQuery(QStringLiteral("mode=ro"));
    return QString::fromUtf8(url.toEncoded());
}

// Whether the file holds every table of the system's database, found without writing to it: a
// zero-length file or another program's database must come out of the look unchanged.
bool holdsSystemTables(const QString& connectionName, const QString& absolutePath, QString* error)
{
    QStringList missing = SchemaInstaller::requiredTableNames();
    QString failure;
    {
        QSqlDatabase look = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        look.setDatabaseName(readOnlyUri(absolutePath));
        look.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!look.open()) {
            failure = SqlError::describe(look.lastError());
        } else {
            QSqlQuery q(look);
            if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
                failure = SqlError::describe(q.lastError());
            } else {
                while (q.next()) {
                    const QString name = q.value(0).toString();
                    missing.removeIf([&](const QString& table) { return table.compare(name, Qt::CaseInsensitive) == 0; });
                }
            }
            q.finish();
            look.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    if (!failure.isEmpty()) {
        setError(error, QStringLiteral("無法開啟資料庫檔案 '%1': %2").arg(absolutePath, failure));
        return false;
    }
    if (!missing.isEmpty()) {
        setError(error, QStringLiteral("檔案 '%1' 不是本系統的資料庫 (缺少資料表 %2)。").arg(absolutePath, missing.join(QStringLiteral(", "))));
        return false;
    }
    return true;
}

bool bindAll(QSqlQuery& q, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, params.at(i));
    return true;
}

bool inMainSchema(const char* schema) { return schema && std::strcmp(schema, "main") == 0; }

// Whether a statement's action leaves the schema as it is.
bool leavesSchema(int action)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_FUNCTION:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_RECURSIVE: return true;
    default: return false;
    }
}

}  // namespace

Database::Database() : m_connectionName(nextConnectionName()) {}

Database::~Database() { close(); }

bool Database::open(const QString& filePath, QString* error)
{
    close();
    const QFileInfo info(filePath);
    if (!info.exists() || !info.isFile()) {
        setError(error, QStringLiteral("找不到資料庫檔案 '%1'。").arg(filePath));
        return false;
    }
    if (!holdsSystemTables(m_connectionName + QStringLiteral("-look"), info.absoluteFilePath(), error)) return false;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_registered = true;
    // mode=rw: the engine must not create a file that went missing between the check and the open.
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    url.setQuery(QStringLiteral("mode=rw"));
    m_db.setDatabaseName(QString::fromUtf8(url.toEncoded()));
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!m_db.open()) {
        setError(error, QStringLiteral("無法開啟資料庫檔案 '%1': %2").arg(filePath, SqlError::describe(m_db.lastError())));
        close();
        return false;
    }
    m_filePath = info.absoluteFilePath();
    if (sqlite3* handle = engineHandleOf(m_db)) {
        m_writes.attach(TableChanges::ofFile(info.canonicalFilePath()));
        sqlite3_rollback_hook(handle, &Database::engineRolledBack, this);
        sqlite3_commit_hook(handle, &Database::committing, this);
        sqlite3_update_hook(handle, &Database::rowWritten, this);
        sqlite3_set_authorizer(handle, &Database::authorize, this);
    }
    QString failure;
    query(QStringLiteral("PRAGMA journal_mode=WAL"), {}, &failure);
    if (failure.isEmpty()) {
        const SqlResult sync = execute(QStringLiteral("PRAGMA synchronous=FULL"));
        if (!sync) failure = sync.error;
    }
    // A statement that rewrites many pages inside a long transaction keeps its undo journal in
    // memory rather than in a temporary file created and removed for each statement.
    if (failure.isEmpty()) {
        const SqlResult temp = execute(QStringLiteral("PRAGMA temp_store=MEMORY"));
        if (!temp) failure = temp.error;
    }
    if (!failure.isEmpty()) {
        setError(error, QStringLiteral("無法開啟資料庫檔案 '%1': %2").arg(filePath, failure));
        close();
        return false;
    }
    return true;
}

void Database::close()
{
    // Nothing to do for a connection never opened, which also keeps a static Database safe to
    // destroy after Qt's own globals are gone.
    if (!m_registered) return;
    m_registered = false;
    if (m_inTransaction) rollback();
    m_prepared.clear();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_filePath.clear();
    m_writes.attach(nullptr);
}

bool Database::isOpen() const { return m_db.isValid() && m_db.isOpen(); }

// Whether a statement may run on the connection now; *error says why not.
bool Database::mayRun(QString* error) const
{
    if (!isOpen()) {
        setError(error, QStringLiteral("資料庫尚未開啟。"));
        return false;
    }
    if (m_endedByEngine) {
        setError(error, refusal());
        return false;
    }
    return true;
}

bool Database::run(QSqlQuery& q, const QString& sql, const QVariantList& params, QString* error)
{
    if (!mayRun(error)) return false;
    if (!q.prepare(sql)) {
        setError(error, SqlError::describe(q.lastError()));
        return false;
    }
    bindAll(q, params);
    if (!q.exec()) {
        const QString failure = SqlError::describe(q.lastError());
        noteFailure(failure);
        setError(error, failure);
        return false;
    }
    return true;
}

SqlResult Database::execute(const QString& sql, const QVariantList& params)
{
    SqlResult result;
    QSqlQuery q(m_db);
    if (!run(q, sql, params, &result.error)) {
        result.ok = false;
        return result;
    }
    result.rowsAffected = q.numRowsAffected();
    q.finish();
    return result;
}

SqlRows Database::query(const QString& sql, const QVariantList& params, QString* error)
{
    SqlRows rows;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!run(q, sql, params, error)) return rows;
    const int columns = q.record().count();
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) row.append(q.value(c));
        rows.append(std::move(row));
    }
    if (q.lastError().isValid()) {
        const QString failure = SqlError::describe(q.lastError());
        noteFailure(failure);
        setError(error, failure);
    }
    q.finish();
    return rows;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params, QString* error)
{
    const SqlRows rows = query(sql, params, error);
    if (rows.isEmpty() || rows.first().isEmpty()) return {};
    return rows.first().first();
}

QStringList Database::columnNames(const QString& table)
{
    QStringList names;
    const SqlRows rows = query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    for (const QVariantList& row : rows) names.append(row.first().toString());
    return names;
}

QSqlQuery& Database::prepared(const QString& sql)
{
    auto found = m_prepared.find(sql);
    if (found == m_prepared.end()) found = m_prepared.emplace(sql, std::make_unique<PreparedStatement>(m_db)).first;
    PreparedStatement& statement = *found->second;
    // One asked for while the connection refused every statement is prepared when next asked for.
    if (!statement.prepared) statement.prepared = statement.query.prepare(sql);
    return statement.query;
}

QString Database::endingRefusal() const
{
    return m_endingFailure.isEmpty() ? SqlError::transactionEnded() : m_endingFailure;
}

void Database::noteFailure(const QString& description)
{
    if (m_endedByEngine && m_endingFailure.isEmpty()) m_endingFailure = description;
}

// Told of every rollback of a transaction on the connection, the engine's own and ours.
void Database::engineRolledBack(void* database)
{
    auto* self = static_cast<Database*>(database);
    self->m_writes.transactionEnded();
    if (!self->m_inTransaction || self->m_rollingBack || self->m_endedByEngine) return;
    sqlite3* handle = engineHandleOf(self->m_db);
    // The engine rolls back as a statement fails; outside any statement it is the connection
    // being closed under the transaction, which leaves nothing to refuse.
    if (!handle || !sqlite3_next_stmt(handle, nullptr)) return;
    self->m_endedByEngine = true;
    // Setting an authorizer marks every statement prepared on the connection to be prepared
    // again before it next runs, and preparing is then refused: one prepared before the failure
    // is refused with the rest. The step that failed is not yet over, so nothing may run here.
    sqlite3_set_authorizer(handle, &Database::authorize, self);
}

// Asked of every action of a statement as it is prepared.
int Database::authorize(void* database, int action, const char* first, const char*, const char* schema, const char*)
{
    auto* self = static_cast<Database*>(database);
    if (self->m_endedByEngine) return SQLITE_DENY;
    // SQLite empties a whole table without telling the update hook of its rows, and a dropped
    // table's rows go without it too: their table is noted now, and again as the transaction ends.
    if ((action == SQLITE_DELETE || action == SQLITE_DROP_TABLE) && first && inMainSchema(schema))
        self->m_writes.tableWritten(first);
    if (!leavesSchema(action)) self->m_writes.schemaMayChange();
    return SQLITE_OK;
}

// Told of every row written, so kept to a few instructions: a temporary table's rows are counted
// with the table of the same name, if any, whose readers then merely read again.
void Database::rowWritten(void* database, int, const char*, const char* table, long long)
{
    static_cast<Database*>(database)->m_writes.rowWritten(table);
}

int Database::committing(void* database)
{
    static_cast<Database*>(database)->m_writes.transactionEnded();
    return 0;  // the commit goes on
}

// The transaction is over, whoever ended it: the next one starts clean.
void Database::forgetTransaction()
{
    m_inTransaction = false;
    m_savepoints = 0;
    m_failedLevel = -1;
    if (!m_endedByEngine) return;
    m_endedByEngine = false;
    m_endingFailure.clear();
    // Set again, the authorizer has every statement prepared anew before it next runs.
    if (sqlite3* handle = engineHandleOf(m_db)) sqlite3_set_authorizer(handle, &Database::authorize, this);
}

bool Database::begin(QString* error)
{
    if (!mayRun(error)) return false;
    if (!m_db.transaction()) {
        setError(error, SqlError::describe(m_db.lastError()));
        return false;
    }
    m_inTransaction = true;
    m_failedLevel = -1;
    return true;
}

void Database::finishPrepared()
{
    for (auto& [sql, statement] : m_prepared) statement->query.finish();
}

bool Database::commit(QString* error)
{
    if (m_endedByEngine) {
        setError(error, refusal());
        forgetTransaction();
        return false;
    }
    if (m_failedLevel == 0) {
        setError(error, kFailedWorkText);
        rollback();
        return false;
    }
    finishPrepared();
    if (!m_db.commit()) {
        setError(error, SqlError::describe(m_db.lastError()));
        // A commit the engine refused and rolled back leaves nothing to undo; one it refused and
        // kept open (busy) is still the caller's to roll back.
        if (m_endedByEngine) forgetTransaction();
        return false;
    }
    forgetTransaction();
    return true;
}

bool Database::rollback()
{
    finishPrepared();
    bool ok = true;
    if (!m_endedByEngine) {  // else the engine has undone it all already
        m_rollingBack = true;
        ok = m_db.rollback();
        m_rollingBack = false;
    }
    forgetTransaction();
    return ok;
}

namespace {
QString savepointName(int level) { return QStringLiteral("nested_%1").arg(level); }
}  // namespace

Transaction::Transaction(Database& db, InCaller inCaller) : m_db(db)
{
    m_error = m_db.refusal();
    if (!m_error.isEmpty()) return;
    if (!m_db.inTransaction()) {
        m_started = m_db.begin(&m_error);
        return;
    }
    if (inCaller == JoinsCaller) {
        m_level = m_db.m_savepoints;
        m_joined = true;
        m_started = true;
        return;
    }
    m_level = m_db.m_savepoints + 1;
    const SqlResult opened = m_db.execute(QStringLiteral("SAVEPOINT ") + savepointName(m_level));
    if (!opened) {
        m_error = opened.error;
        return;
    }
    m_db.m_savepoints = m_level;
    m_started = true;
}

Transaction::~Transaction()
{
    if (m_started && !m_done) undo();
}

// Whether what this guard opened is still open: an enclosing transaction ended early ends it too.
bool Transaction::stillOpen() const
{
    return m_db.inTransaction() && (m_level == 0 || m_db.m_savepoints >= m_level);
}

// Whether the work this guard would keep holds the writes of a joined command that failed.
bool Transaction::holdsFailedWork() const
{
    return m_db.m_failedLevel >= 0 && m_db.m_failedLevel >= m_level;
}

void Transaction::undo()
{
    m_done = true;
    if (!stillOpen()) return;
    if (m_db.m_endedByEngine) {
        // The engine undid everything as it ended the transaction: what is left is the Database's
        // account of it, which the guard that began it closes.
        if (m_level == 0 && !m_joined) m_db.rollback();
        return;
    }
    if (m_joined) {
        // The caller undoes its level on this failure; until it does, nothing may commit it.
        if (m_db.m_failedLevel < 0 || m_db.m_failedLevel > m_level) m_db.m_failedLevel = m_level;
        return;
    }
    if (m_level == 0) {
        m_db.rollback();
        return;
    }
    m_db.finishPrepared();
    m_db.execute(QStringLiteral("ROLLBACK TO ") + savepointName(m_level));
    m_db.m_writes.savepointUndone();
    m_db.execute(QStringLiteral("RELEASE ") + savepointName(m_level));
    m_db.m_savepoints = m_level - 1;
    if (holdsFailedWork()) m_db.m_failedLevel = -1;
}

bool Transaction::commit()
{
    if (!m_started || m_done) return false;
    if (!stillOpen()) {
        m_done = true;
        m_error = SqlError::transactionEnded();
        return false;
    }
    if (m_db.m_endedByEngine) {
        m_error = m_db.refusal();
        undo();
        return false;
    }
    if (holdsFailedWork()) {
        m_error = kFailedWorkText;
        undo();
        return false;
    }
    if (m_joined) {
        m_done = true;
        return true;
    }
    if (m_level == 0) {
        m_done = m_db.commit(&m_error);
        if (!m_done) {
            undo();
            return false;
        }
        return true;
    }
    const SqlResult released = m_db.execute(QStringLiteral("RELEASE ") + savepointName(m_level));
    if (!released) {
        m_error = released.error;
        undo();
        return false;
    }
    m_db.m_savepoints = m_level - 1;
    m_done = true;
    return true;
}
