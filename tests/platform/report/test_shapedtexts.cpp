// A text whose segments were laid out for an earlier text is drawn from them: the same faces, glyphs
// and positions, and the same glyph texts and spans for the PDF's log, as the text laid out anew.
#include "platform/report/ShapedTexts.h"
#include "support/CaseName.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    const char* text;
};

const NameCase kNames[] = {
    {"ThaiWithMarks", "กิตติศักดิ์ ทองคำ"},
    {"Ethiopic", "አበበ በቀለ"},
    {"DevanagariWithAConjunctAndAVowelBeforeIt", "क्षितिज राव"},
    {"Myanmar", "အောင်ကျော်"},
    {"KhmerWithCoeng", "សុខ ស្រី"},
    {"LatinWithVietnameseLetters", "Nguyễn Văn Thành"},
    {"DevanagariWithDigits", "राम 2 श्याम"},
    {"ThaiWithDigits", "สมชาย 35"},
};

// A text as the painter draws it: every run with its positions from the start of the baseline, and
// its glyph texts and spans counted in those runs.
struct Drawn {
    std::vector<QRawFont> faces;
    std::vector<QList<quint32>> glyphs;
    std::vector<QList<QPointF>> positions;
    std::vector<std::tuple<qsizetype, qsizetype, quint32, QString>> glyphTexts;
    std::vector<std::tuple<qsizetype, qsizetype, qsizetype, QString>> spans;

    void add(const Report::ShapedTexts::Runs& shaped, const QPointF& shift)
    {
        const qsizetype first = qsizetype(faces.size());
        for (const QGlyphRun& run : shaped.runs) {
            faces.push_back(run.rawFont());
            glyphs.push_back(run.glyphIndexes());
            QList<QPointF> moved;
            for (const QPointF& p : run.positions()) moved.append(p + shift);
            positions.push_back(moved);
        }
        for (const auto& g : shaped.glyphTexts) glyphTexts.emplace_back(first + g.run, g.index, g.glyph, g.text);
        for (const auto& s : shaped.spans) spans.emplace_back(first + s.run, s.first, s.count, s.text);
    }
};

Drawn drawn(const Report::ShapedTexts::Text& text)
{
    Drawn out;
    if (text.whole) out.add(*text.whole, QPointF());
    if (text.parts)
        for (const Report::ShapedTexts::Part& part : *text.parts) out.add(part.segment->shaped, part.shift);
    return out;
}

class ShapedTextsReuse : public ::testing::TestWithParam<NameCase> {
protected:
    ShapedTextsReuse() : device(1, 1, QImage::Format_RGB32)
    {
        const int dotsPerMeter = int(1200 / 0.0254 + 0.5);  // as a PDF is painted
        device.setDotsPerMeterX(dotsPerMeter);
        device.setDotsPerMeterY(dotsPerMeter);
    }
    QImage device;
};

TEST_P(ShapedTextsReuse, ASegmentLaidOutBeforeDrawsAsLaidOutAnew)
{
    const QString name = QString::fromUtf8(GetParam().text);
    const QString unit = QStringLiteral("　單位一");
    const QString first = QStringLiteral("1000000001　") + name + unit;
    const QString second = QStringLiteral("1000000002　") + name + unit;
    for (const bool bold : {false, true}) {
        Report::ShapedTexts kept(&device, true);
        const Report::ShapedTexts::Text before = kept.of(first, {}, 9, bold);
        const QList<Report::ShapedTexts::Part> firstParts =
            before.parts ? *before.parts : QList<Report::ShapedTexts::Part>();
        const Drawn reused = drawn(kept.of(second, {}, 9, bold));

        Report::ShapedTexts fresh(&device, true);
        const Report::ShapedTexts::Text alone = fresh.of(second, {}, 9, bold);
        if (alone.parts) {
            // The name and the unit are the segments the first text was cut into.
            const Report::ShapedTexts::Text again = kept.of(second, {}, 9, bold);
            ASSERT_TRUE(again.parts && again.parts->size() == firstParts.size()) << GetParam().name;
            for (qsizetype p = 1; p < firstParts.size(); ++p)
                EXPECT_EQ(again.parts->at(p).segment, firstParts[p].segment);
        }
        const Drawn anew = drawn(alone);
        ASSERT_FALSE(anew.faces.empty());
        EXPECT_EQ(reused.faces, anew.faces) << GetParam().name;
        EXPECT_EQ(reused.glyphs, anew.glyphs) << GetParam().name;
        EXPECT_EQ(reused.positions, anew.positions) << GetParam().name;
        EXPECT_EQ(reused.glyphTexts, anew.glyphTexts) << GetParam().name;
        EXPECT_EQ(reused.spans, anew.spans) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ShapedTextsReuse, ::testing::ValuesIn(kNames), CaseName());

}  // namespace
