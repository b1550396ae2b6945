#include "platform/report/PagePainter.h"

#include "platform/report/DrawnGlyphLog.h"
#include "platform/report/PdfFile.h"
#include "platform/report/TextFitter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace Report {

namespace {
// Enough for every distinct text of a long report's pages but the page numbers; beyond it the
// cache starts again rather than grow with the report.
constexpr qsizetype kMaxShapedTexts = 50000;

bool hasBeyondPlane(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isHighSurrogate(); });
}
}  // namespace

PagePainter::PagePainter(QPainter& painter, double dotsPerMm, DrawnGlyphLog* log)
    : m_painter(painter), m_dotsPerMm(dotsPerMm), m_log(log)
{
}

const PagePainter::Shaped& PagePainter::shaped(const QFont& font, QHash<QString, Shaped>& cache, const QString& text)
{
    auto it = cache.constFind(text);
    if (it != cache.cend()) return *it;
    if (m_shapedCount >= kMaxShapedTexts) {
        for (FontTexts& f : m_fonts) f.texts.clear();
        m_shapedCount = 0;
    }
    Shaped shaped;
    QTextLayout layout(text, font, m_painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1e9);
    layout.endLayout();
    if (line.isValid()) {
        const double ascent = line.ascent();
        shaped.runs = line.glyphRuns();
        for (QGlyphRun& run : shaped.runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions) p.ry() -= ascent;
            run.setPositions(positions);
        }
        if (m_log && hasBeyondPlane(text)) {
            // Each character's glyph as the face's character map gives it, where the run has it.
            QList<char32_t> characters;
            for (const char32_t character : text.toUcs4())
                if (character >= 0x10000 && !characters.contains(character)) characters.append(character);
            for (const char32_t character : characters) {
                const QString one = QString::fromUcs4(&character, 1);
                for (qsizetype r = 0; r < shaped.runs.size(); ++r) {
                    const QList<quint32> cmapped = shaped.runs[r].rawFont().glyphIndexesForString(one);
                    if (cmapped.size() != 1 || cmapped[0] == 0) continue;
                    const QList<quint32> glyphs = shaped.runs[r].glyphIndexes();
                    for (qsizetype i = 0; i < glyphs.size(); ++i)
                        if (glyphs[i] == cmapped[0]) shaped.beyondPlane.append({r, i, glyphs[i], character});
                }
            }
        }
    }
    ++m_shapedCount;
    return *cache.insert(text, std::move(shaped));
}

void PagePainter::addRun(const QPointF& origin, const Shaped& shaped, qsizetype r)
{
    const QGlyphRun& run = shaped.runs[r];
    if (!m_pendingGlyphs.isEmpty() && run.rawFont() != m_pending.rawFont()) drawPending();
    if (m_pendingGlyphs.isEmpty()) m_pending.setRawFont(run.rawFont());
    for (const BeyondPlaneGlyph& g : shaped.beyondPlane)
        if (g.run == r) m_log->drawnBeyondPlane(run.rawFont(), g.glyph, m_pendingGlyphs.size() + g.index, g.character);
    m_pendingGlyphs += run.glyphIndexes();
    for (const QPointF& p : run.positions()) m_pendingPositions.append(origin + p);
}

void PagePainter::drawPending()
{
    if (m_pendingGlyphs.isEmpty()) return;
    m_pending.setGlyphIndexes(m_pendingGlyphs);
    m_pending.setPositions(m_pendingPositions);
    m_painter.drawGlyphRun(QPointF(0, 0), m_pending);
    if (m_log) m_log->drawnRun(m_pending.rawFont(), m_pendingGlyphs);
    m_pendingGlyphs.clear();
    m_pendingPositions.clear();
}

void PagePainter::paint(const Page& page)
{
    // Texts are drawn with the pen; a widget's painter starts with its palette's.
    if (m_log) m_log->startPage();
    QPen pen(Qt::black);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    FontTexts* current = nullptr;
    int currentKey = -1;
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text: {
            const int key = int(item.fontSize * 100) * 2 + (item.bold ? 1 : 0);
            if (key != currentKey) {
                auto it = m_fonts.find(key);
                if (it == m_fonts.end()) it = m_fonts.insert(key, {TextFitter::font(item.fontSize, item.bold), {}});
                current = &*it;
                currentKey = key;
            }
            const QPointF origin = item.origin * m_dotsPerMm;
            const Shaped& text = shaped(current->font, current->texts, item.text);
            for (qsizetype r = 0; r < text.runs.size(); ++r) addRun(origin, text, r);
            break;
        }
        case PageItem::Kind::Line:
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
    drawPending();
}

void paintPage(QPainter& painter, const Page& page, double dotsPerMm)
{
    PagePainter(painter, dotsPerMm).paint(page);
}

void preparePageLayout(QPagedPaintDevice& device, const PageModel& model)
{
    const QPageLayout::Orientation orientation = model.width > model.height ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // A printer refuses margins below its own minimum except in full-page mode.
    layout.setMode(QPageLayout::FullPageMode);
    if (!device.setPageLayout(layout)) {
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(orientation);
    }
}

QString writePdf(const PageModel& model, const QString& pdfPath)
{
    PdfFile file(pdfPath);
    QString error = file.open(model);
    if (!error.isEmpty()) return error;
    for (const Page& page : model.pages) file.addPage(page);
    return file.commit();
}

}  // namespace Report
