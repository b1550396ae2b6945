// Where a text is cut into the pieces laid out one after the other: only where characters the report
// font has meet characters it lacks, between syllables, with a name's own spaces and punctuation kept
// in the name's piece.
#include "platform/report/ReportFontPieces.h"

#include <gtest/gtest.h>

namespace {

struct PiecesCase {
    const char* name;
    const char* text;
    std::vector<const char*> pieces;  // each piece's text; the report font's start with '+'
};

const PiecesCase kCases[] = {
    {"ChineseAndCodes", "1000000001　王𠀋明 單位：U01", {"+1000000001　王𠀋明 單位：U01"}},
    {"CodeBeforeADevanagariName", "1000000001　राम", {"+1000000001　", "राम"}},
    {"NameWithSpaceAndPunctuation", "क्षितिज राव-सिंह", {"क्षितिज राव-सिंह"}},
    {"NameThenCode", "សុខ សាន U01", {"សុខ សាន", "+ U01"}},
    {"ThaiBetweenIdeographs", "王สมชาย明", {"+王", "สมชาย", "+明"}},
    {"DigitsInsideAName", "राम 2 श्याम", {"राम 2 श्याम"}},
    {"VowelSignStaysWithItsConsonant", "A001கொ", {"+A001", "கொ"}},
    {"Empty", "", {}},
};

class ReportFontPiecesTest : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(ReportFontPiecesTest, CutsOnlyWhereTheFontChanges)
{
    const QString text = QString::fromUtf8(GetParam().text);
    QStringList pieces;
    qsizetype next = 0;
    for (const Report::TextPiece& piece : Report::reportFontPieces(text)) {
        EXPECT_EQ(piece.start, next);
        next = piece.start + piece.length;
        pieces << (piece.reportFont ? QStringLiteral("+") : QString()) + text.mid(piece.start, piece.length);
    }
    QStringList expected;
    for (const char* piece : GetParam().pieces) expected << QString::fromUtf8(piece);
    EXPECT_EQ(pieces, expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReportFontPiecesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

}  // namespace
