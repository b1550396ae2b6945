// The text of an exported PDF extracts exactly as it was laid out, so that a clerk can search
// and copy it: ideographs that share a glyph with a radical, codes that mix letters and digits,
// spaces and full-width punctuation, ideographs beyond the basic plane.
#include "platform/report/model/PageModel.h"
#include "platform/report/PagePainter.h"

#include <QApplication>
#include <QProcess>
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

// A page with the text once in the regular and once in the bold face, on lines of their own.
Report::PageModel pageWith(const QString& text)
{
    Report::PageModel model;
    model.pages.emplace_back();
    for (const bool bold : {false, true}) {
        Report::PageItem item;
        item.text = text;
        item.origin = QPointF(20, bold ? 40 : 20);
        item.fontSize = 9;
        item.bold = bold;
        model.pages[0].items.push_back(item);
    }
    return model;
}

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
    {"PageWithFullWidthSlash", "第 1 頁／共 1 頁"},      // ／ shares its glyph with U+2215
    {"CountWithSpace", "0 筆"},
    {"FullWidthTilde", "08:00～17:00"},                 // ～ shares its glyph with U+301C
    {"AngleBrackets", "〈請假〉"},                        // 〈〉 share with U+2329 and U+232A
    {"Total", "總計 2 人，6 筆"},
    {"QuotedName", "測試\"公司\""},                     // quotes took local forms under a Chinese locale
    {"ElidedCode", "A001…"},                              // so did … after a letter
    {"NameBeyondTheBasicPlane", "王𠀋明"},                  // 𠀋 is U+2000B: Qt's writer gives it no text
    {"NameAllBeyondTheBasicPlane", "𠀋𡘙𥚃𧙗𣇉𡒊𫝆𠮷𩸽𤆬𦰡𨑨"},
    {"BeyondThePlaneSharedWithARadical", "𠘨"},           // shares its glyph with the radical U+2E87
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

TEST(ReportPdfFonts, EveryFontIsEmbeddedWithItsTextMap)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("fonts.pdf");
    ASSERT_EQ(Report::writePdf(pageWith(QStringLiteral("員工 A001")), pdf).toStdString(), "");
    QStringList fonts = run("pdffonts", {pdf}).split(u'\n').mid(2);
    fonts.removeAll(QString());
    ASSERT_EQ(fonts.size(), 2) << fonts.join(u'\n').toStdString();  // the regular and the bold face
    for (const QString& font : fonts) {
        const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], "yes") << "embedded: " << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 3], "yes") << "text map: " << font.toStdString();
    }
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
