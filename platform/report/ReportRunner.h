#pragma once
// The one door to the report engine. Each call reads the definition, reads and selects the rows,
// lays the pages out and then shows them or writes them. An empty returned text means success;
// otherwise it is the failure's description, for the caller to show titled "Quorin".
#include "platform/report/ReportRequest.h"

#include <QDate>

class QWidget;

namespace Report {
struct PageModel;
}

// Settings tests and benchmarks may vary; the program uses the defaults.
struct ReportRunOptions {
    QDate printDate = QDate::currentDate();
    bool pushDown = true;  // false evaluates the whole selection per row
};

namespace ReportRunner {
// Shows the report in the preview window (maximised; navigation, zoom, print, PDF export).
QString ShowReport(const ReportRequest& request, QWidget* parent);
// Renders the report straight to a PDF file (tests, benchmarks).
QString RenderReportToPdf(const ReportRequest& request, const QString& pdfPath);
QString RenderReportToPdf(const ReportRequest& request, const QString& pdfPath, const ReportRunOptions& options);
// Lays the report out without showing or writing it.
QString LayOutReport(const ReportRequest& request, const ReportRunOptions& options, Report::PageModel* pages);
}
