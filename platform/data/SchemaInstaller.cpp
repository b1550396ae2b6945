/*
 * Creates a new SQLite database file from the .sql scripts in the :/schema resource folder,
 * together with its first account. createDatabase checks the target and the account, then has
 * build() fill a file named with a ".creating" suffix and renames that file into place only when
 * everything succeeded. build() opens its own named connection and runs each script's statements,
 * split by splitStatements, in one transaction with the delivered rows last. It then inserts the
 * account with its hashed password, commits and switches the file to WAL. tableNames and
 * requiredTableNames derive table names from the same script list.
 */
#include "platform/data/SchemaInstaller.h"

#include "platform/data/Database.h"
#include "platform/data/PasswordHash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace SchemaInstaller {

namespace {

const QString kSchemaFolder = QStringLiteral(":/schema");
const QString kDeliveredRows = QStringLiteral("delivered_rows.sql");

QStringList scriptFilesInOrder()
{
    // Sorted by name, so scripts run in the alphabetical order of their file names.
    QStringList files = QDir(kSchemaFolder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    // Taken out of its alphabetical place so that it runs exactly once, after every table script.
    files.removeAll(kDeliveredRows);
    files.append(kDeliveredRows);  // rows go in once every table exists
    return files;
}

bool readScript(const QString& name, QString* text, QString* error)
{
    // Read from the compiled-in resources and decoded as UTF-8.
    QFile file(kSchemaFolder + '/' + name);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("找不到資料表定義 '%1'。").arg(name);
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

// Builds the file under a temporary name, so a failed creation leaves nothing behind that a
// later start would take for a database.
bool build(const QString& target, const FirstAccount& account, QString* error)
{
    // A connection of its own, so the program's default connection is never touched; it is removed
    // again at the end.
    const QString connectionName = QStringLiteral("quorin-schema-installer");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(target);
        if (!db.open()) {
            *error = db.lastError().text();
            ok = false;
        }
        // Made even when the open failed; ok stays false, so nothing runs on it.
        QSqlQuery q(db);
        // One transaction for all scripts and the account: on any failure COMMIT is skipped and
        // the caller deletes the file.
        if (ok) ok = q.exec(QStringLiteral("BEGIN"));
        for (const QString& name : scriptFilesInOrder()) {
            if (!ok) break;
            QString script;
            if (!readScript(name, &script, error)) {
                ok = false;
                break;
            }
            // Each statement is executed on its own because exec() runs a single statement.
            for (const QString& statement : splitStatements(script)) {
                if (!q.exec(statement)) {
                    *error = QStringLiteral("%1: %2").arg(name, q.lastError().text());
                    ok = false;
                    break;
                }
            }
        }
        if (ok) {
            const QString hashed = PasswordHash::hash(account.password);
            // An empty hash counts as a failure, so an account is never stored without a password.
            ok = !hashed.isEmpty();
            if (!ok) *error = QStringLiteral("無法計算密碼的雜湊值。");
            if (ok) {
                q.prepare(QStringLiteral(
                    "INSERT INTO syst02 (account, password, f1, f2, f3, f4, f5, f6, f7, f8) VALUES (?, ?, 1, 1, 1, 1, 1, 1, 1, 1)"));
                q.addBindValue(account.name);
                q.addBindValue(hashed);
                ok = q.exec();
                if (!ok) *error = q.lastError().text();
            }
        }
        if (ok) ok = q.exec(QStringLiteral("COMMIT"));
        // Set only after COMMIT, because SQLite cannot change the journal mode inside a
        // transaction.
        if (ok) ok = q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

}  // namespace

QStringList tableNames()
{
    QStringList names;
    for (const QString& file : scriptFilesInOrder())
        if (file != kDeliveredRows) names.append(QFileInfo(file).completeBaseName());
    return names;
}

QStringList requiredTableNames()
{
    QStringList names = tableNames();
    names.removeAll(QStringLiteral("RowCount"));
    return names;
}

QStringList splitStatements(const QString& script)
{
    QStringList statements;
    QString current;
    for (const QString& line : script.split('\n')) {
        const QString trimmed = line.trimmed();
        // A comment line is dropped only between statements; inside a statement it is kept.
        // Example: "-- note", "CREATE TABLE a(", " x);" gives the single statement "CREATE TABLE
        // a(\n x);".
        if (trimmed.startsWith(QLatin1String("--")) && current.trimmed().isEmpty()) continue;
        current += line + '\n';
        if (trimmed.endsWith(';')) {
            statements.append(current.trimmed());
            current.clear();
        }
    }
    // Trailing text without a closing ';' still becomes the last statement.
    if (!current.trimmed().isEmpty()) statements.append(current.trimmed());
    return statements;
}

bool createDatabase(const QString& filePath, const FirstAccount& account, QString* error)
{
    // build() always needs an error string, while the caller may pass none.
    QString failure;
    if (QFileInfo::exists(filePath)) {
        if (error) *error = QStringLiteral("資料庫檔案 '%1' 已存在,不會覆蓋。").arg(filePath);
        return false;
    }
    if (account.name.isEmpty() || account.password.isEmpty()) {
        if (error) *error = QStringLiteral("第一個帳號的名稱與密碼不可空白。");
        return false;
    }
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    const QString temporary = filePath + QStringLiteral(".creating");
    // Clears a leftover from an earlier attempt that stopped before its own cleanup.
    QFile::remove(temporary);
    if (!build(temporary, account, &failure)) {
        QFile::remove(temporary);
        QFile::remove(temporary + "-wal");
        QFile::remove(temporary + "-shm");
        if (error) *error = failure;
        return false;
    }
    // After COMMIT and close, WAL content is in the main file; the side files are named after the
    // temporary name and would not follow the rename.
    QFile::remove(temporary + "-wal");
    QFile::remove(temporary + "-shm");
    // QFile::rename fails when filePath exists, so a file that appeared meanwhile is not
    // overwritten.
    if (!QFile::rename(temporary, filePath)) {
        QFile::remove(temporary);
        if (error) *error = QStringLiteral("無法建立資料庫檔案 '%1'。").arg(filePath);
        return false;
    }
    return true;
}

}  // namespace SchemaInstaller
