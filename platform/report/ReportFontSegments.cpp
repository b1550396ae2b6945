#include "platform/report/ReportFontSegments.h"

#include "platform/report/FamilyWithAllOf.h"
#include "platform/report/FontCharacterMap.h"
#include "platform/report/TextFitter.h"

#include <QRawFont>
#include <QTextBoundaryFinder>

#include <mutex>
#include <vector>

namespace Report {

namespace {

constexpr char32_t kCharacters = 0x110000;

struct ReportFontCharacters {
    std::vector<bool> has;
    std::vector<bool> asTyped;  // has, and no combining mark: drawn as typed whatever stands beside it
};

const ReportFontCharacters& reportFontCharacters()
{
    static ReportFontCharacters characters;
    static std::once_flag read;
    std::call_once(read, [] {
        characters.has.assign(kCharacters, false);
        characters.asTyped.assign(kCharacters, false);
        forEachMappedCharacter(QRawFont::fromFont(TextFitter::font(10, false)).fontTable("cmap"), [](char32_t c, quint32) {
            characters.has[c] = true;
            characters.asTyped[c] = QChar::combiningClass(c) == 0;
        });
    });
    return characters;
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

bool fontHasAll(QStringView text)
{
    const std::vector<bool>& has = reportFontCharacters().has;
    return everyCharacter(text, [&](char32_t c) { return has[c] || joinsItsNeighbours(c); });
}

// The character at `at`, a surrogate pair as one.
char32_t characterAt(QStringView text, qsizetype at)
{
    if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
    return text.at(at).unicode();
}

// The character that ends at `end`, and where it starts.
char32_t characterBefore(QStringView text, qsizetype end, qsizetype* start)
{
    if (end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate()) {
        *start = end - 2;
        return QChar::surrogateToUcs4(text.at(end - 2), text.at(end - 1));
    }
    *start = end - 1;
    return text.at(end - 1).unicode();
}

// The script of the letter that the characters before `end` belong to: marks and joiners take
// the script of the letter they follow.
QChar::Script scriptBefore(QStringView text, qsizetype end)
{
    while (end > 0) {
        qsizetype start = 0;
        const QChar::Script script = QChar::script(characterBefore(text, end, &start));
        if (script != QChar::Script_Inherited) return script;
        end = start;
    }
    return QChar::Script_Common;
}

bool holdsACombiningMark(QStringView text)
{
    return !everyCharacter(text, [](char32_t c) { return QChar::combiningClass(c) == 0; });
}

// The text with each letter and its marks composed (NFC).
QString composed(QStringView text) { return text.toString().normalized(QString::NormalizationForm_C); }

// How a syllable is drawn: a letter of the report font with marks that compose, or that the report
// font lacks, in one face; anything else as typed.
TextSegment drawingOf(QStringView syllable, qsizetype start)
{
    const TextSegment asTyped{start, syllable.size(), fontHasAll(syllable)};
    if (!holdsACombiningMark(syllable) || !reportFontCharacters().has[characterAt(syllable, 0)]) return asTyped;
    // Marks that compose are composed by the shaping too where the report font has them all, and
    // the glyph drawn then gives back another character than those stored.
    const QString whole = composed(syllable);
    if (whole != syllable && (asTyped.reportFont || fontHasAll(whole)))
        return {start, syllable.size(), true, TextSegment::Marks::Composed};
    if (asTyped.reportFont) return asTyped;
    if (!familyWithAllOf(syllable).isEmpty()) return {start, syllable.size(), false, TextSegment::Marks::OneFace};
    return asTyped;
}

}  // namespace

bool reportFontHasAll(QStringView text)
{
    const std::vector<bool>& asTyped = reportFontCharacters().asTyped;
    return everyCharacter(text, [&](char32_t c) { return asTyped[c] || joinsItsNeighbours(c); });
}

QList<qsizetype> syllableBoundaries(QStringView text)
{
    // Qt's grapheme clusters part a consonant from the vowel signs written after it in some scripts
    // (Myanmar's ေ, say) and from a consonant stacked onto it with a virama: a syllable is cut only
    // before a character that is no mark, and after a virama or joiner only where the next letter is
    // of another script (a Tamil name ending with its pulli, then an ideographic space).
    auto joinsTheNext = [](char32_t c) { return QChar::combiningClass(c) == 9 || c == 0x200D || c == 0x200C; };
    auto isMark = [](char32_t c) {
        const QChar::Category category = QChar::category(c);
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
    };
    QList<qsizetype> cuts{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (at < text.size()) {
            qsizetype start = 0;
            const char32_t before = characterBefore(text, at, &start);
            const char32_t next = characterAt(text, at);
            if (isMark(next)) continue;
            if (joinsTheNext(before)) {
                const QChar::Script nextScript = QChar::script(next);
                if (nextScript == QChar::Script_Inherited || nextScript == scriptBefore(text, at)) continue;
            }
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
        const TextSegment syllable = drawingOf(text.sliced(start, end - start), start);
        // A letter with its marks drawn in one face is a segment of its own.
        const bool joins = !segments.isEmpty() && segments.last().marks == TextSegment::Marks::AsTyped &&
                           syllable.marks == TextSegment::Marks::AsTyped && segments.last().reportFont == syllable.reportFont;
        if (joins) segments.last().length += syllable.length;
        else segments.append(syllable);
    }
    // Spaces and punctuation between two segments the report font lacks stay with them.
    auto lacked = [](const TextSegment& segment) { return !segment.reportFont && segment.marks == TextSegment::Marks::AsTyped; };
    for (qsizetype p = 1; p + 1 < segments.size();) {
        const TextSegment& segment = segments[p];
        if (segment.reportFont && segment.marks == TextSegment::Marks::AsTyped && lacked(segments[p - 1]) && lacked(segments[p + 1]) &&
            commonToEveryScript(text.sliced(segment.start, segment.length))) {
            segments[p - 1].length += segment.length + segments[p + 1].length;
            segments.remove(p, 2);
        } else {
            ++p;
        }
    }
    return segments;
}

bool drawnAsOneText(const QList<TextSegment>& segments)
{
    return segments.size() <= 1 && (segments.isEmpty() || segments[0].marks == TextSegment::Marks::AsTyped);
}

QString drawnCharacters(const QString& segmentText, const TextSegment& segment)
{
    if (segment.marks == TextSegment::Marks::Composed) {
        QString whole = composed(segmentText);
        if (fontHasAll(whole)) return whole;
    }
    return segmentText;
}

QFont drawingFont(const QFont& reportFont, QStringView segmentText, const TextSegment& segment)
{
    if (segment.marks != TextSegment::Marks::OneFace) return reportFont;
    const QString family = familyWithAllOf(segmentText);
    if (family.isEmpty()) return reportFont;
    QFont font(reportFont);
    font.setFamilies({family});
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace Report
