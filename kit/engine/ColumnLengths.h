#pragma once
// The characters the code columns a clerk chooses ranges of hold, as the table definitions give
// them (an employee's code: BatchEmployees::kEmpNoColumnLength). A box taking one of these codes
// is sized to show the longest whole.
namespace ColumnLengths {

inline constexpr int kUnitNo = 4;  // Base02.UnitNo
inline constexpr int kWorkNo = 4;  // Base03.WorkNo
inline constexpr int kTimeNo = 1;  // Base04.TimeNo
inline constexpr int kClsNo = 3;   // Base05.ClsNo

}  // namespace ColumnLengths
