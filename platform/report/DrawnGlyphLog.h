#pragma once
// What a painter drew into a PDF of the characters beyond the basic plane, so that the fonts' text
// maps can be completed once the file is written (PdfTextMaps.h): Qt's PDF writer rebuilds each
// glyph's text from the font's map of the basic plane only, and leaves those glyphs without text.
// A font's text map holds for the whole document, so a glyph needs to be found in the file once:
// a page is kept only when it draws such a glyph of a face for the first time, and for it the
// glyph count of every glyph run handed to the painter (one text block of the page each).
#include <QList>
#include <QRawFont>
#include <QSet>

#include <vector>

namespace Report {

class DrawnGlyphLog {
public:
    struct Glyph {
        qsizetype block;     // the glyph run of the page, in the order drawn
        qsizetype index;     // the glyph within the run
        char32_t character;  // the character beyond the basic plane it was drawn for
    };
    struct PageGlyphs {
        int page;                       // from 0
        QList<qsizetype> blockGlyphs;  // the glyph count of each run, up to the last run of a glyph below
        QList<Glyph> glyphs;
    };

    void startPage();
    // A glyph of the run being gathered, `index` from its start, drawn for a character beyond the
    // basic plane.
    void drawnBeyondPlane(const QRawFont& face, quint32 glyph, qsizetype index, char32_t character);
    // The run gathered so far handed to the painter.
    void drawnRun(qsizetype glyphCount) { m_page.blockGlyphs.append(glyphCount); }
    // Ends the last page; pages() is complete after it.
    void finish();

    const std::vector<PageGlyphs>& pages() const { return m_pages; }
    bool isEmpty() const { return m_pages.empty(); }

private:
    void endPage();

    std::vector<PageGlyphs> m_pages;
    PageGlyphs m_page{-1, {}, {}};
    bool m_pageHasNewGlyph = false;
    QList<QRawFont> m_faces;  // a face is its font engine: a finer split than the PDF's fonts
    QList<QSet<quint32>> m_drawnGlyphs;  // by face
};

}  // namespace Report
