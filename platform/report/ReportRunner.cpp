#include "platform/report/ReportRunner.h"

#include "platform/report/model/PageModel.h"
#include "platform/report/model/ReportCompiler.h"
#include "platform/report/model/ReportConnection.h"
#include "platform/report/model/ReportDefinition.h"
#include "platform/report/model/ReportRows.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"

namespace ReportRunner {

QString OpenReport(const ReportRequest& request, const ReportRunOptions& options, std::unique_ptr<Report::ReportPages>* out)
{
    Report::ReportDefinition definition;
    QString error = Report::readDefinitionFile(request.definitionPath, &definition);
    if (!error.isEmpty()) return error;

    Report::RowSet rows;
    Report::CompiledReport report;
    {
        // Rows are read eagerly and the connection closed before the layout starts.
        Report::ReportConnection connection;
        error = connection.open(request.databaseFile);
        if (error.isEmpty())
            error = Report::compileReport(definition, connection.database(), request.selectionFormula,
                                          request.formulaValues, &report);
        if (error.isEmpty()) error = Report::readRows(connection.database(), report, {options.pushDown}, &rows);
        if (!error.isEmpty()) return error;
    }
    *out = std::make_unique<Report::ReportPages>(std::move(report), std::move(rows),
                                                 Report::LayoutOptions{options.printDate, request.formulaValues});
    return {};
}

QString LayOutReport(const ReportRequest& request, const ReportRunOptions& options, Report::PageModel* pages)
{
    std::unique_ptr<Report::ReportPages> report;
    const QString error = OpenReport(request, options, &report);
    if (!error.isEmpty()) return error;
    *pages = report->allPages();
    return {};
}

QString ShowReport(const ReportRequest& request, QWidget* parent)
{
    std::unique_ptr<Report::ReportPages> report;
    const QString error = OpenReport(request, ReportRunOptions(), &report);
    if (!error.isEmpty()) return error;
    Report::ReportPreview::showReport(std::move(report), parent);
    return {};
}

QString RenderReportToPdf(const ReportRequest& request, const QString& pdfPath, const ReportRunOptions& options,
                          const Report::WorkProgress& progress)
{
    std::unique_ptr<Report::ReportPages> report;
    const QString error = OpenReport(request, options, &report);
    if (!error.isEmpty()) return error;
    return Report::writeReportPdf(*report, pdfPath, progress);
}

QString RenderReportToPdf(const ReportRequest& request, const QString& pdfPath, const ReportRunOptions& options)
{
    return RenderReportToPdf(request, pdfPath, options, {});
}

QString RenderReportToPdf(const ReportRequest& request, const QString& pdfPath)
{
    return RenderReportToPdf(request, pdfPath, ReportRunOptions());
}

}  // namespace ReportRunner
