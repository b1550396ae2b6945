#pragma once
// The report's preview window: shown maximised, with page navigation, zoom, printing through the
// system's print dialog and export to a PDF file. It owns its pages and deletes itself on close.
#include "platform/report/PageModel.h"

#include <QPrinter>
#include <QWidget>

class QLabel;
class QPrintPreviewWidget;

namespace Report {

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    ReportPreview(PageModel pages, QWidget* parent);
    // Creates the window over the pages and shows it maximised.
    static ReportPreview* showPages(PageModel pages, QWidget* parent);

    int currentPage() const;  // 1-based
    int pageCount() const { return int(m_pages.pages.size()); }
    void goToPage(int page);
    void printReport();
    void exportPdf();

private:
    void paintPreview(QPrinter* printer);
    void updatePageLabel();

    PageModel m_pages;
    QPrinter m_previewPrinter;
    QPrintPreviewWidget* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
};

}  // namespace Report
