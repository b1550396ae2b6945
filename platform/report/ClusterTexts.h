#pragma once
// What a PDF needs beside Qt's text maps for the glyphs of a run to give back the characters they
// were drawn for. Qt's writer gives a glyph the lowest character of the basic plane its face's
// character map leads to it from, and nothing else: a conjunct or ligature standing for several
// characters, or a form no character leads to, has no text, and a vowel drawn before its consonant
// or in two parts comes back in drawn order. For each cluster (GlyphClusters.h):
// - glyphs that are one per character, in order, and each either has its character as its text or
//   none yet: the ones without get it (a glyph's text holds for the whole document, so the first
//   character a glyph is drawn for takes it);
// - one glyph for several characters, without text yet: it gets all of them;
// - anything else (reordered, split, or a glyph whose text is another character's): the glyphs are
//   marked with their characters together (a span).
#include "platform/report/GlyphClusters.h"

#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

#include <memory>
#include <vector>

namespace Report {

class ClusterTexts {
public:
    struct GlyphText {
        qsizetype index;  // in the run
        quint32 glyph;
        QString text;
    };
    struct SpanText {
        qsizetype first;  // in the run
        qsizetype count;
        QString text;
    };
    struct Plan {
        QList<GlyphText> glyphs;
        QList<SpanText> spans;
    };

    ClusterTexts();
    ~ClusterTexts();

    // For a run drawn for `text` in clusters; the glyph texts it gives are kept for the runs after it.
    Plan plan(const QGlyphRun& run, const QList<GlyphCluster>& clusters, QStringView text);

private:
    struct Face {
        QRawFont raw;
        std::vector<char16_t> qtText;  // by glyph: the character Qt's writer gives it, or 0
        QHash<quint32, QString> given;  // by glyph: the text given to a glyph Qt gives none
        QString textOf(quint32 glyph) const;
    };
    Face& face(const QRawFont& font);
    std::vector<std::unique_ptr<Face>> m_faces;
};

}  // namespace Report
