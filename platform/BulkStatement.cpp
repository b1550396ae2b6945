/*
 * Prepares one SQLite statement on the raw handle under Qt's connection and runs it repeatedly
 * with new bound values. The constructor records an error text when no handle or no statement can
 * be had, and run then returns false. Binds take zero-based positions. Dates and times are bound
 * as fixed-width text. Each run resets the statement so it can be bound and run again.
 */
#include "platform/BulkStatement.h"

#include "platform/Database.h"
#include "platform/SqlError.h"
#include "platform/SqlValue.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace {

sqlite3* handleOf(Database& db)
{
    if (!db.isOpen()) return nullptr;
    const QVariant handle = db.connection().driver()->handle();
    // The handle is used only when the driver reports it as a sqlite3 pointer. Any other driver
    // gives null, and the constructor then reports the database as not open.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void putDigits(char* at, int value, int digits)
{
    // Writes digits from right to left, padding with zeros: value 7 with 2 digits gives "07".
    // Digits beyond the given width are dropped.
    for (int i = digits - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
}

}  // namespace

BulkStatement::BulkStatement(Database& db, const QString& sql)
{
    m_handle = handleOf(db);
    if (!m_handle) {
        m_error = QStringLiteral("資料庫尚未開啟。");
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_handle, text.constData(), static_cast<int>(text.size()), &m_statement, nullptr) != SQLITE_OK) {
        m_error = SqlError::describe(QString::fromUtf8(sqlite3_errmsg(m_handle)));
        // m_statement is cleared so that run refuses at once.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

BulkStatement::~BulkStatement() { sqlite3_finalize(m_statement); }

// SQLite counts positions from 1, so every bind adds 1 to the zero-based position.
void BulkStatement::bindNull(int position) { sqlite3_bind_null(m_statement, position + 1); }

void BulkStatement::bindWhole(int position, qint64 value) { sqlite3_bind_int64(m_statement, position + 1, value); }

void BulkStatement::bindText(int position, const QString& text)
{
    // UTF-16 as the string holds it; the engine converts it once, as it does for Qt's own binding.
    sqlite3_bind_text16(m_statement, position + 1, text.isNull() ? static_cast<const void*>(u"") : static_cast<const void*>(text.utf16()),
                        static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

void BulkStatement::bindAscii(int position, const char* text, int length)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the local arrays passed in by bindDate and
    // bindSeconds may end right after the call.
    sqlite3_bind_text(m_statement, position + 1, text, length, SQLITE_TRANSIENT);
}

void BulkStatement::bindDate(int position, const QDate& date)
{
    if (!date.isValid()) return bindNull(position);
    // Years outside 1 to 9999 do not fit four digits, so they are bound through SqlValue::dateText
    // instead.
    if (date.year() < 1 || date.year() > 9999) return bindText(position, SqlValue::dateText(date));
    // The buffer is ten characters with no terminator, since the length is passed. Year 987 is
    // written as 0987.
    char text[10] = {0, 0, 0, 0, '-', 0, 0, '-', 0, 0};
    putDigits(text, date.year(), 4);
    putDigits(text + 5, date.month(), 2);
    putDigits(text + 8, date.day(), 2);
    bindAscii(position, text, sizeof text);
}

void BulkStatement::bindSeconds(int position, int secondsOfDay)
{
    // A negative count stands for no time and is bound as NULL.
    if (secondsOfDay < 0) return bindNull(position);
    // Counts past a day wrap around: 90000 becomes 3600, bound as "01:00:00".
    const int seconds = secondsOfDay % 86400;
    char text[8] = {0, 0, ':', 0, 0, ':', 0, 0};
    putDigits(text, seconds / 3600, 2);
    putDigits(text + 3, seconds / 60 % 60, 2);
    putDigits(text + 6, seconds % 60, 2);
    bindAscii(position, text, sizeof text);
}

bool BulkStatement::run()
{
    if (!m_statement) return false;
    const int stepped = sqlite3_step(m_statement);
    // SQLITE_ROW counts as success too, so a statement that returns rows runs only its first step.
    if (stepped == SQLITE_DONE || stepped == SQLITE_ROW) {
        sqlite3_reset(m_statement);
        return true;
    }
    // The step's own message: reset would replace it with its own.
    m_error = SqlError::describe(QString::fromUtf8(sqlite3_errmsg(m_handle)));
    sqlite3_reset(m_statement);
    return false;
}
