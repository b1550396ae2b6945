// The report engine end to end: a definition over a fixture database laid out, written to PDF
// and shown in the preview window.
#include "support/TestDatabase.h"
#include "platform/report/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportRunner.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Definitions are read from the source tree through QUORIN_SOURCE_DIR, a definition set when the
// tests are built.
QString fixture(const QString& name) { return QStringLiteral(QUORIN_SOURCE_DIR "/tests/reportdefs/") + name; }

class ReportRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // Two units and two employees, each with three days of attendance in March, six Atte02
        // rows in all.
        ASSERT_TRUE(db.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室'), ('U2', '會計室')"));
        ASSERT_TRUE(db.exec("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, ArriveDate) VALUES "
                            "('A001', '王小明', 'U1', '2020-01-01'), ('A002', '李大華', 'U2', '2020-01-01')"));
        for (int day = 1; day <= 3; ++day)
            for (const char* emp : {"A001", "A002"})
                ASSERT_TRUE(db.exec("INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, Delay1, Delay3, Expt) "
                                    "VALUES (?, '1', ?, '08:01:00', 1, 2, 0)",
                                    {QString::fromLatin1(emp), QStringLiteral("2026-03-0%1").arg(day)}));
    }

    // The runner is given the fixture database's file path, with Title, Sdate and Edate as formula
    // values.
    ReportRequest request(const QString& definition, const QString& formula = {})
    {
        ReportRequest r;
        r.definitionPath = fixture(definition);
        r.selectionFormula = formula;
        r.formulaValues = {{"Title", "測試公司"}, {"Sdate", "1150301"}, {"Edate", "1150331"}};
        r.databaseFile = db.filePath();
        return r;
    }

    TestDatabase db;
};

TEST_F(ReportRunnerTest, PdfCarriesTheCjkTitleAsText)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    // An empty string means success; compared as std::string, any error text shows in the failure.
    ASSERT_EQ(ReportRunner::RenderReportToPdf(request("attendance_by_employee.rpt"), pdf).toStdString(), "");
    QProcess text;
    // pdftotext must be on the path; "-layout" keeps the page's line arrangement and "-" writes to
    // standard output.
    text.start("pdftotext", {"-layout", pdf, "-"});
    // Waits up to 30000 ms.
    ASSERT_TRUE(text.waitForFinished(30000));
    // The PDF maps some glyphs to their compatibility characters (⼯ for 工); NFKC folds them back.
    const QString extracted = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    // Title comes from the definition, "測試公司" from the Title formula value and "王小明" from the
    // data.
    EXPECT_TRUE(extracted.contains("員工出勤狀況表")) << extracted.toStdString();
    EXPECT_TRUE(extracted.contains("測試公司"));
    EXPECT_TRUE(extracted.contains("王小明"));
}

TEST_F(ReportRunnerTest, FirstPagePaintsToAPictureKeptInTheBuildTree)
{
    Report::PageModel pages;
    ReportRunOptions options;
    // A fixed print date keeps the picture the same on any day the test runs.
    options.printDate = QDate(2026, 12, 14);
    ASSERT_EQ(ReportRunner::LayOutReport(request("attendance_by_employee.rpt"), options, &pages).toStdString(), "");
    // The six rows fit on one page.
    ASSERT_EQ(pages.pages.size(), 1u);
    // 150 dots per inch is 150 / 25.4, about 5.91 dots per mm, so a width of 210 would give 1240
    // pixels.
    const double dotsPerMm = 150 / 25.4;
    QImage image(int(pages.width * dotsPerMm), int(pages.height * dotsPerMm), QImage::Format_RGB32);
    // 150 / 0.0254 is about 5905 dots per metre, so the saved PNG records 150 dpi.
    image.setDotsPerMeterX(int(150 / 0.0254));
    image.setDotsPerMeterY(int(150 / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Report::paintPage(painter, pages.pages[0], dotsPerMm);
    painter.end();
    // Kept in the build tree as QUORIN_BINARY_DIR/report_first_page.png, for viewing the painted
    // page.
    EXPECT_TRUE(image.save(QStringLiteral(QUORIN_BINARY_DIR "/report_first_page.png")));
    const QStringList texts = pages.pages[0].texts();
    // Accepts the footer as one text item or as part of the page's texts joined with blanks.
    EXPECT_TRUE(texts.contains("第 1 頁／共 1 頁") || texts.join(" ").contains("第 1 頁／共 1 頁"));
}

}  // namespace
