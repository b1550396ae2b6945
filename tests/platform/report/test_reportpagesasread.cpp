// A report whose rows are read as its pages ask for them: the pages are those of the report read
// whole, whatever the definition; a page waits for every row it depends on; a row out of SQL's
// order lays the report out again sorted; the preview can be stopped while the rows are read; and
// a failure in the middle of the read is shown as a failure, never as a shorter report.
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportRunner.h"
#include "support/ReportDefinitionFixture.h"
#include "support/ReportPreviewDriving.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <functional>

namespace {

class ReportPagesAsReadTest : public ReportDefinitionFixture {
protected:
    void SetUp() override
    {
        ReportDefinitionFixture::SetUp();
        // Reads of a few rows: every group of a month spans several.
        Report::ReportPages::rowsPerRead = 7;
    }
    void TearDown() override { Report::ReportPages::rowsPerRead = Report::RowSet::kBlockRows; }

    void addMonth()
    {
        for (int day = 1; day <= 31; ++day)
            for (const char* emp : {"A001", "A002", "A003", "A004"})
                addAttendance(emp, QDate(2026, 3, day).toString(Qt::ISODate), "Delay1", day % 4 == 0 ? "5" : "0");
    }

    std::unique_ptr<Report::ReportPages> openAsRead(const ReportRequest& r, QString* failure = nullptr)
    {
        ReportRunOptions options;
        options.printDate = kPrintDay;
        std::unique_ptr<Report::ReportPages> pages;
        const QString error = ReportRunner::OpenReportAsRead(r, options, &pages).message;
        if (failure) *failure = error;
        else EXPECT_EQ(error.toStdString(), "");
        return pages;
    }

    // Every page found, then laid out with the count, as the preview shows them.
    static std::vector<QStringList> pagesOf(Report::ReportPages& report)
    {
        while (report.findNextPage()) {}
        std::vector<QStringList> pages;
        for (int p = 1; p <= report.pagesFound(); ++p) pages.push_back(ReportPages::lines(report.pageAt(p, report.pagesFound())));
        return pages;
    }

    // A page of the whole layout as shown before the count is known.
    static QStringList withCountUnknown(const Report::PageModel& whole, int page)
    {
        QStringList lines = ReportPages::lines(whole.pages[size_t(page - 1)]);
        lines.replaceInStrings(QStringLiteral("／共 %1 頁").arg(whole.pages.size()), QStringLiteral("／共 … 頁"));
        return lines;
    }

    static std::vector<QStringList> pagesOf(const Report::PageModel& model)
    {
        std::vector<QStringList> pages;
        for (const Report::Page& page : model.pages) pages.push_back(ReportPages::lines(page));
        return pages;
    }

    // A definition of reports/definitions changed by `change`, written to the scratch folder.
    ReportRequest variant(const QString& code, const std::function<void(QJsonObject&)>& change)
    {
        QFile in(definition(code));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QJsonObject json = QJsonDocument::fromJson(in.readAll()).object();
        change(json);
        const QString path = scratch.filePath(code + QStringLiteral("-variant.rpt"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(json).toJson());
        return {path, QString(), values(), tdb.filePath()};
    }

    static QJsonObject band(const QString& text)
    {
        return QJsonObject{{"items", QJsonArray{QJsonObject{{"text", text}}}}};
    }

    static Report::ReportPreview* preview(std::unique_ptr<Report::ReportPages> report)
    {
        return PreviewInSmallTurns(std::move(report));
    }

    static QString pageLabel(Report::ReportPreview* preview) { return PreviewPageLabel(preview); }

    static QStringList shownLines(Report::ReportPreview* preview)
    {
        const Report::Page* page = PreviewShownPage(preview);
        return page ? ReportPages::lines(*page) : QStringList();
    }

    // Attendance rows of 3,000 employees on one day, with no index, one row (the 1-based `broken`)
    // on a page of the file that is then destroyed: reading it fails with the database's own
    // description. The variant of C01 lists them in rowid order, a page at a time.
    ReportRequest brokenTable(int broken)
    {
        EXPECT_TRUE(tdb.exec("DROP INDEX Atte02_UseDate_EmpNo"));
        EXPECT_TRUE(tdb.exec(QStringLiteral(
            "WITH RECURSIVE n(e) AS (SELECT 1 UNION ALL SELECT e + 1 FROM n WHERE e < 3000) "
            "INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, Time2, Time3, Time4) "
            "SELECT iif(e = %1, 'BROKEN', printf('Z%05d', e)), '1', '2026-03-02', '08:00:00', '12:00:00', '13:00:00', "
            "'17:00:00' FROM n").arg(broken)));
        EXPECT_TRUE(tdb.exec("VACUUM"));
        EXPECT_TRUE(tdb.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
        QFile file(tdb.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        const qsizetype at = bytes.indexOf("BROKEN");
        EXPECT_GT(at, 0);
        EXPECT_EQ(bytes.indexOf("BROKEN", at + 1), -1);  // the row's only copy
        const int pageSize = uchar(bytes[16]) << 8 | uchar(bytes[17]);
        file.seek(at / pageSize * pageSize);
        file.write(QByteArray(pageSize, '\0'));
        file.close();
        return variant("C01", [](QJsonObject& json) {
            json.remove("groups");
            json.remove("sort");
        });
    }
};

// Every definition prints the same read as asked as read whole: those whose order SQL gives are
// laid out while their rows are read, the others read every row first.
TEST_F(ReportPagesAsReadTest, PagesReadAsAskedAreThePagesOfTheWholeRead)
{
    addMonth();
    const QStringList codes = QDir(QStringLiteral(QUORIN_SOURCE_DIR "/reports/definitions")).entryList({"*.rpt"}, QDir::Files);
    ASSERT_EQ(codes.size(), 38);
    int readWhileLaidOut = 0;
    for (const QString& file : codes) {
        const QString code = file.chopped(4);
        SCOPED_TRACE(code.toStdString());
        const ReportRequest r = request(code, QString());
        const Report::PageModel whole = layOut(r);
        std::unique_ptr<Report::ReportPages> report = openAsRead(r);
        ASSERT_TRUE(report);
        if (report->progress() < 0) ++readWhileLaidOut;
        EXPECT_EQ(pagesOf(*report), pagesOf(whole));
        EXPECT_EQ(report->restarts(), 0);
        EXPECT_EQ(report->failure().toStdString(), "");
    }
    EXPECT_GE(readWhileLaidOut, 10);

    // C01's first page is found from the first rows, before the last is read.
    std::unique_ptr<Report::ReportPages> report = openAsRead(request("C01", QString()));
    ASSERT_TRUE(report->findNextPage());
    EXPECT_LT(report->progress(), 0);
    EXPECT_EQ(ReportPages::lines(report->pageAt(1, 0)), withCountUnknown(layOut(request("C01", QString())), 1));
}

// A value over the whole report on every page or before the first row, or a detail reading a
// summary of a report without groups, needs every row: such a report is read whole first and
// prints its totals; a group's footer waits for the group's last row.
TEST_F(ReportPagesAsReadTest, AValueOverTheWholeReportWaitsForEveryRow)
{
    addMonth();
    const struct {
        const char* name;
        std::function<void(QJsonObject&)> change;
        const char* printed;
    } cases[] = {
        {"report header", [](QJsonObject& j) { j["reportHeader"] = band("共 {=Days} 筆，{=People} 人"); }, "共 124 筆，4 人"},
        {"page header", [](QJsonObject& j) { j["pageHeader"] = band("全部 {=Days} 筆"); }, "全部 124 筆"},
        {"page footer", [](QJsonObject& j) { j["pageFooter"] = band("遲到合計 {=Late}"); }, "遲到合計 140"},
        {"detail without groups",
         [](QJsonObject& j) {
             j.remove("groups");
             j["detail"] = band("{Atte02.EmpNo} 占 {=Days} 筆");
         },
         "A001 占 124 筆"},
        {"group footer", [](QJsonObject&) {}, "小計 31 筆，異常 0 天"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportRequest r = variant("C01", c.change);
        const Report::PageModel whole = layOut(r);
        std::unique_ptr<Report::ReportPages> report = openAsRead(r);
        ASSERT_TRUE(report);
        // The first page as the preview shows it at once.
        ASSERT_TRUE(report->findNextPage());
        EXPECT_EQ(ReportPages::lines(report->pageAt(1, 0)), withCountUnknown(whole, 1));
        const std::vector<QStringList> pages = pagesOf(*report);
        EXPECT_EQ(pages, pagesOf(whole));
        ASSERT_FALSE(pages.empty());
        EXPECT_TRUE(pages[0].filter(QString::fromUtf8(c.printed)).size() > 0) << pages[0].join(" | ").toStdString();
    }
}

// A stored value SQL orders otherwise than the report (a code stored as bytes sorts after every
// text in SQL, among them by its characters in the report): the layout starts again over the rows
// sorted, and the pages are those of the report read whole.
TEST_F(ReportPagesAsReadTest, ARowOutOfSqlOrderLaysTheReportOutAgainSorted)
{
    addMonth();
    ASSERT_TRUE(tdb.exec("UPDATE Atte02 SET EmpNo = CAST('A000' AS BLOB) WHERE EmpNo = 'A004' AND UseDate = '2026-03-31'"));
    const ReportRequest r = request("C01", QString());
    const Report::PageModel whole = layOut(r);
    ASSERT_TRUE(ReportPages::allLines(whole).filter("A000").size() > 0);
    std::unique_ptr<Report::ReportPages> report = openAsRead(r);
    EXPECT_EQ(pagesOf(*report), pagesOf(whole));
    EXPECT_EQ(report->restarts(), 1);

    // The preview showing the first page before the restart shows the report's first page after it.
    Report::ReportPreview* window = preview(openAsRead(r));
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->laidOut(); }, 20000));
    EXPECT_EQ(window->pageCount(), int(whole.pages.size()));
    EXPECT_EQ(shownLines(window), ReportPages::lines(whole.pages[0]));
    window->close();
}

// Stopped while the rows are still read, the preview keeps the pages found and asks nothing more
// of the database until the clerk goes to the last page, which reads and finds the rest.
TEST_F(ReportPagesAsReadTest, ThePreviewStoppedWhileRowsAreReadFindsTheRestWhenAsked)
{
    addMonth();
    const Report::PageModel whole = layOut(request("C01", QString()));
    const int count = int(whole.pages.size());
    QPointer<Report::ReportPreview> window = preview(openAsRead(request("C01", QString())));
    window->show();
    EXPECT_FALSE(window->laidOut());
    EXPECT_EQ(pageLabel(window), "第 1 頁／共 … 頁");
    EXPECT_EQ(shownLines(window).mid(3), ReportPages::lines(whole.pages[0]).mid(3));  // below the heading
    window->findChild<QPushButton*>()->click();
    const int found = window->pageCount();
    QTest::qWait(50);
    EXPECT_EQ(window->pageCount(), found);
    EXPECT_FALSE(window->laidOut());
    EXPECT_EQ(pageLabel(window), "第 1 頁／共 … 頁");

    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(window->laidOut());
    EXPECT_EQ(window->pageCount(), count);
    EXPECT_EQ(shownLines(window), ReportPages::lines(whole.pages[size_t(count - 1)]));

    // Closed while the rows are read, the window goes with its reading.
    QPointer<Report::ReportPreview> second = preview(openAsRead(request("C01", QString())));
    second->show();
    ASSERT_FALSE(second->laidOut());
    second->close();
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !second && !window; }, 5000));
}

// The database failing in the middle of the read: the pages stop and the failure is told; the
// preview shows it and closes rather than show a shorter report as if whole, and a failure before
// the first page leaves no preview at all.
TEST_F(ReportPagesAsReadTest, AFailureInTheMiddleOfTheReadIsShownNotAShorterReport)
{
    const ReportRequest r = brokenTable(2500);
    {
        std::unique_ptr<Report::ReportPages> report = openAsRead(r);
        ASSERT_TRUE(report);
        ASSERT_TRUE(report->findNextPage());
        EXPECT_EQ(report->failure().toStdString(), "");
        while (report->findNextPage()) {}
        EXPECT_TRUE(report->failure().startsWith("讀取資料表 Atte02 失敗：")) << report->failure().toStdString();
    }
    ScriptedDialogs dialogs;
    QPointer<Report::ReportPreview> window = preview(openAsRead(r));
    window->show();
    EXPECT_EQ(pageLabel(window), "第 1 頁／共 … 頁");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window; }, 20000));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.lastMessageText().startsWith("讀取資料表 Atte02 失敗：")) << dialogs.lastMessageText().toStdString();
}

// Counting the pages, laying every page out and writing the PDF read every row first: a failure
// in that read is told as the failure, never as a count, a report or a file of the rows read
// before it; an old file is left untouched.
TEST_F(ReportPagesAsReadTest, AFailureWhileEveryRowIsReadIsToldByTheCountThePagesAndThePdf)
{
    const ReportRequest r = brokenTable(2500);
    const QString target = scratch.filePath(QStringLiteral("C01.pdf"));
    const struct {
        const char* name;
        std::function<QString(Report::ReportPages&)> outcome;  // "" when it gave no result
    } cases[] = {
        {"count", [](Report::ReportPages& pages) {
             const int count = pages.countPages();
             return count < 0 ? QString() : QStringLiteral("%1 pages").arg(count);
         }},
        {"all pages", [](Report::ReportPages& pages) {
             const Report::PageModel model = pages.allPages();
             return model.pages.empty() ? QString() : QStringLiteral("%1 pages").arg(model.pages.size());
         }},
        {"pdf", [&](Report::ReportPages& pages) {
             const QString written = Report::writeReportPdf(pages, target);
             if (!written.startsWith("讀取資料表 Atte02 失敗：")) return QStringLiteral("written: ") + written;
             return QString();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("the old report");
        old.close();
        std::unique_ptr<Report::ReportPages> report = openAsRead(r);
        ASSERT_TRUE(report);
        EXPECT_EQ(c.outcome(*report).toStdString(), "");
        EXPECT_TRUE(report->failure().startsWith("讀取資料表 Atte02 失敗：")) << report->failure().toStdString();
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old report");
    }
}

TEST_F(ReportPagesAsReadTest, AFailureBeforeTheFirstPageOpensNoPreview)
{
    const ReportRequest r = brokenTable(1);
    const QString failure = ReportRunner::ShowReport(r, nullptr).message;
    EXPECT_TRUE(failure.startsWith("讀取資料表 Atte02 失敗：") || failure.startsWith("無法讀取資料表 Atte02："))
        << failure.toStdString();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<Report::ReportPreview*>(w)) << "a preview was left";
}

}  // namespace
