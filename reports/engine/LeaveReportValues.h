#pragma once
// The figures the leave reports receive as formula values: the head count of the sampling
// summary, the attendance totals and the employee of one employee's record card.
#include "platform/values/Outcome.h"
#include "reports/engine/SelectionFormulas.h"

class Database;

namespace LeaveReportValues {

// The employees the sampling summary expects on its day, as a decimal text: those of the
// employee, unit and employment-type ranges (an empty bound selects nobody), still employed and
// hired by the day (one without a hire date counts). The people on leave that the report lists
// are of the same group, so the head count minus them is the people present.
ValueOutcome<QString> HeadCount(Database& db, const SelectionFormulas::LeaveCriteria& criteria);

struct AttendanceTotals {
    QString cushion, delay, earlier, absent;  // decimal texts; empty when no row has a value
};
// The formula value naming the record card's employee (D06 reads its employee box through it).
inline const QString kCardEmployee = QStringLiteral("EmpNo");

// One employee's grace, late, early-leave and absence sums over the days of the period.
ValueOutcome<AttendanceTotals> Totals(Database& db, const QString& empNo, const DateRange& days);

}  // namespace LeaveReportValues
