#pragma once
// Which glyphs of a run are the same glyph, as one number: for each glyph, where the same glyph was
// last before it in the run (or nowhere), hashed. A text block of a PDF shows a run's glyphs by codes
// of its font's own numbering, one code for each glyph: the block's codes give the run's number, and
// a block of another run, however as long, rarely does. Counted for a page's runs only when the page
// is read again, so that an ordinary page pays nothing for it.
#include <QtGlobal>

#include <unordered_map>
#include <vector>

namespace Report {

class GlyphPattern {
public:
    template <typename Glyphs>
    quint64 of(const Glyphs& glyphs, qsizetype count)
    {
        quint64 hash = 1469598103934665603ull ^ quint64(count);
        for (qsizetype i = 0; i < count; ++i) {
            const quint32 glyph = quint32(glyphs[i]);
            const qint64 before = lastAt(glyph, i);
            hash = (hash ^ quint64(i - before)) * 1099511628211ull;
        }
        for (const quint32 glyph : m_seen) m_last[glyph] = -1;
        m_seen.clear();
        m_lastBeyond.clear();
        return hash;
    }

private:
    static constexpr quint32 kDense = 0x10000;  // a font's most glyphs; any above are kept aside

    // Where the glyph was last, or -1, and now `at`.
    qint64 lastAt(quint32 glyph, qsizetype at)
    {
        if (glyph >= kDense) {
            auto [it, added] = m_lastBeyond.emplace(glyph, at);
            const qint64 before = added ? -1 : it->second;
            it->second = at;
            return before;
        }
        if (m_last.empty()) m_last.assign(kDense, -1);
        const qint64 before = m_last[glyph];
        if (before < 0) m_seen.push_back(glyph);
        m_last[glyph] = at;
        return before;
    }

    std::vector<qint64> m_last;
    std::vector<quint32> m_seen;
    std::unordered_map<quint32, qint64> m_lastBeyond;
};

}  // namespace Report
