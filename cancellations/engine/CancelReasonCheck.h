#pragma once
// The check of a cancellation reason before it is stored: its code may be neither empty nor held
// by another reason, since the counts and the reports find a reason by its code alone.
#include <QString>
#include <optional>

class Database;

namespace CancelReasonCheck {

// The message refusing the code, or nullopt when it may be stored. ownRowid: the row being
// changed (0 while adding), which may keep its own code. A table that cannot be read refuses
// with the database's description.
std::optional<QString> refusal(Database& db, const QString& code, qint64 ownRowid);

inline const QString kEmptyCodeText = QStringLiteral("【註銷代碼】不可空白,請重新輸入");
// "註銷代碼【01】已經存在,請重新輸入"
QString repeatedCodeText(const QString& code);

}  // namespace CancelReasonCheck
