// Names in the scripts an office keeps them in print as themselves beside their employee code: the
// code is drawn in the report font whatever script the name beside it is in, and the PDF's text
// gives back the code and the name exactly, joined and reordered letters included. With no font on
// the machine for a script, its letters print as boxes and nothing beside them changes.
#include "platform/report/model/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ShapedTexts.h"
#include "platform/report/TextFitter.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kCode = QStringLiteral("1000000001");
const QString kSpace = QStringLiteral("\u3000");

struct ScriptCase {
    const char* name;
    const char* text;
};

const ScriptCase kScripts[] = {
    {"Thai", "สมชาย ใจดี"},
    {"DevanagariWithAConjunct", "क्षितिज राव"},
    {"DevanagariShort", "राम"},
    {"Tamil", "முருகன்"},
    {"Sinhala", "පෙරේරා"},
    // Names ending with a virama, then a character of another script: that character is drawn in the
    // report font and given back, whatever the name's script.
    {"TamilEndingWithAPulliBeforeAnIdeographicSpace", "முருகன்　單位"},
    {"TamilEndingWithAPulliBeforeAnIdeographBeyondThePlane", "ராஜன்𠰋"},
    {"SinhalaEndingWithAnAlLakunaBeforeAnIdeographicSpace", "සුනිල්　單位"},
    {"SinhalaEndingWithAnAlLakunaBeforeAnIdeographBeyondThePlane", "කමල්𠰋"},
    // Names typed with combining marks, as escapes (an editor that normalises the file composes them):
    // Nguyễn Trần Hương, and a letter whose mark the report font lacks and that has no composed form.
    {"VietnameseWithCombiningMarks", "Nguye\u0302\u0303n Tra\u0302\u0300n Hu\u031Bo\u031Bng"},
    {"LatinLetterWithAMarkTheReportFontLacks", "Hag\u0303ua"},
    {"Khmer", "សុខ សាន"},
    {"Myanmar", "အောင်ကျော်"},
    {"Ethiopic", "አበበ በቀለ"},
    {"LatinWithVietnameseLetters", "Nguyễn Văn Thành"},
};

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

Report::PageItem textItem(const QString& text, double y, bool bold)
{
    Report::PageItem item;
    item.text = text;
    item.origin = QPointF(10, y);
    item.fontSize = 9;
    item.bold = bold;
    return item;
}

// The texts in turn, each in the regular and the bold face, on lines of their own.
Report::PageModel pageWith(const QStringList& texts)
{
    Report::PageModel model;
    model.pages.emplace_back();
    double y = 20;
    for (const QString& text : texts)
        for (const bool bold : {false, true}) {
            model.pages[0].items.push_back(textItem(text, y, bold));
            y += 12;
        }
    return model;
}

QStringList extractedLines(const QString& pdf)
{
    QStringList lines = run("pdftotext", {"-raw", pdf, "-"}).split(u'\n');
    lines.removeAll(QString());
    lines.removeAll(QStringLiteral("\f"));
    return lines;
}

constexpr double kDotsPerMm = 1200 / 25.4;  // as the PDF is painted

// The text painted alone on a white strip, its origin 10 mm from the left.
QImage painted(const QString& text, bool bold)
{
    QImage image(int(200 * kDotsPerMm), int(12 * kDotsPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(kDotsPerMm * 1000 + 0.5));
    image.setDotsPerMeterY(int(kDotsPerMm * 1000 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    Report::Page page;
    page.items.push_back(textItem(text, 8, bold));
    Report::paintPage(painter, page, kDotsPerMm);
    return image;
}

// Whether the code is drawn as it is alone, in the report font: the strip up to the code's end is
// the same as the code's own.
::testing::AssertionResult codeDrawnAsAlone(const QString& name, bool bold)
{
    Report::TextFitter fitter;
    const int codeEnd = int((10 + fitter.width(kCode, 9, bold)) * kDotsPerMm) + 2;
    const QImage withName = painted(kCode + kSpace + name, bold);
    const QImage alone = painted(kCode, bold);
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < codeEnd; ++x)
            if (withName.pixel(x, y) != alone.pixel(x, y))
                return ::testing::AssertionFailure() << "the code is drawn otherwise at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

class ReportPdfScripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ReportPdfScripts, TheCodeIsDrawnInTheReportFontAndBothComeBackExactly)
{
    const QString name = QString::fromUtf8(GetParam().text);
    const QString text = kCode + kSpace + name;
    for (const bool bold : {false, true}) EXPECT_TRUE(codeDrawnAsAlone(name, bold)) << (bold ? "bold" : "regular");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("names.pdf");
    // The name alone, after the code, and twice in a line, so that a glyph's text taken on its first
    // drawing holds for the others.
    const QStringList texts{name, text, name + QStringLiteral(" ") + name};
    ASSERT_EQ(Report::writePdf(pageWith(texts), pdf).toStdString(), "");
    QStringList expected;
    for (QString t : texts) {
        t.replace(kSpace, QStringLiteral(" "));  // pdftotext spaces words with a space
        expected << t << t;
    }
    EXPECT_EQ(extractedLines(pdf), expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReportPdfScripts, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// The glyph runs the painter draws for a text, in order.
struct DrawnRun {
    QString family;
    QList<quint32> glyphs;
};

QList<DrawnRun> drawnRuns(const QString& text, bool bold)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(kDotsPerMm * 1000 + 0.5));
    device.setDotsPerMeterY(int(kDotsPerMm * 1000 + 0.5));
    Report::ShapedTexts texts(&device, false);
    const Report::ShapedTexts::Text drawn = texts.of(text, {}, 9, bold);
    QList<DrawnRun> runs;
    auto add = [&](const Report::ShapedTexts::Runs& shaped) {
        for (const QGlyphRun& run : shaped.runs) runs.append({run.rawFont().familyName(), run.glyphIndexes()});
    };
    if (drawn.whole) add(*drawn.whole);
    if (drawn.parts)
        for (const Report::ShapedTexts::Part& part : *drawn.parts) add(part.segment->shaped);
    return runs;
}

const QString kReportFamily = QStringLiteral("Quorin Report TC");

// A character of another script after a name's last virama (a Tamil pulli, a Sinhala al-lakuna) is
// not part of the name's last syllable: the report font has it, so it is drawn in the report font,
// every time it stands in the text.
TEST(ReportPdfScripts, ACharacterOfAnotherScriptAfterAViramaIsDrawnInTheReportFont)
{
    int checked = 0;
    for (const ScriptCase& c : kScripts) {
        const QString text = kCode + kSpace + QString::fromUtf8(c.text);
        const QList<uint> characters = text.toUcs4();
        for (qsizetype i = 1; i < characters.size(); ++i) {
            const QChar::Script script = QChar::script(characters[i]);
            if (QChar::combiningClass(characters[i - 1]) != 9 || script == QChar::Script_Inherited ||
                script == QChar::script(characters[i - 1]))
                continue;
            ++checked;
            const QString after = QString::fromUcs4(reinterpret_cast<const char32_t*>(&characters[i]), 1);
            for (const bool bold : {false, true}) {
                const quint32 glyph = QRawFont::fromFont(Report::TextFitter::font(9, bold)).glyphIndexesForString(after).value(0);
                ASSERT_NE(glyph, 0u) << c.name;
                qsizetype inReportFont = 0;
                for (const DrawnRun& run : drawnRuns(text, bold))
                    if (run.family == kReportFamily) inReportFont += run.glyphs.count(glyph);
                EXPECT_EQ(inReportFont, text.count(after)) << c.name << (bold ? " bold" : " regular");
            }
        }
    }
    EXPECT_GE(checked, 4);
}

// Whether the glyphs stand one after the other in one run of the family.
bool drawnTogether(const QList<DrawnRun>& runs, const QString& family, const QList<quint32>& glyphs)
{
    for (const DrawnRun& run : runs)
        for (qsizetype at = 0; run.family == family && at + glyphs.size() <= run.glyphs.size(); ++at)
            if (run.glyphs.mid(at, glyphs.size()) == glyphs) return true;
    return false;
}

// A letter of the report font typed with combining marks is drawn with its marks in one face, as that
// face places them: in the report font, as the composed letter, where the report font has it (the
// name looks as it does typed composed), else in a face that has the letter and every mark.
TEST(ReportPdfScripts, EachLetterWithItsMarksIsDrawnInOneFace)
{
    int checked = 0;
    for (const ScriptCase& c : kScripts) {
        const QString name = QString::fromUtf8(c.text);
        const QString text = kCode + kSpace + name;
        const QString composed = name.normalized(QString::NormalizationForm_C);
        for (const bool bold : {false, true}) {
            const QRawFont reportFace = QRawFont::fromFont(Report::TextFitter::font(9, bold));
            const QList<DrawnRun> runs = drawnRuns(text, bold);
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
            for (qsizetype start = 0, end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary()) {
                const QString cluster = name.mid(start, end - start);
                const QList<uint> characters = cluster.toUcs4();
                const bool marked = std::any_of(characters.cbegin() + 1, characters.cend(), [](uint m) { return QChar::combiningClass(m) > 0; });
                if (!marked || !reportFace.supportsCharacter(characters[0])) continue;
                ++checked;
                const QList<DrawnRun> alone = drawnRuns(cluster, bold);
                ASSERT_EQ(alone.size(), 1) << c.name << ": " << cluster.toStdString();
                EXPECT_FALSE(alone[0].glyphs.contains(0u)) << c.name;
                const QString whole = cluster.normalized(QString::NormalizationForm_C);
                const QList<uint> wholeCharacters = whole.toUcs4();
                if (std::all_of(wholeCharacters.cbegin(), wholeCharacters.cend(), [&](uint w) { return reportFace.supportsCharacter(w); })) {
                    EXPECT_EQ(alone[0].family, kReportFamily) << c.name;
                    EXPECT_EQ(alone[0].glyphs, drawnRuns(whole, bold).value(0).glyphs) << c.name << ": " << cluster.toStdString();
                } else {
                    EXPECT_NE(alone[0].family, kReportFamily) << c.name;
                }
                EXPECT_TRUE(drawnTogether(runs, alone[0].family, alone[0].glyphs)) << c.name << ": " << cluster.toStdString();
            }
            if (composed != name && std::all_of(composed.cbegin(), composed.cend(), [&](QChar w) { return reportFace.supportsCharacter(w); }))
                EXPECT_EQ(painted(text, bold), painted(kCode + kSpace + composed, bold)) << c.name;
        }
    }
    EXPECT_GE(checked, 2 * 4);
}

// The width the layout gives a text is the width the painter draws it in, segments and all: a
// right-aligned code ends where the layout put its end.
TEST(ReportPdfScripts, ATextInSegmentsIsMeasuredAsItIsDrawn)
{
    Report::TextFitter fitter;
    for (const ScriptCase& c : kScripts) {
        const QString text = kCode + kSpace + QString::fromUtf8(c.text) + kSpace + kCode;
        const QImage image = painted(text, false);
        int rightmost = -1;
        for (int x = image.width() - 1; x >= 0 && rightmost < 0; --x)
            for (int y = 0; y < image.height() && rightmost < 0; ++y)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) rightmost = x;
        const double drawnEnd = rightmost / kDotsPerMm;
        const double measuredEnd = 10 + fitter.width(text, 9, false);
        // The last digit's right side bearing is small: the ink ends just before the advance does.
        EXPECT_NEAR(drawnEnd, measuredEnd - 0.1, 0.25) << c.name;
    }
}

// The fitter measures each segment as the painter lays it out: the width of a text is the advance
// of its segments drawn one after the other, letters drawn composed or in a face of their own too.
TEST(ReportPdfScripts, ATextInSegmentsIsAsWideAsItsSegmentsAdvance)
{
    Report::TextFitter fitter;
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(kDotsPerMm * 1000 + 0.5));
    device.setDotsPerMeterY(int(kDotsPerMm * 1000 + 0.5));
    for (const ScriptCase& c : kScripts)
        for (const bool bold : {false, true}) {
            const QString text = kCode + kSpace + QString::fromUtf8(c.text) + kSpace + kCode;
            Report::ShapedTexts texts(&device, false);
            const Report::ShapedTexts::Text drawn = texts.of(text, {}, 9, bold);
            if (!drawn.parts) continue;  // drawn whole, as Qt measures it
            const Report::ShapedTexts::Part& last = drawn.parts->last();
            EXPECT_NEAR(fitter.width(text, 9, bold), (last.shift.x() + last.segment->advance) / kDotsPerMm, 1e-9) << c.name;
        }
}

// A text in segments wraps and elides as measured in segments: every line fits, the lines hold the whole
// text in order, and a cut never parts a letter from its marks.
TEST(ReportPdfScripts, ATextInSegmentsWrapsAndElidesWithinItsWidth)
{
    Report::TextFitter fitter;
    for (const ScriptCase& c : kScripts) {
        const QString name = QString::fromUtf8(c.text);
        const QString text = kCode + kSpace + name + QStringLiteral(" ") + name + kSpace + kCode;
        for (const double width : {6.0, 15.0, 25.0, 40.0}) {
            const QStringList lines = fitter.wrap(text, width, 9, false);
            QString joined;
            for (const QString& line : lines) {
                // A line is at least one syllable, however narrow the cell.
                EXPECT_TRUE(fitter.width(line, 9, false) <= width || (!line.contains(u' ') && line.size() <= 5))
                    << c.name << " at " << width << ": " << line.toStdString();
                joined += line;
            }
            // A line break takes the blanks around it, the ideographic ones too.
            auto unspaced = [](QString t) { return t.remove(u' ').remove(kSpace); };
            joined = unspaced(joined);
            EXPECT_EQ(joined, unspaced(text)) << c.name << " at " << width;

            const QString elided = fitter.elide(text, width, 9, false);
            EXPECT_LE(fitter.width(elided, 9, false), width) << c.name << " at " << width << ": " << elided.toStdString();
            ASSERT_TRUE(elided.endsWith(QChar(0x2026))) << c.name;
            const QString kept = elided.chopped(1);
            EXPECT_TRUE(text.startsWith(kept)) << c.name;
            if (!kept.isEmpty()) {
                // The next character after the cut starts a cluster of its own.
                const QChar::Category next = text.at(kept.size()).category();
                EXPECT_FALSE(next == QChar::Mark_NonSpacing || next == QChar::Mark_SpacingCombining)
                    << c.name << " at " << width << ": " << elided.toStdString();
            }
        }
    }
}

// Run in a process of its own whose fontconfig knows DejaVu alone (the report font is the
// program's own): no font has the scripts, and only the names' letters are boxes.
TEST(ReportPdfScriptsWithoutAFont, EveryCodeIsWholeOnThePageAndInTheText)
{
    if (qEnvironmentVariableIsEmpty("QUORIN_FONTS_LIMITED")) GTEST_SKIP() << "run by ReportPdfScripts.WithoutAFontForTheScripts";
    for (const ScriptCase& c : kScripts) {
        const QString name = QString::fromUtf8(c.text);
        for (const bool bold : {false, true}) EXPECT_TRUE(codeDrawnAsAlone(name, bold)) << c.name;
        QTemporaryDir dir;
        const QString pdf = dir.filePath("names.pdf");
        ASSERT_EQ(Report::writePdf(pageWith({kCode + kSpace + name}), pdf).toStdString(), "") << c.name;
        const QStringList lines = extractedLines(pdf);
        ASSERT_EQ(lines.size(), 2) << c.name;
        for (const QString& line : lines) EXPECT_TRUE(line.startsWith(kCode)) << c.name << ": " << line.toStdString();
        // An ideograph beyond the basic plane after the name is the report font's, and given back.
        for (const uint character : name.toUcs4()) {
            const QString beyond = QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
            if (character >= 0x10000)
                for (const QString& line : lines) EXPECT_TRUE(line.endsWith(beyond)) << c.name << ": " << line.toStdString();
        }
    }
}

TEST(ReportPdfScripts, WithoutAFontForTheScripts)
{
    QTemporaryDir dir;
    QFile config(dir.filePath("fonts.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                                "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n  <cachedir>%1</cachedir>\n</fontconfig>\n")
                     .arg(dir.filePath("cache"))
                     .toUtf8());
    config.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", config.fileName());
    environment.insert("QUORIN_FONTS_LIMITED", "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ReportPdfScriptsWithoutAFont.*"});
    ASSERT_TRUE(child.waitForFinished(240000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
