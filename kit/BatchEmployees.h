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
// The text of an entry: "E0001  王小明", the name isolated (CodeNameItems::isolated).
QString entryText(const QString& empNo, const QString& empName);
// The characters of an employee code column (Base06.EmpNo and every EmpNo of an employee's rows).
// The settings' length only limits what a clerk types: a field showing a stored or chosen code is
// as wide as this, so a code stored longer shows whole.
inline constexpr int kEmpNoColumnLength = 10;

// Syst01.LenEmpNo, or the column's own length when the settings give none; `error`, when given,
// receives the database's description when the settings cannot be read.
int CodeLength(Database& db, QString* error = nullptr);

}  // namespace BatchEmployees
