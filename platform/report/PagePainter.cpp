/*
 * Paints a page's items through a QPainter, merging consecutive text runs of one raw font into a
 * pending glyph run that is drawn when the font changes, before a line or box, and at the page's
 * end. While runs are merged, their glyph texts and spans are logged at their offset in the
 * pending run, and each drawn run is then reported to the log, so the log's run indexes follow the
 * runs actually drawn. writePdf opens a PdfFile for the model, adds each page and commits it.
 */
#include "platform/report/PagePainter.h"

#include "platform/report/DrawnGlyphLog.h"
#include "platform/report/PdfFile.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace Report {

PagePainter::PagePainter(QPainter& painter, double dotsPerMm, DrawnGlyphLog* log)
    : m_painter(painter), m_dotsPerMm(dotsPerMm), m_log(log), m_texts(painter.device(), log != nullptr)
{
}

void PagePainter::addRun(const QPointF& origin, const ShapedTexts::Runs& shaped, qsizetype r, const QPointF* shift)
{
    const QGlyphRun& run = shaped.runs[r];
    // A glyph run has one raw font, so a change of font draws what is pending first.
    if (!m_pendingGlyphs.isEmpty() && run.rawFont() != m_pending.rawFont()) drawPending();
    if (m_pendingGlyphs.isEmpty()) m_pending.setRawFont(run.rawFont());
    for (const ShapedTexts::GlyphText& g : shaped.glyphTexts)
        if (g.run == r) m_log->drawnGlyphText(run.rawFont(), g.glyph, m_pendingGlyphs.size() + g.index, g.text);
    for (const ShapedTexts::SpanText& span : shaped.spans)
        if (span.run == r) m_log->drawnSpan(run.rawFont(), m_pendingGlyphs.size() + span.first, span.count, span.text);
    m_pendingGlyphs += run.glyphIndexes();
    if (shift) {
        // Positions are made absolute, with a part's shift added, so the merged run is drawn at
        // (0, 0).
        for (const QPointF& p : run.positions()) m_pendingPositions.append(origin + (p + *shift));
    } else {
        for (const QPointF& p : run.positions()) m_pendingPositions.append(origin + p);
    }
}

void PagePainter::drawPending()
{
    if (m_pendingGlyphs.isEmpty()) return;
    m_pending.setGlyphIndexes(m_pendingGlyphs);
    m_pending.setPositions(m_pendingPositions);
    m_painter.drawGlyphRun(QPointF(0, 0), m_pending);
    // Reported after the texts and spans, which took m_page.runs.size() as this run's index before
    // it is appended.
    if (m_log) m_log->drawnRun(m_pending.rawFont(), m_pendingGlyphs);
    m_pendingGlyphs.clear();
    m_pendingPositions.clear();
}

void PagePainter::paint(const Page& page)
{
    // Texts are drawn with the pen; a widget's painter starts with its palette's.
    if (m_log) m_log->startPage();
    // One pen is kept and only its width changed for lines and boxes.
    QPen pen(Qt::black);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text: {
            const QPointF origin = item.origin * m_dotsPerMm;
            const ShapedTexts::Text text = m_texts.of(item.text, item.segments, item.fontSize, item.bold);
            if (text.whole) {
                for (qsizetype r = 0; r < text.whole->runs.size(); ++r) addRun(origin, *text.whole, r);
                break;
            }
            for (const ShapedTexts::Part& part : *text.parts)
                for (qsizetype r = 0; r < part.segment->shaped.runs.size(); ++r)
                    addRun(origin, part.segment->shaped, r, &part.shift);
            break;
        }
        case PageItem::Kind::Line:
            // Pending text is drawn first, so text and lines keep the page's order.
            drawPending();
            pen.setWidthF(item.lineWidth * m_dotsPerMm);
            m_painter.setPen(pen);
            m_painter.drawLine(item.rect.topLeft() * m_dotsPerMm, item.rect.bottomRight() * m_dotsPerMm);
            break;
        case PageItem::Kind::Box:
            drawPending();
            pen.setWidthF(item.lineWidth * m_dotsPerMm);
            m_painter.setPen(pen);
            m_painter.drawRect(QRectF(item.rect.topLeft() * m_dotsPerMm, item.rect.size() * m_dotsPerMm));
            break;
        }
    }
    // The last pending run would otherwise be neither drawn nor logged.
    drawPending();
}

void paintPage(QPainter& painter, const Page& page, double dotsPerMm)
{
    PagePainter(painter, dotsPerMm).paint(page);
}

void preparePageLayout(QPagedPaintDevice& device, const PageModel& model)
{
    // Only a width strictly greater than the height is landscape; a square page is portrait.
    const QPageLayout::Orientation orientation = model.width > model.height ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // A printer refuses margins below its own minimum except in full-page mode.
    layout.setMode(QPageLayout::FullPageMode);
    // Where the device refuses the layout, A4 size and orientation are set on their own.
    if (!device.setPageLayout(layout)) {
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(orientation);
    }
}

QString writePdf(const PageModel& model, const QString& pdfPath)
{
    PdfFile file(pdfPath);
    QString error = file.open(model);
    // An error from opening ends the write before any page is added.
    if (!error.isEmpty()) return error;
    for (const Page& page : model.pages) file.addPage(page);
    return file.commit();
}

}  // namespace Report
