/*
 * Walks the cmap's encoding records and reads the first Unicode format 12 subtable, else the first
 * Unicode format 4 one, reporting each character and its glyph. Every read goes through u16 and
 * u32, which give 0 outside the table, so a short or damaged table yields fewer or no mappings
 * rather than a read past its end.
 */
#include "platform/report/FontCharacterMap.h"

#include <QtEndian>

namespace Report {

namespace {

using Mapped = std::function<void(char32_t, quint32)>;

constexpr char32_t kCharacters = 0x110000;

quint16 u16(const QByteArray& table, qsizetype at)
{
    return at >= 0 && at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

quint32 u32(const QByteArray& table, qsizetype at)
{
    return at >= 0 && at + 4 <= table.size() ? qFromBigEndian<quint32>(table.constData() + at) : 0;
}

void readFormat12(const QByteArray& cmap, qsizetype at, const Mapped& mapped)
{
    const quint32 groups = u32(cmap, at + 12);
    for (quint32 g = 0; g < groups; ++g) {
        const qsizetype group = at + 16 + qsizetype(g) * 12;
        // A group is read only when all of its twelve bytes lie within the table.
        if (group + 12 > cmap.size()) return;
        const quint32 first = u32(cmap, group), last = u32(cmap, group + 4), glyph = u32(cmap, group + 8);
        // Characters past U+10FFFF and glyph 0 are dropped. Example: first 0x41, last 0x43, glyph
        // 10 gives A to 10, B to 11, C to 12.
        for (quint32 c = first; c <= last && c < kCharacters; ++c)
            if (glyph + (c - first) != 0) mapped(c, glyph + (c - first));
    }
}

void readFormat4(const QByteArray& cmap, qsizetype at, const Mapped& mapped)
{
    const int segments = u16(cmap, at + 6) / 2;
    const qsizetype ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                    offsets = deltas + 2 * segments;
    for (int s = 0; s < segments; ++s) {
        const quint16 end = u16(cmap, ends + 2 * s), start = u16(cmap, starts + 2 * s);
        const quint16 delta = u16(cmap, deltas + 2 * s), offset = u16(cmap, offsets + 2 * s);
        // The bound on c means U+FFFF is never reported.
        for (quint32 c = start; c <= end && c < 0xFFFF; ++c) {
            quint16 glyph = 0;
            if (offset == 0) {
                // The sum wraps at 65536: character 0x41 with delta 0xFFC3 gives glyph 4.
                glyph = quint16(c + delta);
            } else {
                // offset counts bytes from this segment's own entry in the offsets array, so the
                // glyph indexes follow that array.
                const quint16 stored = u16(cmap, offsets + 2 * s + offset + 2 * (c - start));
                glyph = stored == 0 ? 0 : quint16(stored + delta);
            }
            if (glyph != 0) mapped(c, glyph);
        }
    }
}

}  // namespace

void forEachMappedCharacter(const QByteArray& cmap, const Mapped& mapped)
{
    const int tables = u16(cmap, 2);
    qsizetype format4 = -1;
    for (int t = 0; t < tables; ++t) {
        const qsizetype record = 4 + qsizetype(t) * 8;
        const quint16 platform = u16(cmap, record), encoding = u16(cmap, record + 2);
        const qsizetype at = u32(cmap, record + 4);
        const quint16 format = u16(cmap, at);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode) continue;
        if (format == 12) {
            readFormat12(cmap, at, mapped);
            // Format 12 ends the walk; a format 4 subtable seen before it is not read.
            return;
        }
        if (format == 4 && format4 < 0) format4 = at;
    }
    if (format4 >= 0) readFormat4(cmap, format4, mapped);
}

}  // namespace Report
