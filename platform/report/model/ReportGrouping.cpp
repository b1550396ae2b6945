/*
 * Orders a report's rows and summarises runs of them. The sort keys are evaluated once per row,
 * and rows are ordered with the same key comparison that compareReportKeys gives everyone else.
 * summarise then walks a slice of that order, so a group's summary is taken over consecutive
 * positions in it.
 */
#include "platform/report/model/ReportGrouping.h"

#include <QSet>

#include <algorithm>

namespace Report {

int compareReportKeys(const CompiledReport& report, const Value* a, const Value* b)
{
    for (size_t k = 0; k < report.sortKeys.size(); ++k) {
        const int c = compareValues(a[k], b[k]);
        // The first key that differs decides; descending flips its sign, and later keys are never
        // looked at.
        if (c != 0) return report.descending[k] ? -c : c;
    }
    return 0;
}

std::vector<int> orderRows(const CompiledReport& report, const RowSet& rows)
{
    const int n = rows.count();
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    const size_t keyCount = report.sortKeys.size();
    if (keyCount == 0) return order;
    // The keys sit in one flat array, keyCount values per row, evaluated once rather than on every
    // comparison. With two keys, row 3's keys are keys[6] and keys[7].
    std::vector<Value> keys(size_t(n) * keyCount);
    for (int i = 0; i < n; ++i)
        for (size_t k = 0; k < keyCount; ++k) keys[i * keyCount + k] = report.sortKeys[k].evaluate(rows.row(i));
    // A stable sort, so rows whose keys all tie keep the order they were read in.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compareReportKeys(report, &keys[a * keyCount], &keys[b * keyCount]) < 0;
    });
    return order;
}

Value summarise(const CompiledSummary& summary, const RowSet& rows, const std::vector<int>& order, int first, int end)
{
    using Kind = SummaryDefinition::Kind;
    const Kind kind = summary.definition.kind;
    // A count with no expression counts every row in the run, Null or not.
    if (kind == Kind::Count && summary.of.isEmpty()) return Value::ofNumber(end - first);
    double total = 0;
    int count = 0;
    Value extreme;
    QSet<QString> distinct;
    for (int i = first; i < end; ++i) {
        const Value v = summary.of.evaluate(rows.row(order[i]));
        if (v.isNull()) continue;
        ++count;
        switch (kind) {
        case Kind::Sum: total += v.number; break;
        case Kind::Count: break;
        case Kind::DistinctCount:
            // Numbers are keyed by their 17-digit text, so distinct doubles give distinct keys.
            distinct.insert(v.kind == ValueKind::Text ? v.text : QString::number(v.number, 'g', 17));
            break;
        case Kind::Minimum:
            if (extreme.isNull() || compareValues(v, extreme) < 0) extreme = v;
            break;
        case Kind::Maximum:
            if (extreme.isNull() || compareValues(v, extreme) > 0) extreme = v;
            break;
        }
    }
    switch (kind) {
    case Kind::Sum: return Value::ofNumber(total);
    case Kind::Count: return Value::ofNumber(count);
    case Kind::DistinctCount: return Value::ofNumber(distinct.size());
    // Minimum and Maximum start from the first non-Null value and stay Null when every value is
    // Null.
    default: return extreme;
    }
}

}  // namespace Report
