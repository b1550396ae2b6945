#include "platform/report/ReportPreview.h"

#include "platform/controls/Dialogs.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PageView.h"
#include "platform/report/PdfFile.h"
#include "platform/report/ReportPages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace Report {

namespace {
constexpr int kProgressMax = 1000;
}  // namespace

ReportPreview::ReportPreview(PageModel pages, QWidget* parent) : QWidget(parent, Qt::Window), m_pages(std::move(pages))
{
    build();
    goToPage(1);
}

ReportPreview::ReportPreview(std::unique_ptr<ReportPages> report, QWidget* parent)
    : QWidget(parent, Qt::Window), m_report(std::move(report)), m_laidOut(false)
{
    m_pages = m_report->pageFormat();
    build();
    // The first turn shows the first page; a short report is counted whole in it.
    layOutFor(layoutSliceMs, firstTurnPages);
    goToPage(1);
    if (!m_report->failure().isEmpty()) return;  // the caller tells the failure; nothing is shown
    if (!m_laidOut) {
        beginWork(QStringLiteral("排版中…"));
        connect(&m_layoutTimer, &QTimer::timeout, this, [this] { layOutInTurns(); });
        m_layoutTimer.start(0);
    }
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::build()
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
    addAction(QStringLiteral("最後頁"), {QKeySequence(Qt::CTRL | Qt::Key_End)}, [this] {
        if (completeLayout()) goToPage(pageCount());
    });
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

    // The work under way, as the window's other long work shows it: what, how far, and a stop.
    m_workBar = new QWidget(this);
    auto* work = new QHBoxLayout(m_workBar);
    work->setContentsMargins(6, 2, 6, 2);
    m_workLabel = new QLabel(m_workBar);
    m_progress = new QProgressBar(m_workBar);
    m_progress->setRange(0, kProgressMax);
    m_progress->setTextVisible(false);
    m_stop = new QPushButton(QStringLiteral("停止"), m_workBar);
    connect(m_stop, &QPushButton::clicked, this, [this] { stopWork(); });
    work->addWidget(m_workLabel);
    work->addWidget(m_progress, 1);
    work->addWidget(m_stop);
    m_workBar->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_workBar);
}

ReportPreview* ReportPreview::showPages(PageModel pages, QWidget* parent)
{
    auto* preview = new ReportPreview(std::move(pages), parent);
    preview->showMaximized();
    return preview;
}

ReportPreview* ReportPreview::showReport(std::unique_ptr<ReportPages> report, QWidget* parent, QString* failure)
{
    auto* preview = new ReportPreview(std::move(report), parent);
    if (!preview->m_report->failure().isEmpty()) {
        if (failure) *failure = preview->m_report->failure();
        delete preview;
        return nullptr;
    }
    preview->showMaximized();
    return preview;
}

bool ReportPreview::layOutFor(int ms, int pages)
{
    if (m_laidOut) return true;
    QElapsedTimer clock;
    clock.start();
    const int restarts = m_report->restarts();
    for (int done = 0; done < pages || clock.elapsed() < ms; ++done) {
        if (!m_report->findNextPage()) {
            // A failed read ends the pages early: they are not the report, and no count is shown.
            m_laidOut = m_report->failure().isEmpty();
            break;
        }
    }
    if (m_report->restarts() != restarts && pageCount() > 0) {
        // The pages were found again from the first: the page shown is laid out anew.
        m_current = std::min(m_current, pageCount() - 1);
        showCurrentPage();
        updatePageLabel();
    }
    return m_laidOut;
}

bool ReportPreview::readFailed()
{
    if (!m_report || m_report->failure().isEmpty()) return false;
    m_layoutTimer.stop();
    endWork();
    Dialogs::MsgBox(m_report->failure());
    if (m_busy) m_closeAsked = true;
    else close();
    return true;
}

void ReportPreview::showProgress(double done)
{
    // While the rows are read, how much is left is not known: the bar shows only that work goes on.
    if (done < 0) {
        m_progress->setRange(0, 0);
    } else {
        m_progress->setRange(0, kProgressMax);
        m_progress->setValue(int(done * kProgressMax));
    }
}

void ReportPreview::layOutInTurns()
{
    const int before = pageCount();
    if (layOutFor(layoutSliceMs)) {
        m_layoutTimer.stop();
        endWork();
        showCurrentPage();  // its heading now shows the count
    } else if (readFailed()) {
        return;
    } else {
        showProgress(m_report->progress());
    }
    if (pageCount() != before) updatePageLabel();
}

bool ReportPreview::completeLayout()
{
    if (m_laidOut) return true;
    m_layoutTimer.stop();
    beginWork(QStringLiteral("排版中…"));
    while (!layOutFor(layoutSliceMs)) {
        if (readFailed()) return false;
        if (!reportWork(m_report->progress())) break;
    }
    if (m_laidOut) {
        endWork();
        showCurrentPage();
        updatePageLabel();
        return true;
    }
    // Stopped: the pages found stay, and the rest are found in turns while the clerk reads.
    endWork();
    updatePageLabel();
    beginWork(QStringLiteral("排版中…"));
    m_layoutTimer.start(0);
    return false;
}

int ReportPreview::pageCount() const { return m_report ? m_report->pagesFound() : int(m_pages.pages.size()); }

const Page& ReportPreview::finishedPage(int index)
{
    if (!m_report) return m_pages.pages[size_t(index)];
    return m_report->pageAt(index + 1, m_laidOut ? pageCount() : 0);
}

void ReportPreview::goToPage(int page)
{
    if (pageCount() == 0) return;
    const int target = std::clamp(page, 1, pageCount()) - 1;
    if (target != m_current) m_scroll->verticalScrollBar()->setValue(0);
    m_current = target;
    showCurrentPage();
    updatePageLabel();
}

void ReportPreview::showCurrentPage()
{
    if (pageCount() == 0) return;
    if (m_report) {
        m_shown = finishedPage(m_current);
        m_view->setPage(&m_shown);
    } else {
        m_view->setPage(&finishedPage(m_current));
    }
}

void ReportPreview::updatePageLabel()
{
    const QString count = m_laidOut ? QString::number(pageCount()) : QStringLiteral("…");
    m_pageLabel->setText(QStringLiteral("第 %1 頁／共 %2 頁").arg(currentPage()).arg(count));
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

void ReportPreview::closeEvent(QCloseEvent* event)
{
    // A print or export under way is stopped first; the window stays until it has ended.
    if (m_busy) {
        stopWork();
        m_closeAsked = true;
        event->ignore();
        return;
    }
    m_layoutTimer.stop();
    QWidget::closeEvent(event);
}

void ReportPreview::beginWork(const QString& what)
{
    m_stopAsked = false;
    m_workLabel->setText(what);
    showProgress(0);
    m_workBar->show();
}

bool ReportPreview::reportWork(double done)
{
    showProgress(done);
    // The work holds the event loop; the bar is painted and the stop button heard as it goes.
    QCoreApplication::processEvents();
    return !m_stopAsked;
}

void ReportPreview::endWork()
{
    m_workBar->hide();
    m_stopAsked = false;
}

void ReportPreview::stopWork()
{
    m_stopAsked = true;
    if (m_busy) return;
    // Only the layout in turns is under way: it stops where it is; the count stays unknown.
    if (!m_laidOut && m_layoutTimer.isActive()) {
        m_layoutTimer.stop();
        endWork();
    }
}

void ReportPreview::printReport()
{
    if (m_busy) return;
    m_busy = true;
    const bool laidOut = completeLayout();
    m_busy = false;
    if (m_closeAsked) {
        close();
        return;
    }
    if (!laidOut) return;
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
    // Printed to a file, the report is written as the export writes it: whole or not at all, with
    // the text of every character it prints. The file takes the name the dialog gave, suffix or
    // not, and is written once, whatever copies were asked for.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        m_busy = true;
        const QString failure = writePdf(printer.outputFileName(), first, last, QStringLiteral("列印中…"));
        m_busy = false;
        afterWork(failure);
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        Dialogs::MsgBox(QStringLiteral("無法開始列印。"));
        return;
    }
    m_busy = true;
    beginWork(QStringLiteral("列印中…"));
    PagePainter pagePainter(painter, printer.resolution() / 25.4);
    bool started = false;
    const bool printed = paintPages(first, last, [&](const Page& page) {
        if (started) printer.newPage();
        started = true;
        pagePainter.paint(page);
    });
    if (!printed) printer.abort();  // nothing of a stopped print reaches the printer
    painter.end();
    endWork();
    m_busy = false;
    afterWork();
}

void ReportPreview::exportPdf()
{
    if (m_busy) return;
    Dialogs::FileRequest request;
    request.caption = QStringLiteral("匯出 PDF");
    request.startFolder = QDir::homePath() + u'/' + m_pages.title + QStringLiteral(".pdf");
    request.filter = QStringLiteral("PDF 檔 (*.pdf)");
    const std::optional<QString> path = Dialogs::SaveFile(request, this);
    if (!path) return;
    QString target = *path;
    if (!target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) target += QStringLiteral(".pdf");
    m_busy = true;
    QString failure;
    if (completeLayout()) failure = writePdf(target, 1, pageCount(), QStringLiteral("匯出中…"));
    m_busy = false;
    afterWork(failure);
}

bool ReportPreview::paintPages(int first, int last, const std::function<void(const Page&)>& paint)
{
    for (int p = first; p <= last; ++p) {
        paint(finishedPage(p - 1));
        if (!reportWork(double(p - first + 1) / (last - first + 1))) return false;
    }
    return true;
}

QString ReportPreview::writePdf(const QString& target, int first, int last, const QString& what)
{
    beginWork(what);
    PdfFile file(target);
    QString failure = file.open(m_pages);
    if (failure.isEmpty() && paintPages(first, last, [&file](const Page& page) { file.addPage(page); }))
        failure = file.commit();  // a stopped file is never committed: it leaves no file
    endWork();
    return failure;
}

void ReportPreview::afterWork(const QString& failure)
{
    if (m_closeAsked) close();
    else if (!failure.isEmpty()) Dialogs::MsgBox(failure);
}

}  // namespace Report
