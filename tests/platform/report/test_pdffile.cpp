// A PDF is written whole or not at all: a failed write is told with its reason, and neither a
// failure nor a cancel leaves a file behind or touches the old one.
#include "platform/report/model/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PdfFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>

namespace {

Report::PageModel pagesOf(int count)
{
    Report::PageModel model;
    model.title = QStringLiteral("出勤表");
    for (int p = 0; p < count; ++p) {
        Report::Page page;
        Report::PageItem item;
        item.text = QStringLiteral("員工 A%1 王小明").arg(p, 3, 10, QLatin1Char('0'));
        item.origin = QPointF(20, 20);
        page.items.push_back(item);
        model.pages.push_back(page);
    }
    return model;
}

class PdfFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old report");
    }

    QByteArray targetContent() const
    {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    const QString target = dir.filePath("出勤表.pdf");
};

TEST_F(PdfFileTest, AFailedWriteIsToldWithItsReasonAndLeavesTheOldFile)
{
    QString error;
    {
        const FileSizeLimit limit(4096);
        error = Report::writePdf(pagesOf(3), target);
    }
    EXPECT_EQ(error, QStringLiteral("無法寫入 PDF 檔 '%1'：%2").arg(target, qt_error_string(EFBIG)));
    EXPECT_EQ(targetContent(), "the old report");
    EXPECT_EQ(files(), QStringList{"出勤表.pdf"});
}

TEST_F(PdfFileTest, AWholeFileReplacesTheOldOne)
{
    ASSERT_EQ(Report::writePdf(pagesOf(3), target).toStdString(), "");
    EXPECT_TRUE(targetContent().startsWith("%PDF-"));
    EXPECT_TRUE(targetContent().trimmed().endsWith("%%EOF"));
    EXPECT_EQ(files(), QStringList{"出勤表.pdf"});
}

TEST_F(PdfFileTest, ACancelledFileLeavesNothingAndTheOldFile)
{
    {
        Report::PdfFile file(target);
        ASSERT_EQ(file.open(pagesOf(0)).toStdString(), "");
        for (const Report::Page& page : pagesOf(2).pages) file.addPage(page);
        file.cancel();
    }
    {
        Report::PdfFile file(target);  // dropped before it is committed
        ASSERT_EQ(file.open(pagesOf(0)).toStdString(), "");
        file.addPage(pagesOf(1).pages[0]);
    }
    EXPECT_EQ(targetContent(), "the old report");
    EXPECT_EQ(files(), QStringList{"出勤表.pdf"});
}

}  // namespace
