#pragma once
// The one door to the report engine. Each call reads the definition, reads and selects the rows,
// lays the pages out and then shows them or writes them. An empty returned text means success;
// otherwise it is the failure's description, for the caller to show titled "Quorin".
#include "platform/report/ReportRequest.h"

class QWidget;

namespace ReportRunner {
// Shows the report in the preview window (maximised; navigation, zoom, print, PDF export).
QString ShowReport(const ReportRequest& request, QWidget* parent);
// Renders the report straight to a PDF file (tests, benchmarks).
QString RenderReportToPdf(const ReportRequest& request, const QString& pdfPath);
}
