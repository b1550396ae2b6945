#pragma once
// How long an employee code the employee page stores may be. The settings' length (Syst01.LenEmpNo)
// is what the punch import takes of a card and what the other windows' boxes take typed, so a new
// code, or a code changed, has at most that many characters (counted as the database counts them).
// A code stored longer stays as it is: the employee's other fields can be changed without it.
#include <QString>
#include <optional>

namespace EmployeeCodeLength {

// The message refusing `code` for a row stored with `storedCode` (none while adding) when the
// settings give `length`; nullopt when the code may be stored.
std::optional<QString> refusal(const QString& code, const std::optional<QString>& storedCode, int length);
// "【員工代碼】最多 5 個字元,請重新輸入"
QString tooLongText(int length);

}  // namespace EmployeeCodeLength
