#include "platform/report/DrawnGlyphLog.h"

#include <algorithm>

namespace Report {

void DrawnGlyphLog::startPage()
{
    const int number = m_page.page + 1;
    endPage();
    m_page.page = number;
}

void DrawnGlyphLog::drawnBeyondPlane(const QRawFont& face, quint32 glyph, qsizetype index, char32_t character)
{
    qsizetype f = m_faces.indexOf(face);
    if (f < 0) {
        m_faces.append(face);
        m_drawnGlyphs.append(QSet<quint32>());
        f = m_faces.size() - 1;
    }
    if (m_drawnGlyphs[f].contains(glyph)) return;
    m_drawnGlyphs[f].insert(glyph);
    m_page.glyphs.append({m_page.blockGlyphs.size(), index, character});
    m_pageHasNewGlyph = true;
}

void DrawnGlyphLog::finish() { endPage(); }

void DrawnGlyphLog::endPage()
{
    if (m_pageHasNewGlyph) {
        // The runs after the last one of a new glyph are not needed to find it.
        m_page.blockGlyphs.resize(std::min(m_page.blockGlyphs.size(), m_page.glyphs.last().block + 1));
        m_pages.push_back(m_page);
    }
    m_pageHasNewGlyph = false;
    m_page.blockGlyphs.clear();
    m_page.glyphs.clear();
}

}  // namespace Report
