#pragma once
// Draws pages of the page model on any painter: the preview, the printer and PDF files.
#include "platform/report/ShapedTexts.h"
#include "platform/report/model/PageModel.h"

#include <QGlyphRun>
#include <QList>

class QPainter;
class QPagedPaintDevice;

namespace Report {

class DrawnGlyphLog;

// Paints pages on one painter, each text from the glyphs kept for it (ShapedTexts.h).
class PagePainter {
public:
    // dotsPerMm maps the model's millimetres to the painter's device units. A PDF's painter tells
    // the log of the glyphs whose text Qt's writer does not give back (DrawnGlyphLog.h).
    PagePainter(QPainter& painter, double dotsPerMm, DrawnGlyphLog* log = nullptr);
    void paint(const Page& page);

private:
    // Texts drawn one after the other in one font go to the painter as one glyph run: a PDF
    // engine's cost is much more per call than per glyph. The order of the glyphs is kept. The run's
    // positions are moved by shift where one is given.
    void addRun(const QPointF& origin, const ShapedTexts::Runs& shaped, qsizetype run, const QPointF* shift = nullptr);
    void drawPending();

    QGlyphRun m_pending;
    QList<quint32> m_pendingGlyphs;
    QList<QPointF> m_pendingPositions;

    QPainter& m_painter;
    double m_dotsPerMm;
    DrawnGlyphLog* m_log;
    ShapedTexts m_texts;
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
