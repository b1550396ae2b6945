/*
 * Holds a compiled report, its rows, their order and a PageLayouter that refers to all three, so
 * these members must outlive the layouter. Over a connection, startReading either streams the rows
 * in report order a block at a time or reads and sorts them whole first. readMoreRows feeds each
 * block to the layouter and starts the layout over when a row breaks report order. nextPage and
 * findNextPage keep reading until the layouter yields a page or no rows are left; pageAt keeps a
 * few laid-out pages around the one asked for.
 */
#include "platform/report/ReportPages.h"

#include "platform/report/model/ReportConnection.h"
#include "platform/report/model/ReportGrouping.h"
#include "platform/report/PagesAhead.h"
#include "platform/report/PdfFile.h"

namespace Report {

ReportPages::ReportPages(CompiledReport report, RowSet rows, const LayoutOptions& options)
    : m_report(std::move(report)), m_rows(std::move(rows)), m_options(options)
{
    // The order must exist before the layouter, which keeps a reference to it.
    m_order = orderRows(m_report, m_rows);
    m_layouter = std::make_unique<PageLayouter>(m_report, m_rows, m_order, m_options);
}

// No layouter exists until startReading succeeds.
ReportPages::ReportPages(CompiledReport report, std::unique_ptr<ReportConnection> connection, const LayoutOptions& options)
    : m_report(std::move(report)), m_connection(std::move(connection)), m_options(options)
{
}

QString ReportPages::startReading(const ReadOptions& options)
{
    m_readOptions = options;
    QString error;
    // Rows are streamed only when no page needs every row and SQL itself sorts the rows as the
    // report does.
    if (!layoutNeedsEveryRow(m_report) && sqlGivesReportOrder(m_report)) {
        ReadOptions inOrder = options;
        inOrder.reportOrder = true;
        m_reader = std::make_unique<RowReader>(m_connection->database(), m_report, inOrder, &m_rows);
        error = m_reader->start();
    } else {
        error = readSorted();
    }
    if (!error.isEmpty()) {
        stopReading(error);
        return error;
    }
    // readSorted resets m_reader, so after that path the layouter is told every row is already
    // read.
    m_layouter = std::make_unique<PageLayouter>(m_report, m_rows, m_order, m_options, !m_reader);
    return {};
}

QString ReportPages::readSorted()
{
    m_reader.reset();
    const QString error = readRows(m_connection->database(), m_report, m_readOptions, &m_rows);
    if (!error.isEmpty()) return error;
    // Drops the connection; an empty failure leaves m_failure as it is.
    stopReading({});
    m_order = orderRows(m_report, m_rows);
    return {};
}

void ReportPages::stopReading(const QString& failure)
{
    m_reader.reset();
    m_connection.reset();
    // Only the first failure is kept.
    if (m_failure.isEmpty()) m_failure = failure;
}

bool ReportPages::readMoreRows()
{
    if (!m_reader) return false;
    const QString error = m_reader->readMore(rowsPerRead);
    if (!error.isEmpty()) {
        stopReading(error);
        return false;
    }
    if (!m_reader->inReportOrder()) {
        // A row SQL placed otherwise than the engine would: the pages found so far may not be the
        // report's, so the layout starts again over the rows sorted.
        const QString again = readSorted();
        if (!again.isEmpty()) {
            stopReading(again);
            return false;
        }
        // The old layouter's pages came from the rows before they were read again, so it is
        // replaced and the kept pages are discarded.
        m_layouter = std::make_unique<PageLayouter>(m_report, m_rows, m_order, m_options);
        m_kept.clear();
        ++m_restarts;
        return true;
    }
    // Streamed rows already arrive in report order, so each new row's index is simply appended to
    // the order.
    for (int i = int(m_order.size()); i < m_rows.count(); ++i) m_order.push_back(i);
    const bool everyRow = m_reader->done();
    if (everyRow) stopReading({});
    m_layouter->rowsAdded(everyRow);
    return true;
}

void ReportPages::readEveryRow()
{
    while (readMoreRows()) {}
}

ReportPages::~ReportPages() = default;

const PageModel& ReportPages::pageFormat() const { return m_layouter->pageFormat(); }

bool ReportPages::nextPage(Page* page)
{
    while (!m_layouter->nextPage(page))
        if (!readMoreRows()) return false;
    return true;
}

// While rows are being read, the total is unknown, so -1 is returned.
double ReportPages::progress() const { return m_reader ? -1 : m_layouter->progress(); }

void ReportPages::finishPage(Page& page, int pageNumber, int pageCount) { m_layouter->finishPage(page, pageNumber, pageCount); }

int ReportPages::countPages(const WorkProgress& progress)
{
    readEveryRow();
    if (!m_failure.isEmpty()) return -1;
    // A separate layouter counts the pages, so m_layouter's place in the pages is left untouched.
    PageLayouter counter(m_report, m_rows, m_order, m_options);
    return counter.countPages(progress);
}

PageModel ReportPages::allPages()
{
    readEveryRow();
    if (!m_failure.isEmpty()) return pageFormat();
    return m_layouter->allPages();
}

bool ReportPages::findNextPage()
{
    while (!m_layouter->findNextPage())
        if (!readMoreRows()) return false;
    return true;
}

int ReportPages::pagesFound() const { return m_layouter->pagesFound(); }

const Page& ReportPages::pageAt(int number, int pageCount)
{
    // Asking for page 7 keeps only pages 5 to 9.
    std::erase_if(m_kept, [&](const auto& kept) { return std::abs(kept.first - number) > kPagesKeptAround; });
    KeptPage& kept = m_kept[number];
    // A new entry has pageCount -1 and is always laid out; a page first finished with an unknown
    // count (0) is laid out again once the count is known.
    if (kept.pageCount != pageCount) kept = {m_layouter->layOutPage(number, pageCount), pageCount};
    return kept.page;
}

QString writeReportPdf(ReportPages& pages, const QString& pdfPath, const WorkProgress& progress)
{
    const QString cancelled = QStringLiteral("已取消");
    const FreedMemoryKept keepFreed;
    // Counting is a small part of the work: no text is fitted or kept.
    constexpr double kCountShare = 0.1;
    // Counting fills the first tenth of the bar; with no progress callback, counting never stops.
    const int count = pages.countPages([&](double done) { return !progress || progress(done * kCountShare); });
    if (!pages.failure().isEmpty()) return pages.failure();
    // A read failure also gives -1, so it is checked first; what remains is a cancel.
    if (count < 0) return cancelled;
    PdfFile file(pdfPath);
    QString error = file.open(pages.pageFormat());
    if (!error.isEmpty()) return error;
    PagesAhead ahead(pages, count);
    Page page;
    for (int number = 1; ahead.next(&page); ++number) {
        file.addPage(page);
        // With 20 pages, page 10 reports 0.1 + 0.9 × 10 / 20 = 0.55; max guards a count of 0.
        if (progress && !progress(kCountShare + (1 - kCountShare) * number / std::max(1, count))) {
            file.cancel();
            return cancelled;
        }
    }
    return file.commit();
}

}  // namespace Report
