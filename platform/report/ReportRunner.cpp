/*
 * Builds a report's pages from a request in one of two ways. OpenReport compiles the definition,
 * reads every row and closes the connection before ReportPages is made. OpenReportAsRead instead
 * hands the open connection to ReportPages, which reads rows as its pages ask for them. ShowReport
 * uses the second way for the preview; LayOutReport and the PDF renderers use the first. Each
 * engine step returns "" on success, and the first failure ends the chain as the Outcome.
 */
#include "platform/report/ReportRunner.h"

#include "platform/report/model/PageModel.h"
#include "platform/report/model/ReportCompiler.h"
#include "platform/report/model/ReportConnection.h"
#include "platform/report/model/ReportDefinition.h"
#include "platform/report/model/ReportRows.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"

namespace ReportRunner {

namespace {
// The report engine's pieces say "" for success and the description otherwise.
Outcome outcomeOf(const QString& error) { return error.isEmpty() ? Outcome() : Outcome::failure(error); }
}  // namespace

namespace {
// Reads the definition and compiles it on a connection opened on the database.
QString compileOn(const ReportRequest& request, Report::ReportConnection& connection, Report::CompiledReport* report)
{
    Report::ReportDefinition definition;
    // Each step runs only while the one before returned "", so the error returned is the first one
    // met; a definition that cannot be read never opens the database.
    QString error = Report::readDefinitionFile(request.definitionPath, &definition);
    if (error.isEmpty()) error = connection.open(request.databaseFile);
    if (error.isEmpty())
        error = Report::compileReport(definition, connection.database(), request.selectionFormula, request.formulaValues, report);
    return error;
}
}  // namespace

Outcome OpenReport(const ReportRequest& request, const ReportRunOptions& options, std::unique_ptr<Report::ReportPages>* out)
{
    Report::RowSet rows;
    Report::CompiledReport report;
    {
        // Rows are read eagerly and the connection closed before the layout starts.
        Report::ReportConnection connection;
        QString error = compileOn(request, connection, &report);
        if (error.isEmpty()) error = Report::readRows(connection.database(), report, {options.pushDown}, &rows);
        // Returning inside the block still closes the connection, and *out is left as it was.
        if (!error.isEmpty()) return Outcome::failure(error);
    }
    *out = std::make_unique<Report::ReportPages>(std::move(report), std::move(rows),
                                                 Report::LayoutOptions{options.printDate, request.formulaValues});
    return {};
}

Outcome OpenReportAsRead(const ReportRequest& request, const ReportRunOptions& options, std::unique_ptr<Report::ReportPages>* out)
{
    // Held on the heap so that its ownership can move into ReportPages, which keeps it open for
    // the rows read later.
    auto connection = std::make_unique<Report::ReportConnection>();
    Report::CompiledReport report;
    const QString error = compileOn(request, *connection, &report);
    if (!error.isEmpty()) return Outcome::failure(error);
    auto pages = std::make_unique<Report::ReportPages>(std::move(report), std::move(connection),
                                                       Report::LayoutOptions{options.printDate, request.formulaValues});
    const QString failure = pages->startReading({options.pushDown});
    // On failure the pages, and the connection they own, are destroyed here and *out is not set.
    if (!failure.isEmpty()) return Outcome::failure(failure);
    *out = std::move(pages);
    return {};
}

Outcome LayOutReport(const ReportRequest& request, const ReportRunOptions& options, Report::PageModel* pages)
{
    std::unique_ptr<Report::ReportPages> report;
    const Outcome opened = OpenReport(request, options, &report);
    if (!opened) return opened;
    *pages = report->allPages();
    return {};
}

Outcome ShowReport(const ReportRequest& request, QWidget* parent)
{
    std::unique_ptr<Report::ReportPages> report;
    const Outcome opened = OpenReportAsRead(request, ReportRunOptions(), &report);
    if (!opened) return opened;
    QString failure;
    // showReport returns null only when reading failed before the first page, and it fills
    // `failure` with the text passed on.
    if (!Report::ReportPreview::showReport(std::move(report), parent, &failure)) return Outcome::failure(failure);
    return {};
}

Outcome RenderReportToPdf(const ReportRequest& request, const QString& pdfPath, const ReportRunOptions& options,
                          const Report::WorkProgress& progress)
{
    std::unique_ptr<Report::ReportPages> report;
    const Outcome opened = OpenReport(request, options, &report);
    if (!opened) return opened;
    // writeReportPdf's "" becomes a successful Outcome.
    return outcomeOf(Report::writeReportPdf(*report, pdfPath, progress));
}

Outcome RenderReportToPdf(const ReportRequest& request, const QString& pdfPath, const ReportRunOptions& options)
{
    // A default-constructed WorkProgress is passed on.
    return RenderReportToPdf(request, pdfPath, options, {});
}

Outcome RenderReportToPdf(const ReportRequest& request, const QString& pdfPath)
{
    // The defaults: today's date as the print date, and pushDown on.
    return RenderReportToPdf(request, pdfPath, ReportRunOptions());
}

}  // namespace ReportRunner
