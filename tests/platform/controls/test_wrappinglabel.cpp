// A wrapping label breaks its text between words and, where a word is wider than its line, inside
// the word: every character shows, each line within the label's width, and the label asks for
// the height of its lines. Its text starts at its left edge in any script.
#include "platform/controls/WrappingLabel.h"
#include "support/CaseName.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct WrapCase {
    const char* name;
    QString text;
    QString widthOf;  // the label's width for the text: as wide as this text
    QStringList lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

const QString kIdeograph(QChar(0x9F98));

const WrapCase kCases[] = {
    // One word wider than the line: broken where the line ends.
    {"OneLongLatinWord", "WWWWWWWWWWWW", "WWWWW", {"WWWWW", "WWWWW", "WW"}},
    // Words that fit are kept whole, broken between them.
    {"LatinWords", "Mohammad Ali Khan", "Mohammad Ali", {"Mohammad Ali ", "Khan"}},
    {"Ideographs", kIdeograph.repeated(12), kIdeograph.repeated(6), {kIdeograph.repeated(6), kIdeograph.repeated(6)}},
    {"ArabicOnOneLine", "محمد علي", "محمد علي", {"محمد علي"}},
    {"Empty", "", "W", {""}},
};

class WrappingLabels : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappingLabels, ShowEveryCharacterWithinTheirWidth)
{
    const WrapCase& c = GetParam();
    WrappingLabel label;
    label.setText(c.text);
    const int width = qCeil(QFontMetricsF(label.font()).horizontalAdvance(c.widthOf)) + 1;
    const QStringList lines = label.linesAt(width);
    EXPECT_EQ(lines, c.lines);
    for (const QString& line : lines)
        EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(line.trimmed()), width) << line.toStdString();
    // The label asks for the height of its lines.
    const int oneLine = label.heightForWidth(100000);
    EXPECT_GE(label.heightForWidth(width), qMax<qsizetype>(1, lines.size()) * label.fontMetrics().height());
    if (lines.size() > 1) EXPECT_GT(label.heightForWidth(width), oneLine);
    else EXPECT_EQ(label.heightForWidth(width), oneLine);
}

INSTANTIATE_TEST_SUITE_P(Texts, WrappingLabels, ::testing::ValuesIn(kCases), CaseName());

// The leftmost column of `label`'s picture unlike its background.
int firstInk(WrappingLabel& label)
{
    const QImage shot = label.grab().toImage();
    const QRgb background = shot.pixel(0, 0);
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (std::abs(qGray(shot.pixel(x, y)) - qGray(background)) > 20) return x;
    return -1;
}

// A name in a right-to-left script starts at the left edge as a Latin one does, and each of its
// lines does, where a QLabel would set it at the right edge.
TEST(WrappingLabel, ARightToLeftNameStartsAtTheLeftEdge)
{
    WrappingLabel label;
    label.resize(300, 60);
    label.setText("Ali");
    const int latin = firstInk(label);
    ASSERT_GE(latin, 0);
    for (const QString& name : {QStringLiteral("محمد علي"), QStringLiteral("דוד לוי")}) {
        label.setText(name);
        EXPECT_LE(std::abs(firstInk(label) - latin), 2) << name.toStdString();
    }
}

}  // namespace
