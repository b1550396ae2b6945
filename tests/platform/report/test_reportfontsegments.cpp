// Where a text is cut into the segments laid out one after the other: only where characters the report
// font has meet characters it lacks, between syllables, with a name's own spaces and punctuation kept
// in the name's segment.
#include "platform/report/ReportFontSegments.h"

#include <gtest/gtest.h>

namespace {

struct SegmentsCase {
    const char* name;
    const char* text;
    // Each segment's text; the report font's start with '+', a letter with its marks drawn composed
    // in the report font with '=', one drawn in a face that has all of it with '@'.
    std::vector<const char*> segments;
};

const SegmentsCase kCases[] = {
    {"ChineseAndCodes", "1000000001　王𠀋明 單位：U01", {"+1000000001　王𠀋明 單位：U01"}},
    {"CodeBeforeADevanagariName", "1000000001　राम", {"+1000000001　", "राम"}},
    {"NameWithSpaceAndPunctuation", "क्षितिज राव-सिंह", {"क्षितिज राव-सिंह"}},
    {"NameThenCode", "សុខ សាន U01", {"សុខ សាន", "+ U01"}},
    {"ThaiBetweenIdeographs", "王สมชาย明", {"+王", "สมชาย", "+明"}},
    {"DigitsInsideAName", "राम 2 श्याम", {"राम 2 श्याम"}},
    {"VowelSignStaysWithItsConsonant", "A001கொ", {"+A001", "கொ"}},
    {"Empty", "", {}},
    // A virama or joiner ends its syllable before a letter of another script.
    {"TamilNameEndingWithAPulliThenAnIdeographicSpace", "முருகன்　單位", {"முருகன்", "+　單位"}},
    {"SinhalaNameEndingWithAnAlLakunaThenAnIdeographBeyondThePlane", "කමල්𠰋", {"කමල්", "+𠰋"}},
    {"MalayalamNameEndingWithAChandrakkalaThenACode", "മുരളി രാജ്U01", {"മുരളി രാജ്", "+U01"}},
    {"ViramaBeforeAJoinerThenALetterOfItsScript", "क्\u200Dष 王", {"क्\u200Dष", "+ 王"}},
    {"JoinerBeforeAnIdeograph", "क\u200D王", {"क\u200D", "+王"}},
    {"ViramaBeyondThePlaneBeforeAnIdeograph", "\U00011013\U00011046王", {"\U00011013\U00011046", "+王"}},  // Brahmi
    {"ViramaBeyondThePlaneBeforeALetterOfItsScript", "\U00011013\U00011046\U00011013", {"\U00011013\U00011046\U00011013"}},
    {"StackedConsonantsStayTogether", "A1\u0D9A\u0DCA\u200D\u0DC2", {"+A1", "\u0D9A\u0DCA\u200D\u0DC2"}},
    // Letters typed with combining marks (escapes: an editor that normalises the file composes them).
    {"MarksTheReportFontLacksOnALetterItHasComposed", "Nguye\u0302\u0303n", {"+Nguy", "=e\u0302\u0303", "+n"}},
    {"MarksOfTheReportFontThatCompose", "Tha\u0300nh", {"+Th", "=a\u0300", "+nh"}},
    {"AMarkOfTheReportFontThatComposesNothing", "Ax\u0301", {"+Ax\u0301"}},
    {"AMarkTheReportFontLacksOnALetterWithoutAComposedForm", "Hag\u0303ua", {"+Ha", "@g\u0303", "+ua"}},
    {"KanaWithAVoicedSoundMark", "か\u3099", {"=か\u3099"}},
    {"MarksOnALetterOfAScriptTheReportFontLacks", "राम\u0952", {"राम\u0952"}},
};

class ReportFontSegmentsTest : public ::testing::TestWithParam<SegmentsCase> {};

TEST_P(ReportFontSegmentsTest, CutsOnlyWhereTheFontChanges)
{
    const QString text = QString::fromUtf8(GetParam().text);
    QStringList segments;
    qsizetype next = 0;
    for (const Report::TextSegment& segment : Report::reportFontSegments(text)) {
        EXPECT_EQ(segment.start, next);
        next = segment.start + segment.length;
        QString kind = segment.reportFont ? QStringLiteral("+") : QString();
        if (segment.marks == Report::TextSegment::Marks::Composed) kind = QStringLiteral("=");
        if (segment.marks == Report::TextSegment::Marks::OneFace) kind = QStringLiteral("@");
        segments << kind + text.mid(segment.start, segment.length);
    }
    QStringList expected;
    for (const char* segment : GetParam().segments) expected << QString::fromUtf8(segment);
    EXPECT_EQ(segments, expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReportFontSegmentsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SegmentsCase>& info) { return std::string(info.param.name); });

}  // namespace
