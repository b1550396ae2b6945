// The text blocks of a page's contents, read whole or a piece at a time as they are inflated: every
// way of cutting the contents reads the same blocks, and contents that are not what a page of
// text blocks is made of are refused rather than guessed at.
#include "platform/report/qpdf/ContentTextBlocks.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

using Report::ContentStream;
using Report::TextBlock;

// Qt's way of writing glyphs beside the other forms the syntax allows: literal strings with
// escapes and nested parentheses, hex strings with blanks and an odd digit, arrays, comments,
// a font restored with the graphics state, and glyphs drawn again under an /ActualText.
const std::string kContents =
    "q 1 0 0 1 0 0 cm\n"
    "BT\n/F5 12 Tf 1 0 0 -1 0 0 Tm\n12.5 -3 Td <0012> Tj\n4 0 Td <00a1> Tj\n% a comment ( ] <\n"
    "/Span << /ActualText <FEFF> >> BDC\n0 0 Td <0012> Tj\nEMC\nET\n"
    "q /F7 9 Tf Q\n"
    "BT\n/F7 9 Tf\n[ (\\000\\001) -20 <00 0 2> 3 (\\(\\)\\\\\\n) ] TJ\n(a\\\r\nb) Tj\nET\n"
    "BT\n/F5 12 Tf\n<< /Nested << /Deep [1 2] >> >> pop\n+1 -.5 Td <0003> Tj\nET\nQ\n";

std::vector<TextBlock> expected()
{
    return {{"/F5", true, {0x0012, 0x00A1}}, {"/F7", true, {0x0001, 0x0002, 0x2829, 0x5C0A, 0x6162}}, {"/F5", true, {0x0003}}};
}

bool same(const std::vector<TextBlock>& a, const std::vector<TextBlock>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].font != b[i].font || a[i].oneFont != b[i].oneFont || a[i].codes != b[i].codes) return false;
    return true;
}

std::string deflated(const std::string& text)
{
    uLongf size = compressBound(uLong(text.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()), uLong(text.size()), 9);
    out.resize(size);
    return out;
}

TEST(ContentTextBlocks, ReadsTheBlocksWhole)
{
    EXPECT_TRUE(same(Report::textBlocks({ContentStream{kContents, false}}, 10), expected()));
    EXPECT_TRUE(same(Report::textBlocks({ContentStream{kContents, false}}, 1), {expected()[0]}));
}

TEST(ContentTextBlocks, ReadsTheSameBlocksWhereverThePiecesAreCut)
{
    for (size_t cut = 0; cut <= kContents.size(); ++cut) {
        Report::ContentTextBlocks reader(10);
        const std::string_view contents(kContents);
        EXPECT_FALSE(reader.read(contents.substr(0, cut), false) && cut < 40) << "cut at " << cut;
        reader.read(contents, true);
        EXPECT_TRUE(same(reader.take(), expected())) << "cut at " << cut;
    }
}

TEST(ContentTextBlocks, InflatesDeflatedStreamsAndJoinsThem)
{
    const size_t middle = kContents.find("q /F7");
    const std::string first = deflated(kContents.substr(0, middle));
    const std::string second = kContents.substr(middle);
    EXPECT_TRUE(same(Report::textBlocks({ContentStream{first, true}, ContentStream{second, false}}, 10), expected()));
    // Long contents come in many pieces.
    std::string many;
    for (int glyph = 0; glyph < 20000; ++glyph) many += "1.25 -0.5 Td <" + std::string(glyph % 2 ? "0001" : "00ff") + "> Tj\n";
    const std::string deflatedMany = deflated("BT /F1 9 Tf\n" + many + "ET\n");
    const std::vector<TextBlock> blocks = Report::textBlocks({ContentStream{deflatedMany, true}}, 1);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].codes.size(), 20000u);
    EXPECT_EQ(blocks[0].codes[19999], 0x0001u);
}

// The contents between a glyph's place, as they were written.
std::vector<std::string> shownAt(const TextBlock& block)
{
    std::vector<std::string> shown;
    for (const Report::GlyphPlace& place : block.places)
        shown.push_back(place.isOwn() ? kContents.substr(place.start, place.end - place.start) : "(none)");
    return shown;
}

// Where each glyph Qt writes on its own is shown is kept where asked for; a glyph shown otherwise
// (in an array, several in one string) has no place of its own.
TEST(ContentTextBlocks, KeepsWhereEachGlyphIsShownWhereAsked)
{
    EXPECT_TRUE(Report::textBlocks({ContentStream{kContents, false}}, 10)[0].places.empty());
    const std::string deflatedContents = deflated(kContents);
    for (const ContentStream& stream : {ContentStream{kContents, false}, ContentStream{deflatedContents, true}}) {
        const Report::PlacedTextBlocks placed = Report::placedTextBlocks(stream, 10);
        EXPECT_EQ(placed.contents, kContents);
        ASSERT_TRUE(same(placed.blocks, expected()));
        EXPECT_EQ(shownAt(placed.blocks[0]), (std::vector<std::string>{"12.5 -3 Td <0012> Tj", "4 0 Td <00a1> Tj"}));
        EXPECT_EQ(shownAt(placed.blocks[1]), std::vector<std::string>(5, "(none)"));
        EXPECT_EQ(shownAt(placed.blocks[2]), std::vector<std::string>{"+1 -.5 Td <0003> Tj"});
    }
}

struct Unreadable {
    const char* name;
    std::string contents;
    bool deflated;
};

class ContentTextBlocksRefusal : public ::testing::TestWithParam<Unreadable> {};

TEST_P(ContentTextBlocksRefusal, SaysTheContentsCannotBeRead)
{
    EXPECT_THROW(Report::textBlocks({ContentStream{GetParam().contents, GetParam().deflated}}, 10), Report::UnreadableContents);
}

const Unreadable kUnreadable[] = {
    {"InlineImage", "BT /F1 9 Tf <0001> Tj ET BI /W 1 /H 1 ID x EI", false},
    {"OddCodeBytes", "BT /F1 9 Tf <000102> Tj ET", false},
    {"TextOutsideABlock", "<0001> Tj", false},
    {"StringWithoutItsEnd", "BT /F1 9 Tf (abc", false},
    {"FontWithoutAName", "BT 9 Tf ET", false},
    {"NotDeflated", "BT ET", true},
    {"DeflatedCutShort", deflated("BT /F1 9 Tf <0001> Tj ET").substr(0, 8), true},
};

INSTANTIATE_TEST_SUITE_P(Contents, ContentTextBlocksRefusal, ::testing::ValuesIn(kUnreadable),
                         [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

}  // namespace
