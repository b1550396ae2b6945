/*
 * Gathers, page by page, the glyph runs a painter hands over, with glyph texts and spans logged
 * against the run still being gathered. endPage keeps a page only when it logged something, cut
 * back to its last logged run. Faces are numbered once for the whole document, and a glyph's text
 * is logged only the first time each face draws it. startPage must come before a page's logging,
 * and finish after the last page.
 */
#include "platform/report/DrawnGlyphLog.h"

#include <algorithm>

namespace Report {

bool DrawnGlyphLog::writesText(const QRawFont& face) { return !face.fontTable("head").isEmpty(); }

void DrawnGlyphLog::startPage()
{
    // Taken before endPage pushes the ended page; m_page.page starts at -1, so the first page is
    // 0.
    const int number = m_page.page + 1;
    endPage();
    m_page.page = number;
}

int DrawnGlyphLog::faceIndex(const QRawFont& face)
{
    qsizetype f = m_faces.indexOf(face);
    if (f < 0) {
        m_faces.append(face);
        m_faceWritesText.append(writesText(face));
        m_drawnGlyphs.append(QSet<quint32>());
        f = m_faces.size() - 1;
    }
    return int(f);
}

void DrawnGlyphLog::drawnGlyphText(const QRawFont& face, quint32 glyph, qsizetype index, const QString& text)
{
    const int f = faceIndex(face);
    if (!m_faceWritesText[f] || m_drawnGlyphs[f].contains(glyph)) return;
    m_drawnGlyphs[f].insert(glyph);
    // m_page.runs.size() is the index drawnRun will give the run being gathered when it appends
    // it.
    m_page.glyphs.append({m_page.runs.size(), index, text});
    m_pageLogged = true;
}

void DrawnGlyphLog::drawnSpan(const QRawFont& face, qsizetype first, qsizetype count, const QString& text)
{
    const int f = faceIndex(face);
    if (!m_faceWritesText[f] || count <= 0) return;
    m_page.spans.append({m_page.runs.size(), first, count, text});
    m_pageLogged = true;
}

void DrawnGlyphLog::drawnRun(const QRawFont& face, const QList<quint32>& glyphs)
{
    const int f = faceIndex(face);
    // first is the run's offset into m_pageGlyphIds until endPage; the pattern is filled in there.
    m_page.runs.append({f, m_faceWritesText[f], glyphs.size(), 0, m_pageGlyphIds.size()});
    m_pageGlyphIds += glyphs;
}

void DrawnGlyphLog::finish() { endPage(); }

void DrawnGlyphLog::endPage()
{
    if (m_pageLogged) {
        // The runs after the last one logged are not needed to find it.
        qsizetype lastRun = 0;
        for (const Glyph& glyph : m_page.glyphs) lastRun = std::max(lastRun, glyph.run);
        for (const Span& span : m_page.spans) lastRun = std::max(lastRun, span.run);
        // Example: glyphs logged in runs 0 and 3 of six runs keep runs 0 to 3.
        m_page.runs.resize(std::min(m_page.runs.size(), lastRun + 1));
        QList<bool> holdsGlyph(m_page.runs.size(), false);
        for (const Glyph& glyph : m_page.glyphs) holdsGlyph[glyph.run] = true;
        for (qsizetype r = 0; r < m_page.runs.size(); ++r) {
            Run& run = m_page.runs[r];
            // Every kept run gets its pattern, but only runs holding a glyph keep their glyph ids,
            // packed one after the other so first points into the page's glyphIds.
            run.pattern = m_pattern.of(m_pageGlyphIds.constData() + run.first, run.count);
            if (!holdsGlyph[r]) {
                run.first = -1;
                continue;
            }
            const qsizetype first = m_page.glyphIds.size();
            m_page.glyphIds += m_pageGlyphIds.mid(run.first, run.count);
            run.first = first;
        }
        m_pages.push_back(m_page);
    }
    m_pageLogged = false;
    m_page.runs.clear();
    m_page.glyphIds.clear();
    m_page.glyphs.clear();
    m_page.spans.clear();
    m_pageGlyphIds.resize(0);  // keeps its room for the next page
}

}  // namespace Report
