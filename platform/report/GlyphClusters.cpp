#include "platform/report/GlyphClusters.h"

#include <hb.h>

#include <algorithm>

namespace Report {

namespace {

// HarfBuzz reads the face's tables as it needs them, each copied out of the face once.
hb_blob_t* tableOf(hb_face_t*, hb_tag_t tag, void* face)
{
    const char name[4] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
    auto* table = new QByteArray(static_cast<QRawFont*>(face)->fontTable(name));
    if (table->isEmpty()) {
        delete table;
        return hb_blob_get_empty();
    }
    return hb_blob_create(table->constData(), unsigned(table->size()), HB_MEMORY_MODE_READONLY, table,
                          [](void* data) { delete static_cast<QByteArray*>(data); });
}

}  // namespace

struct GlyphClusters::Face {
    QRawFont raw;
    hb_font_t* font = nullptr;

    explicit Face(const QRawFont& r) : raw(r)
    {
        hb_face_t* face = hb_face_create_for_tables(tableOf, &raw, nullptr);
        hb_face_set_upem(face, unsigned(raw.unitsPerEm()));
        font = hb_font_create(face);
        hb_face_destroy(face);
    }
    ~Face() { hb_font_destroy(font); }
};

GlyphClusters::GlyphClusters() = default;
GlyphClusters::~GlyphClusters() = default;

GlyphClusters::Face& GlyphClusters::face(const QRawFont& font)
{
    for (const std::unique_ptr<Face>& f : m_faces)
        if (f->raw == font) return *f;
    m_faces.push_back(std::make_unique<Face>(font));
    return *m_faces.back();
}

QList<GlyphCluster> GlyphClusters::of(const QGlyphRun& run, QStringView text)
{
    const QList<quint32> drawn = run.glyphIndexes();
    if (text.isEmpty() || drawn.isEmpty()) return {};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()), int(text.size()), 0, int(text.size()));
    // Shaped in the direction Qt shaped the run in, which its bidi level gave it.
    hb_buffer_set_direction(buffer, run.isRightToLeft() ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_flags(buffer, hb_buffer_flags_t(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
    // As the report's fonts are set: no kerning (it moves glyphs, never chooses them).
    const hb_feature_t noKerning{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face(run.rawFont()).font, buffer, &noKerning, 1);
    // HarfBuzz gives a right-to-left run from left to right; Qt's run holds its glyphs in the text's order.
    if (run.isRightToLeft()) hb_buffer_reverse(buffer);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    QList<GlyphCluster> clusters;
    bool same = qsizetype(count) == drawn.size();
    for (unsigned i = 0; same && i < count; ++i) same = glyphs[i].codepoint == drawn[i];
    if (same) {
        // The clusters' starts in the text's order, each cluster's characters up to the next start.
        QList<qsizetype> starts;
        for (unsigned i = 0; i < count; ++i) starts.append(qsizetype(glyphs[i].cluster));
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        for (unsigned i = 0; i < count;) {
            unsigned end = i + 1;
            while (end < count && glyphs[end].cluster == glyphs[i].cluster) ++end;
            const qsizetype first = qsizetype(glyphs[i].cluster);
            const auto next = std::upper_bound(starts.cbegin(), starts.cend(), first);
            const qsizetype last = next == starts.cend() ? text.size() : *next;
            clusters.append({qsizetype(i), qsizetype(end - i), first, last - first});
            i = end;
        }
    }
    hb_buffer_destroy(buffer);
    return clusters;
}

}  // namespace Report
