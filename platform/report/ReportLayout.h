#pragma once
// Lays the ordered rows of a compiled report out on pages: the heading every page carries (company
// name, report name, period, print date, "第 n 頁／共 m 頁"), the page header and footer, the report
// header and footer, group headers and footers with their summaries, and the detail rows. A band
// that does not fit the rest of a page starts a new one.
#include "platform/report/PageModel.h"
#include "platform/report/ReportCompiler.h"
#include "platform/report/ReportRows.h"

#include <QDate>
#include <QMap>

namespace Report {

struct LayoutOptions {
    QDate printDate;                       // shown in ROC form
    QMap<QString, QString> formulaValues;  // Title is the company name in the heading
};

PageModel layOutReport(const CompiledReport& report, const RowSet& rows, const std::vector<int>& order,
                       const LayoutOptions& options);

}  // namespace Report
