/*
 * Lays pages out on a thread of its own, ahead of painting. Finished pages go into m_ready and
 * next() takes them, and each page taken returns to the layout thread through m_painted. One mutex
 * guards both queues and all four flags. Each condition variable is signalled only after the other
 * side has set its waiting flag.
 */
#include "platform/report/PagesAhead.h"

namespace Report {

PagesAhead::PagesAhead(ReportPages& pages, int pageCount) : m_thread([this, &pages, pageCount] { layOut(pages, pageCount); }) {}

PagesAhead::~PagesAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_roomMade.notify_one();
    m_thread.join();
}

void PagesAhead::layOut(ReportPages& pages, int pageCount)
{
    Page page;
    for (int number = 1;; ++number) {
        {
            const std::lock_guard lock(m_mutex);
            // A page handed back by next() is moved into the Page reused here, so it ends its life
            // on this thread rather than the painting one.
            if (!m_painted.empty()) {
                page = std::move(m_painted.front());
                m_painted.pop_front();
            }
        }
        if (!pages.nextPage(&page)) break;
        pages.finishPage(page, number, pageCount);
        std::unique_lock lock(m_mutex);
        while (!m_stop && m_ready.size() >= kPagesAhead) {
            m_waitingForRoom = true;
            m_roomMade.wait(lock);
        }
        if (m_stop) return;
        m_ready.push_back(std::move(page));
        const bool wake = m_waitingForPage;
        m_waitingForPage = false;
        lock.unlock();
        if (wake) m_pageReady.notify_one();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_lastLaidOut = true;
    }
    m_pageReady.notify_one();
}

bool PagesAhead::next(Page* page)
{
    std::unique_lock lock(m_mutex);
    while (m_ready.empty() && !m_lastLaidOut) {
        m_waitingForPage = true;
        m_pageReady.wait(lock);
    }
    if (m_ready.empty()) return false;
    std::swap(*page, m_ready.front());
    m_painted.push_back(std::move(m_ready.front()));
    m_ready.pop_front();
    // With kPagesAhead at 8, a layout blocked on eight ready pages is woken only once next() has
    // left four.
    const bool wake = m_waitingForRoom && m_ready.size() <= kPagesAhead / 2;
    if (wake) m_waitingForRoom = false;
    lock.unlock();
    if (wake) m_roomMade.notify_one();
    return true;
}

}  // namespace Report
