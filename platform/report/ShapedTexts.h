#pragma once
// The report's texts shaped into glyph runs and kept, for a painter to draw again and again. A text
// drawn again (column titles, codes, names, dates, times) is shaped once, which is most of a long
// report's painting time. A text is laid out in its segments (ReportFontSegments.h), one after the
// other; a segment found again in another text (the unit after each employee's code and name) is laid
// out once, and a text cut in several keeps only where its segments start.
#include "platform/report/ClusterTexts.h"
#include "platform/report/GlyphClusters.h"
#include "platform/report/model/TextSegment.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

#include <unordered_map>

class QPaintDevice;

namespace Report {

class ShapedTexts {
public:
    // Glyphs whose text Qt's PDF writer does not give back (DrawnGlyphLog.h).
    struct GlyphText {
        qsizetype run;
        qsizetype index;
        quint32 glyph;
        QString text;
    };
    struct SpanText {
        qsizetype run;
        qsizetype first;
        qsizetype count;
        QString text;
    };
    struct Runs {
        QList<QGlyphRun> runs;
        // Only where they are found:
        QList<GlyphText> glyphTexts;
        QList<SpanText> spans;
    };
    // A segment laid out alone: its runs as Qt places them from the top of its line.
    struct Segment {
        Runs shaped;
        double ascent = 0;
        double advance = 0;
    };
    // A segment of a text cut in several, from where it starts on the baseline.
    struct Part {
        const Segment* segment;
        QPointF shift;  // (start, -ascent), for the segment's positions
    };
    // A text as kept: its runs positioned from the start of the baseline, or its parts one after the other.
    struct Text {
        const Runs* whole = nullptr;
        const QList<Part>* parts = nullptr;
    };

    // Enough for every distinct text of a long report's pages but the page numbers; beyond it the
    // texts kept start again rather than grow with the report.
    static constexpr qsizetype kMaxTexts = 50000;

    // Texts are laid out for the device. A PDF's texts find the glyph texts and spans its log needs.
    // Tests give a smaller number of texts to keep.
    ShapedTexts(QPaintDevice* device, bool findGlyphTexts, qsizetype maxTexts = kMaxTexts);
    ShapedTexts(const ShapedTexts&) = delete;
    ShapedTexts& operator=(const ShapedTexts&) = delete;

    // The text in the report font of that size and weight, cut in the segments given (none: found
    // here). Valid until the next text is asked for.
    Text of(const QString& text, const QList<TextSegment>& segments, double pointSize, bool bold);

private:
    struct ViewHash {
        size_t operator()(QStringView text) const noexcept { return qHash(text); }
    };
    struct FontTexts {
        QFont font;
        QHash<QString, Runs> texts;       // of one segment
        QHash<QString, QList<Part>> cut;  // in more than one
        // The segments of the texts cut, each seen in the first text cut into it; a part points into it.
        std::unordered_map<QStringView, Segment, ViewHash> segments;
    };
    FontTexts& fontTexts(double pointSize, bool bold);
    void shape(FontTexts& fontTexts, const QString& text, const QList<TextSegment>& segments);
    const Segment& keptSegment(FontTexts& fontTexts, QStringView segment, const TextSegment& drawing);
    Segment laidOut(const QFont& reportFont, const QString& segment, const TextSegment& drawing);
    void logBeyondPlane(const QString& segment, Runs& shaped);
    void logClusters(const QString& segment, Runs& shaped);
    void markWithItsCharacters(const QString& segment, Runs& shaped);

    QPaintDevice* m_device;
    bool m_findGlyphTexts;
    std::unordered_map<int, FontTexts> m_fonts;  // by size and weight
    FontTexts* m_current = nullptr;
    int m_currentKey = -1;
    qsizetype m_maxTexts;
    qsizetype m_count = 0;  // texts kept
    GlyphClusters m_clusters;
    ClusterTexts m_clusterTexts;
};

}  // namespace Report
