/*
 * Refuses a blank code before the database is touched. Otherwise it asks one query whether another
 * row holds the code, and turns a read failure or a clash into a failed Outcome.
 */
#include "kit/engine/RowCodeCheck.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace RowCodeCheck {

QString emptyCodeText(CodeTable table)
{
    return QStringLiteral("【%1】不可空白,請重新輸入").arg(CodeCheck::columnsOf(table).codeCaption);
}

QString repeatedCodeText(CodeTable table, const QString& code)
{
    return QStringLiteral("【%1】%2已經存在,請重新輸入").arg(CodeCheck::columnsOf(table).codeCaption, code);
}

Outcome check(Database& db, CodeTable table, const QString& code, std::optional<qint64> ownRowid)
{
    if (code.trimmed().isEmpty()) return Outcome::failure(emptyCodeText(table));
    const CodeTableColumns& c = CodeCheck::columnsOf(table);
    // A Null rowid while adding: every row is another row, and none is the row's own.
    const QVariant own = ownRowid ? QVariant(*ownRowid) : SqlValue::null();
    // The EXISTS finds another row holding the code. The NOT EXISTS clears the clash when the
    // row's own stored code already equals it. IS and IS NOT treat a Null rowid as a plain value,
    // so while adding the first matches every row and the second matches none.
    const QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2 = ? AND rowid IS NOT ?) "
                                       "AND NOT EXISTS (SELECT 1 FROM %1 WHERE rowid IS ? AND %2 = ?)")
                            .arg(c.table, c.code);
    const QVariant typed = SqlValue::fromText(code);
    QString error;
    const QVariant clash = db.scalar(sql, {typed, own, own, typed}, &error);
    if (!error.isEmpty()) return Outcome::failure(error);
    if (SqlValue::toWhole(clash) != 0) return Outcome::failure(repeatedCodeText(table, code));
    return {};
}

}  // namespace RowCodeCheck
