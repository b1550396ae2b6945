#pragma once
// The one door to the report engine. Each call reads the definition, reads and selects the rows,
// lays the pages out and then shows them or writes them. A failure's message is for the caller
// to show titled "Quorin".
#include "platform/report/model/ReportRequest.h"
#include "platform/report/model/WorkProgress.h"
#include "platform/values/Outcome.h"

#include <QDate>

class QWidget;

#include <memory>

namespace Report {
struct PageModel;
class ReportPages;
}

// Settings tests and benchmarks may vary; the program uses the defaults.
struct ReportRunOptions {
    QDate printDate = QDate::currentDate();
    bool pushDown = true;  // false evaluates the whole selection per row
};

namespace ReportRunner {
// Shows the report in the preview window (maximised; navigation, zoom, print, PDF export): the
// first page as soon as it is laid out, the rest laid out while the clerk reads.
Outcome ShowReport(const ReportRequest& request, QWidget* parent);
// Renders the report straight to a PDF file page by page, never holding every page; the progress
// may cancel it, which leaves no file and an old one untouched.
Outcome RenderReportToPdf(const ReportRequest& request, const QString& pdfPath);
Outcome RenderReportToPdf(const ReportRequest& request, const QString& pdfPath, const ReportRunOptions& options);
Outcome RenderReportToPdf(const ReportRequest& request, const QString& pdfPath, const ReportRunOptions& options,
                          const Report::WorkProgress& progress);
// Reads the report's rows and puts them in order, ready to be laid out page by page.
Outcome OpenReport(const ReportRequest& request, const ReportRunOptions& options, std::unique_ptr<Report::ReportPages>* report);
// The same, but its rows read as its pages ask for them, so that the first page is laid out before
// the last row is read.
Outcome OpenReportAsRead(const ReportRequest& request, const ReportRunOptions& options, std::unique_ptr<Report::ReportPages>* report);
// Lays the report out without showing or writing it.
Outcome LayOutReport(const ReportRequest& request, const ReportRunOptions& options, Report::PageModel* pages);
}
