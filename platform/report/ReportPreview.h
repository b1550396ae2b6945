#pragma once
// The report's preview window: shown maximised, one page at a time with page navigation, zoom,
// printing through the system's print dialog and export to a PDF file. It owns its pages and
// deletes itself on close.
#include "platform/report/PageModel.h"

#include <QWidget>

class QLabel;
class QScrollArea;

namespace Report {

class PageView;

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Fixed };

    ReportPreview(PageModel pages, QWidget* parent);
    // Creates the window over the pages and shows it maximised.
    static ReportPreview* showPages(PageModel pages, QWidget* parent);

    int currentPage() const { return m_current + 1; }  // 1-based
    int pageCount() const { return int(m_pages.pages.size()); }
    void goToPage(int page);
    void setZoomMode(ZoomMode mode);
    void zoomBy(double factor);
    double zoom() const;
    void printReport();
    void exportPdf();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyZoom();
    void updatePageLabel();

    PageModel m_pages;
    int m_current = 0;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
};

}  // namespace Report
