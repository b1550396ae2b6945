#include "platform/report/qpdf/PageReading.h"

#include "platform/report/qpdf/MarkedContents.h"

#include <algorithm>
#include <variant>

namespace Report {

bool GlyphCodes::agree(quint32 glyph, unsigned code)
{
    if (glyph >= kCodes || code >= kCodes) return false;
    if (m_codeOf.empty()) {
        m_codeOf.assign(kCodes, kNone);
        m_glyphOf.assign(kCodes, kNone);
    }
    qint32& codeOfGlyph = m_codeOf[glyph];
    qint32& glyphOfCode = m_glyphOf[code];
    if (codeOfGlyph == kNone && glyphOfCode == kNone) {
        codeOfGlyph = qint32(code);
        glyphOfCode = qint32(glyph);
        m_paired.emplace_back(glyph, code);
        return true;
    }
    return codeOfGlyph == qint32(code) && glyphOfCode == qint32(glyph);
}

void GlyphCodes::clear()
{
    for (const auto& [glyph, code] : m_paired) m_codeOf[glyph] = m_glyphOf[code] = kNone;
    m_paired.clear();
}

namespace {

// Spans of runs Qt writes no text for (outlines) have nothing to mark. The spans are within their runs.
bool hasSpansOfText(const DrawnGlyphLog::PageGlyphs& drawn)
{
    return std::any_of(drawn.spans.begin(), drawn.spans.end(), [&](const DrawnGlyphLog::Span& span) { return drawn.runs[span.run].writesText; });
}

// Where each span of text is in the contents, in order, or why the spans cannot be marked.
std::variant<std::vector<ActualText>, QString> spanPlaces(const DrawnGlyphLog::PageGlyphs& drawn, const std::vector<TextBlock>& blocks,
                                                          const std::vector<qsizetype>& blockOfRun)
{
    std::vector<const DrawnGlyphLog::Span*> spans;
    for (const DrawnGlyphLog::Span& span : drawn.spans)
        if (drawn.runs[span.run].writesText) spans.push_back(&span);
    std::sort(spans.begin(), spans.end(), [](const auto* a, const auto* b) { return std::pair(a->run, a->first) < std::pair(b->run, b->first); });
    std::vector<ActualText> places;
    for (const DrawnGlyphLog::Span* span : spans) {
        const qsizetype b = blockOfRun[size_t(span->run)];
        const TextBlock& block = blocks[size_t(b)];
        const GlyphPlace& first = block.places[size_t(span->first)];
        const GlyphPlace& last = block.places[size_t(span->first + span->count - 1)];
        if (!first.isOwn() || !last.isOwn())
            return QStringLiteral("%1第 %2 段文字的字形不是一個一個寫的，無法標出字形的文字").arg(pageAt(drawn.page)).arg(b + 1);
        if (!places.empty() && first.start < places.back().end)
            return QStringLiteral("%1標出文字的字形重疊").arg(pageAt(drawn.page));
        places.push_back({first.start, last.end, span->text});
    }
    return places;
}

}  // namespace

// The runs Qt writes a text block for are paired with the page's text blocks in order; every pair
// must match exactly (as many glyphs, the same glyphs where the run has the same, one font for each
// face, one code for each glyph of a font and one glyph for each code), or the page gives nothing:
// a glyph is never given a text it was not drawn for. Every run's glyphs are compared by which of
// them are the same; the glyphs of the runs holding a new glyph also one by one. Only a page with
// spans is inflated whole and written again; the others are read as far as their blocks need.
PageReading readPage(const std::vector<ContentStream>& streams, const DrawnGlyphLog::PageGlyphs& drawn, PageReadingTools& tools)
{
    struct Emptied {
        FontCodes& fonts;
        ~Emptied()
        {
            for (auto& [font, codes] : fonts) codes.clear();
        }
    } emptied{tools.codesOfFont};
    std::vector<qsizetype> blockOfRun(size_t(drawn.runs.size()), -1);
    size_t textRuns = 0;
    for (qsizetype r = 0; r < drawn.runs.size(); ++r)
        if (drawn.runs[r].writesText) blockOfRun[size_t(r)] = qsizetype(textRuns++);
    for (const DrawnGlyphLog::Span& span : drawn.spans)
        if (span.run < 0 || span.run >= drawn.runs.size() || span.first < 0 || span.count <= 0 ||
            span.first + span.count > drawn.runs[span.run].count)
            throw Unpaired(QStringLiteral("%1標出文字的字形不在繪製的文字中").arg(pageAt(drawn.page)));

    PageReading reading;
    const bool marking = hasSpansOfText(drawn);
    if (marking && streams.size() != 1)
        reading.notMarked = QStringLiteral("%1的內容有 %2 段，只有一段的內容才標出字形的文字").arg(pageAt(drawn.page)).arg(streams.size());
    std::string contents;  // decoded whole, where the spans are marked
    std::vector<TextBlock> blocks;
    try {
        if (marking && streams.size() == 1) {
            PlacedTextBlocks placed = placedTextBlocks(streams.front(), textRuns);
            contents = std::move(placed.contents);
            blocks = std::move(placed.blocks);
        } else {
            blocks = textBlocks(streams, textRuns);
        }
    } catch (const UnreadableContents& e) {
        throw Unpaired(pageAt(drawn.page) + QStringLiteral("的內容：") + QString::fromUtf8(e.what()));
    }
    if (blocks.size() < textRuns)
        throw Unpaired(QStringLiteral("%1的文字段落有 %2 段，繪製時至少 %3 段").arg(pageAt(drawn.page)).arg(blocks.size()).arg(textRuns));

    std::map<int, std::string> fontOfFace;
    for (qsizetype r = 0; r < drawn.runs.size(); ++r) {
        const DrawnGlyphLog::Run& run = drawn.runs[r];
        if (!run.writesText) continue;
        const qsizetype b = blockOfRun[size_t(r)];
        const TextBlock& block = blocks[size_t(b)];
        if (qsizetype(block.codes.size()) != run.count)
            throw Unpaired(QStringLiteral("%1第 %2 段文字有 %3 個字形，繪製時是 %4 個")
                               .arg(pageAt(drawn.page))
                               .arg(b + 1)
                               .arg(block.codes.size())
                               .arg(run.count));
        if (!block.oneFont) throw Unpaired(QStringLiteral("%1第 %2 段文字用了不只一個字型").arg(pageAt(drawn.page)).arg(b + 1));
        if (fontOfFace.emplace(run.face, block.font).first->second != block.font)
            throw Unpaired(QStringLiteral("%1第 %2 段文字的字型不是同一字面先前的字型").arg(pageAt(drawn.page)).arg(b + 1));
        const QString otherGlyphs = QStringLiteral("%1第 %2 段文字的字碼與繪製的字形不符").arg(pageAt(drawn.page)).arg(b + 1);
        if (tools.pattern.of(block.codes, run.count) != run.pattern) throw Unpaired(otherGlyphs);
        if (run.first < 0) continue;
        GlyphCodes& codes = tools.codesOfFont[block.font];
        for (qsizetype i = 0; i < run.count; ++i)
            if (!codes.agree(drawn.glyphIds[run.first + i], block.codes[size_t(i)])) throw Unpaired(otherGlyphs);
    }

    for (qsizetype g = 0; g < drawn.glyphs.size(); ++g) {
        const DrawnGlyphLog::Glyph& glyph = drawn.glyphs[g];
        if (glyph.run < 0 || glyph.run >= drawn.runs.size() || glyph.index < 0 || glyph.index >= drawn.runs[glyph.run].count)
            throw Unpaired(QStringLiteral("%1的字形不在繪製的文字中").arg(pageAt(drawn.page)));
        if (!drawn.runs[glyph.run].writesText) continue;
        const TextBlock& block = blocks[size_t(blockOfRun[size_t(glyph.run)])];
        reading.glyphs.push_back({g, block.font, block.codes[size_t(glyph.index)]});
    }

    if (!marking || !reading.notMarked.isEmpty()) return reading;
    auto places = spanPlaces(drawn, blocks, blockOfRun);
    if (const QString* refused = std::get_if<QString>(&places)) reading.notMarked = *refused;
    else reading.marked = deflatedMarkedContents(contents, std::get<std::vector<ActualText>>(places));
    return reading;
}

}  // namespace Report
