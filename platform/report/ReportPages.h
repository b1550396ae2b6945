#pragma once
// A report read and put in order, laid out one page after the other as its pages are asked for,
// or, for the preview, its pages found one after the other and each laid out when it is shown.
// It owns everything the layout reads, so that a window can go on laying out the pages after the
// runner has returned; it never holds more than a few pages. Over a connection it reads the rows
// a block at a time as the pages ask for them, in report order where SQL gives that order (the
// rows end as reading them whole and sorting them would), otherwise every row first.
#include "platform/report/model/WorkProgress.h"
#include "platform/report/ReportLayout.h"

#include <map>
#include <memory>

namespace Report {

class ReportConnection;

class ReportPages {
public:
    ReportPages(CompiledReport report, RowSet rows, const LayoutOptions& options);
    // Over rows still to be read from the connection, which it keeps until the last is read;
    // startReading must succeed before anything else is asked.
    ReportPages(CompiledReport report, std::unique_ptr<ReportConnection> connection, const LayoutOptions& options);
    QString startReading(const ReadOptions& options);
    // The failure that ended the reading of the rows ("" while none): the pages then end early
    // and are not the report.
    QString failure() const { return m_failure; }
    // How many times the layout started again from the first page: a row came out of report order
    // and every row was read again and sorted.
    int restarts() const { return m_restarts; }
    // How many rows each read takes at most; tests make it small so that groups span reads.
    static inline int rowsPerRead = RowSet::kBlockRows;
    ~ReportPages();
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    const PageModel& pageFormat() const;  // size and title, no pages
    // The next page without its heading, page header and page footer; false after the last, or
    // once a read failed (see failure()). Over rows still being read it does not cope with the
    // layout starting again (a row out of report order): the pages handed out before are not
    // taken back. Only findNextPage, which the preview uses, does; so writeReportPdf hands pages
    // out only after countPages has read every row.
    bool nextPage(Page* page);
    // How far the layout has come through the rows, 0 to 1; -1 while the rows are read and how
    // many there are is not known.
    double progress() const;
    // Gives a page its heading, page header and page footer ("第 n 頁／共 m 頁").
    void finishPage(Page& page, int pageNumber, int pageCount);
    // The number of pages, counted in a pass of its own; -1 when cancelled or when the read
    // failed (failure() then tells why).
    int countPages(const WorkProgress& progress = {});
    // Every page, finished; none when the read failed (failure() then tells why).
    PageModel allPages();

    // Finds where the next page starts without laying it out; false once every page is found.
    // A report's pages are either handed out by nextPage or found by this, not both.
    bool findNextPage();
    int pagesFound() const;
    // Page `number` (from 1, among those found) laid out and finished with the count (0 while it
    // is not known). The pages within kPagesKeptAround of the last one asked for stay laid out;
    // the reference holds until the next call.
    const Page& pageAt(int number, int pageCount);
    static constexpr int kPagesKeptAround = 2;
    int pagesKept() const { return int(m_kept.size()); }

private:
    // Reads the next block of rows and hands it to the layout; false when no row is left to read
    // or the read failed.
    bool readMoreRows();
    void readEveryRow();
    // Reads every row again in rowid order and sorts them, as a report read whole is.
    QString readSorted();
    void stopReading(const QString& failure);

    CompiledReport m_report;
    RowSet m_rows;
    ReadOptions m_readOptions;
    std::unique_ptr<ReportConnection> m_connection;  // while rows are read
    std::unique_ptr<RowReader> m_reader;             // while rows are read
    QString m_failure;
    int m_restarts = 0;
    std::vector<int> m_order;
    LayoutOptions m_options;
    std::unique_ptr<PageLayouter> m_layouter;
    struct KeptPage {
        Page page;
        int pageCount = -1;  // the count it was finished with; -1 before it is laid out
    };
    std::map<int, KeptPage> m_kept;  // by page number
};

// Writes the report to a PDF file page by page: a first pass counts the pages, the second lays
// out, paints and forgets one page at a time. Cancelled or failed, it leaves no file and an old
// one untouched. "" on success, else the description ("已取消" when cancelled, the failure when
// reading the rows failed).
QString writeReportPdf(ReportPages& pages, const QString& pdfPath, const WorkProgress& progress = {});

}  // namespace Report
