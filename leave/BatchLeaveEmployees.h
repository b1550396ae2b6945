#pragma once
// The employees the batch leave offers: every employee still employed (no leaving date), by code,
// each entry "code  name" with the code carried beside the text.
#include "masterdata/EmployeePickerLists.h"

#include <optional>
#include <vector>

class Database;

namespace BatchLeaveEmployees {

// nullopt when Base06 cannot be read (*error then tells why).
std::optional<std::vector<EmployeePickerLists::Entry>> StillEmployed(Database& db, QString* error = nullptr);

}  // namespace BatchLeaveEmployees
