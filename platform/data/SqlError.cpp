#include "platform/data/SqlError.h"

#include <QRegularExpression>

namespace SqlError {

namespace {

struct FileFailure {
    const char* engineText;
    const char16_t* sentence;
};

// The engine's words for a database file that cannot be used, and what they mean to the user.
constexpr FileFailure kFileFailures[] = {
    {"database is locked", u"資料庫正由其他程式使用中。"},
    {"database table is locked", u"資料庫正由其他程式使用中。"},
    {"database or disk is full", u"磁碟已滿。"},
    {"attempt to write a readonly database", u"資料庫檔案為唯讀。"},
    {"disk I/O error", u"無法讀取或寫入磁碟。"},
    {"file is not a database", u"檔案不是資料庫。"},
};

// SQLite's primary result codes for a refused row: a constraint, a value of the wrong type, a
// value too big.
constexpr int kConstraint = 19;
constexpr int kMismatch = 20;
constexpr int kTooBig = 18;
// The engine's code for a statement the connection's authorizer refused: on our connections,
// only while a transaction the engine ended by itself is still open to its guards (see Database).
constexpr int kRefusedByAuthorizer = 23;

int primaryCode(const QSqlError& error, bool* numbered)
{
    return error.nativeErrorCode().toInt(numbered) & 0xff;  // the primary code of an extended one
}

}  // namespace

QString describe(const QString& engineText)
{
    // Constraints are named "Column:kind" (see schema/README.md).
    static const QRegularExpression check(QStringLiteral("CHECK constraint failed: ([^:\\s]+):(\\w+)(?:\\((\\d+)\\))?"));
    static const QRegularExpression notNull(QStringLiteral("NOT NULL constraint failed: \\w+\\.(\\w+)"));
    if (const auto m = check.match(engineText); m.hasMatch()) {
        const QString column = m.captured(1);
        const QString kind = m.captured(2);
        if (kind == "text")
            return QStringLiteral("欄位 '%1' 太小,無法容納所輸入的資料 (最多 %2 個字元)。").arg(column, m.captured(3));
        if (kind == "integer") return notANumber(column, true);
        if (kind == "number") return notANumber(column, false);
        if (kind == "date")
            return QStringLiteral("欄位 '%1' 的資料類型不符,須為日期。").arg(column);
        if (kind == "time")
            return QStringLiteral("欄位 '%1' 的資料類型不符,須為時間。").arg(column);
        if (kind == "datetime")
            return QStringLiteral("欄位 '%1' 的資料類型不符,須為日期時間。").arg(column);
        if (kind == "yesno")
            return QStringLiteral("欄位 '%1' 的資料類型不符,須為是或否。").arg(column);
        return QStringLiteral("欄位 '%1' 的資料不符合規則。").arg(column);
    }
    if (const auto m = notNull.match(engineText); m.hasMatch())
        return QStringLiteral("欄位 '%1' 不可為空白。").arg(m.captured(1));
    for (const FileFailure& failure : kFileFailures)
        if (engineText.contains(QLatin1String(failure.engineText), Qt::CaseInsensitive))
            return QString::fromUtf16(failure.sentence) + QStringLiteral(" (") + engineText + QLatin1Char(')');
    return engineText;
}

QString describe(const QSqlError& error)
{
    QString text = error.databaseText();
    if (text.isEmpty()) text = error.text();
    bool numbered = false;
    if (primaryCode(error, &numbered) == kRefusedByAuthorizer && numbered)
        return transactionEnded() + QStringLiteral(" (") + text + QLatin1Char(')');
    return describe(text);
}

QString transactionEnded() { return QStringLiteral("交易已經結束,資料未存檔。"); }

QString notANumber(const QString& column, bool wholeNumber)
{
    return wholeNumber ? QStringLiteral("欄位 '%1' 的資料類型不符,須為整數。").arg(column)
                       : QStringLiteral("欄位 '%1' 的資料類型不符,須為數字。").arg(column);
}

QString holdsNul(const QString& column)
{
    return QStringLiteral("欄位 '%1' 含有無法儲存的空字元 (NUL)。").arg(column);
}

QString holdsLoneSurrogate(const QString& column)
{
    return QStringLiteral("欄位 '%1' 含有不完整的字元 (半個 UTF-16 代理對),無法儲存。").arg(column);
}

bool refusedValue(const QSqlError& error)
{
    bool numbered = false;
    const int code = primaryCode(error, &numbered);
    if (numbered) return code == kConstraint || code == kMismatch || code == kTooBig;
    return error.databaseText().contains(QLatin1String("constraint failed"));
}

}  // namespace SqlError
