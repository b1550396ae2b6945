#pragma once
// What a painter drew into a PDF of the characters beyond the basic plane, so that the fonts' text
// maps can be completed once the file is written (PdfTextMaps.h): Qt's PDF writer rebuilds each
// glyph's text from the font's map of the basic plane only, and leaves those glyphs without text.
// A font's text map holds for the whole document, so a glyph needs to be found in the file once:
// a page is kept only when it draws such a glyph of a face for the first time, and for it every
// glyph run handed to the painter up to the last such glyph: its face, its glyph count and which of
// its glyphs are the same (GlyphPattern.h), whether Qt writes a text block for it, and the glyphs
// themselves of the runs that hold such a glyph. Qt writes one for a run of a face read from a font file; a face
// without one (the boxes Qt draws where no font has a script) is drawn as outlines, with no text.
#include "platform/report/GlyphPattern.h"

#include <QList>
#include <QRawFont>
#include <QSet>

#include <vector>

namespace Report {

class DrawnGlyphLog {
public:
    struct Glyph {
        qsizetype run;       // the glyph run of the page, in the order drawn
        qsizetype index;     // the glyph within the run
        char32_t character;  // the character beyond the basic plane it was drawn for
    };
    struct Run {
        int face;         // the faces in the order first drawn, counted over the whole document
        bool writesText;  // Qt writes a text block for it
        qsizetype count;
        quint64 pattern;  // GlyphPattern of its glyphs
        qsizetype first;  // its glyphs in PageGlyphs::glyphIds, where it holds a glyph below; else -1
    };
    struct PageGlyphs {
        int page;                 // from 0
        QList<Run> runs;          // up to the last run of a glyph below
        QList<quint32> glyphIds;  // of the runs holding a glyph below, one after the other
        QList<Glyph> glyphs;
    };

    void startPage();
    // A glyph of the run being gathered, `index` from its start, drawn for a character beyond the
    // basic plane.
    void drawnBeyondPlane(const QRawFont& face, quint32 glyph, qsizetype index, char32_t character);
    // The run gathered so far handed to the painter.
    void drawnRun(const QRawFont& face, const QList<quint32>& glyphs);
    // Ends the last page; pages() is complete after it.
    void finish();

    const std::vector<PageGlyphs>& pages() const { return m_pages; }
    bool isEmpty() const { return m_pages.empty(); }
    // A glyph has been drawn whose text is to be completed, on a page ended or the one being drawn.
    bool hasNewGlyphs() const { return !m_pages.empty() || m_pageHasNewGlyph; }

    // Whether Qt's PDF writer writes the glyphs of a face as text: only a face read from a font
    // file has one to embed, and only such a face has the font's tables.
    static bool writesText(const QRawFont& face);

private:
    int faceIndex(const QRawFont& face);
    void endPage();

    std::vector<PageGlyphs> m_pages;
    PageGlyphs m_page{-1, {}, {}, {}};
    QList<quint32> m_pageGlyphIds;  // every run's of the page being drawn, Run::first into it
    GlyphPattern m_pattern;
    bool m_pageHasNewGlyph = false;
    QList<QRawFont> m_faces;  // a face is its font engine: a finer split than the PDF's fonts
    QList<bool> m_faceWritesText;
    QList<QSet<quint32>> m_drawnGlyphs;  // by face
};

}  // namespace Report
