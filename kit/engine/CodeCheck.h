#pragma once
// The code check's lookup: whether a typed code is in its code table, and the name of the first
// row that holds it. The tables and columns come from a fixed list; the code goes in as a bound
// value, so a quote or a pattern character is only a character that no code holds.
#include "platform/values/Outcome.h"

#include <QString>
#include <optional>

class Database;

enum class CodeTable { Unit, ShiftClass, Title, EmploymentType, RuleSet, TimeSlot, LeaveType, Employee, CancelReason };

struct CodeTableColumns {
    QString table;
    QString code;
    QString name;
    QString codeCaption;  // the code field's caption where the table's rows are kept ("職稱代碼")
};

namespace CodeCheck {

const CodeTableColumns& columnsOf(CodeTable table);
// The name of the first row (in table order) whose code equals `code` exactly; nullopt when no
// row holds it, a failure when the table cannot be read. A Null name reads as "".
ValueOutcome<std::optional<QString>> nameOf(Database& db, CodeTable table, const QString& code);

}  // namespace CodeCheck
