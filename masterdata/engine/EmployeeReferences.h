#pragma once
// Whether an employee has overtime or leave rows: such an employee is kept, since those rows would
// otherwise name nobody.
#include <QString>
#include <optional>

class Database;

namespace EmployeeReferences {

// True when the code occurs in Over01, Holi03 or Holi04; nullopt when the tables cannot be read
// (*error then tells why).
std::optional<bool> hasOvertimeOrLeave(Database& db, const QString& empNo, QString* error = nullptr);

}  // namespace EmployeeReferences
