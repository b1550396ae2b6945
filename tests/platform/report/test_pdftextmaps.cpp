// The fonts' text maps of a PDF as Qt's writer leaves them, completed from the log of what the painter
// drew beyond the basic plane: the missing entries are added in an update appended to the file,
// the entries there are kept, and a log that does not match the file adds nothing and says why.
#include "platform/report/DrawnGlyphLog.h"
#include "platform/report/model/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PdfTextMaps.h"
#include "platform/report/TextFitter.h"

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDFJob.hh>
#include <qpdf/QPDFLogger.hh>

#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <sstream>

namespace {

// Pages of lines of text, each line a text of its own, as the export paints them but with the text
// maps as Qt writes them.
void writeAsQtDoes(const QString& path, const std::vector<QStringList>& pages, Report::DrawnGlyphLog* log)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    QPainter painter(&writer);
    Report::PagePainter pagePainter(painter, writer.resolution() / 25.4, log);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) writer.newPage();
        Report::Page page;
        for (qsizetype line = 0; line < pages[p].size(); ++line) {
            Report::PageItem item;
            item.text = pages[p][line];
            item.origin = QPointF(20, 20 + 10 * line);
            item.bold = line % 2 == 1;  // both faces
            page.items.push_back(item);
        }
        pagePainter.paint(page);
    }
    painter.end();
    if (log) log->finish();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The update for the file, appended to it.
Report::TextMapUpdate complete(const QString& path, const Report::DrawnGlyphLog& log)
{
    Report::TextMapUpdate update = Report::textMapUpdate(contentOf(path), log);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::Append));
    file.write(update.append);
    return update;
}

// Each page's lines as pdftotext gives them.
std::vector<QStringList> extractedPages(const QString& pdf)
{
    QProcess process;
    process.start("pdftotext", {"-raw", pdf, "-"});
    process.waitForFinished(30000);
    std::vector<QStringList> pages;
    const QStringList texts = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    for (qsizetype p = 0; p + 1 < texts.size(); ++p) {
        QStringList lines = texts[p].split(u'\n');
        lines.removeAll(QString());
        pages.push_back(lines);
    }
    return pages;
}

// What qpdf's own check of the file says: "" when it finds nothing wrong.
std::string qpdfCheck(const QString& pdf)
{
    const QByteArray path = QFile::encodeName(pdf);
    const char* arguments[] = {"qpdf", "--check", path.constData(), nullptr};
    QPDFJob job;
    std::ostringstream output;
    const std::shared_ptr<QPDFLogger> logger = QPDFLogger::create();
    logger->setOutputStreams(&output, &output);
    job.setLogger(logger);
    job.initializeFromArgv(arguments);
    job.run();
    return job.getExitCode() == 0 && !job.hasWarnings() ? std::string() : output.str();
}

QRawFont reportFace() { return QRawFont::fromFont(Report::TextFitter::font(9, false)); }

// Ideographs beyond the basic plane that the report font draws, from the first of them on.
QString beyondThePlane(int count)
{
    const QRawFont face = reportFace();
    QString text;
    for (char32_t c = 0x20000; text.size() < 2 * count && c < 0x30000; ++c)
        if (face.supportsCharacter(c)) text += QString::fromUcs4(&c, 1);
    return text;
}

TEST(PdfTextMaps, AddsTheMissingEntriesInAnUpdateAfterTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("names.pdf");
    const std::vector<QStringList> pages{
        {QStringLiteral("王𠀋明"), QStringLiteral("王𠀋明")},
        {QStringLiteral("張三"), QStringLiteral("李四")},
        {QStringLiteral("𡘙 王𠀋明"), QStringLiteral("𨑨 A001")},
    };
    Report::DrawnGlyphLog log;
    writeAsQtDoes(pdf, pages, &log);
    ASSERT_EQ(extractedPages(pdf)[0], QStringList({"王 明", "王 明"}));  // as Qt's writer leaves it
    // Only the pages that draw a glyph of a face first are read again.
    std::vector<int> logged;
    for (const auto& page : log.pages()) logged.push_back(page.page);
    EXPECT_EQ(logged, std::vector<int>({0, 2}));

    const QByteArray asQtWroteIt = contentOf(pdf);
    const Report::TextMapUpdate update = complete(pdf, log);
    EXPECT_EQ(update.failure.toStdString(), "");
    EXPECT_FALSE(update.append.isEmpty());
    EXPECT_EQ(contentOf(pdf), asQtWroteIt + update.append);
    EXPECT_EQ(extractedPages(pdf), pages);
    EXPECT_EQ(qpdfCheck(pdf), "");
}

// A map's entry is never changed: a glyph the log says was drawn for 𠀋 keeps the text the map
// gives it (王), and only the glyph without an entry gets one.
TEST(PdfTextMaps, KeepsTheEntriesTheMapHas)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("kept.pdf");
    writeAsQtDoes(pdf, {{QStringLiteral("王𠀋")}}, nullptr);
    const QRawFont face = reportFace();
    const QList<quint32> glyphs = face.glyphIndexesForString(QStringLiteral("王𠀋"));
    ASSERT_EQ(glyphs.size(), 2);
    Report::DrawnGlyphLog log;
    log.startPage();
    log.drawnBeyondPlane(face, glyphs[0], 0, 0x2000B);
    log.drawnBeyondPlane(face, glyphs[1], 1, 0x2000B);
    log.drawnRun(2);
    log.finish();
    EXPECT_EQ(complete(pdf, log).failure.toStdString(), "");
    EXPECT_EQ(extractedPages(pdf), std::vector<QStringList>({{"王𠀋"}}));

    // Nothing is missing any more: nothing to add.
    const Report::TextMapUpdate again = complete(pdf, log);
    EXPECT_EQ(again.failure.toStdString(), "");
    EXPECT_TRUE(again.append.isEmpty());
}

// A bfchar block of a CMap holds at most 100 entries.
TEST(PdfTextMaps, MoreThanAHundredMissingEntriesGoInBlocksOfAHundred)
{
    const QString ideographs = beyondThePlane(150);
    ASSERT_EQ(ideographs.size(), 300) << "the report font draws 150 ideographs beyond the basic plane";
    QStringList lines;  // 15 ideographs a line in the regular face, the bold lines between them empty
    for (int line = 0; line < 10; ++line) lines << ideographs.mid(line * 30, 30) << QString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("many.pdf");
    Report::DrawnGlyphLog log;
    writeAsQtDoes(pdf, {lines}, &log);
    const Report::TextMapUpdate update = complete(pdf, log);
    ASSERT_EQ(update.failure.toStdString(), "");
    QList<int> blocks;
    for (const QRegularExpressionMatch& m : QRegularExpression("(\\d+) beginbfchar").globalMatch(QString::fromLatin1(update.append)))
        blocks << m.captured(1).toInt();
    EXPECT_EQ(blocks, QList<int>({100, 50}));
    lines.removeAll(QString());
    EXPECT_EQ(extractedPages(pdf), std::vector<QStringList>({lines}));
}

// Qt draws a bold it makes up for a face without one twice, the second time in marked content with
// an empty /ActualText: those glyphs are not text, and the run's count is the first drawing's.
TEST(PdfTextMaps, ReadsTheFirstDrawingOfABoldQtMakesUp)
{
    QFont font(QStringLiteral("Droid Sans Fallback"));
    font.setPixelSize(100);
    font.setBold(true);
    const QRawFont face = QRawFont::fromFont(font);
    const QString deseret = QString::fromUcs4(U"\U00010400", 1);
    if (!face.isValid() || !face.supportsCharacter(0x10400)) GTEST_SKIP() << "no face draws 𐐀 with a bold made up";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("madeup.pdf");
    QGlyphRun run;
    run.setRawFont(face);
    const QList<quint32> glyphs = face.glyphIndexesForString(deseret);
    run.setGlyphIndexes(glyphs);
    run.setPositions({QPointF(0, 0)});
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        painter.drawGlyphRun(QPointF(500, 500), run);
    }
    Report::DrawnGlyphLog log;
    log.startPage();
    log.drawnBeyondPlane(face, glyphs[0], 0, 0x10400);
    log.drawnRun(1);
    log.finish();
    EXPECT_EQ(complete(pdf, log).failure.toStdString(), "");
    EXPECT_EQ(extractedPages(pdf), std::vector<QStringList>({{deseret}}));
}

// A log that does not match the file's text blocks adds nothing: no code is guessed.
struct Refusal {
    const char* name;
    std::function<void(Report::DrawnGlyphLog&, const QRawFont&)> log;
    const char* reason;
};

const Refusal kRefusals[] = {
    {"RunOfAnotherGlyphCount",
     [](Report::DrawnGlyphLog& log, const QRawFont& face) {
         log.startPage();
         log.drawnBeyondPlane(face, 1, 1, 0x2000B);
         log.drawnRun(4);
     },
     "第 1 頁第 1 段文字有 3 個字形，繪製時是 4 個"},
    {"MoreRunsThanThePageHas",
     [](Report::DrawnGlyphLog& log, const QRawFont& face) {
         log.startPage();
         log.drawnRun(3);
         log.drawnBeyondPlane(face, 1, 0, 0x2000B);
         log.drawnRun(1);
     },
     "第 1 頁的文字段落有 1 段，繪製時至少 2 段"},
    {"GlyphOutsideItsRun",
     [](Report::DrawnGlyphLog& log, const QRawFont& face) {
         log.startPage();
         log.drawnBeyondPlane(face, 1, 3, 0x2000B);
         log.drawnRun(3);
     },
     "第 1 頁的字形不在繪製的文字中"},
    {"PageTheFileHasNot",
     [](Report::DrawnGlyphLog& log, const QRawFont& face) {
         log.startPage();
         log.drawnRun(3);
         log.startPage();
         log.drawnBeyondPlane(face, 1, 1, 0x2000B);
         log.drawnRun(3);
     },
     "檔案的頁數比繪製的少"},
};

class PdfTextMapRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(PdfTextMapRefusal, AddsNothingAndSaysWhy)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("refused.pdf");
    writeAsQtDoes(pdf, {{QStringLiteral("王𠀋明")}}, nullptr);
    Report::DrawnGlyphLog log;
    GetParam().log(log, reportFace());
    log.finish();
    const QByteArray before = contentOf(pdf);
    const Report::TextMapUpdate update = complete(pdf, log);
    EXPECT_EQ(update.failure, QStringLiteral("無法補上字型的文字對照表：") + QString::fromUtf8(GetParam().reason));
    EXPECT_TRUE(update.append.isEmpty());
    EXPECT_EQ(contentOf(pdf), before);
}

INSTANTIATE_TEST_SUITE_P(Logs, PdfTextMapRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(PdfTextMaps, AFileThatIsNoPdfAddsNothingAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("not.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a PDF\nstartxref\n3\n%%EOF\n");
    file.close();
    Report::DrawnGlyphLog log;
    log.startPage();
    log.drawnBeyondPlane(reportFace(), 1, 0, 0x2000B);
    log.drawnRun(1);
    log.finish();
    const Report::TextMapUpdate update = complete(path, log);
    EXPECT_TRUE(update.failure.startsWith(QStringLiteral("無法補上字型的文字對照表："))) << update.failure.toStdString();
    EXPECT_GT(update.failure.size(), QStringLiteral("無法補上字型的文字對照表：").size());
    EXPECT_TRUE(update.append.isEmpty());
}

}  // namespace
