#include "platform/report/qpdf/PageReaders.h"

#include "platform/report/qpdf/WrittenContents.h"

namespace Report {

namespace {
// A page is read in about a third of the time the next one takes to paint: one thread keeps up with
// the painter.
constexpr size_t kThreads = 1;
// Waking a thread costs the painter more than handing over a page: a thread asleep is woken for
// several pages at once.
constexpr size_t kPagesToWake = 16;
}  // namespace

PageReaders::~PageReaders() { stop(true); }

void PageReaders::pageWritten(size_t logged, const DrawnGlyphLog::PageGlyphs& drawn, QByteArray written, qint64 writtenAt)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_waiting.push_back({logged, drawn, std::move(written), writtenAt});
        if (m_waiting.size() < kPagesToWake) return;
        if (m_threads.size() < kThreads) m_threads.emplace_back(&PageReaders::work, this);
    }
    m_wake.notify_one();
}

void PageReaders::work()
{
    PageReadingTools tools;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_waiting.empty(); });
        if (m_waiting.empty()) return;
        Written page = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();
        std::optional<ReadAhead> read;
        const std::string_view bytes(page.bytes.constData(), size_t(page.bytes.size()));
        if (const std::optional<WrittenContents> contents = writtenContents(bytes)) {
            const qint64 rawAt = page.at + (contents->raw.data() - bytes.data());
            read.emplace(ReadAhead{contents->object, rawAt, qint64(contents->raw.size()), QString()});
            try {
                read->outcome = readPage({ContentStream{contents->raw, true}}, page.drawn, tools);
            } catch (const Unpaired& e) {
                read->outcome = QString::fromUtf8(e.what());
            } catch (const std::exception&) {
                read.reset();  // read again at the end, where the failure is told
            }
        }
        lock.lock();
        if (read) m_read.emplace(page.logged, std::move(*read));
    }
}

void PageReaders::stop(bool dropUnread)
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (dropUnread) m_waiting.clear();
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
    m_threads.clear();
}

void PageReaders::finish()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_threads.empty() && !m_waiting.empty()) m_threads.emplace_back(&PageReaders::work, this);
    }
    stop(false);
}

const PageReaders::ReadAhead* PageReaders::readAhead(size_t logged) const
{
    const auto it = m_read.find(logged);
    return it == m_read.end() ? nullptr : &it->second;
}

}  // namespace Report
