#pragma once
// What the batch tabs read of the employees: the entries offered in the remaining list (every
// employee still employed, code, two blanks and name, the code carried beside the text) and the
// length of an employee code from the settings row, which the code fields take.
#include "kit/EmployeePickerLists.h"
#include "platform/values/Outcome.h"

#include <vector>

class Database;

namespace BatchEmployees {

// Employees whose leaving date is empty, by code; a failure when Base06 cannot be read.
ValueOutcome<std::vector<EmployeePickerLists::Entry>> Current(Database& db);
// The text of an entry: "E0001  王小明" ("E0001  " for an employee without a name).
QString entryText(const QString& empNo, const QString& empName);
// Syst01.LenEmpNo, or the column's own length 10 when the settings give none.
int CodeLength(Database& db);

}  // namespace BatchEmployees
