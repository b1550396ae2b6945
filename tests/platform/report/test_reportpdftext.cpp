// The text of an exported PDF extracts exactly as it was laid out, so that a clerk can search
// and copy it: ideographs that share a glyph with a radical, codes that mix letters and digits,
// spaces and full-width punctuation, ideographs beyond the basic plane, characters whose glyphs
// the source font shares.
#include "platform/report/model/PageModel.h"
#include "platform/report/FontCharacterMap.h"
#include "platform/report/PagePainter.h"
#include "platform/report/TextFitter.h"

#include <QApplication>
#include <QHash>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A page with each text once in the regular and once in the bold face, on lines of their own.
Report::PageModel pageWith(const QStringList& texts)
{
    Report::PageModel model;
    model.pages.emplace_back();
    double y = 20;
    for (const QString& text : texts) {
        for (const bool bold : {false, true}) {
            Report::PageItem item;
            item.text = text;
            item.origin = QPointF(20, y);
            item.fontSize = 9;
            item.bold = bold;
            model.pages[0].items.push_back(item);
            y += 20;
        }
    }
    return model;
}

Report::PageModel pageWith(const QString& text) { return pageWith(QStringList{text}); }

QStringList extractedLines(const QString& pdf)
{
    // -raw keeps the spaces as drawn; the page's lines come in drawing order.
    QStringList lines = run("pdftotext", {"-raw", pdf, "-"}).split(u'\n');
    lines.removeAll(QString());
    lines.removeAll(QStringLiteral("\f"));
    return lines;
}

struct TextCase {
    const char* name;
    const char* text;
};

const TextCase kCases[] = {
    {"IdeographSharedWithARadical", "員工"},             // 工 is also the Kangxi radical U+2F2F
    {"NameWithSmall", "王小明"},                          // 小 is also U+2F29
    {"UnitWithPerson", "人事室"},                         // 人 is also U+2F08
    {"Big", "大同"},                                      // 大 is also U+2F24
    {"CodeAfterFullWidthColon", "單位：U01"},             // digits after a letter took other glyphs
    {"ShortCode", "W1"},
    {"EmployeeCode", "A001"},
    {"RocDate", "115/03/01"},
    {"Time", "08:01"},
    {"PageWithFullWidthSlash", "第 1 頁／共 1 頁"},      // ／ shares its source glyph with U+2215
    {"CountWithSpace", "0 筆"},
    {"FullWidthTilde", "08:00～17:00"},                 // ～ shares its source glyph with U+301C
    {"AngleBrackets", "〈請假〉"},                        // 〈〉 share with U+2329 and U+232A
    {"Total", "總計 2 人，6 筆"},
    {"QuotedName", "測試\"公司\""},                     // quotes took local forms under a Chinese locale
    {"ElidedCode", "A001…"},                              // so did … after a letter
    {"NameBeyondTheBasicPlane", "王𠀋明"},                  // 𠀋 is U+2000B: Qt's writer gives it no text
    {"NameAllBeyondTheBasicPlane", "𠀋𡘙𥚃𧙗𣇉𡒊𫝆𠮷𩸽𤆬𦰡𨑨"},
    {"BeyondThePlaneSharedWithARadical", "𠘨"},           // shares its source glyph with the radical U+2E87
};

class ReportPdfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReportPdfText, ExtractsAsLaidOut)
{
    const QString text = QString::fromUtf8(GetParam().text);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("text.pdf");
    ASSERT_EQ(Report::writePdf(pageWith(text), pdf).toStdString(), "");
    EXPECT_EQ(extractedLines(pdf), QStringList({text, text}));
}

INSTANTIATE_TEST_SUITE_P(Texts, ReportPdfText, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Pairs of characters that one glyph draws in the source font, one of each pair beyond the basic
// plane. A PDF's text map holds one text per glyph, so a shared glyph extracted as whichever of
// the two the document drew first. The compatibility ideographs are written as escapes: an editor
// that normalises the file would turn them into their twins.
struct SharedGlyphCase {
    const char* name;
    const char* first;
    const char* second;
};

const SharedGlyphCase kSharedGlyphCases[] = {
    {"ExtensionAAndBeyondThePlane", "㶷", "𤈎"},                     // U+3DB7, U+2420E
    {"IdeographAndItsCompatibilityTwin", "𠦄", "\U0002F82C"},      // U+20984
    {"SecondCompatibilityTwin", "𣏌", "\U0002F8DB"},               // U+233CC
    {"ThirdCompatibilityTwin", "𧃰", "\U0002F9B2"},                // U+270F0
    {"TwoIdeographsBeyondThePlane", "𩿎", "𩿗"},                    // U+29FCE, U+29FD7
    {"CircledZeroAndItsSansSerifTwin", "⓪", "\U0001F10B"},         // U+24EA
    {"NegativeCircledZeroAndItsSansSerifTwin", "⓿", "\U0001F10C"},  // U+24FF
};

class ReportPdfSharedGlyph : public ::testing::TestWithParam<SharedGlyphCase> {};

// Each of the two in a name, in either order on one page, extracts as drawn.
TEST_P(ReportPdfSharedGlyph, EachOfTheTwoExtractsAsDrawnInEitherOrder)
{
    const QString first = QStringLiteral("王%1明").arg(QString::fromUtf8(GetParam().first));
    const QString second = QStringLiteral("王%1明").arg(QString::fromUtf8(GetParam().second));
    for (const QStringList& texts : {QStringList{first, second}, QStringList{second, first}}) {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("shared.pdf");
        ASSERT_EQ(Report::writePdf(pageWith(texts), pdf).toStdString(), "");
        EXPECT_EQ(extractedLines(pdf), QStringList({texts[0], texts[0], texts[1], texts[1]}));
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, ReportPdfSharedGlyph, ::testing::ValuesIn(kSharedGlyphCases),
                         [](const ::testing::TestParamInfo<SharedGlyphCase>& info) { return std::string(info.param.name); });

// Every character the report faces map has a glyph that no other character reaches: a glyph's
// text in a PDF is then the one character it was drawn for.
TEST(ReportFont, NoTwoCharactersShareAGlyph)
{
    for (const bool bold : {false, true}) {
        const QRawFont face = QRawFont::fromFont(Report::TextFitter::font(9, bold));
        ASSERT_EQ(face.familyName(), "Quorin Report TC");
        QHash<quint32, char32_t> characterOfGlyph;
        QStringList shared;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if ((c >= 0xD800 && c <= 0xDFFF) || !face.supportsCharacter(c)) continue;
            const QList<quint32> glyphs = face.glyphIndexesForString(QString::fromUcs4(&c, 1));
            ASSERT_EQ(glyphs.size(), 1);
            if (characterOfGlyph.contains(glyphs[0]))
                shared << QStringLiteral("U+%1 and U+%2")
                              .arg(uint(characterOfGlyph[glyphs[0]]), 4, 16, QChar(u'0'))
                              .arg(uint(c), 4, 16, QChar(u'0'));
            else
                characterOfGlyph.insert(glyphs[0], c);
        }
        EXPECT_GT(characterOfGlyph.size(), 44000);
        EXPECT_EQ(shared.size(), 0) << (bold ? "bold: " : "regular: ") << shared.mid(0, 20).join(", ").toStdString();
    }
}

// A glyph's advance and side bearing in a face's 'hmtx' or 'vmtx' table, whose first `longMetrics`
// glyphs have an advance of their own; the others take the last one's.
std::pair<int, int> metricsOf(const QByteArray& table, int longMetrics, quint32 glyph)
{
    auto u16 = [&](qsizetype at) { return at + 1 < table.size() ? (uchar(table[at]) << 8) | uchar(table[at + 1]) : -1; };
    if (glyph < quint32(longMetrics)) return {u16(4 * glyph), qint16(u16(4 * glyph + 2))};
    return {u16(4 * (longMetrics - 1)), qint16(u16(4 * longMetrics + 2 * (glyph - longMetrics)))};
}

// Every character of the report faces is drawn with the metrics it has in the face of Noto Sans CJK TC
// they were made from, its own glyph or a copy alike: the same horizontal and vertical advance and
// side bearing (the tab has the space's).
TEST(ReportFont, EveryCharacterHasTheMetricsOfTheSourceFace)
{
    for (const bool bold : {false, true}) {
        const QRawFont face = QRawFont::fromFont(Report::TextFitter::font(9, bold));
        QFont sourceFont(QStringLiteral("Noto Sans CJK TC"));
        sourceFont.setBold(bold);
        sourceFont.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont source = QRawFont::fromFont(sourceFont);
        ASSERT_EQ(source.familyName(), "Noto Sans CJK TC");
        ASSERT_EQ(source.weight(), face.weight());
        QHash<char32_t, quint32> sourceGlyphs;
        Report::forEachMappedCharacter(source.fontTable("cmap"), [&](char32_t c, quint32 glyph) { sourceGlyphs.insert(c, glyph); });
        QStringList differing;
        int compared = 0;
        for (const auto& [header, metrics] : {std::pair("hhea", "hmtx"), std::pair("vhea", "vmtx")}) {
            auto longMetrics = [](const QByteArray& h) { return h.size() >= 36 ? (uchar(h[34]) << 8) | uchar(h[35]) : 0; };
            const int ours = longMetrics(face.fontTable(header)), theirs = longMetrics(source.fontTable(header));
            ASSERT_GT(ours, 0) << header;
            ASSERT_GT(theirs, 0) << header;
            const QByteArray ourMetrics = face.fontTable(metrics), theirMetrics = source.fontTable(metrics);
            Report::forEachMappedCharacter(face.fontTable("cmap"), [&](char32_t c, quint32 glyph) {
                const quint32 sourceGlyph = sourceGlyphs.value(c == u'\t' ? u' ' : c);
                if (sourceGlyph == 0) {
                    differing << QStringLiteral("U+%1 not in the source face").arg(uint(c), 4, 16, QChar(u'0'));
                    return;
                }
                ++compared;
                const std::pair<int, int> our = metricsOf(ourMetrics, ours, glyph), their = metricsOf(theirMetrics, theirs, sourceGlyph);
                if (our != their)
                    differing << QStringLiteral("U+%1 %2 %3,%4 (source %5,%6)")
                                     .arg(uint(c), 4, 16, QChar(u'0'))
                                     .arg(QString::fromLatin1(metrics))
                                     .arg(our.first)
                                     .arg(our.second)
                                     .arg(their.first)
                                     .arg(their.second);
            });
        }
        EXPECT_GT(compared, 2 * 44000);
        EXPECT_EQ(differing.size(), 0) << (bold ? "bold: " : "regular: ") << differing.mid(0, 20).join(", ").toStdString();
    }
}

// The fonts of the file, one line each, as pdffonts lists them.
QStringList embeddedFonts(const QString& pdf)
{
    QStringList fonts = run("pdffonts", {pdf}).split(u'\n').mid(2);
    fonts.removeAll(QString());
    return fonts;
}

TEST(ReportPdfFonts, EveryFontIsEmbeddedWithItsTextMap)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("fonts.pdf");
    ASSERT_EQ(Report::writePdf(pageWith(QStringLiteral("員工 A001")), pdf).toStdString(), "");
    const QStringList fonts = embeddedFonts(pdf);
    ASSERT_EQ(fonts.size(), 2) << fonts.join(u'\n').toStdString();  // the regular and the bold face
    for (const QString& font : fonts) {
        const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], "yes") << "embedded: " << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 3], "yes") << "text map: " << font.toStdString();
    }
}

// Characters sharing a glyph of the source font with the ones our texts use (the radical ⼯ with
// 工, ∕ with ／, 〜 with ～) have glyphs of their own: they print in the report faces, not in a
// fallback font, and each extracts as itself.
TEST(ReportPdfFonts, CharactersSharingASourceGlyphPrintInTheReportFaces)
{
    const QString text = QStringLiteral("⼯工∕／〜～");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("shared.pdf");
    ASSERT_EQ(Report::writePdf(pageWith(text), pdf).toStdString(), "");
    EXPECT_EQ(extractedLines(pdf), QStringList({text, text}));
    const QStringList fonts = embeddedFonts(pdf);
    EXPECT_EQ(fonts.size(), 2) << fonts.join(u'\n').toStdString();
}

// The painter hands texts drawn one after the other in one face to the PDF engine together; the
// texts still come out in the order drawn, each on its line, across changes of face and lines.
TEST(ReportPdfText, TextsInTurnInTwoFacesAndAroundALineKeepTheirOrder)
{
    struct Drawn {
        const char* text;
        bool bold;
        bool lineBefore;
    };
    const Drawn drawn[] = {{"甲一", false, false}, {"乙二", true, false}, {"丙三", false, false},
                           {"丁四", false, false}, {"戊五", false, true},  {"己六", true, false}};
    Report::PageModel model;
    model.pages.emplace_back();
    double y = 20;
    QStringList expected;
    for (const Drawn& d : drawn) {
        if (d.lineBefore) {
            Report::PageItem line;
            line.kind = Report::PageItem::Kind::Line;
            line.rect = QRectF(QPointF(20, y - 6), QPointF(120, y - 6));
            model.pages[0].items.push_back(line);
        }
        Report::PageItem item;
        item.text = QString::fromUtf8(d.text);
        item.origin = QPointF(20, y);
        item.bold = d.bold;
        model.pages[0].items.push_back(item);
        expected << item.text;
        y += 10;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("order.pdf");
    ASSERT_EQ(Report::writePdf(model, pdf).toStdString(), "");
    EXPECT_EQ(extractedLines(pdf), expected);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
