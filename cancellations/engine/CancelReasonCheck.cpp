/*
 * Refuses a cancellation code that is empty, or that another Canc01 row already holds.
 */
#include "cancellations/engine/CancelReasonCheck.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace CancelReasonCheck {

QString repeatedCodeText(const QString& code) { return QStringLiteral("註銷代碼【%1】已經存在,請重新輸入").arg(code); }

std::optional<QString> refusal(Database& db, const QString& code, qint64 ownRowid)
{
    if (code.trimmed().isEmpty()) return kEmptyCodeText;
    QString error;
    // Leaving out the row with ownRowid lets a row being changed keep its own code.
    const QVariant others = db.scalar(QStringLiteral("SELECT count(*) FROM Canc01 WHERE CnlNo = ? AND rowid <> ?"),
                                      {SqlValue::fromText(code), ownRowid}, &error);
    // A failed count refuses with the database's text instead of letting the code through.
    if (!error.isEmpty()) return error;
    if (SqlValue::toWhole(others) > 0) return repeatedCodeText(code);
    return std::nullopt;
}

}  // namespace CancelReasonCheck
