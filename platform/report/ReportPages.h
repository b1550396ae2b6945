#pragma once
// A report read and put in order, laid out one page after the other as its pages are asked for.
// It owns everything the layout reads, so that a window can go on laying out the pages after the
// runner has returned; it never holds more than the page being laid out.
#include "platform/report/model/WorkProgress.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace Report {

class ReportPages {
public:
    ReportPages(CompiledReport report, RowSet rows, const LayoutOptions& options);
    ~ReportPages();
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    const PageModel& pageFormat() const;  // size and title, no pages
    // The next page without its heading, page header and page footer; false after the last.
    bool nextPage(Page* page);
    // How far the layout has come through the rows, 0 to 1.
    double progress() const;
    // Gives a page its heading, page header and page footer ("第 n 頁／共 m 頁").
    void finishPage(Page& page, int pageNumber, int pageCount);
    // The number of pages, counted in a pass of its own; -1 when cancelled.
    int countPages(const WorkProgress& progress = {}) const;
    // Every page, finished.
    PageModel allPages();

private:
    CompiledReport m_report;
    RowSet m_rows;
    std::vector<int> m_order;
    LayoutOptions m_options;
    std::unique_ptr<PageLayouter> m_layouter;
};

// Writes the report to a PDF file page by page: a first pass counts the pages, the second lays
// out, paints and forgets one page at a time. Cancelled or failed, it leaves no file and an old
// one untouched. "" on success, else the description ("已取消" when cancelled).
QString writeReportPdf(ReportPages& pages, const QString& pdfPath, const WorkProgress& progress = {});

}  // namespace Report
