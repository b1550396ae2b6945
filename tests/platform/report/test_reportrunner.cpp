// The report engine end to end: a definition over a fixture database laid out, written to PDF
// and shown in the preview window.
#include "platform/report/model/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportRunner.h"
#include "support/FileSizeLimit.h"
#include "support/PrintDialogScripts.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The name is appended to the source tree's fixture folder as given, so definitions are read from
// the sources rather than the build tree, and nothing here checks that the file exists.
QString fixture(const QString& name) { return QStringLiteral(QUORIN_SOURCE_DIR "/tests/reportdefs/") + name; }

// What a program of the system's PDF tools prints about the file.
QString pdfToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // After 30 seconds the test records a failure but still returns whatever output was read, so a
    // tool that hangs or cannot be started leaves empty or partial text to compare instead of
    // blocking the run.
    EXPECT_TRUE(tool.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The text of the file as extracted, of the pages first to last, or of every page.
QString pdfText(const QString& pdf, int first = 0, int last = 0)
{
    // With -layout, text keeps its column positions as spaces, so two files drawn alike extract to
    // the same string line for line.
    QStringList arguments{"-layout"};
    // A first page of 0 means no range: every page is extracted. With a range both bounds are
    // passed, so pdfText(f, 2, 3) runs pdftotext -layout -f 2 -l 3 f -.
    if (first > 0) arguments << "-f" << QString::number(first) << "-l" << QString::number(last);
    return pdfToolOutput("pdftotext", arguments << pdf << "-");
}

int pdfPageCount(const QString& pdf)
{
    // The count comes from pdfinfo's "Pages:" line. When that line is absent, for example when the
    // file is missing or is not a PDF, the result is -1, which no real page count equals.
    const QRegularExpressionMatch pages = QRegularExpression("Pages: +(\\d+)").match(pdfToolOutput("pdfinfo", {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

Report::ReportPreview* openPreview()
{
    // Only a visible preview counts, so a preview hidden by closing it is skipped even before it
    // is deleted; the Esc test depends on this when it waits for null. With several visible
    // previews, the first in the top-level list is returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<Report::ReportPreview*>(w); preview && preview->isVisible()) return preview;
    return nullptr;
}

// Each test gets its own TestDatabase. SetUp seeds it with two units, two employees and six
// attendance rows, which fit a single page.
class ReportRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // Each employee is linked to one unit through UnitNo, so the by-employee report has one
        // employee under each unit.
        ASSERT_TRUE(db.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室'), ('U2', '會計室')"));
        ASSERT_TRUE(db.exec("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, ArriveDate) VALUES "
                            "('A001', '王小明', 'U1', '2020-01-01'), ('A002', '李大華', 'U2', '2020-01-01')"));
        // Two employees times days 1 to 3 makes six rows, dated 2026-03-01 to 2026-03-03. The date
        // is built as "0%1", which only holds for single-digit days.
        for (int day = 1; day <= 3; ++day)
            for (const char* emp : {"A001", "A002"})
                ASSERT_TRUE(db.exec("INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, Delay1, Delay3, Expt) "
                                    "VALUES (?, '1', ?, '08:01:00', 1, 2, 0)",
                                    {QString::fromLatin1(emp), QStringLiteral("2026-03-0%1").arg(day)}));
    }

    // Every row copied to the following days, 192 days in all: several pages.
    void addWeeks()
    {
        // The first copy shifts each row 3 days, so 6 rows become 12, or days 1 to 6 for each
        // employee. Five further passes each copy every row 7 days on and double the table: 12,
        // 24, 48, 96, 192, 384 rows, which is 192 days for each employee. The copies set only
        // EmpNo and UseDate.
        ASSERT_TRUE(db.exec("INSERT INTO Atte02 (EmpNo, UseDate) SELECT EmpNo, date(UseDate, '+3 days') FROM Atte02"));
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(db.exec("INSERT INTO Atte02 (EmpNo, UseDate) SELECT EmpNo, date(UseDate, '+7 days') FROM Atte02"));
    }

    // Every request carries the same three formula values and points the engine at this test's
    // database file. An empty formula is passed through unchanged.
    ReportRequest request(const QString& definition, const QString& formula = {})
    {
        ReportRequest r;
        r.definitionPath = fixture(definition);
        r.selectionFormula = formula;
        r.formulaValues = {{"Title", "測試公司"}, {"Sdate", "1150301"}, {"Edate", "1150331"}};
        r.databaseFile = db.filePath();
        return r;
    }

    // ShowReport's preview of a report of several pages, every one laid out; null when none opened.
    Report::ReportPreview* showSeveralPages()
    {
        // The weeks are added first so the report runs to several pages. The EXPECTs only record
        // failures, and a null result is left for the caller's ASSERT_NE to stop on.
        addWeeks();
        EXPECT_EQ(ReportRunner::ShowReport(request("attendance_by_employee.rpt"), nullptr).message.toStdString(), "");
        Report::ReportPreview* preview = openPreview();
        if (!preview) return nullptr;
        EXPECT_TRUE(preview->laidOut());
        EXPECT_GE(preview->pageCount(), 3);
        return preview;
    }

    TestDatabase db;
};

TEST_F(ReportRunnerTest, PdfCarriesTheCjkTitleAsText)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    // An empty message is what every test here takes as success.
    ASSERT_EQ(ReportRunner::RenderReportToPdf(request("attendance_by_employee.rpt"), pdf).message.toStdString(), "");
    const QString extracted = pdfText(pdf);
    EXPECT_TRUE(extracted.contains("員工出勤狀況表")) << extracted.toStdString();
    EXPECT_TRUE(extracted.contains("測試公司"));
    EXPECT_TRUE(extracted.contains("王小明"));

    const QString facts = pdfToolOutput("pdfinfo", {pdf});
    // pdfinfo gives the width first, so 842 x 595 points is A4 lying on its side.
    EXPECT_TRUE(facts.contains(QRegularExpression("Page size: +842 x 595 pts \\(A4\\)"))) << facts.toStdString();  // landscape
    EXPECT_TRUE(facts.contains(QRegularExpression("Title: +員工出勤狀況表"))) << facts.toStdString();
}

TEST_F(ReportRunnerTest, FirstPagePaintsToAPictureKeptInTheBuildTree)
{
    Report::PageModel pages;
    ReportRunOptions options;
    options.printDate = QDate(2026, 12, 14);
    // The print date is fixed, so whatever of it the layout prints is the same from run to run.
    ASSERT_EQ(ReportRunner::LayOutReport(request("attendance_by_employee.rpt"), options, &pages).message.toStdString(), "");
    ASSERT_EQ(pages.pages.size(), 1u);
    // The page's width and height are multiplied by dots per millimetre, so they are in
    // millimetres. At 150 dpi, 150/25.4 ≈ 5.906 dots per mm, so a 297 by 210 mm page becomes about
    // 1754 by 1240 pixels.
    const double dotsPerMm = 150 / 25.4;
    QImage image(int(pages.width * dotsPerMm), int(pages.height * dotsPerMm), QImage::Format_RGB32);
    // 150/0.0254 ≈ 5905 dots per metre records the same 150 dpi in the saved PNG.
    image.setDotsPerMeterX(int(150 / 0.0254));
    image.setDotsPerMeterY(int(150 / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Report::paintPage(painter, pages.pages[0], dotsPerMm);
    // Painting is ended before the image is saved, so every item is already drawn into the file.
    painter.end();
    EXPECT_TRUE(image.save(QStringLiteral(QUORIN_BINARY_DIR "/report_first_page.png")));
    const QStringList texts = pages.pages[0].texts();
    // The footer may be a single text item or split across several items. Both forms are accepted:
    // the exact item, or the text inside all texts joined by spaces.
    EXPECT_TRUE(texts.contains("第 1 頁／共 1 頁") || texts.join(" ").contains("第 1 頁／共 1 頁"));
}

TEST_F(ReportRunnerTest, TheExampleOfTheFormatReferenceRenders)
{
    QFile reference(QStringLiteral(QUORIN_SOURCE_DIR "/reports/definitions/FORMAT.md"));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(reference.readAll());
    const qsizetype section = text.indexOf("## Complete example");
    // The +8 skips the 8 characters of the opening fence "```json\n", so the slice starts at the
    // first character of the JSON.
    const qsizetype start = text.indexOf("```json\n", section) + 8;
    const qsizetype end = text.indexOf("```", start);
    ASSERT_GT(section, 0);
    QTemporaryDir dir;
    QFile example(dir.filePath("C99.rpt"));
    ASSERT_TRUE(example.open(QIODevice::WriteOnly));
    example.write(text.mid(start, end - start).toUtf8());
    example.close();
    // The fixture name is replaced on the next line. request() is called only for its formula
    // values and database.
    ReportRequest r = request("none");
    r.definitionPath = example.fileName();
    Report::PageModel pages;
    ASSERT_EQ(ReportRunner::LayOutReport(r, ReportRunOptions(), &pages).message.toStdString(), "");
    ASSERT_EQ(pages.pages.size(), 2u);  // one unit to a page
    EXPECT_TRUE(pages.pages[1].texts().contains("總計 2 人，6 筆"));
}

struct FailureCase {
    const char* name;
    // "missing" and "huge" choose a file built in the test, text starting with '{' is written out
    // as the definition, and an empty string keeps the default fixture.
    const char* definition;  // a fixture file, or JSON written for the case
    const char* formula;
    // %2 is replaced by the system's text for ENOENT, the reason a write into a folder that does
    // not exist fails with.
    const char* expected;    // the description; %1 stands for the folder of the case
};

class RunnerFailures : public ReportRunnerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RunnerFailures, ComeBackAsTheirDescriptionAndWriteNothing)
{
    QTemporaryDir dir;
    ReportRequest r = request("attendance_by_employee.rpt", GetParam().formula);
    const QString definition = QString::fromUtf8(GetParam().definition);
    // The first character decides the kind of definition: '{' means the text is the JSON itself.
    if (definition.startsWith('{')) {
        QFile file(dir.filePath("X01.rpt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(definition.toUtf8());
        r.definitionPath = file.fileName();
    } else if (definition == "missing") {
        r.definitionPath = dir.filePath("X01.rpt");
    } else if (definition == "huge") {
        QFile file(dir.filePath("X01.rpt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A 2 MiB period string keeps the file well-formed JSON while putting it over the 1 MB
        // limit the expected message names.
        file.write("{\"name\": \"x\", \"table\": \"Base02\", \"period\": \"" + QByteArray(2 * 1024 * 1024, 'a') + "\"}");
        r.definitionPath = file.fileName();
    }
    QString pdf = dir.filePath("out.pdf");
    // The three special set-ups depend on the case name matching the table entry exactly.
    if (QString(GetParam().name) == "MissingDatabase") r.databaseFile = dir.filePath("DB/Quorin.mdb");
    if (QString(GetParam().name) == "UnwritablePdf") pdf = dir.filePath("no/such/folder/out.pdf");
    if (QString(GetParam().name) == "NotADatabase") {
        QFile junk(dir.filePath("junk.mdb"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        // 5000 bytes of 'x' do not begin like an SQLite file, so SQLite's own reason, "file is not
        // a database", ends the expected message.
        junk.write(QByteArray(5000, 'x'));
        r.databaseFile = junk.fileName();
    }
    const QString expected = QString(GetParam().expected).replace("%1", dir.path()).replace("%2", qt_error_string(ENOENT));
    EXPECT_EQ(ReportRunner::RenderReportToPdf(r, pdf).message.toStdString(), expected.toStdString());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(dir.filePath("DB/Quorin.mdb")));
}

// In "{Base06.UnitNo} >= 1" the field takes characters 1 to 15 and the space is 16, so the error
// at character 17 is the ">=".
const FailureCase kFailures[] = {
    {"MissingDefinition", "missing", "", "找不到報表定義檔 '%1/X01.rpt'。"},
    {"MisspeltSetting", R"({"name": "x", "table": "Base02", "pageheader": {}})", "", "報表定義 X01.rpt：未知的設定 \"pageheader\""},
    {"FormulaNamingATableTheReportDoesNotRead", "", "{Holi04.HoliNo} = \"01\"", "選取公式第 1 個字元：找不到欄位 {Holi04.HoliNo}"},
    {"FormulaWithATypeMismatch", "", "{Base06.UnitNo} >= 1", "選取公式第 17 個字元：無法以 >= 比較文字與數字"},
    {"HugeDefinition", "huge", "", "報表定義檔 '%1/X01.rpt' 超過 1 MB，不是報表定義。"},
    {"MissingDatabase", "", "", "找不到資料庫檔案 '%1/DB/Quorin.mdb'。"},
    {"NotADatabase", "", "", "無法開啟資料庫檔案 '%1/junk.mdb'：檔案不是資料庫。 (file is not a database)"},
    {"UnwritablePdf", "", "", "無法寫入 PDF 檔 '%1/no/such/folder/out.pdf'：%2"},
};

INSTANTIATE_TEST_SUITE_P(Requests, RunnerFailures, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The page label is found as the first QLabel of the preview whose text starts with "第 ". An empty
// string means no such label.
QString pageLabel(Report::ReportPreview* preview)
{
    for (QLabel* label : preview->findChildren<QLabel*>())
        if (label->text().startsWith("第 ")) return label->text();
    return {};
}

TEST_F(ReportRunnerTest, ShowReportOpensTheMaximisedPreviewThatPagesPrintsAndExports)
{
    addWeeks();
    ScriptedDialogs dialogs;
    QWidget window;
    window.show();
    ASSERT_EQ(ReportRunner::ShowReport(request("attendance_by_employee.rpt"), &window).message.toStdString(), "");
    Report::ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(preview->windowTitle().toStdString(), "員工出勤狀況表");
    const int pages = preview->pageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(pageLabel(preview).toStdString(), QStringLiteral("第 1 頁／共 %1 頁").arg(pages).toStdString());
    preview->resize(1280, 900);
    EXPECT_TRUE(preview->grab().save(QStringLiteral(QUORIN_BINARY_DIR "/report_preview.png")));
    preview->goToPage(pages);
    EXPECT_EQ(preview->currentPage(), pages);
    EXPECT_EQ(pageLabel(preview).toStdString(), QStringLiteral("第 %1 頁／共 %1 頁").arg(pages).toStdString());
    // Asking for a page past the last one leaves the preview on the last page rather than moving
    // beyond it.
    preview->goToPage(pages + 5);
    EXPECT_EQ(preview->currentPage(), pages);

    // Page width first; the whole landscape page is smaller on a 1280 x 900 window; zoom steps.
    const double pageWidth = preview->zoom();
    preview->setZoomMode(Report::ReportPreview::ZoomMode::WholePage);
    EXPECT_LT(preview->zoom(), pageWidth);
    const double whole = preview->zoom();
    preview->zoomBy(1.25);
    // zoomBy multiplies the current zoom, so 1.25 applied to the whole-page zoom gives exactly
    // whole * 1.25.
    EXPECT_DOUBLE_EQ(preview->zoom(), whole * 1.25);

    // Printing goes through the system's print dialog; cancelled, nothing is printed.
    preview->printReport();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind.toStdString(), "modal");
    EXPECT_EQ(dialogs.shown[0].dialogClass.toStdString(), "QPrintDialog");

    QTemporaryDir dir;
    // The queued save name has no suffix, and the file the export writes is expected with ".pdf"
    // added.
    dialogs.files.push_back(dir.filePath("匯出"));
    preview->exportPdf();
    EXPECT_EQ(dialogs.shown.back().kind.toStdString(), "save");
    EXPECT_TRUE(QFile::exists(dir.filePath("匯出.pdf")));
    EXPECT_TRUE(dialogs.messages().empty());

    // Keyboard: Page Down and Page Up turn pages, Ctrl+Home goes to the first, Esc closes.
    preview->activateWindow();
    // Key clicks reach the preview's shortcuts only once its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    QTest::keyClick(preview, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(preview->currentPage(), 1);
    QTest::keyClick(preview, Qt::Key_PageDown);
    QTest::keyClick(preview, Qt::Key_PageDown);
    // The page goes from 1 to 2 to 3 and back to 2.
    QTest::keyClick(preview, Qt::Key_PageUp);
    EXPECT_EQ(preview->currentPage(), 2);
    EXPECT_EQ(pageLabel(preview).toStdString(), QStringLiteral("第 2 頁／共 %1 頁").arg(pages).toStdString());
    QTest::keyClick(preview, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return openPreview() == nullptr; }));
}

// A writer that keeps the file locked: the engine's read-only connection waits a few seconds,
// then gives up with the reason, never hangs.
TEST_F(ReportRunnerTest, ADatabaseLockedByAWriterFailsInsteadOfWaitingForever)
{
    QTemporaryDir dir;
    // The copy's path holds a space, '#' and CJK characters, and the lock message below is
    // expected to quote it exactly as given.
    const QString copy = dir.filePath("考勤 #1/Quorin.mdb");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
    // VACUUM INTO writes a compacted copy of the test database to the new path, so locking that
    // copy leaves the fixture's own file untouched.
    ASSERT_TRUE(db.exec("VACUUM INTO ?", {copy}));
    ReportRequest r = request("attendance_by_employee.rpt");
    r.databaseFile = copy;
    // This unlocked render of the same copy shows that the later failure comes from the lock
    // alone.
    ASSERT_EQ(ReportRunner::RenderReportToPdf(r, dir.filePath("unlocked.pdf")).message.toStdString(), "");
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "lockingWriter");
        writer.setDatabaseName(copy);
        ASSERT_TRUE(writer.open());
        QSqlQuery q(writer);
        // WAL journaling with exclusive locking mode and an open exclusive transaction that has
        // written a row keeps the copy locked until the rollback. While it is held, the render
        // must fail rather than read.
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=WAL"));
        ASSERT_TRUE(q.exec("PRAGMA locking_mode=EXCLUSIVE"));
        ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(q.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U3', '總務室')"));
        const QString error = ReportRunner::RenderReportToPdf(r, dir.filePath("locked.pdf")).message;
        // Only the start is compared, because the message may continue with SQLite's reason, as in
        // the NotADatabase case.
        EXPECT_TRUE(error.startsWith(QStringLiteral("無法開啟資料庫檔案 '%1'：資料庫正由其他程式使用中。").arg(copy))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("locked.pdf")));
        q.exec("ROLLBACK");
        q.finish();
        writer.close();
    }
    // The connection is removed only after the block, once the writer and its query have gone out
    // of scope, so no handle to it is still alive when it is removed.
    QSqlDatabase::removeDatabase("lockingWriter");
}

// A window sized before it is first shown (as a window manager does when it maximises it) shows
// the page across its width at once, not at the width of the window before its layout.
TEST_F(ReportRunnerTest, ThePreviewFillsItsWidthFromTheFirstShow)
{
    Report::PageModel pages;
    ASSERT_EQ(ReportRunner::LayOutReport(request("attendance_by_employee.rpt"), ReportRunOptions(), &pages).message.toStdString(), "");
    Report::ReportPreview preview(std::move(pages), nullptr);
    preview.resize(700, 400);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    const auto* scroll = preview.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The page widget must be no wider than the viewport, so it needs no horizontal scrolling, yet
    // within 60 px of it, so it is not at the smaller width of an unlaid-out window.
    EXPECT_GT(scroll->widget()->width(), scroll->viewport()->width() - 60);
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
}

// The preview exports, and prints to a file, through the same checked write: a file that cannot be
// written whole is told with its reason and the old one stays as it was.
TEST_F(ReportRunnerTest, APreviewExportOrPrintToFileThatCannotBeWrittenShowsWhyAndKeepsTheOldFile)
{
    for (const bool printed : {false, true}) {
        SCOPED_TRACE(printed ? "printed to a file" : "exported");
        Report::PageModel pages;
        ASSERT_EQ(ReportRunner::LayOutReport(request("attendance_by_employee.rpt"), ReportRunOptions(), &pages).message.toStdString(), "");
        Report::ReportPreview preview(std::move(pages), nullptr);
        QTemporaryDir dir;
        const QString target = dir.filePath("匯出.pdf");
        {
            // The old file is closed when this block ends, so its content is on disk before the
            // preview tries to replace it.
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the old report");
        }
        ScriptedDialogs dialogs;
        if (printed) dialogs.modal.push_back(DialogScripts::printToFile(target));
        else dialogs.files.push_back(target);
        {
            // The limit lasts only for this block. As the expected EFBIG message shows, a write
            // past 2048 bytes fails, so the report cannot be written whole.
            const FileSizeLimit limit(2048);
            if (printed) preview.printReport();
            else preview.exportPdf();
        }
        EXPECT_EQ(dialogs.lastMessageText(), QStringLiteral("無法寫入 PDF 檔 '%1'：%2").arg(target, qt_error_string(EFBIG)));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old report");
        // The hidden files are listed too, so no part-written or temporary file may be left beside
        // the old one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"匯出.pdf"});
    }
}

// Printed to a PDF file through the print dialog, the report is the file the export writes: the
// same text (王𠀋明 too, whose 𠀋 Qt's own writer leaves without text), the pages of the range
// only, once whatever the copies, under the name the dialog gave.
struct PrintToFileCase {
    const char* name;
    const char* file;
    DialogScripts::PrintChoice choice;
};

class PreviewPrintToFile : public ReportRunnerTest, public ::testing::WithParamInterface<PrintToFileCase> {};

TEST_P(PreviewPrintToFile, WritesThePagesAsTheExportDoes)
{
    // A name with a character beyond the basic plane tests that printing keeps text which the
    // export keeps too.
    ASSERT_TRUE(db.exec("UPDATE Base06 SET EmpName = '王𠀋明' WHERE EmpNo = 'A001'"));
    ScriptedDialogs dialogs;
    Report::ReportPreview* preview = showSeveralPages();
    ASSERT_NE(preview, nullptr);
    QTemporaryDir dir;
    const QString exported = dir.filePath("匯出.pdf");
    dialogs.files.push_back(exported);
    preview->exportPdf();
    const QString printed = dir.filePath(GetParam().file);
    dialogs.modal.push_back(DialogScripts::printToFile(printed, GetParam().choice));
    preview->printReport();
    preview->close();
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.lastMessageText().toStdString();

    // A fromPage of 0 means every page. For the APageRangeInTwoCopies case first is 2 and last is
    // 3, so the printed file must have 2 pages however many copies were chosen.
    const int first = GetParam().choice.fromPage > 0 ? GetParam().choice.fromPage : 1;
    const int last = GetParam().choice.fromPage > 0 ? GetParam().choice.toPage : pdfPageCount(exported);
    EXPECT_EQ(pdfPageCount(printed), last - first + 1);
    const QString text = pdfText(printed);
    EXPECT_TRUE(text.contains("王𠀋明")) << text.toStdString();
    // The printed text must equal the export's text for the same pages, extracted in the same
    // layout mode.
    EXPECT_EQ(text, pdfText(exported, first, last));
    QStringList files{QFileInfo(exported).fileName(), GetParam().file};
    files.sort();
    // Both names are sorted to match the listing, which is sorted by name. For the third case the
    // file keeps the name "列印" without a suffix.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
}

// An empty choice leaves fromPage at 0, which means the whole report.
const PrintToFileCase kPrintsToFile[] = {
    {"EveryPage", "列印.pdf", {}},
    {"APageRangeInTwoCopies", "列印.pdf", {.fromPage = 2, .toPage = 3, .copies = 2}},
    {"ANameWithoutThePdfSuffixKept", "列印", {}},
};

INSTANTIATE_TEST_SUITE_P(Choices, PreviewPrintToFile, ::testing::ValuesIn(kPrintsToFile),
                         [](const ::testing::TestParamInfo<PrintToFileCase>& info) { return std::string(info.param.name); });

// A print to a file stopped midway, with the progress and the stop button printing shows, leaves
// no file and the old one as it was, and tells nothing went wrong.
TEST_F(ReportRunnerTest, APrintToFileStoppedMidwayLeavesTheOldFile)
{
    ScriptedDialogs dialogs;
    Report::ReportPreview* preview = showSeveralPages();
    ASSERT_NE(preview, nullptr);
    QTemporaryDir dir;
    const QString target = dir.filePath("列印.pdf");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old report");
    }
    // The stop button is pressed as soon as the work shows it, after the first page.
    auto* stop = preview->findChild<QPushButton*>();
    QString workShown;
    QTimer stopper;
    // A zero-interval timer fires each time the event loop runs, which the print's progress lets
    // it do. The first time the button is visible, it records the texts of the labels beside it
    // and clicks the button. workShown stops it from clicking twice.
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (!stop->isVisible() || !workShown.isEmpty()) return;
        for (QLabel* label : stop->parentWidget()->findChildren<QLabel*>()) workShown += label->text();
        stop->click();
    });
    stopper.start(0);
    dialogs.modal.push_back(DialogScripts::printToFile(target));
    preview->printReport();
    stopper.stop();
    // The only label text shown beside the button must be the printing notice.
    EXPECT_EQ(workShown, "列印中…");
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.lastMessageText().toStdString();
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old report");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"列印.pdf"});
    preview->close();
}

TEST_F(ReportRunnerTest, AFailedShowOpensNoWindow)
{
    // "{Atte02.EmpNo}" is 14 characters, the space is 15 and "=" is 16, so character 17 is just
    // past the end, where the formula breaks off.
    EXPECT_EQ(ReportRunner::ShowReport(request("attendance_by_employee.rpt", "{Atte02.EmpNo} ="), nullptr).message.toStdString(),
              "選取公式第 17 個字元：公式不完整");
    // A failed run must leave no visible preview behind.
    EXPECT_EQ(openPreview(), nullptr);
}

}  // namespace
