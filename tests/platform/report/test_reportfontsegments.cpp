// Where a text is cut into the segments laid out one after the other: only where characters the report
// font has meet characters it lacks, between syllables, with a name's own spaces and punctuation kept
// in the name's segment.
#include "platform/report/ReportFontSegments.h"

#include <gtest/gtest.h>

namespace {

struct SegmentsCase {
    const char* name;
    const char* text;
    std::vector<const char*> segments;  // each segment's text; the report font's start with '+'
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
        segments << (segment.reportFont ? QStringLiteral("+") : QString()) + text.mid(segment.start, segment.length);
    }
    QStringList expected;
    for (const char* segment : GetParam().segments) expected << QString::fromUtf8(segment);
    EXPECT_EQ(segments, expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReportFontSegmentsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SegmentsCase>& info) { return std::string(info.param.name); });

}  // namespace
