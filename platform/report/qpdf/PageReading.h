#pragma once
// One page of the log read from its content streams alone: its text blocks paired with the runs the
// painter drew, the code of each glyph whose text is to be completed, and its contents with the spans
// marked. What the page's resources say of its fonts is looked up apart (QpdfTextMaps.cpp), so that a
// page can be read as soon as Qt has written its contents, before the file is whole.
#include "platform/report/DrawnGlyphLog.h"
#include "platform/report/GlyphPattern.h"
#include "platform/report/qpdf/ContentTextBlocks.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Report {

inline QString pageAt(int page) { return QStringLiteral("第 %1 頁").arg(page + 1); }

// A page whose drawing does not match its contents: its glyphs are given no text. The reason in UTF-8.
class Unpaired : public std::runtime_error {
public:
    explicit Unpaired(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// Each glyph of a font has one code and each code one glyph; a pairing that says otherwise pairs
// a block with a run it was not drawn from. Kept for many pages and emptied after each, so that a
// page pays only for the glyphs it drew.
class GlyphCodes {
public:
    bool agree(quint32 glyph, unsigned code);
    void clear();

private:
    static constexpr quint32 kCodes = 0x10000;  // two bytes a code, and a font's most glyphs
    static constexpr qint32 kNone = -1;
    std::vector<qint32> m_codeOf;
    std::vector<qint32> m_glyphOf;
    std::vector<std::pair<quint32, unsigned>> m_paired;
};

using FontCodes = std::map<std::string, GlyphCodes>;  // by the font's resource name

// What a reader keeps from page to page: it only saves allocations, never changes a result.
struct PageReadingTools {
    FontCodes codesOfFont;
    GlyphPattern pattern;
};

struct PageReading {
    // For each glyph of the log's page that Qt writes as text, in the log's order: the font its block
    // names and the glyph's code in it.
    struct GlyphCode {
        qsizetype glyph;  // in the page's glyphs
        std::string font;
        unsigned code;
    };
    std::vector<GlyphCode> glyphs;
    std::optional<QByteArray> marked;  // the contents with the spans marked, deflated
    QString notMarked;                 // why spans to mark are not marked; the glyphs keep their codes
};

// The page read from its content streams; Unpaired where they do not match the log's page.
PageReading readPage(const std::vector<ContentStream>& streams, const DrawnGlyphLog::PageGlyphs& drawn, PageReadingTools& tools);

}  // namespace Report
