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
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "support/PdfFontTextMaps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <sstream>
#include <utility>

#include <unistd.h>

namespace {

// Bytes written to a file, and where.
struct Written {
    QByteArray bytes;
    qint64 at = 0;
};

// A file that also keeps, while asked to, what is written to it.
class KeepingFile : public QIODevice {
public:
    explicit KeepingFile(const QString& path) : m_file(path) {}
    bool open(OpenMode mode) override { return m_file.open(mode) && QIODevice::open(mode); }
    void close() override
    {
        QIODevice::close();
        m_file.close();
    }
    void startKeeping()
    {
        m_keeping = true;
        m_keptAt = m_file.pos();
    }
    Written takeKept()
    {
        m_keeping = false;
        return {std::exchange(m_kept, {}), m_keptAt};
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_keeping) m_kept.append(data, length);
        return m_file.write(data, length);
    }

private:
    QFile m_file;
    bool m_keeping = false;
    QByteArray m_kept;
    qint64 m_keptAt = 0;
};

// Pages of lines of text, each line a text of its own, as the export paints them but with the text
// maps as Qt writes them. `ended`: for each page, what Qt wrote as it ended it.
void writeAsQtDoes(const QString& path, const std::vector<QStringList>& pages, Report::DrawnGlyphLog* log,
                   std::vector<Written>* ended = nullptr)
{
    KeepingFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QPdfWriter writer(&file);
    writer.setResolution(1200);
    QPainter painter(&writer);
    Report::PagePainter pagePainter(painter, writer.resolution() / 25.4, log);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) {
            file.startKeeping();
            writer.newPage();
            if (ended) ended->push_back(file.takeKept());
        }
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
    file.startKeeping();
    painter.end();
    if (ended) ended->push_back(file.takeKept());
    file.close();
    if (log) log->finish();
}

// The module's reader of pages ahead, once the module is loaded.
std::unique_ptr<Report::PagesReadAhead> loadedReadAhead()
{
    Report::loadTextMapModuleAhead();
    for (int wait = 0; wait < 30000; ++wait) {
        if (std::unique_ptr<Report::PagesReadAhead> ahead = Report::pagesReadAheadIfLoaded()) return ahead;
        QThread::msleep(1);
    }
    return nullptr;
}

// The update of the file with each page of the log read ahead from `ended[its page]`.
Report::TextMapUpdate updateReadAhead(const QByteArray& pdf, const Report::DrawnGlyphLog& log, const std::vector<Written>& ended)
{
    std::unique_ptr<Report::PagesReadAhead> ahead = loadedReadAhead();
    EXPECT_TRUE(ahead);
    if (!ahead) return {};
    for (size_t logged = 0; logged < log.pages().size(); ++logged) {
        const Written& written = ended.at(size_t(log.pages()[logged].page));
        ahead->pageWritten(logged, log.pages()[logged], written.bytes, written.at);
    }
    return Report::textMapUpdate(pdf, log, ahead.get());
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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

QRawFont reportFace(bool bold = false) { return QRawFont::fromFont(Report::TextFitter::font(9, bold)); }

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

// A log of many pages is read in parts, on threads of their own: every page's glyphs get their text.
TEST(PdfTextMaps, CompletesEveryPageOfALongLog)
{
    const QString ideographs = beyondThePlane(80);
    std::vector<QStringList> pages;
    for (int page = 0; page < 80; ++page) pages.push_back({QStringLiteral("王") + ideographs.mid(2 * page, 2) + QStringLiteral("明")});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("long.pdf");
    Report::DrawnGlyphLog log;
    writeAsQtDoes(pdf, pages, &log);
    ASSERT_EQ(log.pages().size(), 80u);
    const Report::TextMapUpdate update = complete(pdf, log);
    EXPECT_EQ(update.failure.toStdString(), "");
    EXPECT_EQ(update.unpaired, QStringList());
    EXPECT_EQ(extractedPages(pdf), pages);
    EXPECT_EQ(qpdfCheck(pdf), "");
}

// A glyph whose entry in its font's map gives another text than the one it was drawn for (a space
// the map gives a tab, a letter it gives a presentation form) gets its own in place of it: the map
// then holds one entry for its code, and nothing is to be done again. Entries that give the text
// drawn are kept.
TEST(PdfTextMaps, ReplacesAnEntryThatGivesAnotherText)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("replaced.pdf");
    writeAsQtDoes(pdf, {{QStringLiteral("王𠀋明")}}, nullptr);
    const QRawFont face = reportFace();
    const QList<quint32> glyphs = face.glyphIndexesForString(QStringLiteral("王𠀋明"));
    ASSERT_EQ(glyphs.size(), 3);
    Report::DrawnGlyphLog log;
    log.startPage();
    log.drawnGlyphText(face, glyphs[0], 0, QStringLiteral("玉"));
    log.drawnBeyondPlane(face, glyphs[1], 1, 0x2000B);
    log.drawnGlyphText(face, glyphs[2], 2, QStringLiteral("明"));
    log.drawnRun(face, glyphs);
    log.finish();
    EXPECT_EQ(complete(pdf, log).failure.toStdString(), "");
    EXPECT_EQ(extractedPages(pdf), std::vector<QStringList>({{"玉𠀋明"}}));
    EXPECT_EQ(qpdfCheck(pdf), "");
    for (const auto& [font, entries] : PdfFontTextMaps::fontTextMaps(pdf))
        for (const unsigned code : entries.uniqueKeys()) EXPECT_EQ(entries.count(code), 1) << font.toStdString() << " code " << code;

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
// an empty /ActualText: those glyphs are not text, and the run's count is the first drawing's. Noto
// Sans Deseret (fonts-noto-core) has no bold.
TEST(PdfTextMaps, ReadsTheFirstDrawingOfABoldQtMakesUp)
{
    QFont font(QStringLiteral("Noto Sans Deseret"));
    font.setPixelSize(100);
    font.setBold(true);
    const QRawFont face = QRawFont::fromFont(font);
    const QString deseret = QString::fromUcs4(U"\U00010400", 1);
    ASSERT_TRUE(face.isValid() && face.supportsCharacter(0x10400)) << "Noto Sans Deseret draws 𐐀";
    const QByteArray head = face.fontTable("head");
    ASSERT_GE(head.size(), 46);
    ASSERT_EQ(head[45] & 1, 0) << "the bold is made up of the regular face";  // macStyle's bold bit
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
    log.drawnRun(face, glyphs);
    log.finish();
    EXPECT_EQ(complete(pdf, log).failure.toStdString(), "");
    EXPECT_EQ(extractedPages(pdf), std::vector<QStringList>({{deseret}}));
}

// The glyphs the face draws for a text, as the painter hands them over.
QList<quint32> glyphsOf(const QString& text) { return reportFace().glyphIndexesForString(text); }

// A glyph drawn for several characters (a conjunct, a ligature) is given all of them, in order, and
// one beyond the basic plane its surrogate pair.
TEST(PdfTextMaps, AGlyphDrawnForSeveralCharactersGivesThemAll)
{
    for (const QString& text : {QStringLiteral("क्ष"), QStringLiteral("ffi𠀋")}) {
        SCOPED_TRACE(text.toStdString());
        QTemporaryDir dir;
        const QString pdf = dir.filePath("conjunct.pdf");
        writeAsQtDoes(pdf, {{QStringLiteral("王𠀋明")}}, nullptr);
        Report::DrawnGlyphLog log;
        log.startPage();
        log.drawnGlyphText(reportFace(), glyphsOf(QStringLiteral("𠀋"))[0], 1, text);
        log.drawnRun(reportFace(), glyphsOf(QStringLiteral("王𠀋明")));
        log.finish();
        const Report::TextMapUpdate update = complete(pdf, log);
        EXPECT_EQ(update.failure.toStdString(), "");
        EXPECT_EQ(extractedPages(pdf), std::vector<QStringList>({{"王" + text + "明"}}));
        EXPECT_EQ(qpdfCheck(pdf), "");
    }
}

// A run Qt draws as outlines without a text block, as it does where no font has the script: the
// face of boxes has no font tables. Such a run is not paired with a block.
TEST(PdfTextMaps, PairsTheBlocksWithTheRunsQtWritesAsText)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("outlines.pdf");
    writeAsQtDoes(pdf, {{QStringLiteral("王𠀋明")}}, nullptr);
    const QRawFont boxes;
    ASSERT_FALSE(Report::DrawnGlyphLog::writesText(boxes));
    ASSERT_TRUE(Report::DrawnGlyphLog::writesText(reportFace()));
    Report::DrawnGlyphLog log;
    log.startPage();
    log.drawnRun(boxes, {0, 0, 0});
    log.drawnBeyondPlane(reportFace(), glyphsOf(QStringLiteral("𠀋"))[0], 1, 0x2000B);
    log.drawnRun(reportFace(), glyphsOf(QStringLiteral("王𠀋明")));
    log.finish();
    const Report::TextMapUpdate update = complete(pdf, log);
    EXPECT_EQ(update.failure.toStdString(), "");
    EXPECT_EQ(update.unpaired, QStringList());
    EXPECT_EQ(extractedPages(pdf), std::vector<QStringList>({{"王𠀋明"}}));
}

// A page whose text blocks do not match the runs drawn exactly gives its glyphs no text, and the
// file is not refused for it: no code is guessed.
struct Unpaired {
    const char* name;
    std::function<void(Report::DrawnGlyphLog&, const QRawFont&)> log;
    const char* reason;
};

// A page drawing one run of the report face: `drawn`, its 𠀋 at `beyond`, and spans of it.
std::function<void(Report::DrawnGlyphLog&, const QRawFont&)> oneRun(const char* drawn, qsizetype beyond,
                                                                     std::vector<std::pair<qsizetype, qsizetype>> spans = {})
{
    return [=](Report::DrawnGlyphLog& log, const QRawFont& face) {
        log.startPage();
        log.drawnBeyondPlane(face, glyphsOf(QStringLiteral("𠀋"))[0], beyond, 0x2000B);
        for (const auto& [first, count] : spans) log.drawnSpan(face, first, count, QStringLiteral("x"));
        log.drawnRun(face, glyphsOf(QString::fromUtf8(drawn)));
    };
}

const Unpaired kUnpaired[] = {
    {"RunOfFewerGlyphsThanItsBlock", oneRun("王𠀋", 1), "第 1 頁第 1 段文字有 3 個字形，繪製時是 2 個"},
    {"RunOfMoreGlyphsThanItsBlock", oneRun("王𠀋明明", 1), "第 1 頁第 1 段文字有 3 個字形，繪製時是 4 個"},
    // As many glyphs, but the block shows three different ones.
    {"RunOfOtherGlyphs", oneRun("王𠀋王", 1), "第 1 頁第 1 段文字的字碼與繪製的字形不符"},
    {"MoreRunsThanThePageHas",
     [](Report::DrawnGlyphLog& log, const QRawFont& face) {
         log.startPage();
         log.drawnRun(face, glyphsOf(QStringLiteral("王𠀋明")));
         log.drawnBeyondPlane(face, glyphsOf(QStringLiteral("𠀋"))[0], 0, 0x2000B);
         log.drawnRun(face, glyphsOf(QStringLiteral("𠀋")));
     },
     "第 1 頁的文字段落有 1 段，繪製時至少 2 段"},
    // Its spans are not marked either.
    {"SpanOnAPageThatDoesNotPair", oneRun("王𠀋王", 1, {{0, 2}}), "第 1 頁第 1 段文字的字碼與繪製的字形不符"},
    {"SpanOutsideItsRun", oneRun("王𠀋明", 1, {{2, 2}}), "第 1 頁標出文字的字形不在繪製的文字中"},
    {"GlyphOutsideItsRun", oneRun("王𠀋明", 3), "第 1 頁的字形不在繪製的文字中"},
};

class PdfTextMapUnpaired : public ::testing::TestWithParam<Unpaired> {};

TEST_P(PdfTextMapUnpaired, GivesThePageNoTextAndSaysWhy)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("unpaired.pdf");
    std::vector<Written> ended;
    writeAsQtDoes(pdf, {{QStringLiteral("王𠀋明")}}, nullptr, &ended);
    Report::DrawnGlyphLog log;
    GetParam().log(log, reportFace());
    log.finish();
    const QByteArray before = contentOf(pdf);
    const Report::TextMapUpdate readAhead = updateReadAhead(before, log, ended);
    EXPECT_EQ(readAhead.pagesReadAhead, 1);
    const Report::TextMapUpdate update = complete(pdf, log);
    EXPECT_EQ(update.failure.toStdString(), "");
    EXPECT_EQ(update.unpaired, QStringList({QString::fromUtf8(GetParam().reason)}));
    EXPECT_EQ(readAhead.unpaired, update.unpaired);
    EXPECT_TRUE(readAhead.append.isEmpty());
    EXPECT_TRUE(update.append.isEmpty());
    EXPECT_EQ(contentOf(pdf), before);
}

INSTANTIATE_TEST_SUITE_P(Logs, PdfTextMapUnpaired, ::testing::ValuesIn(kUnpaired),
                         [](const ::testing::TestParamInfo<Unpaired>& info) { return std::string(info.param.name); });

// A page unpaired does not keep the other pages' glyphs from their text.
TEST(PdfTextMaps, AnUnpairedPageLeavesTheOtherPagesCompleted)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("two.pdf");
    writeAsQtDoes(pdf, {{QStringLiteral("王𠀋明")}, {QStringLiteral("𡘙")}}, nullptr);
    const QRawFont face = reportFace();
    Report::DrawnGlyphLog log;
    log.startPage();
    log.drawnBeyondPlane(face, glyphsOf(QStringLiteral("𠀋"))[0], 1, 0x2000B);
    log.drawnRun(face, glyphsOf(QStringLiteral("王𠀋")));
    log.startPage();
    log.drawnBeyondPlane(face, glyphsOf(QStringLiteral("𡘙"))[0], 0, 0x21619);
    log.drawnRun(face, glyphsOf(QStringLiteral("𡘙")));
    log.finish();
    const Report::TextMapUpdate update = complete(pdf, log);
    EXPECT_EQ(update.failure.toStdString(), "");
    EXPECT_EQ(update.unpaired.size(), 1);
    EXPECT_EQ(extractedPages(pdf), std::vector<QStringList>({{"王 明"}, {"𡘙"}}));
}

TEST(PdfTextMaps, APageTheFileHasNotFailsTheFile)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("short.pdf");
    writeAsQtDoes(pdf, {{QStringLiteral("王𠀋明")}}, nullptr);
    const QRawFont face = reportFace();
    Report::DrawnGlyphLog log;
    log.startPage();
    log.drawnRun(face, glyphsOf(QStringLiteral("王𠀋明")));
    log.startPage();
    log.drawnBeyondPlane(face, glyphsOf(QStringLiteral("𠀋"))[0], 1, 0x2000B);
    log.drawnRun(face, glyphsOf(QStringLiteral("王𠀋明")));
    log.finish();
    const QByteArray before = contentOf(pdf);
    const Report::TextMapUpdate update = complete(pdf, log);
    EXPECT_EQ(update.failure, QStringLiteral("無法補上字型的文字對照表：檔案的頁數比繪製的少"));
    EXPECT_TRUE(update.append.isEmpty());
    EXPECT_EQ(contentOf(pdf), before);
}

TEST(PdfTextMaps, AFileThatIsNoPdfAddsNothingAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("not.pdf");
    ASSERT_TRUE(writeFile(path, "not a PDF\nstartxref\n3\n%%EOF\n"));
    Report::DrawnGlyphLog log;
    log.startPage();
    log.drawnBeyondPlane(reportFace(), glyphsOf(QStringLiteral("𠀋"))[0], 0, 0x2000B);
    log.drawnRun(reportFace(), glyphsOf(QStringLiteral("𠀋")));
    log.finish();
    const Report::TextMapUpdate update = complete(path, log);
    EXPECT_TRUE(update.failure.startsWith(QStringLiteral("無法補上字型的文字對照表："))) << update.failure.toStdString();
    EXPECT_GT(update.failure.size(), QStringLiteral("無法補上字型的文字對照表：").size());
    EXPECT_TRUE(update.append.isEmpty());
}

// Where the module is looked for: a program of the build tree also takes the build's own; a program
// anywhere else only its own folder, however the paths are alike.
struct ModuleFolders {
    const char* name;
    const char* program;
    const char* build;
    QStringList folders;
};

const ModuleFolders kModuleFolders[] = {
    {"TheBuildsOwnProgram", "/work/q/build/bin", "/work/q/build/bin", {"/work/q/build/bin"}},
    {"ATestOfTheBuildTree", "/work/q/build/tests/platform", "/work/q/build/bin",
     {"/work/q/build/tests/platform", "/work/q/build/bin"}},
    {"AnInstalledProgram", "/opt/quorin", "/work/q/build/bin", {"/opt/quorin"}},
    {"AFolderBesideTheBuildTree", "/work/q/build2/bin", "/work/q/build/bin", {"/work/q/build2/bin"}},
    {"TheFolderAboveTheBuildTree", "/work/q", "/work/q/build/bin", {"/work/q"}},
    {"AProgramWhereTheBuildWasMadeElsewhere", "/home/clerk/build/bin", "/work/q/build/bin", {"/home/clerk/build/bin"}},
};

class TextMapModuleFolders : public ::testing::TestWithParam<ModuleFolders> {};

TEST_P(TextMapModuleFolders, AreTheProgramsOwnAndTheBuildsOnlyWithinTheBuildTree)
{
    EXPECT_EQ(Report::textMapModuleFolders(QString::fromUtf8(GetParam().program), QString::fromUtf8(GetParam().build)), GetParam().folders);
}

INSTANTIATE_TEST_SUITE_P(Programs, TextMapModuleFolders, ::testing::ValuesIn(kModuleFolders),
                         [](const ::testing::TestParamInfo<ModuleFolders>& info) { return std::string(info.param.name); });

// A module that is there but cannot be used says which file and why, rather than "Unknown error".
TEST(PdfTextMaps, AModuleThatCannotBeUsedIsNamed)
{
    const QString withoutEntry = QStringLiteral(QUORIN_MODULE_WITHOUT_ENTRY_DIR);
    const Report::TextMapModule noEntry = Report::loadTextMapModule({withoutEntry});
    EXPECT_EQ(noEntry.entry, nullptr);
    EXPECT_EQ(noEntry.failure, QStringLiteral("模組 %1/libquorin_pdftextmaps.so 沒有 quorinTextMapUpdate").arg(withoutEntry));

    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath("libquorin_pdftextmaps.so"), "not a library"));
    const Report::TextMapModule broken = Report::loadTextMapModule({dir.path()});
    EXPECT_EQ(broken.entry, nullptr);
    EXPECT_TRUE(broken.failure.startsWith(QStringLiteral("無法載入模組："))) << broken.failure.toStdString();
    EXPECT_TRUE(broken.failure.contains(dir.filePath("libquorin_pdftextmaps"))) << broken.failure.toStdString();

    // The first usable one is taken.
    const Report::TextMapModule found = Report::loadTextMapModule({withoutEntry, QStringLiteral(QUORIN_BINARY_DIR) + "/bin"});
    EXPECT_NE(found.entry, nullptr);
}

// An export whose text maps are to be completed, by a copy of this program outside the build tree
// (which loads the module from its own folder alone) beside a module it cannot use: the export
// fails, the message naming the module's file and why, and leaves the old file as it was.
struct UnusableModule {
    const char* name;
    std::function<bool(const QString& folder)> place;  // the module, in the program's folder
    const char* failure;  // how the module's part of the message starts
    const char* file;     // the module's file it names, in the folder
};

const UnusableModule kUnusableModules[] = {
    {"WithoutTheEntry",
     [](const QString& folder) {
         return QFile::copy(QStringLiteral(QUORIN_MODULE_WITHOUT_ENTRY_DIR) + "/libquorin_pdftextmaps.so", folder + "/libquorin_pdftextmaps.so");
     },
     "模組 ", "libquorin_pdftextmaps.so 沒有 quorinTextMapUpdate"},
    {"NotALibrary",
     [](const QString& folder) { return writeFile(folder + "/libquorin_pdftextmaps.so", "not a library"); },
     "無法載入模組：", "libquorin_pdftextmaps.so"},
    {"Missing", [](const QString&) { return true; }, "無法載入模組：", "quorin_pdftextmaps"},
};

class PdfTextMapsExport : public ::testing::TestWithParam<UnusableModule> {};

TEST_P(PdfTextMapsExport, WithAModuleThatCannotBeUsedFailsNamingItsFileAndWhy)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("test_pdftextmaps");
    const QByteArray from = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray to = QFile::encodeName(program);
    ASSERT_TRUE(::link(from.constData(), to.constData()) == 0 || QFile::copy(QCoreApplication::applicationFilePath(), program));
    ASSERT_TRUE(GetParam().place(dir.path()));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORIN_MODULE_FAILURE", QString::fromUtf8(GetParam().failure));
    environment.insert("QUORIN_MODULE_FILE", dir.filePath(QString::fromUtf8(GetParam().file)));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, {"--gtest_filter=PdfTextMapsWithAnUnusableModule.*"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modules, PdfTextMapsExport, ::testing::ValuesIn(kUnusableModules),
                         [](const ::testing::TestParamInfo<UnusableModule>& info) { return std::string(info.param.name); });

TEST(PdfTextMapsWithAnUnusableModule, TheExportFailsNamingItsFileAndWhy)
{
    if (qEnvironmentVariableIsEmpty("QUORIN_MODULE_FAILURE")) GTEST_SKIP() << "run by PdfTextMapsExport";
    QTemporaryDir dir;
    const QString target = dir.filePath("names.pdf");
    ASSERT_TRUE(writeFile(target, "the old report"));
    Report::PageModel model;
    model.pages.emplace_back();
    Report::PageItem item;
    item.text = QStringLiteral("王𠀋明");
    item.origin = QPointF(20, 20);
    model.pages[0].items.push_back(item);
    const QString error = Report::writePdf(model, target);
    const QString start = QStringLiteral("無法寫入 PDF 檔 '%1'：無法補上字型的文字對照表：").arg(target) + qEnvironmentVariable("QUORIN_MODULE_FAILURE");
    EXPECT_TRUE(error.startsWith(start)) << error.toStdString();
    EXPECT_TRUE(error.contains(qEnvironmentVariable("QUORIN_MODULE_FILE"))) << error.toStdString();
    EXPECT_EQ(contentOf(target), "the old report");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"names.pdf"});
}

// Glyphs of a line written by writeAsQtDoes, to be read as another text.
struct SpanOf {
    int page;
    int line;
    qsizetype first;
    qsizetype count;
    const char* text;
};

// The log the painter keeps of pages written by writeAsQtDoes, with spans as a shaper would log them:
// each line one run of its face, each glyph beyond the basic plane its character.
Report::DrawnGlyphLog logWithSpans(const std::vector<QStringList>& pages, const std::vector<SpanOf>& spans)
{
    Report::DrawnGlyphLog log;
    for (int p = 0; p < int(pages.size()); ++p) {
        log.startPage();
        for (int line = 0; line < pages[p].size(); ++line) {
            const QString& text = pages[p][line];
            if (text.isEmpty()) continue;
            const QRawFont face = reportFace(line % 2 == 1);
            const QList<quint32> glyphs = face.glyphIndexesForString(text);
            const QList<uint> characters = text.toUcs4();
            for (qsizetype g = 0; g < glyphs.size(); ++g)
                if (characters[g] >= 0x10000) log.drawnBeyondPlane(face, glyphs[g], g, characters[g]);
            for (const SpanOf& span : spans)
                if (span.page == p && span.line == line) log.drawnSpan(face, span.first, span.count, QString::fromUtf8(span.text));
            log.drawnRun(face, glyphs);
        }
    }
    log.finish();
    return log;
}

struct Spans {
    const char* name;
    std::vector<QStringList> pages;
    std::vector<SpanOf> spans;
    std::vector<QStringList> extracted;
};

const Spans kSpans[] = {
    {"TwoGlyphsReadInTheOtherOrder", {{"王AB明"}}, {{0, 0, 1, 2, "BA"}}, {{"王BA明"}}},
    {"AtTheStartAndTheEndOfABlock", {{"ABCD"}}, {{0, 0, 0, 1, "x"}, {0, 0, 3, 1, "y"}}, {{"xBCy"}}},
    {"AWholeBlockAsOneCharacter", {{"ab"}}, {{0, 0, 0, 2, "x"}}, {{"x"}}},
    {"SeveralOneAfterTheOtherInARun", {{"ABCDEF"}}, {{0, 0, 4, 2, "fe"}, {0, 0, 0, 2, "ba"}, {0, 0, 2, 2, "dc"}}, {{"badcfe"}}},
    {"InSeveralRunsAndPages",
     {{"AB", "CD", "EF"}, {"GH", "IJ"}},
     {{0, 0, 0, 2, "ba"}, {0, 1, 1, 1, "x"}, {0, 2, 0, 2, "fe"}, {1, 1, 0, 2, "ji"}},
     {{"ba", "Cx", "fe"}, {"GH", "ji"}}},
    {"OnASecondPageAlone", {{"AB"}, {"CD"}}, {{1, 0, 0, 2, "dc"}}, {{"AB"}, {"dc"}}},
    {"ReadAsAConjunct", {{"王AB明"}}, {{0, 0, 1, 2, "क्ष"}}, {{"王क्ष明"}}},
    {"ReadAsACharacterBeyondThePlane", {{"王AB明"}}, {{0, 0, 1, 2, "𠀋"}}, {{"王𠀋明"}}},
    // One update holds the text maps' new entries and the contents marked.
    {"BesideGlyphsBeyondThePlane", {{"王𠀋明AB", "𡘙CD"}}, {{0, 0, 3, 2, "BA"}, {0, 1, 1, 2, "DC"}}, {{"王𠀋明BA", "𡘙DC"}}},
};

class PdfTextMapSpans : public ::testing::TestWithParam<Spans> {};

// pdftotext gives a span's text in place of its glyphs, and everything around it as it was; the
// file Qt wrote is kept whole before the update, and qpdf finds nothing wrong with the result.
TEST_P(PdfTextMapSpans, GiveTheirTextInPlaceOfTheGlyphs)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("spans.pdf");
    std::vector<Written> ended;
    writeAsQtDoes(pdf, GetParam().pages, nullptr, &ended);
    const Report::DrawnGlyphLog log = logWithSpans(GetParam().pages, GetParam().spans);
    const QByteArray asQtWroteIt = contentOf(pdf);
    // Read as Qt wrote each page, the update is the one read from the whole file.
    const Report::TextMapUpdate readAhead = updateReadAhead(asQtWroteIt, log, ended);
    EXPECT_EQ(readAhead.pagesReadAhead, qsizetype(log.pages().size()));
    const Report::TextMapUpdate update = complete(pdf, log);
    EXPECT_EQ(update.failure.toStdString(), "");
    EXPECT_EQ(update.unpaired, QStringList());
    EXPECT_EQ(update.pagesReadAhead, 0);
    EXPECT_EQ(readAhead.append, update.append);
    EXPECT_EQ(contentOf(pdf), asQtWroteIt + update.append);
    EXPECT_EQ(extractedPages(pdf), GetParam().extracted);
    EXPECT_EQ(qpdfCheck(pdf), "");
}

INSTANTIATE_TEST_SUITE_P(Logs, PdfTextMapSpans, ::testing::ValuesIn(kSpans),
                         [](const ::testing::TestParamInfo<Spans>& info) { return std::string(info.param.name); });

// Contents written otherwise than Qt writes them, by qpdf: their glyphs' texts are still completed,
// but the spans cannot be marked and the page says why.
struct OtherContents {
    const char* name;
    std::function<void(QPDF&, QPDFObjectHandle page, std::string& contents)> edit;
    const char* reason;
};

const OtherContents kOtherContents[] = {
    {"TwoGlyphsShownByOneString",
     [](QPDF&, QPDFObjectHandle page, std::string& contents) {
         // The last two glyphs of the first block.
         const QRegularExpression lastTwo("<([0-9A-Fa-f]{4})> Tj\n[-0-9.]+ [-0-9.]+ Td <([0-9A-Fa-f]{4})> Tj\nET");
         QString text = QString::fromLatin1(contents.data(), qsizetype(contents.size()));
         const QRegularExpressionMatch m = lastTwo.match(text);
         ASSERT_TRUE(m.hasMatch());
         text.replace(m.capturedStart(), m.capturedLength(), "<" + m.captured(1) + m.captured(2) + "> Tj\nET");
         contents = text.toLatin1().toStdString();
         page.getKey("/Contents").replaceStreamData(contents, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
     },
     "第 1 頁第 1 段文字的字形不是一個一個寫的，無法標出字形的文字"},
    {"ContentsInTwoStreams",
     [](QPDF& qpdf, QPDFObjectHandle page, std::string& contents) {
         const size_t cut = contents.find("ET\n") + 3;
         page.replaceKey("/Contents", QPDFObjectHandle::newArray({QPDFObjectHandle::newStream(&qpdf, contents.substr(0, cut)),
                                                                   QPDFObjectHandle::newStream(&qpdf, contents.substr(cut))}));
     },
     "第 1 頁的內容有 2 段，只有一段的內容才標出字形的文字"},
};

class PdfTextMapSpansInOtherContents : public ::testing::TestWithParam<OtherContents> {};

TEST_P(PdfTextMapSpansInOtherContents, AreNotMarkedAndThePageSaysWhy)
{
    QTemporaryDir dir;
    const QString asQt = dir.filePath("qt.pdf");
    const QString pdf = dir.filePath("other.pdf");
    const std::vector<QStringList> pages{{QStringLiteral("王𠀋AB"), QStringLiteral("CD")}};
    writeAsQtDoes(asQt, pages, nullptr);
    {
        QPDF qpdf;
        // Both keep the name as given: it lives as long as they do.
        const QByteArray asQtName = QFile::encodeName(asQt);
        const QByteArray otherName = QFile::encodeName(pdf);
        qpdf.processFile(asQtName.constData());
        QPDFObjectHandle page = QPDFPageDocumentHelper(qpdf).getAllPages().front().getObjectHandle();
        const std::shared_ptr<Buffer> data = page.getKey("/Contents").getStreamData(qpdf_dl_generalized);
        std::string contents(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        GetParam().edit(qpdf, page, contents);
        QPDFWriter writer(qpdf, otherName.constData());
        writer.write();
    }
    ASSERT_EQ(extractedPages(pdf), extractedPages(asQt));  // the edit changed no text
    const Report::TextMapUpdate update = complete(pdf, logWithSpans(pages, {{0, 0, 2, 2, "BA"}}));
    EXPECT_EQ(update.failure.toStdString(), "");
    EXPECT_EQ(update.unpaired, QStringList{QString::fromUtf8(GetParam().reason)});
    EXPECT_EQ(extractedPages(pdf), pages);  // 𠀋 has its text
    EXPECT_EQ(qpdfCheck(pdf), "");
}

INSTANTIATE_TEST_SUITE_P(Contents, PdfTextMapSpansInOtherContents, ::testing::ValuesIn(kOtherContents),
                         [](const ::testing::TestParamInfo<OtherContents>& info) { return std::string(info.param.name); });

// A span of a run Qt draws as outlines marks nothing: there is no text to mark. The face of boxes
// has no font tables.
TEST(PdfTextMaps, ASpanOfARunDrawnAsOutlinesIsLeftAlone)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("outlines.pdf");
    writeAsQtDoes(pdf, {{QStringLiteral("AB")}}, nullptr);
    const QRawFont boxes;
    Report::DrawnGlyphLog log;
    log.startPage();
    log.drawnSpan(boxes, 0, 3, QStringLiteral("abc"));
    log.drawnRun(boxes, {0, 0, 0});
    log.drawnRun(reportFace(), glyphsOf(QStringLiteral("AB")));
    log.finish();
    const QByteArray before = contentOf(pdf);
    const Report::TextMapUpdate update = complete(pdf, log);
    EXPECT_EQ(update.failure.toStdString(), "");
    EXPECT_EQ(update.unpaired, QStringList());
    EXPECT_TRUE(update.append.isEmpty());
    EXPECT_EQ(contentOf(pdf), before);
}

// A page is taken as read ahead only where the file holds the very contents read: bytes of another
// page, bytes said to be written elsewhere, or bytes not as Qt lays a page out, leave the page to be
// read from the file.
TEST(PdfTextMaps, APageReadAheadFromOtherContentsIsReadFromTheFile)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("other.pdf");
    // The first two pages draw the same: their contents are the same bytes in other objects.
    const std::vector<QStringList> pages{{QStringLiteral("王𠀋明AB")}, {QStringLiteral("王𠀋明AB")}, {QStringLiteral("𡘙CD")}};
    std::vector<Written> ended;
    writeAsQtDoes(pdf, pages, nullptr, &ended);
    const Report::DrawnGlyphLog log = logWithSpans(pages, {{0, 0, 3, 2, "BA"}, {1, 0, 3, 2, "BA"}, {2, 0, 1, 2, "DC"}});
    ASSERT_EQ(log.pages().size(), 3u);
    const QByteArray asQtWroteIt = contentOf(pdf);
    Written elsewhere = ended[1];  // the second page's own bytes, said to be written before they were
    elsewhere.at -= 7;
    Written cut = ended[2];
    cut.bytes.chop(cut.bytes.size() - cut.bytes.indexOf("endstream") + 1);  // the length no longer follows its stream
    const Report::TextMapUpdate readAhead = updateReadAhead(asQtWroteIt, log, {ended[1], elsewhere, cut});
    EXPECT_EQ(readAhead.pagesReadAhead, 0);
    const Report::TextMapUpdate update = complete(pdf, log);
    EXPECT_EQ(readAhead.failure.toStdString(), "");
    EXPECT_EQ(readAhead.unpaired, QStringList());
    EXPECT_EQ(readAhead.append, update.append);
    EXPECT_EQ(extractedPages(pdf), std::vector<QStringList>({{"王𠀋明BA"}, {"王𠀋明BA"}, {"𡘙DC"}}));
}

// A page is paired whole or not at all: where one of its runs does not match its block, the runs
// before and after it that do match give no text either.
TEST(PdfTextMaps, ARunThatDoesNotPairKeepsTheWholePageFromItsText)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("one.pdf");
    const std::vector<QStringList> pages{{QStringLiteral("王𠀋明"), QStringLiteral("李四"), QStringLiteral("𡘙AB")}};
    writeAsQtDoes(pdf, pages, nullptr);
    std::vector<QStringList> drawn = pages;
    drawn[0][1] = QStringLiteral("李四五");  // its block shows two glyphs
    const Report::TextMapUpdate update = complete(pdf, logWithSpans(drawn, {{0, 0, 0, 2, "x"}, {0, 2, 1, 2, "BA"}}));
    EXPECT_EQ(update.failure.toStdString(), "");
    EXPECT_EQ(update.unpaired, QStringList{"第 1 頁第 2 段文字有 2 個字形，繪製時是 3 個"});
    EXPECT_TRUE(update.append.isEmpty());
    EXPECT_EQ(extractedPages(pdf), std::vector<QStringList>({{"王 明", "李四", "AB"}}));
}

// Names in scripts for which Qt may find no font on the machine: it then draws them as outlines
// without text. A page printing such a name beside characters beyond the basic plane exports, and
// those characters extract as printed.
struct Script {
    const char* name;
    const char* word;
};

const Script kScripts[] = {
    {"Devanagari", "राम"}, {"Tamil", "தமிழ்"},       {"Sinhala", "සිංහල"},   {"Khmer", "ខ្មែរ"},
    {"Bengali", "বাংলা"},  {"Gujarati", "ગુજરાતી"}, {"Gurmukhi", "ਪੰਜਾਬੀ"}, {"Telugu", "తెలుగు"},
    {"Kannada", "ಕನ್ನಡ"},  {"Malayalam", "മലയാളം"}, {"Syriac", "ܣܘܪܝܝܐ"},    {"Thaana", "ދިވެހި"},
};

class NameInAScript : public ::testing::TestWithParam<Script> {};

TEST_P(NameInAScript, BesideCharactersBeyondThePlaneExportsAndThoseExtractAsPrinted)
{
    const QString word = QString::fromUtf8(GetParam().word);
    Report::PageModel model;
    model.title = QStringLiteral("names");
    Report::Page page;
    const QStringList texts{word, QStringLiteral("王𠀋明"), word + QStringLiteral("𡘙"), QStringLiteral("𥚃 ") + word + QStringLiteral(" 𧙗"),
                            QStringLiteral("李𣇉四")};
    for (qsizetype line = 0; line < texts.size(); ++line) {
        Report::PageItem item;
        item.text = texts[line];
        item.origin = QPointF(20, 20 + 10 * line);
        item.bold = line == 2;
        page.items.push_back(item);
    }
    model.pages = {page, page};
    QTemporaryDir dir;
    const QString pdf = dir.filePath("names.pdf");
    ASSERT_EQ(Report::writePdf(model, pdf).toStdString(), "");
    const std::vector<QStringList> extracted = extractedPages(pdf);
    ASSERT_EQ(extracted.size(), 2u);
    const QString pageText = extracted[0].join(u'\n');
    for (const QString& beyond : {QStringLiteral("王𠀋明"), QStringLiteral("𡘙"), QStringLiteral("𥚃"), QStringLiteral("𧙗"), QStringLiteral("李𣇉四")})
        EXPECT_TRUE(pageText.contains(beyond)) << beyond.toStdString() << " not in\n" << pageText.toStdString();
    EXPECT_EQ(extracted[1], extracted[0]);
}

INSTANTIATE_TEST_SUITE_P(Scripts, NameInAScript, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

}  // namespace
