// A font's text map as Qt writes it, read into each code's text and written again so that each code
// gives the text its glyph was drawn for: missing entries are added, an entry giving another text is
// replaced so that the map holds one entry for each code, and everything else is kept.
#include "platform/report/qpdf/ToUnicodeMap.h"
#include "support/PdfFontTextMaps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Report::CodeTexts;

// As Qt's writer lays a map out: a range of codes with consecutive texts, a range with an array, a
// range of one code, and a block of single entries.
const std::string kHead =
    "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n"
    "/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
const std::string kSections =
    "3 beginbfrange\n<0000> <0000> <0000>\n<0001> <0003> <0041>\n<0004> <0006> [<0009> <FEE3> <0645 0627>]\nendbfrange\n"
    "2 beginbfchar\n<0007> <D840DC0B>\n<0008> <0020>\nendbfchar\n";
const std::string kTail = "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
const std::string kMap = kHead + kSections + kTail;

QString text(const char16_t* units) { return QString::fromUtf16(units); }

TEST(ToUnicodeMap, ReadsEachCodesTextFromRangesArraysAndSingleEntries)
{
    const CodeTexts expected{{0, QString(QChar(0))}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "\t"}, {5, text(u"\uFEE3")},
                             {6, text(u"\u0645\u0627")}, {7, QStringLiteral("𠀋")}, {8, " "}};
    EXPECT_EQ(Report::textMapEntries(kMap), expected);
}

TEST(ToUnicodeMap, IsLeftAsItIsWhereEveryCodeGivesItsText)
{
    EXPECT_TRUE(Report::mapWithEntries(kMap, {{2, "B"}, {7, QStringLiteral("𠀋")}}).isEmpty());
}

// Only missing entries: the map Qt wrote is kept byte for byte, the entries added before its end.
TEST(ToUnicodeMap, AddsMissingEntriesBeforeItsEnd)
{
    const QByteArray completed = Report::mapWithEntries(kMap, {{2, "B"}, {9, QStringLiteral("क्ष")}, {10, "x"}});
    EXPECT_EQ(completed.toStdString(), kHead + kSections + "2 beginbfchar\n<0009> <0915094D0937>\n<000A> <0078>\nendbfchar\n" + kTail);
}

// An entry giving another text is replaced: within a range, the range's other codes keep theirs;
// every code has one entry, and what the map holds besides its entries is kept.
TEST(ToUnicodeMap, ReplacesAnEntryGivingAnotherTextSoThatEachCodeHasOne)
{
    const QByteArray rewritten = Report::mapWithEntries(kMap, {{2, "b"}, {4, " "}, {5, text(u"\u0645")}, {9, "x"}});
    const std::string map = rewritten.toStdString();
    const CodeTexts expected{{0, QString(QChar(0))}, {1, "A"}, {2, "b"}, {3, "C"}, {4, " "}, {5, text(u"\u0645")},
                             {6, text(u"\u0645\u0627")}, {7, QStringLiteral("𠀋")}, {8, " "}, {9, "x"}};
    EXPECT_EQ(Report::textMapEntries(map), expected);
    const PdfFontTextMaps::Entries entries = PdfFontTextMaps::entriesOf(rewritten);
    for (const unsigned code : entries.uniqueKeys()) EXPECT_EQ(entries.count(code), 1) << code;
    EXPECT_EQ(entries.size(), 10);
    EXPECT_TRUE(map.starts_with(kHead)) << map;
    EXPECT_TRUE(map.ends_with(kTail)) << map;
}

// A bfchar block holds at most 100 entries.
TEST(ToUnicodeMap, WritesItsEntriesInBlocksOfAHundred)
{
    CodeTexts needed{{1, "a"}};
    for (unsigned code = 100; code < 250; ++code) needed.emplace(code, "x");
    const QByteArray rewritten = Report::mapWithEntries(kMap, needed);
    EXPECT_EQ(rewritten.count("beginbfchar"), 2);
    EXPECT_EQ(rewritten.count("100 beginbfchar"), 1);
    EXPECT_EQ(rewritten.count("59 beginbfchar"), 1);  // 150 and the map's 9, one of them replaced
    EXPECT_EQ(rewritten.count("beginbfrange"), 0);
    EXPECT_EQ(Report::textMapEntries(rewritten.toStdString()).size(), 159u);
}

struct Unreadable {
    const char* name;
    std::string map;
};

const Unreadable kUnreadable[] = {
    {"WithoutItsEnd", kHead + kSections},
    {"ARangeBackwards", kHead + "1 beginbfrange\n<0003> <0001> <0041>\nendbfrange\n" + kTail},
    {"AnArrayOfTheWrongLength", kHead + "1 beginbfrange\n<0001> <0003> [<0041>]\nendbfrange\n" + kTail},
    {"ASingleEntryWithoutItsText", kHead + "1 beginbfchar\n<0001>\nendbfchar\n" + kTail},
    {"ASectionNotEnded", kHead + "1 beginbfchar\n<0001> <0041>\n" + kTail},
    {"AnOddNumberOfBytesOfText", kHead + "1 beginbfchar\n<0001> <004100>\nendbfchar\n" + kTail},
};

class ToUnicodeMapUnreadable : public ::testing::TestWithParam<Unreadable> {};

// A map that is not what Qt writes is not guessed at: the file is refused with the reason.
TEST_P(ToUnicodeMapUnreadable, IsRefusedWithTheReason)
{
    EXPECT_THROW(Report::textMapEntries(GetParam().map), Report::UnreadableTextMap);
    EXPECT_THROW(Report::mapWithEntries(GetParam().map, {{1, "x"}}), Report::UnreadableTextMap);
}

INSTANTIATE_TEST_SUITE_P(Maps, ToUnicodeMapUnreadable, ::testing::ValuesIn(kUnreadable),
                         [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

}  // namespace
