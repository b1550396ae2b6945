#pragma once
// What a painter drew into a PDF whose text Qt's writer does not give back, so that the file can be
// completed once it is written (PdfTextMaps.h). Qt rebuilds each glyph's text from the font's map of
// the basic plane only: a glyph drawn for a character beyond it, or for several characters at once (a
// conjunct, a ligature), or a form no character reaches, has no text; one the map also leads another
// character to may have that one's (a presentation form, a tab); and a script that draws a vowel
// before its consonant, or one vowel in two parts, comes back in drawn order.
// - A glyph's text: a font's text map holds for the whole document, so a glyph needs to be found in
//   the file once; it is logged the first time it is drawn in a face.
// - A span: glyphs whose text as the maps give it is not their characters in order (reordered, split,
//   or a glyph whose text another character took) are marked with their characters (/ActualText),
//   each time they are drawn.
// A page is kept only when it logs either, and for it every glyph run handed to the painter up to the
// last one logged: its face, its glyph count and which of its glyphs are the same (GlyphPattern.h),
// whether Qt writes a text block for it, and the glyphs themselves of the runs that hold a glyph of a
// text. Qt writes a block for a run of a face read from a font file; a face without one (the boxes Qt
// draws where no font has a script) is drawn as outlines, with no text, and logs nothing.
#include "platform/report/GlyphPattern.h"

#include <QList>
#include <QRawFont>
#include <QSet>
#include <QString>

#include <vector>

namespace Report {

class DrawnGlyphLog {
public:
    struct Glyph {
        qsizetype run;    // the glyph run of the page, in the order drawn
        qsizetype index;  // the glyph within the run
        QString text;     // the characters it was drawn for: one beyond the basic plane, or several
    };
    struct Span {
        qsizetype run;    // the glyph run of the page, in the order drawn
        qsizetype first;  // its first glyph within the run
        qsizetype count;  // glyphs, one after the other in the run
        QString text;     // the characters the glyphs were drawn for, in reading order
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
        QList<Span> spans;
    };

    void startPage();
    // A glyph of the run being gathered, `index` from its start, drawn for characters Qt's writer does
    // not give it, which are to be its text. Logged the first time the face draws it.
    void drawnGlyphText(const QRawFont& face, quint32 glyph, qsizetype index, const QString& text);
    void drawnBeyondPlane(const QRawFont& face, quint32 glyph, qsizetype index, char32_t character)
    {
        drawnGlyphText(face, glyph, index, QString::fromUcs4(&character, 1));
    }
    // Glyphs of the run being gathered, `first` from its start, whose text is to be `text` together.
    void drawnSpan(const QRawFont& face, qsizetype first, qsizetype count, const QString& text);
    // The run gathered so far handed to the painter.
    void drawnRun(const QRawFont& face, const QList<quint32>& glyphs);
    // Ends the last page; pages() is complete after it.
    void finish();

    const std::vector<PageGlyphs>& pages() const { return m_pages; }
    bool isEmpty() const { return m_pages.empty(); }
    // A glyph has been drawn whose text is to be completed, on a page ended or the one being drawn.
    bool hasNewGlyphs() const { return !m_pages.empty() || m_pageLogged; }
    // The page being drawn logs a glyph or a span: it will be kept when it ends.
    bool pageLogged() const { return m_pageLogged; }

    // Whether Qt's PDF writer writes the glyphs of a face as text: only a face read from a font
    // file has one to embed, and only such a face has the font's tables.
    static bool writesText(const QRawFont& face);

private:
    int faceIndex(const QRawFont& face);
    void endPage();

    std::vector<PageGlyphs> m_pages;
    PageGlyphs m_page{-1, {}, {}, {}, {}};
    QList<quint32> m_pageGlyphIds;  // every run's of the page being drawn, Run::first into it
    GlyphPattern m_pattern;
    bool m_pageLogged = false;
    QList<QRawFont> m_faces;  // a face is its font engine: a finer split than the PDF's fonts
    QList<bool> m_faceWritesText;
    QList<QSet<quint32>> m_drawnGlyphs;  // by face
};

}  // namespace Report
