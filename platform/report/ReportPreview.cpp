#include "platform/report/ReportPreview.h"

#include "platform/Dialogs.h"
#include "platform/report/PagePainter.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace Report {

ReportPreview::ReportPreview(PageModel pages, QWidget* parent)
    : QWidget(parent, Qt::Window), m_pages(std::move(pages)), m_previewPrinter(QPrinter::HighResolution)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_pages.title.isEmpty() ? Dialogs::kAppTitle : m_pages.title);
    m_previewPrinter.setFullPage(true);
    preparePageLayout(m_previewPrinter, m_pages);

    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_view = new QPrintPreviewWidget(&m_previewPrinter, this);
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_view->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPreview);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageLabel);

    auto addAction = [&](const QString& text, const QKeySequence& key, auto slot) {
        QAction* action = toolbar->addAction(text);
        if (!key.isEmpty()) action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addAction(QStringLiteral("第一頁"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { goToPage(1); });
    addAction(QStringLiteral("上一頁"), QKeySequence(Qt::Key_PageUp), [this] { goToPage(currentPage() - 1); });
    m_pageLabel = new QLabel(toolbar);
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    toolbar->addWidget(m_pageLabel);
    addAction(QStringLiteral("下一頁"), QKeySequence(Qt::Key_PageDown), [this] { goToPage(currentPage() + 1); });
    addAction(QStringLiteral("最後頁"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { goToPage(pageCount()); });
    toolbar->addSeparator();
    addAction(QStringLiteral("放大"), QKeySequence(QKeySequence::ZoomIn), [this] { m_view->zoomIn(); });
    addAction(QStringLiteral("縮小"), QKeySequence(QKeySequence::ZoomOut), [this] { m_view->zoomOut(); });
    addAction(QStringLiteral("頁寬"), QKeySequence(), [this] { m_view->fitToWidth(); });
    addAction(QStringLiteral("整頁"), QKeySequence(), [this] { m_view->fitInView(); });
    toolbar->addSeparator();
    addAction(QStringLiteral("列印"), QKeySequence(QKeySequence::Print), [this] { printReport(); });
    addAction(QStringLiteral("匯出 PDF"), QKeySequence(), [this] { exportPdf(); });
    addAction(QStringLiteral("關閉"), QKeySequence(Qt::Key_Escape), [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_view, 1);
    updatePageLabel();
}

ReportPreview* ReportPreview::showPages(PageModel pages, QWidget* parent)
{
    auto* preview = new ReportPreview(std::move(pages), parent);
    preview->showMaximized();
    preview->m_view->updatePreview();
    return preview;
}

int ReportPreview::currentPage() const { return m_view->currentPage(); }

void ReportPreview::goToPage(int page)
{
    if (pageCount() == 0) return;
    m_view->setCurrentPage(std::clamp(page, 1, pageCount()));
    updatePageLabel();
}

void ReportPreview::updatePageLabel()
{
    m_pageLabel->setText(QStringLiteral("第 %1 頁／共 %2 頁").arg(std::max(1, m_view->currentPage())).arg(pageCount()));
}

void ReportPreview::paintPreview(QPrinter* printer)
{
    QPainter painter(printer);
    const double dotsPerMm = printer->resolution() / 25.4;
    for (size_t p = 0; p < m_pages.pages.size(); ++p) {
        if (p > 0) printer->newPage();
        paintPage(painter, m_pages.pages[p], dotsPerMm);
    }
}

void ReportPreview::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    preparePageLayout(printer, m_pages);
    printer.setDocName(m_pages.title);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(1, pageCount()));
    if (Dialogs::ExecModal(dialog) != QDialog::Accepted) return;
    int first = 1, last = pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = std::min(last, printer.toPage());
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        Dialogs::MsgBox(QStringLiteral("無法開始列印。"));
        return;
    }
    const double dotsPerMm = printer.resolution() / 25.4;
    for (int p = first; p <= last; ++p) {
        if (p > first) printer.newPage();
        paintPage(painter, m_pages.pages[p - 1], dotsPerMm);
    }
    painter.end();
}

void ReportPreview::exportPdf()
{
    Dialogs::FileRequest request;
    request.caption = QStringLiteral("匯出 PDF");
    request.startFolder = QDir::homePath() + u'/' + m_pages.title + QStringLiteral(".pdf");
    request.filter = QStringLiteral("PDF 檔 (*.pdf)");
    const std::optional<QString> path = Dialogs::SaveFile(request, this);
    if (!path) return;
    QString target = *path;
    if (!target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) target += QStringLiteral(".pdf");
    const QString error = writePdf(m_pages, target);
    if (!error.isEmpty()) Dialogs::MsgBox(error);
}

}  // namespace Report
