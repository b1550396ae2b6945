#pragma once
// The report's preview window: shown maximised, one page at a time with page navigation, zoom,
// printing through the system's print dialog and export to a PDF file. It owns its pages and
// deletes itself on close. Over a report still to be laid out it shows the first page at once and
// lays out the rest while the clerk reads; the page count follows when known. Long work (laying
// out, printing, exporting) shows its progress at the bottom and can be stopped.
#include "platform/report/model/PageModel.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;

namespace Report {

class PageView;
class ReportPages;

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Fixed };

    // Over pages laid out whole.
    ReportPreview(PageModel pages, QWidget* parent);
    // Over a report laid out while it is shown.
    ReportPreview(std::unique_ptr<ReportPages> report, QWidget* parent);
    ~ReportPreview() override;
    // Creates the window and shows it maximised.
    static ReportPreview* showPages(PageModel pages, QWidget* parent);
    static ReportPreview* showReport(std::unique_ptr<ReportPages> report, QWidget* parent);

    // How long each turn of the layout holds the window, in milliseconds, and how many pages the
    // first turn lays out however long they take (a short report is shown whole at once).
    static inline int layoutSliceMs = 40;
    static inline int firstTurnPages = 20;

    int currentPage() const { return m_current + 1; }  // 1-based
    int pageCount() const { return int(m_pages.pages.size()); }  // laid out so far
    bool laidOut() const { return m_laidOut; }  // every page laid out and the count known
    void goToPage(int page);
    void setZoomMode(ZoomMode mode);
    void zoomBy(double factor);
    double zoom() const;
    void printReport();
    void exportPdf();
    // Stops the work under way: the layout, a print or an export.
    void stopWork();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void applyZoom();
    void updatePageLabel();
    void showCurrentPage();
    // Lays out at least `pages` pages, then more for up to `ms` milliseconds; true once every page
    // is laid out.
    bool layOutFor(int ms, int pages = 1);
    void layOutInTurns();
    // Lays out every page left, showing the progress; false when stopped.
    bool completeLayout();
    // The page as printed: its heading, page header and footer put on once the count is known.
    Page finishedPage(int index) const;
    // Runs long work with the progress shown and the stop button; the work is told whether to go on.
    void beginWork(const QString& what);
    bool reportWork(double done);
    void endWork();

    PageModel m_pages;  // laid out so far; over a report without their headings, page headers and footers
    std::unique_ptr<ReportPages> m_report;  // lays the pages out and finishes them; null over pages laid out whole
    bool m_laidOut = true;
    int m_current = 0;
    Page m_shown;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    QWidget* m_workBar = nullptr;
    QLabel* m_workLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_stop = nullptr;
    QTimer m_layoutTimer;
    bool m_busy = false;      // a print or export holds the window
    bool m_stopAsked = false;
    bool m_closeAsked = false;  // closing during a print or export closes once it has stopped
};

}  // namespace Report
