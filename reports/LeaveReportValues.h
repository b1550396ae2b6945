#pragma once
// The figures the leave reports receive as formula values: the head count of the sampling
// summary, the attendance totals and the employee of one employee's record card.
#include "reports/SelectionFormulas.h"

#include <optional>

class Database;

namespace LeaveReportValues {

// Employees still employed whose unit and employment type lie in the ranges, as a decimal text.
std::optional<QString> HeadCount(Database& db, const CodeRange& units, const CodeRange& workTypes, QString* error);

struct AttendanceTotals {
    QString cushion, delay, earlier, absent;  // decimal texts; empty when no row has a value
};
// The formula value naming the record card's employee (D06 reads its employee box through it).
inline const QString kCardEmployee = QStringLiteral("EmpNo");

// One employee's grace, late, early-leave and absence sums over the days of the period.
std::optional<AttendanceTotals> Totals(Database& db, const QString& empNo, const DateRange& days, QString* error);

}  // namespace LeaveReportValues
