#include "platform/report/ShapedTexts.h"

#include "platform/report/DrawnGlyphLog.h"
#include "platform/report/ReportFontSegments.h"
#include "platform/report/TextFitter.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace Report {

namespace {
bool hasBeyondPlane(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isHighSurrogate(); });
}
}  // namespace

ShapedTexts::ShapedTexts(QPaintDevice* device, bool findGlyphTexts, qsizetype maxTexts)
    : m_device(device), m_findGlyphTexts(findGlyphTexts), m_maxTexts(maxTexts)
{
}

ShapedTexts::FontTexts& ShapedTexts::fontTexts(double pointSize, bool bold)
{
    const int key = int(pointSize * 100) * 2 + (bold ? 1 : 0);
    if (key != m_currentKey) {
        auto it = m_fonts.find(key);
        if (it == m_fonts.end())
            it = m_fonts.emplace(key, FontTexts{TextFitter::font(pointSize, bold), {}, {}, {}}).first;
        m_current = &it->second;
        m_currentKey = key;
    }
    return *m_current;
}

ShapedTexts::Text ShapedTexts::of(const QString& text, const QList<TextSegment>& segments, double pointSize, bool bold)
{
    FontTexts& texts = fontTexts(pointSize, bold);
    auto whole = texts.texts.constFind(text);
    if (whole == texts.texts.cend()) {
        auto cut = texts.cut.constFind(text);
        if (cut == texts.cut.cend()) {
            shape(texts, text, segments.isEmpty() ? reportFontSegments(text) : segments);
            whole = texts.texts.constFind(text);
            cut = texts.cut.constFind(text);
        }
        if (cut != texts.cut.cend()) return {nullptr, &*cut};
    }
    return {&*whole, nullptr};
}

void ShapedTexts::shape(FontTexts& texts, const QString& text, const QList<TextSegment>& segments)
{
    if (m_count >= m_maxTexts) {
        for (auto& [key, f] : m_fonts) {
            f.texts.clear();
            f.cut.clear();
            f.segments.clear();
        }
        m_count = 0;
    }
    ++m_count;  // with the segments it is cut into
    if (segments.size() > 1) {
        // The key holds the characters a new segment's key sees for as long as both are kept.
        const auto slot = texts.cut.insert(text, {});
        const QStringView characters = slot.key();
        double x = 0;
        for (const TextSegment& segment : segments) {
            const Segment& kept = keptSegment(texts, characters.sliced(segment.start, segment.length), segment);
            slot->append({&kept, QPointF(x, -kept.ascent)});
            x += kept.advance;
        }
        return;
    }
    Segment laid = laidOut(texts.font, text, segments.isEmpty() ? TextSegment{0, text.size(), true} : segments[0]);
    for (QGlyphRun& run : laid.shaped.runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions) p += QPointF(0, -laid.ascent);
        run.setPositions(positions);
    }
    texts.texts.insert(text, std::move(laid.shaped));
}

// A segment's glyphs are the same wherever it stands, and so is its log: the glyph texts its first
// drawing gives are logged once (DrawnGlyphLog), and its spans are the same at every drawing.
const ShapedTexts::Segment& ShapedTexts::keptSegment(FontTexts& texts, QStringView segment, const TextSegment& drawing)
{
    auto it = texts.segments.find(segment);
    if (it != texts.segments.end()) return it->second;
    return texts.segments.emplace(segment, laidOut(texts.font, segment.toString(), drawing)).first->second;
}

ShapedTexts::Segment ShapedTexts::laidOut(const QFont& reportFont, const QString& segment, const TextSegment& drawing)
{
    Segment laid;
    QTextLayout layout(drawnCharacters(segment, drawing), drawingFont(reportFont, segment, drawing), m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1e9);
    layout.endLayout();
    if (!line.isValid()) return laid;
    laid.ascent = line.ascent();
    laid.advance = line.horizontalAdvance();
    laid.shaped.runs = line.glyphRuns();
    if (m_findGlyphTexts) {
        if (drawing.marks == TextSegment::Marks::Composed) {
            markWithItsCharacters(segment, laid.shaped);
        } else if (drawing.reportFont) {
            logBeyondPlane(segment, laid.shaped);
        } else {
            logClusters(segment, laid.shaped);
        }
    }
    return laid;
}

namespace {

// The runs of a line in the order of the text: Qt gives them from left to right, and each stretch of
// right-to-left runs (their spaces with them) holds them in the reverse of the text's order.
QList<qsizetype> runsInTextOrder(const QList<QGlyphRun>& runs)
{
    QList<qsizetype> order;
    for (qsizetype r = 0; r < runs.size(); ++r) order.append(r);
    for (qsizetype first = 0; first < runs.size();) {
        qsizetype end = first;
        while (end < runs.size() && runs[end].isRightToLeft()) ++end;
        std::reverse(order.begin() + first, order.begin() + end);
        first = std::max(end, first + 1);
    }
    return order;
}

}  // namespace

// A segment in other faces: its clusters tell which glyphs need a text of their own. Qt draws a
// segment in several runs where a face lacks some of its characters, or at a change of script or
// direction: each run, in the text's order, holds the longest stretch of characters from the end of
// the one before, within what its face has, that shapes into the run's own glyphs. Where none does,
// the rest keeps the text Qt gives it.
void ShapedTexts::logClusters(const QString& segment, Runs& shaped)
{
    // Qt's runs end where its own grapheme clusters do, which may be within a syllable.
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, segment);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) ends.append(at);
    qsizetype at = 0;
    for (const qsizetype r : runsInTextOrder(shaped.runs)) {
        if (at >= segment.size()) break;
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

// A letter drawn composed for its letter and marks as stored: the glyph's text is the composed
// letter, so the glyph is marked with the characters stored.
void ShapedTexts::markWithItsCharacters(const QString& segment, Runs& shaped)
{
    if (shaped.runs.size() == 1 && !shaped.runs[0].glyphIndexes().isEmpty())
        shaped.spans.append({0, 0, shaped.runs[0].glyphIndexes().size(), segment});
}

// Each character beyond the basic plane gets the glyph the face's character map gives it, where a run
// of the segment has it.
void ShapedTexts::logBeyondPlane(const QString& segment, Runs& shaped)
{
    if (!hasBeyondPlane(segment)) return;
    QList<char32_t> characters;
    for (const char32_t character : segment.toUcs4())
        if (character >= 0x10000 && !characters.contains(character)) characters.append(character);
    for (const char32_t character : characters) {
        const QString one = QString::fromUcs4(&character, 1);
        for (qsizetype r = 0; r < shaped.runs.size(); ++r) {
            const QList<quint32> cmapped = shaped.runs[r].rawFont().glyphIndexesForString(one);
            if (cmapped.size() != 1 || cmapped[0] == 0) continue;
            const QList<quint32> glyphs = shaped.runs[r].glyphIndexes();
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                if (glyphs[i] == cmapped[0]) shaped.glyphTexts.append({r, i, glyphs[i], one});
        }
    }
}

}  // namespace Report
