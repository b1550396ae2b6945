#pragma once
// Lays out a counted report's pages on a thread of its own, a few pages ahead of the one being
// painted, so that laying out the next pages and painting this one overlap. The report must have
// read every row (countPages) before: the thread only lays out, it never reads the database.
#include "platform/report/ReportPages.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Report {

class PagesAhead {
public:
    // Hands out the pages of `pages`, finished with their numbers and `pageCount`.
    PagesAhead(ReportPages& pages, int pageCount);
    // Stops the layout where it is and waits for the thread.
    ~PagesAhead();
    PagesAhead(const PagesAhead&) = delete;
    PagesAhead& operator=(const PagesAhead&) = delete;

    // The next page, finished; false after the last. The page it replaces goes back to the
    // layout's thread, which frees it: memory is freed by the thread that took it, as the
    // allocator keeps each thread's apart and would otherwise make the two wait for each other.
    bool next(Page* page);

    // At most this many pages wait to be painted. A layout waiting for room is woken only once
    // half of them are taken, and each side wakes the other only when it waits: each wake is a
    // system call.
    static constexpr size_t kPagesAhead = 8;

private:
    void layOut(ReportPages& pages, int pageCount);

    std::mutex m_mutex;
    std::condition_variable m_pageReady;
    std::condition_variable m_roomMade;
    std::deque<Page> m_ready;
    std::deque<Page> m_painted;
    bool m_waitingForPage = false;
    bool m_waitingForRoom = false;
    bool m_lastLaidOut = false;
    bool m_stop = false;
    std::thread m_thread;  // last: it starts once the members it uses are built
};

}  // namespace Report
