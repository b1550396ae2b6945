/*
 * Splits a text into pieces the report font can draw and pieces it cannot. The font's cmap is read
 * once into one flag per Unicode character: from a Unicode format 12 subtable where there is one,
 * else from the first Unicode format 4 one. Only when the quick check finds a missing character is
 * the text broken into grapheme clusters. Neighbours of the same kind are then joined, and common
 * characters between two foreign pieces are joined with them.
 */
#include "platform/report/ReportFontPieces.h"

#include "platform/report/TextFitter.h"

#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QtEndian>

#include <mutex>
#include <vector>

namespace Report {

namespace {

constexpr char32_t kCharacters = 0x110000;

// Offsets past the table's end read as 0, so a short table gives zero counts and glyph 0 rather
// than a read beyond its data.
quint16 u16(const QByteArray& table, qsizetype at)
{
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

quint32 u32(const QByteArray& table, qsizetype at)
{
    return at + 4 <= table.size() ? qFromBigEndian<quint32>(table.constData() + at) : 0;
}

// The characters of a segmented coverage subtable (format 12) that reach a glyph.
void readFormat12(const QByteArray& cmap, qsizetype at, std::vector<bool>& has)
{
    // The group count is 12 bytes into the subtable. Each 12-byte group, from byte 16 on, maps
    // first..last to consecutive glyphs from `glyph`. A group starting at glyph 0 still reaches
    // glyphs for its later characters.
    const quint32 groups = u32(cmap, at + 12);
    for (quint32 g = 0; g < groups; ++g) {
        const qsizetype group = at + 16 + qsizetype(g) * 12;
        if (group + 12 > cmap.size()) return;
        const quint32 first = u32(cmap, group), last = u32(cmap, group + 4), glyph = u32(cmap, group + 8);
        for (quint32 c = first; c <= last && c < kCharacters; ++c)
            if (glyph + (c - first) != 0) has[c] = true;
    }
}

// The characters of a basic-plane subtable (format 4) that reach a glyph.
void readFormat4(const QByteArray& cmap, qsizetype at, std::vector<bool>& has)
{
    // The header holds twice the segment count at byte 6. The end codes start at 14, then come a
    // 2-byte pad, the start codes, the deltas and the range offsets, each one entry per segment.
    const int segments = u16(cmap, at + 6) / 2;
    const qsizetype ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                    offsets = deltas + 2 * segments;
    for (int s = 0; s < segments; ++s) {
        const quint16 end = u16(cmap, ends + 2 * s), start = u16(cmap, starts + 2 * s);
        const quint16 delta = u16(cmap, deltas + 2 * s), offset = u16(cmap, offsets + 2 * s);
        for (quint32 c = start; c <= end && c < 0xFFFF; ++c) {
            quint16 glyph = 0;
            if (offset == 0) {
                glyph = quint16(c + delta);
            } else {
                // A nonzero range offset counts in bytes from its own slot, so the glyph for c
                // lies offset + 2 × (c − start) bytes past it. A stored 0 there means no glyph,
                // whatever the delta.
                const quint16 stored = u16(cmap, offsets + 2 * s + offset + 2 * (c - start));
                glyph = stored == 0 ? 0 : quint16(stored + delta);
            }
            if (glyph != 0) has[c] = true;
        }
    }
}

// The report font's character map: the full subtable (Windows or Unicode full repertoire, format
// 12) where the font has one, else the basic-plane one.
std::vector<bool> readCharacterMap(const QByteArray& cmap)
{
    std::vector<bool> has(kCharacters, false);
    const int tables = u16(cmap, 2);
    qsizetype format4 = -1;
    for (int t = 0; t < tables; ++t) {
        const qsizetype record = 4 + qsizetype(t) * 8;
        const quint16 platform = u16(cmap, record), encoding = u16(cmap, record + 2);
        const qsizetype at = u32(cmap, record + 4);
        const quint16 format = u16(cmap, at);
        // Platform 0 is Unicode; platform 3 with encoding 1 or 10 is Windows' basic-plane or
        // full-repertoire Unicode.
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode) continue;
        // A format 12 subtable is taken at once, but a format 4 one is only remembered, so a later
        // format 12 still wins.
        if (format == 12) {
            readFormat12(cmap, at, has);
            return has;
        }
        if (format == 4 && format4 < 0) format4 = at;
    }
    if (format4 >= 0) readFormat4(cmap, format4, has);
    return has;
}

const std::vector<bool>& reportFontCharacters()
{
    static std::vector<bool> has;
    static std::once_flag read;
    std::call_once(read, [] { has = readCharacterMap(QRawFont::fromFont(TextFitter::font(10, false)).fontTable("cmap")); });
    return has;
}

// Characters that draw nothing of their own and join whatever stands beside them: joiners, variation
// selectors, the byte order mark.
bool joinsItsNeighbours(char32_t c)
{
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || c == 0xFEFF || c == 0x034F;
}

bool reportFontHasAll(QStringView text)
{
    const std::vector<bool>& has = reportFontCharacters();
    for (const char32_t c : text.toUcs4())
        if (!has[c] && !joinsItsNeighbours(c)) return false;
    return true;
}

// Every character common to every script: spaces, digits, punctuation, marks.
bool commonToEveryScript(QStringView text)
{
    for (const char32_t c : text.toUcs4()) {
        const QChar::Script script = QChar::script(c);
        if (script != QChar::Script_Common && script != QChar::Script_Inherited) return false;
    }
    return true;
}

}  // namespace

bool reportFontHas(char32_t character) { return character < kCharacters && reportFontCharacters()[character]; }

QList<TextPiece> reportFontPieces(QStringView text)
{
    if (text.isEmpty()) return {};
    // Most texts: every character is the report font's, looked up without breaking the text.
    const std::vector<bool>& has = reportFontCharacters();
    bool whole = true;
    for (qsizetype i = 0; i < text.size() && whole; ++i) {
        const QChar c = text[i];
        // A surrogate fails this quick pass; reportFontHasAll then checks the decoded full
        // characters.
        if (!c.isSurrogate()) whole = has[c.unicode()] || joinsItsNeighbours(c.unicode());
        else whole = false;
    }
    if (whole || reportFontHasAll(text)) return {{0, text.size(), true}};

    QList<TextPiece> pieces;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
        const bool reportFont = reportFontHasAll(text.sliced(start, end - start));
        if (!pieces.isEmpty() && pieces.last().reportFont == reportFont) pieces.last().length += end - start;
        else pieces.append({start, end - start, reportFont});
        start = end;
    }
    // Spaces and punctuation between two pieces the report font lacks stay with them.
    for (qsizetype p = 1; p + 1 < pieces.size();) {
        const TextPiece& piece = pieces[p];
        if (piece.reportFont && !pieces[p - 1].reportFont && !pieces[p + 1].reportFont &&
            commonToEveryScript(text.sliced(piece.start, piece.length))) {
            pieces[p - 1].length += piece.length + pieces[p + 1].length;
            pieces.remove(p, 2);
        } else {
            ++p;
        }
    }
    return pieces;
}

}  // namespace Report
