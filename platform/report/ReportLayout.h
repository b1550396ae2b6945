#pragma once
// Lays the ordered rows of a compiled report out on pages: the heading every page carries (company
// name, report name, period, print date, "第 n 頁／共 m 頁"), the page header and footer, the report
// header and footer, group headers and footers with their summaries, and the detail rows. A band
// that does not fit the rest of a page starts a new one.
#include "platform/report/model/PageModel.h"
#include "platform/report/model/ReportCompiler.h"
#include "platform/report/model/ReportRows.h"

#include <QDate>
#include <QMap>

#include <functional>
#include <memory>

namespace Report {

struct LayoutOptions {
    QDate printDate;                       // shown in ROC form
    QMap<QString, QString> formulaValues;  // Title is the company name in the heading
};

// Every page at once, for the tests and short reports.
PageModel layOutReport(const CompiledReport& report, const RowSet& rows, const std::vector<int>& order,
                       const LayoutOptions& options);

// Whether a page may be laid out only once every row is read: a report header, page header or
// page footer that reads a summary over the whole report, or a detail doing so in a report
// without groups.
bool layoutNeedsEveryRow(const CompiledReport& report);

// Lays the report out one page after the other, so that a long report is never held whole: a
// page is handed out as soon as it is full, and given its heading, page header and page footer
// ("第 n 頁／共 m 頁") by finishPage once the count is known. The report, rows, order and options
// must outlive it. Over rows still being read (in report order, `order` growing with them), a page
// is laid out only once every row it depends on is read: a group's rows once the group has ended.
// A report whose layout needs every row (layoutNeedsEveryRow) is laid out only over every row read.
class PageLayouter {
public:
    PageLayouter(const CompiledReport& report, const RowSet& rows, const std::vector<int>& order, const LayoutOptions& options,
                 bool everyRowRead = true);
    ~PageLayouter();

    const PageModel& pageFormat() const;  // size and title, no pages
    // The next page's body; false after the last page, or while the rows it needs are not read.
    bool nextPage(Page* page);
    // A pageCount of 0 prints the count as "…": not known yet.
    void finishPage(Page& page, int pageNumber, int pageCount);
    // How far the layout has come through the rows, 0 to 1.
    double progress() const;
    // Lays every page out without keeping them and counts them; -1 when the progress, told how
    // far the count has come, answers false.
    int countPages(const std::function<bool(double)>& progress);
    // The rest of the pages, finished.
    PageModel allPages();

    // Finds where the next page starts and ends without laying its texts out; false after the
    // last. Pages are either handed out by nextPage or found by this, not both.
    bool findNextPage();
    // The pages found or handed out so far.
    int pagesFound() const;
    // More rows were read and `order` extended with them; everyRowRead once the last is.
    void rowsAdded(bool everyRowRead);
    // Page `number` (from 1, among those found) laid out again alone from where it starts, and
    // finished with the count (0 while not known). Only where each page starts is kept, so a
    // report of thousands of pages can be shown and printed a page at a time.
    Page layOutPage(int number, int pageCount);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace Report
