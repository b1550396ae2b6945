/*
 * Sets up a throwaway database for each test. The constructor closes the program's shared
 * connection, points Module1::DbPath at a new temporary folder, builds the schema there and opens
 * a connection of its own. exec() keeps a failure in error(), while scalar() and dump() also fail
 * the test.
 */
#include "TestDatabase.h"

#include "platform/data/SchemaInstaller.h"
#include "services/Module1.h"

#include <gtest/gtest.h>

TestDatabase::TestDatabase()
{
    Module1::CloseDb();
    Module1::LoadFailed = false;
    Module1::DbPath = Module1::DbPathFor(m_dir.path());
    // On either failure m_ok stays false and m_error says why.
    if (!SchemaInstaller::createDatabase(filePath(), {kAccount, kPassword}, &m_error)) return;
    m_ok = m_db.open(filePath(), &m_error);
}

TestDatabase::~TestDatabase()
{
    Module1::CloseDb();
    // Members are destroyed after this body, so the temporary folder is removed only after both
    // connections are closed.
    m_db.close();
}

QString TestDatabase::filePath() const { return Module1::DbPathFor(m_dir.path()) + Module1::kDbFileName; }

bool TestDatabase::exec(const QString& sql, const QVariantList& params)
{
    const SqlResult result = m_db.execute(sql, params);
    if (!result) m_error = result.error + " in: " + sql;
    return result.ok;
}

QVariant TestDatabase::scalar(const QString& sql, const QVariantList& params)
{
    QString failure;
    const QVariant value = m_db.scalar(sql, params, &failure);
    if (!failure.isEmpty()) failLoudly(failure, sql);
    return value;
}

// A check that cannot read what it compares would otherwise compare an empty value and might pass.
void TestDatabase::failLoudly(const QString& failure, const QString& sql)
{
    m_error = failure + " in: " + sql;
    ADD_FAILURE() << "test database: " << m_error.toStdString();
}

QStringList TestDatabase::dump(const QString& tableOrSelect)
{
    const QString sql = tableOrSelect.trimmed().startsWith("SELECT", Qt::CaseInsensitive)
                            ? tableOrSelect
                            : QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(tableOrSelect);
    QStringList lines;
    QString failure;
    const SqlRows rows = m_db.query(sql, {}, &failure);
    if (!failure.isEmpty()) failLoudly(failure, sql);
    for (const QVariantList& row : rows) {
        QStringList cells;
        // Null is written as <null> so it differs from empty text; a row may read
        // "1|admin|<null>".
        for (const QVariant& v : row) cells.append(v.isNull() ? QStringLiteral("<null>") : v.toString());
        lines.append(cells.join('|'));
    }
    return lines;
}
