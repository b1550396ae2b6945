#pragma once
// Whether an employee has overtime or leave rows: such an employee is kept, since those rows would
// otherwise name nobody.
#include "platform/values/Outcome.h"

#include <QString>

class Database;

namespace EmployeeReferences {

// True when the code occurs in Over01, Holi03 or Holi04; a failure when the tables cannot be read.
ValueOutcome<bool> hasOvertimeOrLeave(Database& db, const QString& empNo);

}  // namespace EmployeeReferences
