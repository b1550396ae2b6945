#pragma once
// The check of a code that names its row (a title, a unit, an employee, a leave type, a reason ...)
// before the row is stored: every lookup by a code finds the first row holding it, so a code may be
// neither empty nor one that another row of its table already holds. Codes compare as they are
// stored: exactly, case and blanks included.
// Only what is saved is checked: a row that keeps the code it is stored with is no clash, even
// where other means have stored that code twice before.
#include "kit/engine/CodeCheck.h"
#include "platform/values/Outcome.h"

#include <QString>
#include <optional>

class Database;

namespace RowCodeCheck {

// ok when the row may be stored with `code`; otherwise the message refusing it, or the database's
// description when the table cannot be read. ownRowid: the row being changed, none while adding.
Outcome check(Database& db, CodeTable table, const QString& code, std::optional<qint64> ownRowid);

// "【員工代碼】不可空白,請重新輸入"
QString emptyCodeText(CodeTable table);
// "【員工代碼】E001已經存在,請重新輸入"
QString repeatedCodeText(CodeTable table, const QString& code);

}  // namespace RowCodeCheck
