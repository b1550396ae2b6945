#pragma once
// A statement run for many rows, on SQLite's own interface: prepared once on the connection the
// Database holds, each row's values bound straight from memory, stepped and reset; or a SELECT
// whose many rows are read without a QVariant per value. It runs in whatever transaction the
// connection is in, and on a Database's connection is refused as the Database's own statements
// are (Database::refusal()). Values are stored in the same forms SqlValue gives
// them (text as typed, dates 'yyyy-MM-dd', times 'HH:mm:ss', Yes/No 0/1), and a failure carries
// the description the user is shown.
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <vector>

class Database;
class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

class BulkStatement {
public:
    BulkStatement(Database& db, const QString& sql);
    // On a connection opened without a Database (the report engine's read-only one).
    BulkStatement(QSqlDatabase& db, const QString& sql);
    ~BulkStatement();
    BulkStatement(const BulkStatement&) = delete;
    BulkStatement& operator=(const BulkStatement&) = delete;

    bool ok() const { return m_statement != nullptr && m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Positions count from 0, as the '?' marks stand in the statement. Each bind says whether the
    // engine took the value. It refuses a value for a position the statement does not have, and
    // any value while the statement is being stepped (a SELECT read part way): the refusal is the
    // statement's failure, in error(), and the statement keeps the value it had.
    bool bindNull(int position);
    bool bindWhole(int position, qint64 value);
    bool bindReal(int position, double value);
    // A value as a QSqlQuery binds it: Null, whole and real numbers, anything else as text.
    bool bindValue(int position, const QVariant& value);
    bool bindYesNo(int position, bool value) { return bindWhole(position, value ? 1 : 0); }
    bool bindText(int position, const QString& text);  // a null string is stored as ""
    // Text already in UTF-8, for a value bound to many rows: encoded once rather than per row.
    bool bindUtf8(int position, const QByteArray& text);
    bool bindDate(int position, const QDate& date);    // Null when invalid
    bool bindSeconds(int position, int secondsOfDay);  // a time of day; Null when negative

    // Runs the statement with the values bound, then readies it for the next row. False, with
    // error() set, when the engine refuses the row; also, writing nothing, when a value bound
    // since the last run was refused.
    bool run();

    // For a SELECT, after binding: steps to the next row. False at the end, or on a failure with
    // error() set; the statement is then readied to run again.
    bool next();
    bool isNull(int column) const;
    QString text(int column) const;  // Null reads as ""
    int seconds(int column) const;   // a stored time as seconds of the day; -1 for Null or not a time
    // The stored value as it is, valid until the next step: its storage class, and its text seen
    // in place (UTF-8 or UTF-16) or its number.
    enum class Stored { Whole, Real, Text, Blob, Null };
    Stored stored(int column) const;
    QByteArrayView utf8(int column) const;
    QStringView utf16(int column) const;
    qint64 whole(int column) const;
    double real(int column) const;
    // The value as QSqlQuery::value gives it.
    QVariant value(int column) const;

private:
    void prepare(QSqlDatabase& db, const QString& sql);
    bool bindAscii(int position, const char* text, int length);  // no zero inside
    bool bound(int result);
    bool bindRefused();
    bool refusedByDatabase();

    static constexpr int kShortText = 64;
    // The engine reads a position's short text in place until the position is bound again, so
    // the next text is written into the other of two buffers: a bind the engine refuses leaves
    // the one it reads as it was.
    struct ShortTexts {
        std::array<std::array<char, kShortText + 1>, 2> buffers;
        int bound = 0;
    };

    Database* m_database = nullptr;
    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    std::vector<ShortTexts> m_shortTexts;
    bool m_bindRefused = false;  // since the last run
    QString m_error;
};
