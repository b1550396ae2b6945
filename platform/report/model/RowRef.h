#pragma once
// A row the formulas read: values side by side (a row being read, the report row), or one row of
// a report's compact rows. Cheap to copy; valid as long as what it refers to.
#include "platform/report/model/CompactRows.h"
#include "platform/report/model/ReportValue.h"

namespace Report {

class RowRef {
public:
    RowRef() = default;
    RowRef(const Value* values) : m_values(values) {}  // a plain row reads as itself
    RowRef(const CompactRows* rows, int index) : m_rows(rows), m_index(index) {}

    bool isSet() const { return m_values || m_rows; }
    Value operator[](int slot) const { return m_values ? m_values[slot] : m_rows->value(m_index, slot); }

private:
    const Value* m_values = nullptr;
    const CompactRows* m_rows = nullptr;
    int m_index = 0;
};

}  // namespace Report
