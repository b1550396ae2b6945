#include "platform/report/PagePainter.h"

#include "platform/report/DrawnGlyphLog.h"
#include "platform/report/PdfFile.h"
#include "platform/report/ReportFontSegments.h"
#include "platform/report/TextFitter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>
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
    const QList<TextSegment> segments = reportFontSegments(text);
    if (segments.size() <= 1) {
        shapeSegment(font, text, segments.isEmpty() || segments[0].reportFont, 0, shaped);
    } else {
        double x = 0;
        for (const TextSegment& segment : segments) x = shapeSegment(font, text.mid(segment.start, segment.length), segment.reportFont, x, shaped);
    }
    ++m_shapedCount;
    return *cache.insert(text, std::move(shaped));
}

double PagePainter::shapeSegment(const QFont& font, const QString& segment, bool reportFont, double x, Shaped& shaped)
{
    QTextLayout layout(segment, font, m_painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1e9);
    layout.endLayout();
    if (!line.isValid()) return x;
    const double ascent = line.ascent();
    const qsizetype firstRun = shaped.runs.size();
    for (QGlyphRun run : line.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions) p += QPointF(x, -ascent);
        run.setPositions(positions);
        shaped.runs.append(run);
    }
    if (m_log) {
        if (reportFont) {
            logBeyondPlane(segment, firstRun, shaped);
        } else {
            logClusters(segment, firstRun, shaped);
        }
    }
    return x + line.horizontalAdvance();
}

// A segment in other faces: its clusters tell which glyphs need a text of their own. Qt draws a
// segment in several runs where a face lacks some of its characters, or at a change of script: each
// run holds the longest stretch of characters from the end of the one before, within what its face
// has, that shapes into the run's own glyphs. Where none does, the rest keeps the text Qt gives it.
void PagePainter::logClusters(const QString& segment, qsizetype firstRun, Shaped& shaped)
{
    // Qt's runs end where its own grapheme clusters do, which may be within a syllable.
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, segment);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) ends.append(at);
    qsizetype at = 0;
    for (qsizetype r = firstRun; r < shaped.runs.size() && at < segment.size(); ++r) {
        const QGlyphRun& run = shaped.runs[r];
        const QRawFont face = run.rawFont();
        if (!DrawnGlyphLog::writesText(face)) return;
        qsizetype within = at;
        while (within < segment.size()) {
            const bool pair = segment.at(within).isHighSurrogate() && within + 1 < segment.size() && segment.at(within + 1).isLowSurrogate();
            const char32_t c = pair ? QChar::surrogateToUcs4(segment.at(within), segment.at(within + 1)) : segment.at(within).unicode();
            if (!face.supportsCharacter(c) && QChar::category(c) != QChar::Mark_NonSpacing) break;
            within += pair ? 2 : 1;
        }
        QList<GlyphCluster> clusters;
        qsizetype end = within;
        for (auto e = ends.crbegin(); e != ends.crend() && clusters.isEmpty(); ++e) {
            if (*e <= at || *e > within) continue;
            end = *e;
            clusters = m_clusters.of(run, QStringView(segment).sliced(at, end - at));
        }
        if (clusters.isEmpty()) return;
        const QString text = segment.mid(at, end - at);
        at = end;
        const ClusterTexts::Plan plan = m_clusterTexts.plan(run, clusters, text);
        for (const ClusterTexts::GlyphText& g : plan.glyphs) shaped.glyphTexts.append({r, g.index, g.glyph, g.text});
        for (const ClusterTexts::SpanText& span : plan.spans) shaped.spans.append({r, span.first, span.count, span.text});
    }
}

// Each character beyond the basic plane gets the glyph the face's character map gives it, where a run
// of the segment has it.
void PagePainter::logBeyondPlane(const QString& segment, qsizetype firstRun, Shaped& shaped)
{
    if (!hasBeyondPlane(segment)) return;
    QList<char32_t> characters;
    for (const char32_t character : segment.toUcs4())
        if (character >= 0x10000 && !characters.contains(character)) characters.append(character);
    for (const char32_t character : characters) {
        const QString one = QString::fromUcs4(&character, 1);
        for (qsizetype r = firstRun; r < shaped.runs.size(); ++r) {
            const QList<quint32> cmapped = shaped.runs[r].rawFont().glyphIndexesForString(one);
            if (cmapped.size() != 1 || cmapped[0] == 0) continue;
            const QList<quint32> glyphs = shaped.runs[r].glyphIndexes();
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                if (glyphs[i] == cmapped[0]) shaped.glyphTexts.append({r, i, glyphs[i], one});
        }
    }
}

void PagePainter::addRun(const QPointF& origin, const Shaped& shaped, qsizetype r)
{
    const QGlyphRun& run = shaped.runs[r];
    if (!m_pendingGlyphs.isEmpty() && run.rawFont() != m_pending.rawFont()) drawPending();
    if (m_pendingGlyphs.isEmpty()) m_pending.setRawFont(run.rawFont());
    for (const GlyphText& g : shaped.glyphTexts)
        if (g.run == r) m_log->drawnGlyphText(run.rawFont(), g.glyph, m_pendingGlyphs.size() + g.index, g.text);
    for (const SpanText& span : shaped.spans)
        if (span.run == r) m_log->drawnSpan(run.rawFont(), m_pendingGlyphs.size() + span.first, span.count, span.text);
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
