// Which characters each glyph of a run was drawn for, found by shaping the run's text again: the
// clusters come in the run's order, which is the text's order for a right-to-left run too, and a run
// whose glyphs are not what its text shapes into gives none, however many glyphs it has.
#include "platform/report/GlyphClusters.h"

#include <QFont>
#include <QImage>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The runs Qt lays a text out in, in a face of the family, at the resolution a PDF is painted in.
QList<QGlyphRun> runsOf(const QString& text, const QString& family)
{
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = int(1200 / 0.0254 + 0.5);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    QFont font(family);
    font.setPointSizeF(9);
    QTextLayout layout(text, font, &device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.glyphRuns();
}

using Cluster = std::tuple<qsizetype, qsizetype, qsizetype, qsizetype>;  // first glyph, glyphs, first character, characters

std::vector<Cluster> tuples(const QList<Report::GlyphCluster>& clusters)
{
    std::vector<Cluster> out;
    for (const Report::GlyphCluster& c : clusters) out.emplace_back(c.firstGlyph, c.glyphCount, c.firstChar, c.charCount);
    return out;
}

struct ClusterCase {
    const char* name;
    const char* family;
    const char* text;
    std::vector<Cluster> clusters;
};

const ClusterCase kClusters[] = {
    // Each letter a glyph of its own joined form, the first glyph the first letter's.
    {"SyriacFromRightToLeft", "Noto Sans Syriac", "ܣܘܪܝܝܐ", {{0, 1, 0, 1}, {1, 1, 1, 1}, {2, 1, 2, 1}, {3, 1, 3, 1}, {4, 1, 4, 1}, {5, 1, 5, 1}}},
    // A conjunct of three characters and a vowel drawn before it: two glyphs for four characters.
    {"DevanagariConjunctWithItsVowel", "Noto Sans Devanagari", "क्षि", {{0, 2, 0, 4}}},
};

class GlyphClustersOfARun : public ::testing::TestWithParam<ClusterCase> {};

TEST_P(GlyphClustersOfARun, AreInTheRunsOrder)
{
    const QList<QGlyphRun> runs = runsOf(QString::fromUtf8(GetParam().text), QString::fromUtf8(GetParam().family));
    ASSERT_EQ(runs.size(), 1);
    Report::GlyphClusters clusters;
    EXPECT_EQ(tuples(clusters.of(runs[0], QString::fromUtf8(GetParam().text))), GetParam().clusters);
}

INSTANTIATE_TEST_SUITE_P(Runs, GlyphClustersOfARun, ::testing::ValuesIn(kClusters),
                         [](const ::testing::TestParamInfo<ClusterCase>& info) { return std::string(info.param.name); });

// A run given with another text of as many characters, which shapes into as many glyphs but other
// ones: its glyphs were not drawn for that text.
TEST(GlyphClusters, AreNoneWhereTheTextShapesIntoOtherGlyphsOfTheSameCount)
{
    Report::GlyphClusters clusters;
    for (const auto& [family, drawn, other] : {std::tuple("Noto Sans Syriac", "ܣܘܪܝܝܐ", "ܐܝܝܪܘܣ"), std::tuple("Noto Sans Devanagari", "राम", "मार")}) {
        const QList<QGlyphRun> runs = runsOf(QString::fromUtf8(drawn), QString::fromUtf8(family));
        ASSERT_EQ(runs.size(), 1);
        ASSERT_EQ(runsOf(QString::fromUtf8(other), QString::fromUtf8(family))[0].glyphIndexes().size(), runs[0].glyphIndexes().size());
        EXPECT_TRUE(clusters.of(runs[0], QString::fromUtf8(other)).isEmpty()) << other;
        EXPECT_FALSE(clusters.of(runs[0], QString::fromUtf8(drawn)).isEmpty()) << drawn;
    }
}

}  // namespace
