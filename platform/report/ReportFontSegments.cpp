#include "platform/report/ReportFontSegments.h"

#include "platform/report/FontCharacterMap.h"
#include "platform/report/TextFitter.h"

#include <QRawFont>
#include <QTextBoundaryFinder>

#include <mutex>
#include <vector>

namespace Report {

namespace {

constexpr char32_t kCharacters = 0x110000;

const std::vector<bool>& reportFontCharacters()
{
    static std::vector<bool> has;
    static std::once_flag read;
    std::call_once(read, [] {
        has.assign(kCharacters, false);
        forEachMappedCharacter(QRawFont::fromFont(TextFitter::font(10, false)).fontTable("cmap"), [](char32_t c, quint32) { has[c] = true; });
    });
    return has;
}

// Characters that draw nothing of their own and join whatever stands beside them: joiners, variation
// selectors, the byte order mark.
bool joinsItsNeighbours(char32_t c)
{
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || c == 0xFEFF || c == 0x034F;
}

// Whether every character of the text is one the test holds for.
template <typename Test>
bool everyCharacter(QStringView text, Test test)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!test(c)) return false;
    }
    return true;
}

// Every character common to every script: spaces, digits, punctuation, marks.
bool commonToEveryScript(QStringView text)
{
    return everyCharacter(text, [](char32_t c) {
        const QChar::Script script = QChar::script(c);
        return script == QChar::Script_Common || script == QChar::Script_Inherited;
    });
}

}  // namespace

bool reportFontHasAll(QStringView text)
{
    const std::vector<bool>& has = reportFontCharacters();
    return everyCharacter(text, [&](char32_t c) { return has[c] || joinsItsNeighbours(c); });
}

QList<qsizetype> syllableBoundaries(QStringView text)
{
    // Qt's grapheme clusters part a consonant from the vowel signs written after it in some scripts
    // (Myanmar's ေ, say) and from a consonant stacked onto it with a virama: a syllable is cut only
    // before a character that is no mark and after one that joins nothing.
    auto joinsTheNext = [](char32_t c) { return QChar::combiningClass(c) == 9 || c == 0x200D || c == 0x200C; };
    auto isMark = [](char32_t c) {
        const QChar::Category category = QChar::category(c);
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
    };
    QList<qsizetype> cuts{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (at < text.size()) {
            const char32_t before = QChar::isLowSurrogate(text.at(at - 1).unicode()) && at >= 2
                                        ? QChar::surrogateToUcs4(text.at(at - 2), text.at(at - 1))
                                        : text.at(at - 1).unicode();
            const char32_t next = text.at(at).isHighSurrogate() && at + 1 < text.size() ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1))
                                                                                        : text.at(at).unicode();
            if (isMark(next) || joinsTheNext(before)) continue;
        }
        cuts.append(at);
    }
    return cuts;
}

QList<TextSegment> reportFontSegments(QStringView text)
{
    if (text.isEmpty()) return {};
    // Most texts: every character is the report font's, looked up without breaking the text.
    if (reportFontHasAll(text)) return {{0, text.size(), true}};

    QList<TextSegment> segments;
    const QList<qsizetype> boundaries = syllableBoundaries(text);
    for (qsizetype b = 1; b < boundaries.size(); ++b) {
        const qsizetype start = boundaries[b - 1], end = boundaries[b];
        const bool reportFont = reportFontHasAll(text.sliced(start, end - start));
        if (!segments.isEmpty() && segments.last().reportFont == reportFont) segments.last().length += end - start;
        else segments.append({start, end - start, reportFont});
    }
    // Spaces and punctuation between two segments the report font lacks stay with them.
    for (qsizetype p = 1; p + 1 < segments.size();) {
        const TextSegment& segment = segments[p];
        if (segment.reportFont && !segments[p - 1].reportFont && !segments[p + 1].reportFont &&
            commonToEveryScript(text.sliced(segment.start, segment.length))) {
            segments[p - 1].length += segment.length + segments[p + 1].length;
            segments.remove(p, 2);
        } else {
            ++p;
        }
    }
    return segments;
}

}  // namespace Report
