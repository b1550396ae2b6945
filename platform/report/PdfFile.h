#pragma once
// A PDF file written page by page that appears whole or not at all: the pages go into a temporary
// file beside the target, every write is checked, and only a complete file, flushed and synced,
// replaces the target in one rename. Destroyed or cancelled before commit(), it leaves no file
// and any old one untouched. Where a page drew a glyph whose text Qt's writer does not give back (a
// character beyond the basic plane, a name in another face), the fonts' text maps are completed
// before the rename (PdfTextMaps.h); other files are renamed as Qt wrote them.
#include "platform/report/DrawnGlyphLog.h"
#include "platform/report/PdfTextMaps.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>
#include <utility>
#include <vector>

namespace Report {

struct Page;
struct PageModel;
class PagePainter;

// What the PDF writer writes, gathered in large pieces and written to the file unbuffered, so that
// a failed write is caught when it happens, with the system's reason.
class CheckedFileWriter : public QIODevice {
public:
    explicit CheckedFileWriter(QFileDevice& file);
    bool flushAll();
    QString failure() const { return m_failure; }  // "" while every write succeeded
    // What is written from here on is also kept, until taken.
    void startKeeping();
    QByteArray takeKept();
    qint64 keptAt() const { return m_keptAt; }  // where in the file what is kept was written

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    QFileDevice& m_file;
    QByteArray m_pending;
    QString m_failure;
    qint64 m_written = 0;
    bool m_keeping = false;
    QByteArray m_kept;
    qint64 m_keptAt = 0;
};

// While it lives, memory freed by the writer (a page's buffers, freed after every page) is kept for
// the next page rather than given back to the system and faulted in again, which took a third of
// a long report's time (two thirds on a busy machine). It leaves the allocator adapting its
// thresholds as it does by itself, and gives back what is free when it ends.
class FreedMemoryKept {
public:
    FreedMemoryKept();
    ~FreedMemoryKept();
    FreedMemoryKept(const FreedMemoryKept&) = delete;
    FreedMemoryKept& operator=(const FreedMemoryKept&) = delete;
};

class PdfFile {
public:
    explicit PdfFile(const QString& path);
    ~PdfFile();

    // Starts the file for pages of the model's size and title. "" on success, else the description.
    QString open(const PageModel& model);
    void addPage(const Page& page);
    // "" when the whole file is written and has replaced the target, else the description.
    QString commit();
    void cancel();
    // Of the committed file's pages whose text was completed, those read while later pages were painted.
    qsizetype pagesReadAhead() const { return m_pagesReadAhead; }

private:
    QString failure(const QString& reason) const;
    QString commitFailure(int error) const;
    // "" when the text maps miss no entry or are completed, else the reason.
    QString completeTextMaps();
    // Hands the pages ended and logged so far to the module's reading ahead, once it is loaded.
    void handOverEndedPages();

    FreedMemoryKept m_keepFreed;
    QString m_path;
    QSaveFile m_file;
    CheckedFileWriter m_checked{m_file};
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    std::unique_ptr<PagePainter> m_pagePainter;
    DrawnGlyphLog m_glyphLog;
    bool m_textMapModuleAsked = false;
    int m_pages = 0;
    // What Qt wrote as it ended each logged page not handed over yet, with where in the file.
    struct EndedPage {
        size_t logged;  // its place in the log
        QByteArray written;
        qint64 writtenAt;
    };
    std::vector<EndedPage> m_endedPages;
    std::unique_ptr<PagesReadAhead> m_readAhead;
    qsizetype m_pagesReadAhead = 0;
};

}  // namespace Report
