#pragma once
// The module's reading of pages while later ones are painted (PagesReadAhead in PdfTextMaps.h): each
// page handed over is read on a thread of its own, from the bytes Qt wrote when it ended the page, by
// the same reading the completion does at the file's end.
#include "platform/report/PdfTextMaps.h"
#include "platform/report/qpdf/PageReading.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace Report {

class PageReaders final : public PagesReadAhead {
public:
    // A page as it was read: its content stream's object, where the stream's data was in the file,
    // and the reading or why the page does not pair.
    struct ReadAhead {
        int object;
        qint64 rawAt;
        qint64 rawLength;
        std::variant<PageReading, QString> outcome;
    };

    PageReaders() = default;
    // Pages not read yet are dropped; the threads are waited for.
    ~PageReaders() override;

    void pageWritten(size_t logged, const DrawnGlyphLog::PageGlyphs& drawn, QByteArray written, qint64 writtenAt) override;
    // Waits until every page handed over is read. No page may be handed over after.
    void finish();
    // The page of the log at `logged` as read, or null where it was not handed over or Qt's bytes
    // were not as expected. After finish().
    const ReadAhead* readAhead(size_t logged) const;

private:
    struct Written {
        size_t logged;
        DrawnGlyphLog::PageGlyphs drawn;
        QByteArray bytes;
        qint64 at;
    };
    void work();
    void stop(bool dropUnread);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Written> m_waiting;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
    std::map<size_t, ReadAhead> m_read;
};

}  // namespace Report
