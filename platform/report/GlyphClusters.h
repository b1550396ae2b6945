#pragma once
// Which characters each glyph of a glyph run was drawn for. Qt's glyph runs do not say it; the text
// is shaped again with HarfBuzz (which Qt shapes with) in the run's face, and its clusters are taken
// only where its glyphs are the run's own.
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QStringView>

#include <memory>
#include <vector>

namespace Report {

struct GlyphCluster {
    qsizetype firstGlyph;  // in the run's order, which is the drawing order
    qsizetype glyphCount;
    qsizetype firstChar;  // in the text, in UTF-16 units
    qsizetype charCount;
};

class GlyphClusters {
public:
    GlyphClusters();
    ~GlyphClusters();
    GlyphClusters(const GlyphClusters&) = delete;
    GlyphClusters& operator=(const GlyphClusters&) = delete;

    // The clusters of a run drawn for the whole of `text`, in the run's order; empty when shaping the
    // text in the run's face does not give the run's glyphs.
    QList<GlyphCluster> of(const QGlyphRun& run, QStringView text);

private:
    struct Face;
    Face& face(const QRawFont& font);
    std::vector<std::unique_ptr<Face>> m_faces;  // each face's HarfBuzz font, made once
};

}  // namespace Report
