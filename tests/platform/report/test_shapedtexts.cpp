// A text whose segments were laid out for an earlier text is drawn from them: the same faces, glyphs
// and positions, and the same glyph texts and spans for the PDF's log, as the text laid out anew.
#include "platform/report/ReportFontSegments.h"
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
    // Right to left, in runs of two faces.
    {"ArabicInTwoWords", "محمد عبدالله"},
    {"Syriac", "ܣܘܪܝܝܐ"},
    {"MyanmarTallerThanTheReportFont", "မြန်မာ"},
    // Typed with combining marks (escapes: an editor that normalises the file composes them).
    {"VietnameseWithCombiningMarks", "Nguye\u0302\u0303n Tra\u0302\u0300n Hu\u031Bo\u031Bng"},
    {"LatinLetterWithAMarkTheReportFontLacks", "Hag\u0303ua"},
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

// Each segment of a text cut in several sits on the text's baseline, where it sits drawn alone, moved
// along the line: a name in a face whose line stands higher or lower than the report font's stays on
// the code's baseline.
TEST_P(ShapedTextsReuse, EachSegmentSitsOnTheBaselineOfTheText)
{
    const QString text = QStringLiteral("1000000001　") + QString::fromUtf8(GetParam().text) + QStringLiteral("　單位一");
    const QList<Report::TextSegment> segments = Report::reportFontSegments(text);
    if (segments.size() == 1) return;  // drawn whole, in the report font
    for (const bool bold : {false, true}) {
        Report::ShapedTexts texts(&device, false);
        const Report::ShapedTexts::Text cut = texts.of(text, {}, 9, bold);
        ASSERT_TRUE(cut.parts && cut.parts->size() == segments.size()) << GetParam().name;
        const QList<Report::ShapedTexts::Part> parts = *cut.parts;
        for (qsizetype p = 0; p < parts.size(); ++p) {
            Drawn inText;
            inText.add(parts[p].segment->shaped, parts[p].shift);
            Report::ShapedTexts aloneTexts(&device, false);
            const Drawn alone = drawn(aloneTexts.of(text.mid(segments[p].start, segments[p].length), {}, 9, bold));
            ASSERT_EQ(inText.glyphs, alone.glyphs) << GetParam().name << " segment " << p;
            for (size_t r = 0; r < alone.positions.size(); ++r)
                for (qsizetype g = 0; g < alone.positions[r].size(); ++g) {
                    EXPECT_DOUBLE_EQ(inText.positions[r][g].y(), alone.positions[r][g].y()) << GetParam().name << " segment " << p;
                    EXPECT_DOUBLE_EQ(inText.positions[r][g].x(), alone.positions[r][g].x() + parts[p].shift.x()) << GetParam().name;
                }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ShapedTextsReuse, ::testing::ValuesIn(kNames), CaseName());

// A glyph's text holds for the whole document: the first characters it is drawn for give it, where
// Qt's writer would give another (the presentation form an Arabic face lists for a joined letter, a
// tab for a space), and a glyph drawn for other characters afterwards is marked with those: here the
// same name stored in presentation forms, as a name copied out of a PDF may be.
TEST_F(ShapedTextsReuse, AGlyphDrawnForOtherCharactersThanAtFirstIsMarked)
{
    Report::ShapedTexts texts(&device, true);
    const QString name = QStringLiteral("محمد");
    const Drawn first = drawn(texts.of(name, {{0, name.size(), false}}, 9, false));
    ASSERT_EQ(first.glyphs.size(), 1u);
    ASSERT_EQ(first.glyphs[0].size(), 4);
    std::vector<std::tuple<qsizetype, qsizetype, quint32, QString>> letters;
    for (qsizetype i = 0; i < 4; ++i) letters.emplace_back(0, i, first.glyphs[0][i], name.mid(i, 1));
    EXPECT_EQ(first.glyphTexts, letters);
    EXPECT_TRUE(first.spans.empty());

    const QString forms = QStringLiteral("\uFEE3\uFEA4\uFEE4\uFEAA");
    const Drawn second = drawn(texts.of(forms, {{0, forms.size(), false}}, 9, false));
    ASSERT_EQ(second.glyphs, first.glyphs) << "the forms are the glyphs the letters are drawn in";
    EXPECT_TRUE(second.glyphTexts.empty());
    std::vector<std::tuple<qsizetype, qsizetype, qsizetype, QString>> marked;
    for (qsizetype i = 0; i < 4; ++i) marked.emplace_back(0, i, 1, forms.mid(i, 1));
    EXPECT_EQ(second.spans, marked);
}

// A vowel drawn before its consonant is marked with the two together, and neither glyph is given the
// other's character as its text: the consonant drawn alone after it keeps its own, unmarked.
TEST_F(ShapedTextsReuse, AVowelDrawnBeforeItsConsonantLeavesTheConsonantItsText)
{
    for (const char* word : {"किक", "කෙක"}) {
        const QString text = QString::fromUtf8(word);
        Report::ShapedTexts texts(&device, true);
        const Drawn shaped = drawn(texts.of(text, {{0, text.size(), false}}, 9, false));
        ASSERT_EQ(shaped.glyphs.size(), 1u) << word;
        ASSERT_EQ(shaped.glyphs[0].size(), 3) << word;
        EXPECT_EQ(shaped.spans, (std::vector<std::tuple<qsizetype, qsizetype, qsizetype, QString>>{{0, 0, 2, text.first(2)}})) << word;
        for (const auto& [run, index, glyph, given] : shaped.glyphTexts)
            EXPECT_NE(given, text.first(1)) << word << ": glyph " << index << " is given the consonant";
    }
}

// Past the number of texts it keeps, the texts kept start again: the texts asked for after that, new
// ones and ones kept before, in each size and weight asked for before, draw as laid out anew.
TEST(ShapedTextsLimit, TextsAskedForPastTheLimitDrawAsLaidOutAnew)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(1200 / 0.0254 + 0.5));
    device.setDotsPerMeterY(int(1200 / 0.0254 + 0.5));
    Report::ShapedTexts kept(&device, true, 16);
    const QString names[] = {QStringLiteral("王小明"), QStringLiteral("1000000001　राम　單位一"), QStringLiteral("สมชาย 35"),
                             QStringLiteral("Nguye\u0302\u0303n")};
    for (int i = 0; i < 160; ++i) {
        // Each text comes again 40 texts later, after the limit has been passed twice.
        const QString text = QStringLiteral("%1 %2").arg(i % 40).arg(names[i % 4]);
        const double size = i % 3 == 2 ? 12 : 9;
        const bool bold = i % 2 == 1;
        const Drawn reused = drawn(kept.of(text, {}, size, bold));
        Report::ShapedTexts fresh(&device, true);
        const Drawn anew = drawn(fresh.of(text, {}, size, bold));
        ASSERT_FALSE(anew.faces.empty()) << text.toStdString();
        EXPECT_EQ(reused.faces, anew.faces) << text.toStdString();
        EXPECT_EQ(reused.glyphs, anew.glyphs) << text.toStdString();
        EXPECT_EQ(reused.positions, anew.positions) << text.toStdString();
        EXPECT_EQ(reused.spans, anew.spans) << text.toStdString();
    }
}

}  // namespace
