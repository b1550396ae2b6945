#pragma once
// Draws pages of the page model on any painter: the preview, the printer and PDF files.
#include "platform/report/ClusterTexts.h"
#include "platform/report/GlyphClusters.h"
#include "platform/report/model/PageModel.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>

class QPainter;
class QPagedPaintDevice;

namespace Report {

class DrawnGlyphLog;

// Paints pages on one painter. A text drawn again (column titles, codes, names, dates, times) is
// shaped once and drawn from the glyphs kept, which is most of a long report's painting time. A text
// is laid out in the segments the fitter measured (ReportFontSegments.h), one after the other.
class PagePainter {
public:
    // dotsPerMm maps the model's millimetres to the painter's device units. A PDF's painter tells
    // the log of the glyphs whose text Qt's writer does not give back (DrawnGlyphLog.h).
    PagePainter(QPainter& painter, double dotsPerMm, DrawnGlyphLog* log = nullptr);
    void paint(const Page& page);

private:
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
    struct Shaped {
        QList<QGlyphRun> runs;  // positioned from the start of the baseline
        // Only while a log is kept:
        QList<GlyphText> glyphTexts;
        QList<SpanText> spans;
    };
    const Shaped& shaped(const QFont& font, QHash<QString, Shaped>& cache, const QString& text);
    // One segment of a text laid out from x on the baseline, its runs added to the shaped text.
    double shapeSegment(const QFont& font, const QString& segment, bool reportFont, double x, Shaped& shaped);
    void logBeyondPlane(const QString& segment, qsizetype firstRun, Shaped& shaped);
    void logClusters(const QString& segment, qsizetype firstRun, Shaped& shaped);
    // Texts drawn one after the other in one font go to the painter as one glyph run: a PDF
    // engine's cost is much more per call than per glyph. The order of the glyphs is kept.
    void addRun(const QPointF& origin, const Shaped& shaped, qsizetype run);
    void drawPending();

    QGlyphRun m_pending;
    QList<quint32> m_pendingGlyphs;
    QList<QPointF> m_pendingPositions;

    QPainter& m_painter;
    double m_dotsPerMm;
    DrawnGlyphLog* m_log;
    struct FontTexts {
        QFont font;
        QHash<QString, Shaped> texts;
    };
    QHash<int, FontTexts> m_fonts;  // by size and weight
    qsizetype m_shapedCount = 0;
    GlyphClusters m_clusters;    // only while a log is kept
    ClusterTexts m_clusterTexts;
};

// Paints one page.
void paintPage(QPainter& painter, const Page& page, double dotsPerMm);

// Sets a printer or PDF writer to the model's page size and orientation without margins, so
// that the model's millimetres are measured from the paper's corner.
void preparePageLayout(QPagedPaintDevice& device, const PageModel& model);

// Writes every page to a PDF file with the fonts embedded: the file is whole or not written,
// and an old file is replaced only by a whole one. "" on success, else the description.
QString writePdf(const PageModel& model, const QString& pdfPath);

}  // namespace Report
