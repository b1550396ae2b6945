// A page's contents written again with glyphs marked by the text they stand for: every byte of the
// contents is kept, in order, and each mark encloses exactly its operations.
#include "platform/report/qpdf/MarkedContents.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

using Report::ActualText;

// Inflates into a 1 MiB buffer that must hold the whole output; uncompress sets size to the bytes
// it wrote, and any result other than Z_OK fails the calling test.
std::string inflated(const QByteArray& deflated)
{
    std::string out(1 << 20, '\0');
    uLongf size = uLongf(out.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(deflated.constData()), uLong(deflated.size())), Z_OK);
    out.resize(size);
    return out;
}

const std::string kContents = "BT\n/F5 9 Tf\n1 0 Td <0001> Tj\n2 0 Td <0002> Tj\n3 0 Td <0003> Tj\nET\n";

// startOf backs up over "1 0 Td ", 7 characters, to the glyph's Td operands, and endOf passes
// "<0001> Tj", 9 characters; so startOf("<0002>") to endOf("<0002>") spans "2 0 Td <0002> Tj".
size_t startOf(const char* glyph) { return kContents.find(glyph) - 7; }
size_t endOf(const char* glyph) { return kContents.find(glyph) + 9; }

struct Marked {
    const char* name;
    std::vector<ActualText> marks;
    std::string contents;
};

// Each mark opens with "/Span <</ActualText <FEFF...>>> BDC" and a newline before its start, and
// closes with " EMC" right after its end. The text is written as hex UTF-16 after FEFF, so 𠀋
// becomes the surrogate pair D840DC0B.
const Marked kMarked[] = {
    {"Nothing", {}, kContents},
    {"TwoGlyphs", {{startOf("<0002>"), endOf("<0003>"), QStringLiteral("ab")}},
     "BT\n/F5 9 Tf\n1 0 Td <0001> Tj\n/Span <</ActualText <FEFF00610062>>> BDC\n2 0 Td <0002> Tj\n3 0 Td <0003> Tj EMC\nET\n"},
    {"FirstAndLastGlyphBesideEachOther",
     {{startOf("<0001>"), endOf("<0001>"), QStringLiteral("x")}, {startOf("<0002>"), endOf("<0003>"), QStringLiteral("𠀋")}},
     "BT\n/F5 9 Tf\n/Span <</ActualText <FEFF0078>>> BDC\n1 0 Td <0001> Tj EMC\n"
     "/Span <</ActualText <FEFFD840DC0B>>> BDC\n2 0 Td <0002> Tj\n3 0 Td <0003> Tj EMC\nET\n"},
    {"ConjunctText", {{startOf("<0001>"), endOf("<0002>"), QStringLiteral("क्ष")}},
     "BT\n/F5 9 Tf\n/Span <</ActualText <FEFF0915094D0937>>> BDC\n1 0 Td <0001> Tj\n2 0 Td <0002> Tj EMC\n3 0 Td <0003> Tj\nET\n"},
};

class MarkedContents : public ::testing::TestWithParam<Marked> {};

TEST_P(MarkedContents, KeepsEveryByteAndEnclosesEachMarksOperations)
{
    // Compression levels 1, 6 and 9 must all inflate to the same marked bytes.
    for (const int level : {1, 6, 9}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(inflated(Report::deflatedMarkedContents(kContents, GetParam().marks, level)), GetParam().contents);
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkedContents, ::testing::ValuesIn(kMarked),
                         [](const ::testing::TestParamInfo<Marked>& info) { return std::string(info.param.name); });

// Contents many times zlib's window, marked at both ends.
TEST(MarkedContentsOfALongPage, AreWrittenWhole)
{
    std::string contents;
    for (unsigned glyph = 0; contents.size() < 300000; ++glyph)
        contents += std::to_string(glyph * 7919 % 1000) + ".25 -3 Td <" + std::to_string(1000 + glyph % 9000) + "> Tj\n";
    const std::vector<ActualText> marks{{0, 10, QStringLiteral("x")}, {contents.size() - 5, contents.size(), QStringLiteral("y")}};
    const std::string marked = inflated(Report::deflatedMarkedContents(contents, marks));
    // Each mark adds 37 characters before it and 4 after it. The first mark covers 10 bytes, so
    // its marked span is 37 + 10 + 4 = 51; the last covers 5, giving 46. The bytes between the two
    // marks must come through unchanged.
    EXPECT_EQ(marked.size(), contents.size() + 2 * std::string("/Span <</ActualText <FEFF0078>>> BDC\n EMC").size());
    EXPECT_EQ(marked.substr(0, 51), "/Span <</ActualText <FEFF0078>>> BDC\n" + contents.substr(0, 10) + " EMC");
    EXPECT_EQ(marked.substr(marked.size() - 46), "/Span <</ActualText <FEFF0079>>> BDC\n" + contents.substr(contents.size() - 5) + " EMC");
    EXPECT_EQ(marked.substr(51, contents.size() - 15), contents.substr(10, contents.size() - 15));
}

}  // namespace
