#include "platform/report/ReportPreview.h"

#include "platform/Dialogs.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PageView.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace Report {

ReportPreview::ReportPreview(PageModel pages, QWidget* parent) : QWidget(parent, Qt::Window), m_pages(std::move(pages))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_pages.title.isEmpty() ? Dialogs::kAppTitle : m_pages.title);

    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto addAction = [&](const QString& text, const QList<QKeySequence>& keys, auto slot) {
        QAction* action = toolbar->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addAction(QStringLiteral("第一頁"), {QKeySequence(Qt::CTRL | Qt::Key_Home)}, [this] { goToPage(1); });
    addAction(QStringLiteral("上一頁"), {QKeySequence(Qt::Key_PageUp)}, [this] { goToPage(currentPage() - 1); });
    m_pageLabel = new QLabel(toolbar);
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    toolbar->addWidget(m_pageLabel);
    addAction(QStringLiteral("下一頁"), {QKeySequence(Qt::Key_PageDown)}, [this] { goToPage(currentPage() + 1); });
    addAction(QStringLiteral("最後頁"), {QKeySequence(Qt::CTRL | Qt::Key_End)}, [this] { goToPage(pageCount()); });
    toolbar->addSeparator();
    addAction(QStringLiteral("放大"), {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
              [this] { zoomBy(1.25); });
    addAction(QStringLiteral("縮小"), {QKeySequence(QKeySequence::ZoomOut)}, [this] { zoomBy(0.8); });
    addAction(QStringLiteral("頁寬"), {}, [this] { setZoomMode(ZoomMode::PageWidth); });
    addAction(QStringLiteral("整頁"), {}, [this] { setZoomMode(ZoomMode::WholePage); });
    toolbar->addSeparator();
    addAction(QStringLiteral("列印"), {QKeySequence(QKeySequence::Print)}, [this] { printReport(); });
    addAction(QStringLiteral("匯出 PDF"), {}, [this] { exportPdf(); });
    addAction(QStringLiteral("關閉"), {QKeySequence(Qt::Key_Escape)}, [this] { close(); });

    m_view = new PageView(m_pages.width, m_pages.height);
    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setWidget(m_view);
    // The zoom follows the scroll area's own size: when the window is first shown, the window's
    // resize comes before its layout has sized the scroll area.
    m_scroll->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_scroll, 1);
    goToPage(1);
}

ReportPreview* ReportPreview::showPages(PageModel pages, QWidget* parent)
{
    auto* preview = new ReportPreview(std::move(pages), parent);
    preview->showMaximized();
    return preview;
}

void ReportPreview::goToPage(int page)
{
    if (pageCount() == 0) return;
    const int target = std::clamp(page, 1, pageCount()) - 1;
    if (target != m_current) m_scroll->verticalScrollBar()->setValue(0);
    m_current = target;
    m_view->setPage(&m_pages.pages[m_current]);
    updatePageLabel();
}

void ReportPreview::updatePageLabel()
{
    m_pageLabel->setText(QStringLiteral("第 %1 頁／共 %2 頁").arg(currentPage()).arg(pageCount()));
}

double ReportPreview::zoom() const { return m_view->zoom(); }

void ReportPreview::setZoomMode(ZoomMode mode)
{
    m_zoomMode = mode;
    applyZoom();
}

void ReportPreview::zoomBy(double factor)
{
    m_zoomMode = ZoomMode::Fixed;
    m_view->setZoom(m_view->zoom() * factor);
}

void ReportPreview::applyZoom()
{
    // The viewport without scroll bars, less a margin and a vertical scroll bar that the page may
    // need; so the zoom does not change when a scroll bar comes or goes.
    const QSize room = m_scroll->maximumViewportSize() - QSize(m_scroll->verticalScrollBar()->sizeHint().width() + 16, 16);
    if (m_zoomMode == ZoomMode::PageWidth) m_view->setZoom(m_view->zoomForWidth(room.width()));
    else if (m_zoomMode == ZoomMode::WholePage) m_view->setZoom(m_view->zoomForSize(room));
}

bool ReportPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll && event->type() == QEvent::Resize) applyZoom();
    return QWidget::eventFilter(watched, event);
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
