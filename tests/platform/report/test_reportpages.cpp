// A report laid out one page after the other: the pages are the pages laid out whole, the count
// pass counts them, and a long PDF export tells its progress and can be cancelled without a trace.
#include "platform/report/PagesAhead.h"
#include "platform/report/PageView.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportRunner.h"
#include "support/ReportDefinitionFixture.h"
#include "support/ReportPreviewDriving.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class ReportPagesTest : public ReportDefinitionFixture {
protected:
    // Every employee on every day of March: several pages of groups.
    void addMonth()
    {
        for (int day = 1; day <= 31; ++day)
            for (const char* emp : {"A001", "A002", "A003", "A004"})
                addAttendance(emp, QDate(2026, 3, day).toString(Qt::ISODate), "Delay1", day % 4 == 0 ? "5" : "0");
    }

    // A preview over the report whose first turn lays out one page and every later turn one more.
    Report::ReportPreview* preview(const QString& code) { return PreviewInSmallTurns(open(code)); }

    static QString pageLabel(Report::ReportPreview* preview) { return PreviewPageLabel(preview); }

    static QStringList shownTexts(Report::ReportPreview* preview)
    {
        const Report::Page* page = PreviewShownPage(preview);
        return page ? page->texts() : QStringList();
    }

    // Overtime with a memo long enough to wrap, so that F01's rows take more than one line.
    void addLongMemos()
    {
        ASSERT_TRUE(tdb.exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, memo) "
                             "SELECT EmpNo, UseDate, '18:00:00', '20:00:00', 2, "
                             "'加班處理年度結算報表與各單位之出勤資料核對，並整理下月排班表與請假紀錄之彙整說明' FROM Atte02"));
    }

    std::unique_ptr<Report::ReportPages> open(const QString& code)
    {
        ReportRunOptions options;
        options.printDate = kPrintDay;
        std::unique_ptr<Report::ReportPages> pages;
        EXPECT_EQ(ReportRunner::OpenReport(request(code, QString()), options, &pages).message.toStdString(), "");
        return pages;
    }
};

// F01 wraps long texts, so that a row may take more than one line: the count pass, which fits no
// other text, must still see those rows' heights.
TEST_F(ReportPagesTest, PagesOneAtATimeAreThePagesLaidOutWholeAndTheCountCountsThem)
{
    addMonth();
    addLongMemos();
    for (const char* code : {"C01", "F01"}) {
        SCOPED_TRACE(code);
        const Report::PageModel whole = layOut(request(code, QString()));
        ASSERT_GE(whole.pages.size(), 3u);
        std::unique_ptr<Report::ReportPages> report = open(code);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->countPages(), int(whole.pages.size()));
        Report::Page page;
        int number = 0;
        while (report->nextPage(&page)) {
            ++number;
            ASSERT_LE(number, int(whole.pages.size()));
            report->finishPage(page, number, int(whole.pages.size()));
            EXPECT_EQ(ReportPages::lines(page), ReportPages::lines(whole.pages[size_t(number - 1)])) << "page " << number;
        }
        EXPECT_EQ(number, int(whole.pages.size()));
    }
}

// The PDF export lays the pages out on a thread of its own, a few pages ahead of the painting:
// they come in order, finished with their numbers and count, and stopping after the first page,
// with the layout waiting for room, ends it at once.
TEST_F(ReportPagesTest, PagesLaidOutAheadAreThePagesInOrderAndStopWhenNoLongerWanted)
{
    for (int day = 1; day <= 31; ++day)
        for (int emp = 0; emp < 20; ++emp)
            addAttendance(QStringLiteral("A%1").arg(emp, 3, 10, QLatin1Char('0')), QDate(2026, 3, day).toString(Qt::ISODate),
                          "Delay1", "0");
    const Report::PageModel whole = layOut(request("C01", QString()));
    const int count = int(whole.pages.size());
    ASSERT_GT(count, int(Report::PagesAhead::kPagesAhead) + 2);

    std::unique_ptr<Report::ReportPages> report = open("C01");
    ASSERT_EQ(report->countPages(), count);
    {
        Report::PagesAhead ahead(*report, count);
        Report::Page page;
        int number = 0;
        while (ahead.next(&page)) {
            ++number;
            ASSERT_LE(number, count);
            EXPECT_EQ(ReportPages::lines(page), ReportPages::lines(whole.pages[size_t(number - 1)])) << "page " << number;
        }
        EXPECT_EQ(number, count);
        EXPECT_FALSE(ahead.next(&page));
    }

    report = open("C01");
    ASSERT_EQ(report->countPages(), count);
    Report::Page first;
    {
        Report::PagesAhead ahead(*report, count);
        ASSERT_TRUE(ahead.next(&first));
        QTest::qWait(50);  // the layout fills its room and waits for it
    }
    EXPECT_EQ(ReportPages::lines(first), ReportPages::lines(whole.pages[0]));
}

// The preview keeps only where each page starts and lays a page out when it is asked for: in any
// order, each is the page of the whole layout (groups going on over the page break, their
// repeated headers and footers included), and no more than a few pages stay laid out.
TEST_F(ReportPagesTest, PagesLaidOutOnDemandAreThePagesLaidOutWholeInAnyOrder)
{
    addMonth();
    addLongMemos();
    int longest = 0;
    for (const char* code : {"C01", "F01"}) {
        SCOPED_TRACE(code);
        const Report::PageModel whole = layOut(request(code, QString()));
        const int count = int(whole.pages.size());
        ASSERT_GE(count, 4);
        std::unique_ptr<Report::ReportPages> report = open(code);
        ASSERT_TRUE(report);

        // Asked for while the rest are still being found, a page reads "…" for the count.
        ASSERT_TRUE(report->findNextPage());
        ASSERT_TRUE(report->findNextPage());
        EXPECT_EQ(report->pagesFound(), 2);
        QStringList unknownCount = ReportPages::lines(whole.pages[1]);
        unknownCount.replaceInStrings(QStringLiteral("／共 %1 頁").arg(count), QStringLiteral("／共 … 頁"));
        EXPECT_EQ(ReportPages::lines(report->pageAt(2, 0)), unknownCount);

        while (report->findNextPage()) {}
        ASSERT_EQ(report->pagesFound(), count);
        std::vector<int> order;
        for (int p = 1; p <= count; ++p) order.push_back(p);      // forwards
        for (int p = count; p >= 1; --p) order.push_back(p);      // backwards
        for (int p : {count, 1, count / 2, count, 2, count - 1}) order.push_back(p);  // jumps
        for (const int number : order) {
            EXPECT_EQ(ReportPages::lines(report->pageAt(number, count)), ReportPages::lines(whole.pages[size_t(number - 1)]))
                << "page " << number;
            EXPECT_LE(report->pagesKept(), 2 * Report::ReportPages::kPagesKeptAround + 1);
        }
        longest = std::max(longest, count);
    }
    EXPECT_GT(longest, 2 * Report::ReportPages::kPagesKeptAround + 1);  // more pages than are kept
}

TEST_F(ReportPagesTest, APdfExportTellsItsProgressAndACancelledOneLeavesTheOldFile)
{
    addMonth();
    const QString target = scratch.filePath("C01.pdf");
    std::vector<double> told;
    ASSERT_EQ(Report::writeReportPdf(*open("C01"), target, [&](double done) {
        told.push_back(done);
        return true;
    }).toStdString(), "");
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_DOUBLE_EQ(told.back(), 1.0);

    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("the old report");
    old.close();
    int calls = 0;
    EXPECT_EQ(Report::writeReportPdf(*open("C01"), target, [&](double) { return ++calls < 3; }).toStdString(), "已取消");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old report");
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"C01.pdf"});
}

// The first page is shown before the rest is laid out; the count follows, in the toolbar and in
// the page's own heading, once every page is laid out.
TEST_F(ReportPagesTest, ThePreviewShowsTheFirstPageAtOnceAndItsCountWhenKnown)
{
    addMonth();
    const int pages = int(layOut(request("C01", QString())).pages.size());
    ASSERT_GE(pages, 3);
    Report::ReportPreview* window = preview("C01");
    window->show();
    EXPECT_FALSE(window->laidOut());
    EXPECT_EQ(pageLabel(window), "第 1 頁／共 … 頁");
    EXPECT_TRUE(shownTexts(window).contains("列印日期：115/12/14　第 1 頁／共 … 頁")) << shownTexts(window).join(" | ").toStdString();
    EXPECT_TRUE(window->findChild<QProgressBar*>()->isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return window->laidOut(); }, 20000));
    EXPECT_EQ(window->pageCount(), pages);
    EXPECT_EQ(pageLabel(window), QStringLiteral("第 1 頁／共 %1 頁").arg(pages));
    EXPECT_TRUE(shownTexts(window).contains(QStringLiteral("列印日期：115/12/14　第 1 頁／共 %1 頁").arg(pages)));
    EXPECT_FALSE(window->findChild<QProgressBar*>()->isVisible());
    window->goToPage(pages);
    EXPECT_TRUE(shownTexts(window).contains(QStringLiteral("列印日期：115/12/14　第 %1 頁／共 %1 頁").arg(pages)));
    window->close();
}

// The pages the preview shows, laid out as they are shown, are the pages of the PDF: the clerk
// going on page after page, back, and to the last page with the keys.
TEST_F(ReportPagesTest, ThePreviewShowsThePagesOfTheWholeLayout)
{
    addMonth();
    const Report::PageModel whole = layOut(request("C01", QString()));
    const int pages = int(whole.pages.size());
    ASSERT_GE(pages, 3);
    Report::ReportPreview* window = preview("C01");
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto expectShown = [&](int number) {
        EXPECT_EQ(window->currentPage(), number);
        EXPECT_EQ(shownTexts(window), whole.pages[size_t(number - 1)].texts()) << "page " << number;
    };
    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(window->laidOut());
    expectShown(pages);
    for (int p = pages - 1; p >= 1; --p) {
        QTest::keyClick(window, Qt::Key_PageUp);
        expectShown(p);
    }
    for (int p = 2; p <= pages; ++p) {
        QTest::keyClick(window, Qt::Key_PageDown);
        expectShown(p);
    }
    window->close();
}

// An export asked for while the rest is still being laid out first lays it out, showing its
// progress; stopped, it leaves no file and the old one as it was, and tells nothing went wrong.
TEST_F(ReportPagesTest, AStoppedPreviewExportLeavesTheOldFile)
{
    addMonth();
    const QString target = scratch.filePath("匯出.pdf");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old report");
    }
    // Stopped while the rest is laid out, and while the file is written.
    for (const bool laidOut : {false, true}) {
        SCOPED_TRACE(laidOut);
        Report::ReportPreview* window = preview("C01");
        window->show();
        if (laidOut) ASSERT_TRUE(QTest::qWaitFor([&] { return window->laidOut(); }, 20000));
        ScriptedDialogs dialogs;
        dialogs.files.push_back(target);
        // The stop button is pressed while the work goes on (each turn lets the window's events in).
        int turns = 0;
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            if (++turns == 1) window->findChild<QPushButton*>()->click();
        });
        stopper.start(0);
        window->exportPdf();
        stopper.stop();
        EXPECT_TRUE(dialogs.messages().empty()) << dialogs.lastMessageText().toStdString();
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old report");
        EXPECT_EQ(QDir(scratch.path()).entryList({"*.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"匯出.pdf"});
        window->close();
    }
}

}  // namespace
