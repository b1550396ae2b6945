#pragma once
// A statement run for many rows, on SQLite's own interface: prepared once on the connection the
// Database holds, each row's values bound straight from memory, stepped and reset; or a SELECT
// whose many rows are read without a QVariant per value. It runs in whatever transaction the
// connection is in. Values are stored in the same forms SqlValue gives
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

    // Positions count from 0, as the '?' marks stand in the statement.
    void bindNull(int position);
    void bindWhole(int position, qint64 value);
    void bindReal(int position, double value);
    // A value as a QSqlQuery binds it: Null, whole and real numbers, anything else as text.
    void bindValue(int position, const QVariant& value);
    void bindYesNo(int position, bool value) { bindWhole(position, value ? 1 : 0); }
    void bindText(int position, const QString& text);  // a null string is stored as ""
    // Text already in UTF-8, for a value bound to many rows: encoded once rather than per row.
    void bindUtf8(int position, const QByteArray& text);
    void bindDate(int position, const QDate& date);    // Null when invalid
    void bindSeconds(int position, int secondsOfDay);  // a time of day; Null when negative

    // Runs the statement with the values bound, then readies it for the next row. False, with
    // error() set, when the engine refuses the row.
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
    void bindAscii(int position, const char* text, int length);  // no zero inside

    static constexpr int kShortText = 64;
    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    // Each position's short text, which the engine reads in place until the position is bound again.
    std::vector<std::array<char, kShortText + 1>> m_shortTexts;
    QString m_error;
};
