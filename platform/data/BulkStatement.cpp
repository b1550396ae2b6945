#include "platform/data/BulkStatement.h"

#include "platform/data/Database.h"
#include "platform/data/EngineHandle.h"
#include "platform/data/SqlError.h"
#include "platform/data/SqlValue.h"

#include <cstring>
#include <sqlite3.h>
#include <utility>

namespace {

void putDigits(char* at, int value, int digits)
{
    for (int i = digits - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
}

}  // namespace

BulkStatement::BulkStatement(Database& db, const QString& sql) : m_database(&db)
{
    m_error = db.refusal();
    if (m_error.isEmpty()) prepare(db.connection(), sql);
}

BulkStatement::BulkStatement(QSqlDatabase& db, const QString& sql) { prepare(db, sql); }

void BulkStatement::prepare(QSqlDatabase& db, const QString& sql)
{
    m_handle = engineHandleOf(db);
    if (!m_handle) {
        m_error = QStringLiteral("資料庫尚未開啟。");
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_handle, text.constData(), static_cast<int>(text.size()), &m_statement, nullptr) != SQLITE_OK) {
        m_error = SqlError::describe(QString::fromUtf8(sqlite3_errmsg(m_handle)));
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        return;
    }
    m_shortTexts.resize(sqlite3_bind_parameter_count(m_statement));
}

BulkStatement::~BulkStatement() { sqlite3_finalize(m_statement); }

// Every bind passes through here: the refusal is kept apart so that this stays small enough to
// inline.
inline bool BulkStatement::bound(int result) { return result == SQLITE_OK || bindRefused(); }

bool BulkStatement::bindRefused()
{
    if (!m_statement) return false;
    m_error = SqlError::describe(QString::fromUtf8(sqlite3_errmsg(m_handle)));
    m_bindRefused = true;
    return false;
}

bool BulkStatement::bindNull(int position) { return bound(sqlite3_bind_null(m_statement, position + 1)); }

bool BulkStatement::bindWhole(int position, qint64 value) { return bound(sqlite3_bind_int64(m_statement, position + 1, value)); }

bool BulkStatement::bindReal(int position, double value) { return bound(sqlite3_bind_double(m_statement, position + 1, value)); }

bool BulkStatement::bindValue(int position, const QVariant& value)
{
    if (value.isNull()) return bindNull(position);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong: return bindWhole(position, value.toLongLong());
    case QMetaType::Double: return bindReal(position, value.toDouble());
    default: return bindText(position, value.toString());
    }
}

bool BulkStatement::bindText(int position, const QString& text)
{
    // Codes and numbers are short and plain ASCII: their UTF-8 is their UTF-16 narrowed, which
    // spares the engine its conversion (the slowest part of a row's binding).
    if (text.size() <= kShortText) {
        const QChar* units = text.constData();
        qsizetype i = 0;
        for (; i < text.size() && units[i].unicode() > 0 && units[i].unicode() < 0x80; ++i) {}
        if (i == text.size()) {
            char narrowed[kShortText];
            for (i = 0; i < text.size(); ++i) narrowed[i] = static_cast<char>(units[i].unicode());
            return bindAscii(position, narrowed, static_cast<int>(i));
        }
    }
    // Anything else as UTF-16 as the string holds it; the engine converts it once, as it does for
    // Qt's own binding.
    return bound(sqlite3_bind_text16(m_statement, position + 1,
                                     text.isNull() ? static_cast<const void*>(u"") : static_cast<const void*>(text.utf16()),
                                     static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT));
}

bool BulkStatement::bindUtf8(int position, const QByteArray& text)
{
    return bound(sqlite3_bind_text(m_statement, position + 1, text.isNull() ? "" : text.constData(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT));
}

bool BulkStatement::bindAscii(int position, const char* text, int length)
{
    if (position < 0 || position >= static_cast<int>(m_shortTexts.size()) || length > kShortText)
        return bound(sqlite3_bind_text(m_statement, position + 1, text, length, SQLITE_TRANSIENT));
    // Kept in the statement's own buffer and read there, rather than copied into memory the engine
    // allocates and frees for every value. Given zero-terminated and without a length, the value
    // is known to be terminated: every CHECK that reads it as text (each date and time column has
    // one) would otherwise copy it to terminate it.
    ShortTexts& texts = m_shortTexts[position];
    char* kept = texts.buffers[1 - texts.bound].data();
    std::memcpy(kept, text, length);
    kept[length] = '\0';
    if (!bound(sqlite3_bind_text(m_statement, position + 1, kept, -1, SQLITE_STATIC))) return false;
    texts.bound = 1 - texts.bound;
    return true;
}

bool BulkStatement::bindDate(int position, const QDate& date)
{
    if (!date.isValid()) return bindNull(position);
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);  // one calendar conversion rather than one per part
    if (year < 1 || year > 9999) return bindText(position, SqlValue::dateText(date));
    char text[10] = {0, 0, 0, 0, '-', 0, 0, '-', 0, 0};
    putDigits(text, year, 4);
    putDigits(text + 5, month, 2);
    putDigits(text + 8, day, 2);
    return bindAscii(position, text, sizeof text);
}

bool BulkStatement::bindSeconds(int position, int secondsOfDay)
{
    if (secondsOfDay < 0) return bindNull(position);
    const int seconds = secondsOfDay % 86400;
    char text[8] = {0, 0, ':', 0, 0, ':', 0, 0};
    putDigits(text, seconds / 3600, 2);
    putDigits(text + 3, seconds / 60 % 60, 2);
    putDigits(text + 6, seconds % 60, 2);
    return bindAscii(position, text, sizeof text);
}

// The Database refuses every statement while a transaction the engine ended is still open to its
// guards; a query under way stops with it.
bool BulkStatement::refusedByDatabase()
{
    if (!m_database) return false;
    const QString refusal = m_database->refusal();
    if (refusal.isEmpty()) return false;
    m_error = refusal;
    sqlite3_reset(m_statement);
    return true;
}

bool BulkStatement::run()
{
    if (!m_statement || refusedByDatabase()) return false;
    // A row missing a value it was given is not written; the bind reported the refusal.
    if (std::exchange(m_bindRefused, false)) return false;
    const int stepped = sqlite3_step(m_statement);
    if (stepped == SQLITE_DONE || stepped == SQLITE_ROW) {
        sqlite3_reset(m_statement);
        return true;
    }
    // The step's own message: reset would replace it with its own.
    m_error = SqlError::describe(QString::fromUtf8(sqlite3_errmsg(m_handle)));
    if (m_database) m_database->noteFailure(m_error);
    sqlite3_reset(m_statement);
    return false;
}

bool BulkStatement::next()
{
    if (!m_statement || refusedByDatabase()) return false;
    const int stepped = sqlite3_step(m_statement);
    if (stepped == SQLITE_ROW) return true;
    if (stepped != SQLITE_DONE) {
        m_error = SqlError::describe(QString::fromUtf8(sqlite3_errmsg(m_handle)));
        if (m_database) m_database->noteFailure(m_error);
    }
    sqlite3_reset(m_statement);
    return false;
}

bool BulkStatement::isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

QString BulkStatement::text(int column) const
{
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(m_statement, column));
    if (!text) return QStringLiteral("");
    return QString::fromUtf16(text, sqlite3_column_bytes16(m_statement, column) / static_cast<int>(sizeof(char16_t)));
}

int BulkStatement::seconds(int column) const
{
    if (isNull(column)) return -1;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int length = sqlite3_column_bytes(m_statement, column);
    // The stored form HH:mm:ss is read here; anything else as SqlValue reads it.
    const auto digit = [text](int at) { return text[at] >= '0' && text[at] <= '9'; };
    if (length == 8 && text[2] == ':' && text[5] == ':' && digit(0) && digit(1) && digit(3) && digit(4) && digit(6) && digit(7)) {
        const int hours = (text[0] - '0') * 10 + (text[1] - '0');
        const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
        const int seconds = (text[6] - '0') * 10 + (text[7] - '0');
        if (hours > 23 || minutes > 59 || seconds > 59) return -1;
        return hours * 3600 + minutes * 60 + seconds;
    }
    const QTime time = SqlValue::toTime(QVariant(QString::fromUtf8(text, length)));
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : -1;
}

BulkStatement::Stored BulkStatement::stored(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return Stored::Whole;
    case SQLITE_FLOAT: return Stored::Real;
    case SQLITE_TEXT: return Stored::Text;
    case SQLITE_BLOB: return Stored::Blob;
    default: return Stored::Null;
    }
}

QByteArrayView BulkStatement::utf8(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(text, text ? sqlite3_column_bytes(m_statement, column) : 0);
}

QStringView BulkStatement::utf16(int column) const
{
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(m_statement, column));
    return QStringView(text, text ? sqlite3_column_bytes16(m_statement, column) / qsizetype(sizeof(char16_t)) : 0);
}

qint64 BulkStatement::whole(int column) const { return sqlite3_column_int64(m_statement, column); }

double BulkStatement::real(int column) const { return sqlite3_column_double(m_statement, column); }

QVariant BulkStatement::value(int column) const
{
    switch (stored(column)) {
    case Stored::Whole: return whole(column);
    case Stored::Real: return real(column);
    case Stored::Text: {
        const QStringView text = utf16(column);
        return QString(reinterpret_cast<const QChar*>(text.utf16()), text.size());
    }
    case Stored::Blob:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)), sqlite3_column_bytes(m_statement, column));
    case Stored::Null: break;
    }
    return {};
}
