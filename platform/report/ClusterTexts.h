#pragma once
// What a PDF needs beside Qt's text maps for the glyphs of a run to give back the characters they
// were drawn for. Qt's writer gives a glyph the lowest character of the basic plane its face's
// character map leads to it from, and nothing else: a conjunct or ligature standing for several
// characters, or a form no character leads to, has no text; a form the map lists a presentation
// form for (an Arabic letter joined to the next) or a space a control character also leads to (a
// tab) gives that; and a vowel drawn before its consonant or in two parts comes back in drawn order.
// A glyph's text holds for the whole document and for every face of its font file (every size, and
// the bold Qt makes up), which the PDF writes as one font. For each cluster (GlyphClusters.h):
// - glyphs that are one per character, in order: the first characters a glyph is drawn for are its
//   text; where Qt's text is another, the glyph gets its own;
// - one glyph for several characters: the same, with all of them;
// - anything else (reordered, split, or a glyph whose text other characters took first): the glyphs
//   are marked with their characters together (a span).
#include "platform/report/GlyphClusters.h"

#include <QByteArray>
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

    // For a run drawn for `text` in clusters; the glyph texts it settles hold for the runs after it.
    Plan plan(const QGlyphRun& run, const QList<GlyphCluster>& clusters, QStringView text);

private:
    struct FontFile {
        QByteArray identity;
        std::vector<char16_t> qtText;  // by glyph: the character Qt's writer gives it, or 0
        QHash<quint32, QString> settled;  // by glyph: its text, from the first drawing
        QString textOf(quint32 glyph) const;
    };
    struct Face {
        QRawFont raw;
        FontFile* file;
    };
    FontFile& fileOf(const QRawFont& font);
    std::vector<Face> m_faces;
    std::vector<std::unique_ptr<FontFile>> m_files;
};

}  // namespace Report
