/*
 * Rewrites the engine's constraint failures into messages that name the column. A failed CHECK is
 * read from the constraint's name and kind, and a failed NOT NULL from its column. Any other text
 * passes through unchanged.
 */
#include "platform/SqlError.h"

#include <QRegularExpression>

namespace SqlError {

QString describe(const QString& engineText)
{
    // Constraints are named "Column:kind" (see schema/README.md).
    static const QRegularExpression check(QStringLiteral("CHECK constraint failed: ([^:\\s]+):(\\w+)(?:\\((\\d+)\\))?"));
    static const QRegularExpression notNull(QStringLiteral("NOT NULL constraint failed: \\w+\\.(\\w+)"));
    // The constraint "Price:number" gives column Price and kind number; "Name:text(40)" also
    // captures 40, the length the text message quotes.
    if (const auto m = check.match(engineText); m.hasMatch()) {
        const QString column = m.captured(1);
        const QString kind = m.captured(2);
        if (kind == "text")
            return QStringLiteral("欄位 '%1' 太小,無法容納所輸入的資料 (最多 %2 個字元)。").arg(column, m.captured(3));
        if (kind == "integer")
            return QStringLiteral("欄位 '%1' 的資料類型不符,須為整數。").arg(column);
        if (kind == "number")
            return QStringLiteral("欄位 '%1' 的資料類型不符,須為數字。").arg(column);
        if (kind == "date")
            return QStringLiteral("欄位 '%1' 的資料類型不符,須為日期。").arg(column);
        if (kind == "time")
            return QStringLiteral("欄位 '%1' 的資料類型不符,須為時間。").arg(column);
        if (kind == "datetime")
            return QStringLiteral("欄位 '%1' 的資料類型不符,須為日期時間。").arg(column);
        if (kind == "yesno")
            return QStringLiteral("欄位 '%1' 的資料類型不符,須為是或否。").arg(column);
        // A kind not listed above still names its column.
        return QStringLiteral("欄位 '%1' 的資料不符合規則。").arg(column);
    }
    if (const auto m = notNull.match(engineText); m.hasMatch())
        return QStringLiteral("欄位 '%1' 不可為空白。").arg(m.captured(1));
    // Text neither pattern matches, an empty one included, is returned as given.
    return engineText;
}

QString describe(const QSqlError& error)
{
    QString text = error.databaseText();
    // The patterns are matched against the engine's own wording; the driver's text is the fallback
    // when that is empty.
    if (text.isEmpty()) text = error.text();
    return describe(text);
}

}  // namespace SqlError
