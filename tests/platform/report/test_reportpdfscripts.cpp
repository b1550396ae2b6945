// Names in the scripts an office keeps them in print as themselves beside their employee code: the
// code is drawn in the report font whatever script the name beside it is in, and the PDF's text
// gives back the code and the name exactly, joined and reordered letters included. With no font on
// the machine for a script, its letters print as boxes and nothing beside them changes.
#include "platform/report/model/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ShapedTexts.h"
#include "platform/report/TextFitter.h"
#include "support/PdfFontTextMaps.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>
#include <qpdf/QPDFPageDocumentHelper.hh>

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
    // Right to left: letters joined to the next drawn in forms of their own, in the text's order
    // from right to left, with the space between the words in the report font.
    {"Arabic", "محمد عبدالله"},
    {"Syriac", "ܣܘܪܝܝܐ"},
    {"Hebrew", "שלום כהן"},
    // Words spaced in an Indian script's face, whose space glyph a tab leads to as well.
    {"Bengali", "সুমন দাস"},
    {"Gujarati", "કિરણ પટેલ"},
    {"Gurmukhi", "ਗੁਰਪ੍ਰੀਤ ਸਿੰਘ"},
    {"Telugu", "వెంకట రావు"},
    {"Kannada", "ರಮೇಶ ಗೌಡ"},
    {"Oriya", "ରମେଶ ଦାସ"},
    {"TamilInTwoWords", "முருகன் செல்வம்"},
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

// Texts on lines of their own, one after the other, each in the face given.
Report::PageModel pageOfLines(const QList<std::pair<QString, bool>>& lines)
{
    Report::PageModel model;
    model.pages.emplace_back();
    double y = 20;
    for (const auto& [text, bold] : lines) {
        model.pages[0].items.push_back(textItem(text, y, bold));
        y += 12;
    }
    return model;
}

// The texts in turn, each in the regular and the bold face.
Report::PageModel pageWith(const QStringList& texts)
{
    QList<std::pair<QString, bool>> lines;
    for (const QString& text : texts) lines << std::pair(text, false) << std::pair(text, true);
    return pageOfLines(lines);
}

QStringList extractedLines(const QString& pdf)
{
    QStringList lines = run("pdftotext", {"-raw", pdf, "-"}).split(u'\n');
    lines.removeAll(QString());
    lines.removeAll(QStringLiteral("\f"));
    return lines;
}

bool readsRightToLeft(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; });
}

// A line of right-to-left letters is drawn in the text's order, each letter left of the one before:
// pdftotext reads its contents' order (-raw) only from left to right, so such a page is read as
// pdftotext lays it out, the marks of each line's direction (U+202A to U+202E) left out.
QString extractedAsLaidOut(const QString& pdf)
{
    QString text = run("pdftotext", {pdf, "-"});
    text.removeIf([](QChar c) { return c.unicode() >= 0x202A && c.unicode() <= 0x202E; });
    return text;
}

// The text laid out holds each name and code drawn, whole, and nothing else but white space: a line
// read from right to left gives the code drawn on its left after the name, and the layout may put
// a line's code apart from its name.
::testing::AssertionResult holdsExactly(QString text, const QString& name, qsizetype names, qsizetype codes)
{
    const QString extracted = text;
    const qsizetype namesFound = text.count(name);
    text.remove(name);
    const qsizetype codesFound = text.count(kCode);
    text.remove(kCode);
    if (namesFound == names && codesFound == codes && text.trimmed().isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << namesFound << " of " << names << " names and " << codesFound << " of " << codes
                                         << " codes in\n" << extracted.toStdString();
}

bool isPresentationForm(QChar c) { return (c.unicode() >= 0xFB1D && c.unicode() <= 0xFDFF) || (c.unicode() >= 0xFE70 && c.unicode() <= 0xFEFF); }

// Every glyph of the file's fonts has one text in its font's map, and that text is characters the
// names hold: never a control character (a face's character map leads a tab or a return to its
// space glyph too) nor a presentation form (an Arabic face lists them for its joined letters).
::testing::AssertionResult mapsGiveTheDrawnCharacters(const QString& pdf)
{
    for (const auto& [font, entries] : PdfFontTextMaps::fontTextMaps(pdf))
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
            if (entry.key() == 0) continue;  // Qt's entry for the missing glyph
            if (entries.count(entry.key()) != 1)
                return ::testing::AssertionFailure() << font.toStdString() << " has " << entries.count(entry.key()) << " entries for "
                                                     << entry.key();
            for (const QChar c : entry.value())
                if (c.unicode() < 0x20 || c.unicode() == 0x7F || isPresentationForm(c))
                    return ::testing::AssertionFailure() << font.toStdString() << " gives code " << entry.key() << " U+"
                                                         << QString::number(c.unicode(), 16).toStdString();
        }
    return ::testing::AssertionSuccess();
}

// The texts the page's contents mark glyphs with (/ActualText).
QStringList actualTexts(const QString& pdf)
{
    QPDF qpdf;
    const QByteArray name = QFile::encodeName(pdf);
    qpdf.processFile(name.constData());
    QStringList texts;
    const QRegularExpression marked("/ActualText\\s*<([0-9A-Fa-f]*)>");
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(qpdf).getAllPages())
        for (QPDFObjectHandle& stream : page.getPageContents()) {
            const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
            const QString contents = QString::fromLatin1(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
            for (const QRegularExpressionMatch& m : marked.globalMatch(contents)) {
                QString text = PdfFontTextMaps::utf16Text(m.captured(1));
                if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
                texts << text;
            }
        }
    return texts;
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
    if (readsRightToLeft(name)) {
        EXPECT_TRUE(holdsExactly(extractedAsLaidOut(pdf), name, 8, 2));
    } else {
        QStringList expected;
        for (QString t : texts) {
            t.replace(kSpace, QStringLiteral(" "));  // pdftotext spaces words with a space
            expected << t << t;
        }
        EXPECT_EQ(extractedLines(pdf), expected);
    }
    EXPECT_TRUE(mapsGiveTheDrawnCharacters(pdf));
}

// A name on consecutive lines in one face is drawn in one run of glyphs: the glyphs of each line
// give its own characters, where they are marked with them too.
TEST_P(ReportPdfScripts, ANameOnConsecutiveLinesInOneFaceComesBackOnEach)
{
    const QString name = QString::fromUtf8(GetParam().text);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("lines.pdf");
    ASSERT_EQ(Report::writePdf(pageOfLines({{name, false}, {name, false}, {name, true}, {name, true}}), pdf).toStdString(), "");
    if (readsRightToLeft(name)) {
        EXPECT_TRUE(holdsExactly(extractedAsLaidOut(pdf), name, 4, 0));
    } else {
        const QString line = QString(name).replace(kSpace, QStringLiteral(" "));  // pdftotext spaces words with a space
        EXPECT_EQ(extractedLines(pdf), QStringList({line, line, line, line}));
    }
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
            // A space between two words of the name stays with them, in the name's face.
            qsizetype next = i;
            while (next < characters.size() && QChar::script(characters[next]) == QChar::Script_Common) ++next;
            if (script == QChar::Script_Common && next < characters.size() &&
                QChar::script(characters[next]) == QChar::script(characters[i - 1]))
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
        if (readsRightToLeft(name)) {
            EXPECT_EQ(extractedAsLaidOut(pdf).count(kCode), 2) << c.name;
        } else {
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
        // What a name no font draws gives back is the text Qt wrote for it (the space between its
        // words): no glyph is marked with a text but characters it was drawn for.
        for (const QString& marked : actualTexts(pdf))
            EXPECT_TRUE(!marked.isEmpty() && name.contains(marked)) << c.name << ": marked with \"" << marked.toStdString() << '"';
        EXPECT_TRUE(mapsGiveTheDrawnCharacters(pdf)) << c.name;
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
