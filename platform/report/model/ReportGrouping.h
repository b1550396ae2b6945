#pragma once
// Puts the selected rows in report order (the group keys, then the definition's sort; ties keep
// the table's rowid order) and computes summaries over a run of rows.
#include "platform/report/model/ReportCompiler.h"
#include "platform/report/model/ReportRows.h"

#include <vector>

namespace Report {

// Two rows' sort keys (report.sortKeys evaluated, one value a key) compared in report order:
// negative when `a` comes first, 0 when they tie, positive when `b` does.
int compareReportKeys(const CompiledReport& report, const Value* a, const Value* b);

// Row indexes of `rows` in report order.
std::vector<int> orderRows(const CompiledReport& report, const RowSet& rows);

// The value of one summary over order[first .. end): a sum of nothing is 0, a count 0, a
// minimum or maximum of nothing Null. Null values are left out.
Value summarise(const CompiledSummary& summary, const RowSet& rows, const std::vector<int>& order, int first, int end);

}  // namespace Report
