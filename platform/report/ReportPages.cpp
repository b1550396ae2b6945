#include "platform/report/ReportPages.h"

#include "platform/report/model/ReportGrouping.h"
#include "platform/report/PdfFile.h"

namespace Report {

ReportPages::ReportPages(CompiledReport report, RowSet rows, const LayoutOptions& options)
    : m_report(std::move(report)), m_rows(std::move(rows)), m_options(options)
{
    m_order = orderRows(m_report, m_rows);
    m_layouter = std::make_unique<PageLayouter>(m_report, m_rows, m_order, m_options);
}

ReportPages::~ReportPages() = default;

const PageModel& ReportPages::pageFormat() const { return m_layouter->pageFormat(); }

bool ReportPages::nextPage(Page* page) { return m_layouter->nextPage(page); }

double ReportPages::progress() const { return m_layouter->progress(); }

void ReportPages::finishPage(Page& page, int pageNumber, int pageCount) { m_layouter->finishPage(page, pageNumber, pageCount); }

int ReportPages::countPages(const WorkProgress& progress) const
{
    PageLayouter counter(m_report, m_rows, m_order, m_options);
    return counter.countPages(progress);
}

PageModel ReportPages::allPages() { return m_layouter->allPages(); }

bool ReportPages::findNextPage() { return m_layouter->findNextPage(); }

int ReportPages::pagesFound() const { return m_layouter->pagesFound(); }

const Page& ReportPages::pageAt(int number, int pageCount)
{
    std::erase_if(m_kept, [&](const auto& kept) { return std::abs(kept.first - number) > kPagesKeptAround; });
    KeptPage& kept = m_kept[number];
    if (kept.pageCount != pageCount) kept = {m_layouter->layOutPage(number, pageCount), pageCount};
    return kept.page;
}

QString writeReportPdf(ReportPages& pages, const QString& pdfPath, const WorkProgress& progress)
{
    const QString cancelled = QStringLiteral("已取消");
    const FreedMemoryKept keepFreed;
    // Counting is a small part of the work: no text is fitted or kept.
    constexpr double kCountShare = 0.1;
    const int count = pages.countPages([&](double done) { return !progress || progress(done * kCountShare); });
    if (count < 0) return cancelled;
    PdfFile file(pdfPath);
    QString error = file.open(pages.pageFormat());
    if (!error.isEmpty()) return error;
    Page page;
    for (int number = 1; pages.nextPage(&page); ++number) {
        pages.finishPage(page, number, count);
        file.addPage(page);
        if (progress && !progress(kCountShare + (1 - kCountShare) * number / std::max(1, count))) {
            file.cancel();
            return cancelled;
        }
    }
    return file.commit();
}

}  // namespace Report
