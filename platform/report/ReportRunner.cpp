#include "platform/report/ReportRunner.h"

#include "platform/report/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportCompiler.h"
#include "platform/report/ReportConnection.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportGrouping.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportRows.h"

namespace ReportRunner {

QString LayOutReport(const ReportRequest& request, const ReportRunOptions& options, Report::PageModel* pages)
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
    const std::vector<int> order = Report::orderRows(report, rows);
    *pages = Report::layOutReport(report, rows, order, {options.printDate, request.formulaValues});
    return {};
}

QString ShowReport(const ReportRequest& request, QWidget* parent)
{
    Report::PageModel pages;
    const QString error = LayOutReport(request, ReportRunOptions(), &pages);
    if (!error.isEmpty()) return error;
    Report::ReportPreview::showPages(std::move(pages), parent);
    return {};
}

QString RenderReportToPdf(const ReportRequest& request, const QString& pdfPath, const ReportRunOptions& options)
{
    Report::PageModel pages;
    const QString error = LayOutReport(request, options, &pages);
    if (!error.isEmpty()) return error;
    return Report::writePdf(pages, pdfPath);
}

QString RenderReportToPdf(const ReportRequest& request, const QString& pdfPath)
{
    return RenderReportToPdf(request, pdfPath, ReportRunOptions());
}

}  // namespace ReportRunner
