#include "platform/report/PdfFile.h"

#include "platform/report/PagePainter.h"
#include "platform/report/PdfTextMaps.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Report {

namespace {
constexpr qsizetype kWritePiece = 256 * 1024;
}  // namespace

#ifdef __GLIBC__
namespace {
// The largest block the allocator's own adaptive thresholds follow on a 64-bit system.
constexpr size_t kLargestAdaptiveBlock = 32 * 1024 * 1024;
}  // namespace

// The allocator raises its mmap threshold to the size of a mapped block that is freed, and its
// trim threshold to twice that, by itself, as it does whenever the program frees a large block.
// One such block of the largest size it follows is allocated and freed here, once; no setting is
// fixed (a mallopt would turn that adapting off for the rest of the run), and where the thresholds
// were set by hand, they stay as set.
FreedMemoryKept::FreedMemoryKept()
{
    static const bool raised = [] {
        void* (*volatile allocate)(size_t) = std::malloc;  // not elided with the free
        auto* block = static_cast<volatile char*>(allocate(kLargestAdaptiveBlock - 64 * 1024));
        if (!block) return false;
        block[0] = 1;
        std::free(const_cast<char*>(block));
        return true;
    }();
    Q_UNUSED(raised);
}

// What the write freed goes back to the system at once rather than at the next free.
FreedMemoryKept::~FreedMemoryKept() { malloc_trim(0); }
#else
FreedMemoryKept::FreedMemoryKept() = default;
FreedMemoryKept::~FreedMemoryKept() = default;
#endif

CheckedFileWriter::CheckedFileWriter(QFileDevice& file) : m_file(file) { m_pending.reserve(2 * kWritePiece); }

qint64 CheckedFileWriter::writeData(const char* data, qint64 length)
{
    if (!m_failure.isEmpty()) return -1;
    if (m_keeping) m_kept.append(data, length);
    m_written += length;
    m_pending.append(data, length);
    if (m_pending.size() >= kWritePiece && !flushAll()) return -1;
    return length;
}

void CheckedFileWriter::startKeeping()
{
    m_keeping = true;
    m_keptAt = m_written;
}

QByteArray CheckedFileWriter::takeKept()
{
    m_keeping = false;
    return std::exchange(m_kept, {});
}

bool CheckedFileWriter::flushAll()
{
    if (!m_failure.isEmpty()) return false;
    qsizetype done = 0;
    while (done < m_pending.size()) {
        errno = 0;
        const qint64 written = m_file.write(m_pending.constData() + done, m_pending.size() - done);
        if (written <= 0) {
            // A write cut short by a full disk fails on its rest; errno tells why.
            m_failure = errno != 0 ? qt_error_string(errno) : m_file.errorString();
            return false;
        }
        done += written;
    }
    m_pending.truncate(0);  // keeps its room for the next piece
    return true;
}

PdfFile::PdfFile(const QString& path) : m_path(path), m_file(path) {}

PdfFile::~PdfFile() { cancel(); }

QString PdfFile::failure(const QString& reason) const
{
    return QStringLiteral("無法寫入 PDF 檔 '%1'：%2").arg(m_path, reason);
}

QString PdfFile::open(const PageModel& model)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure(m_file.errorString());
    m_checked.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_checked);
    preparePageLayout(*m_writer, model);
    m_writer->setResolution(1200);
    m_writer->setTitle(model.title);
    m_writer->setCreator(QStringLiteral("Quorin"));
    if (!m_painter.begin(m_writer.get())) {
        cancel();
        return failure(QStringLiteral("無法開始繪製頁面"));
    }
    m_pagePainter = std::make_unique<PagePainter>(m_painter, m_writer->resolution() / 25.4, &m_glyphLog);
    return {};
}

void PdfFile::addPage(const Page& page)
{
    if (!m_pagePainter) return;
    // Qt writes a page's objects as the next page starts; the log ends the page as it paints the next.
    QByteArray ended;
    if (m_pages++ > 0) {
        const bool logged = m_glyphLog.pageLogged();
        if (logged) m_checked.startKeeping();
        m_writer->newPage();
        if (logged) ended = m_checked.takeKept();
    }
    m_pagePainter->paint(page);
    if (!ended.isEmpty()) m_endedPages.push_back({m_glyphLog.pages().size() - 1, std::move(ended), m_checked.keptAt()});
    if (!m_textMapModuleAsked && m_glyphLog.hasNewGlyphs()) {
        loadTextMapModuleAhead();
        m_textMapModuleAsked = true;
    }
    if (!m_endedPages.empty()) handOverEndedPages();
}

void PdfFile::handOverEndedPages()
{
    if (!m_readAhead) m_readAhead = pagesReadAheadIfLoaded();
    if (!m_readAhead) return;
    for (EndedPage& page : m_endedPages)
        m_readAhead->pageWritten(page.logged, m_glyphLog.pages()[page.logged], std::move(page.written), page.writtenAt);
    m_endedPages.clear();
}

QString PdfFile::commit()
{
    if (!m_pagePainter) return failure(QStringLiteral("檔案未開啟"));
    m_pagePainter.reset();
    // The painter's end writes the rest of the file but does not tell of a failed write; the
    // file does.
    const bool ended = m_painter.end();
    m_writer.reset();
    QString reason;
    if (!m_checked.flushAll()) reason = m_checked.failure();
    else if (m_file.error() != QFileDevice::NoError) reason = m_file.errorString();
    else if (!ended) reason = QStringLiteral("無法完成頁面");
    else if (const QString maps = completeTextMaps(); !maps.isEmpty()) reason = maps;
    else if (!m_file.flush()) reason = m_file.errorString();
#ifdef Q_OS_UNIX
    else if (::fsync(m_file.handle()) != 0) reason = qt_error_string(errno);
#endif
    if (!reason.isEmpty()) {
        m_file.cancelWriting();
        m_file.commit();  // removes the temporary file
        return failure(reason);
    }
    errno = 0;
    if (!m_file.commit()) return failure(commitFailure(errno));
    return {};
}

// The save file links its unnamed temporary file under the target's name, or, where the target is
// there, under a temporary name beside it and renames that over it. Where that link fails (no such
// name can be made in the folder), Qt gives no reason, "Unknown error", but the link's is still in
// errno.
QString PdfFile::commitFailure(int error) const
{
    if (m_file.error() == QFileDevice::UnspecifiedError && error != 0) return qt_error_string(error);
    return m_file.errorString();
}

QString PdfFile::completeTextMaps()
{
    m_glyphLog.finish();
    if (m_glyphLog.isEmpty()) return {};
    // The temporary file is open for reading too, and read in place rather than through many small
    // reads; the update is written at its end.
    const qint64 end = m_file.size();
    uchar* mapped = m_file.map(0, end, QFileDevice::MapPrivateOption);
    if (!mapped) return m_file.errorString();
    const TextMapUpdate update = textMapUpdate(QByteArrayView(mapped, end), m_glyphLog, m_readAhead.get());
    m_readAhead.reset();
    m_file.unmap(mapped);
    if (!update.failure.isEmpty()) return update.failure;
    m_pagesReadAhead = update.pagesReadAhead;
    if (m_checked.write(update.append) == update.append.size() && m_checked.flushAll()) return {};
    return m_checked.failure().isEmpty() ? m_file.errorString() : m_checked.failure();
}

void PdfFile::cancel()
{
    m_readAhead.reset();
    m_endedPages.clear();
    m_pagePainter.reset();
    if (m_painter.isActive()) m_painter.end();
    m_writer.reset();
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        m_file.commit();
    }
}

}  // namespace Report
