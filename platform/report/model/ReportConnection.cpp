/*
 * Opens a database file for reports through the SQLite driver, read-only, under a connection name
 * unique to each object, and removes that named connection again when the object is destroyed. A
 * failed open() still leaves a named connection registered, so the destructor cleans it up as
 * well.
 */
#include "platform/report/model/ReportConnection.h"

#include "platform/data/SqlError.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace Report {

ReportConnection::~ReportConnection()
{
    // Only an object whose open() got as far as naming a connection has anything to remove. The
    // handle is reset before removeDatabase because Qt complains while a QSqlDatabase still refers
    // to the connection.
    if (m_name.isEmpty()) return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString ReportConnection::open(const QString& databaseFile)
{
    const QFileInfo info(databaseFile);
    if (!info.exists() || !info.isFile()) return QStringLiteral("找不到資料庫檔案 '%1'。").arg(databaseFile);
    static std::atomic<int> counter{0};
    // The counter gives each open its own name (first call "…-1", second "…-2"), so reports can
    // hold connections at the same time; it is atomic so that opens on different threads never
    // share a number.
    m_name = QStringLiteral("quorin-report-%1").arg(++counter);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    // mode=ro in the file URI, together with QSQLITE_OPEN_URI, makes SQLite itself refuse writes;
    // the busy timeout waits up to 5000 ms on a lock held by a writer instead of failing at once.
    url.setQuery(QStringLiteral("mode=ro"));
    m_db.setDatabaseName(QString::fromUtf8(url.toEncoded()));
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!m_db.open()) return QStringLiteral("無法開啟資料庫檔案 '%1'：%2").arg(databaseFile, SqlError::describe(m_db.lastError()));
    // SQLite opens lazily, so open() can succeed on a file that is not a database; reading
    // sqlite_master makes such a file fail here instead of at the report's first query.
    QSqlQuery check(m_db);
    if (!check.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return QStringLiteral("無法開啟資料庫檔案 '%1'：%2").arg(databaseFile, SqlError::describe(check.lastError()));
    return {};
}

}  // namespace Report
