#pragma once
// The report's preview window: shown maximised, one page at a time with page navigation, zoom,
// printing through the system's print dialog (to a PDF file, as the export writes it) and export
// to a PDF file. It owns its pages and deletes itself on close. Over a report still to be laid out
// it shows the first page at once and finds where the other pages start while the clerk reads
// (reading the rest of the rows as they are needed); the page count follows when known.
// Only where each page starts is kept: a page is laid out when it is shown, printed or exported,
// and the few around the one shown are kept laid out. Long work (finding the pages, printing,
// exporting) shows its progress at the bottom and can be stopped.
#include "platform/report/model/PageModel.h"

#include <QTimer>
#include <QWidget>

#include <functional>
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
    // Null, with the failure, when reading the rows failed before the first page.
    static ReportPreview* showReport(std::unique_ptr<ReportPages> report, QWidget* parent, QString* failure = nullptr);

    // How long each turn of finding the pages holds the window, in milliseconds, and how many
    // pages the first turn finds however long they take (a short report is counted at once).
    static inline int layoutSliceMs = 40;
    static inline int firstTurnPages = 20;

    int currentPage() const { return m_current + 1; }  // 1-based
    int pageCount() const;  // found so far
    bool laidOut() const { return m_laidOut; }  // every page found and the count known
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
    // Finds at least `pages` pages, then more for up to `ms` milliseconds; true once every page
    // is found.
    bool layOutFor(int ms, int pages = 1);
    void layOutInTurns();
    // When reading the rows failed: the failure is shown and the window closes; the pages found
    // are not the report.
    bool readFailed();
    // The work's progress, 0 to 1, or below 0 while how much is left is not known.
    void showProgress(double done);
    // Finds every page left, showing the progress; false when stopped.
    bool completeLayout();
    // The page as printed, with its heading, page header and footer (the count once known); holds
    // until the next call.
    const Page& finishedPage(int index);
    // Runs long work with the progress shown and the stop button; the work is told whether to go on.
    void beginWork(const QString& what);
    bool reportWork(double done);
    void endWork();
    // Hands the pages first to last (1-based) to `paint` one after the other, showing the progress;
    // false when stopped.
    bool paintPages(int first, int last, const std::function<void(const Page&)>& paint);
    // Writes the pages first to last through PdfFile, the work shown as `what`: "" once the whole
    // file has replaced the target or when stopped (nothing is written then), else the failure.
    QString writePdf(const QString& target, int first, int last, const QString& what);
    // After a print or export: closes the window if that was asked meanwhile, else tells the failure.
    void afterWork(const QString& failure = {});

    PageModel m_pages;  // the page size and title; over pages laid out whole, the pages too
    std::unique_ptr<ReportPages> m_report;  // finds the pages and lays them out; null over pages laid out whole
    bool m_laidOut = true;
    int m_current = 0;
    Page m_shown;  // over a report: the page shown, kept while other pages are laid out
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
