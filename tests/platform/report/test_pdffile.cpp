// A PDF is written whole or not at all: a failed write is told with its reason, and neither a
// failure nor a cancel leaves a file behind or touches the old one.
#include "platform/report/model/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PdfFile.h"
#include "platform/report/TextFitter.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

Report::PageModel pagesOf(int count, const QString& name = QStringLiteral("王小明"))
{
    Report::PageModel model;
    model.title = QStringLiteral("出勤表");
    for (int p = 0; p < count; ++p) {
        Report::Page page;
        Report::PageItem item;
        item.text = QStringLiteral("員工 A%1 %2").arg(p, 3, 10, QLatin1Char('0')).arg(name);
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

// 𠀋 is beyond the basic plane: the fonts' text maps are completed, in an update at the file's end,
// before the file replaces the old one.
const QString kNameBeyondThePlane = QStringLiteral("王𠀋明");

TEST_F(PdfFileTest, AFileWithItsTextMapsCompletedReplacesTheOldOne)
{
    ASSERT_EQ(Report::writePdf(pagesOf(3, kNameBeyondThePlane), target).toStdString(), "");
    EXPECT_EQ(targetContent().count("%%EOF"), 2);  // Qt's file and the update
    EXPECT_TRUE(targetContent().trimmed().endsWith("%%EOF"));
    EXPECT_EQ(files(), QStringList{"出勤表.pdf"});
    QProcess text;
    text.start("pdftotext", {"-raw", target, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardOutput()).split(u'\f').first().trimmed(), "員工 A000 " + kNameBeyondThePlane);
}

// Every page but the last is read while the next ones are painted, and the text of each comes back as
// printed: here each page draws an ideograph beyond the basic plane of its own and a name whose vowel
// is drawn before its consonant.
TEST_F(PdfFileTest, ThePagesAreReadWhileLaterOnesArePainted)
{
    QStringList ideographs;
    const QRawFont face = QRawFont::fromFont(Report::TextFitter::font(9, false));
    for (char32_t c = 0x20000; ideographs.size() < 6 && c < 0x30000; ++c)
        if (face.supportsCharacter(c)) ideographs << QString::fromUcs4(&c, 1);
    ASSERT_EQ(ideographs.size(), 6);
    Report::PageModel model = pagesOf(6);
    for (int p = 0; p < 6; ++p) model.pages[size_t(p)].items[0].text = QStringLiteral("A%1 王%2明 कितना").arg(p).arg(ideographs[p]);
    // A long export's first pages are painted while the module loads; these few wait for it.
    Report::loadTextMapModuleAhead();
    for (int wait = 0; wait < 30000 && !Report::pagesReadAheadIfLoaded(); ++wait) QThread::msleep(1);
    Report::PdfFile file(target);
    ASSERT_EQ(file.open(model).toStdString(), "");
    for (const Report::Page& page : model.pages) file.addPage(page);
    ASSERT_EQ(file.commit().toStdString(), "");
    EXPECT_EQ(file.pagesReadAhead(), 5);
    QProcess text;
    text.start("pdftotext", {"-raw", target, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f');
    ASSERT_GE(pages.size(), 6);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(pages[p].trimmed(), model.pages[size_t(p)].items[0].text);
}

TEST_F(PdfFileTest, AFailedWriteOfTheCompletedTextMapsIsToldWithItsReasonAndLeavesTheOldFile)
{
    // Where Qt's file ends, from the same pages written elsewhere.
    QTemporaryDir elsewhere;
    const QString whole = elsewhere.filePath("whole.pdf");
    ASSERT_EQ(Report::writePdf(pagesOf(3, kNameBeyondThePlane), whole).toStdString(), "");
    QFile wholeFile(whole);
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const qsizetype qtEnd = wholeFile.readAll().indexOf("%%EOF") + 6;
    ASSERT_GT(qtEnd, 6);

    QString error;
    {
        const FileSizeLimit limit(rlim_t(qtEnd + 16));
        error = Report::writePdf(pagesOf(3, kNameBeyondThePlane), target);
    }
    EXPECT_EQ(error, QStringLiteral("無法寫入 PDF 檔 '%1'：%2").arg(target, qt_error_string(EFBIG)));
    EXPECT_EQ(targetContent(), "the old report");
    EXPECT_EQ(files(), QStringList{"出勤表.pdf"});
}

// The written file is given the target's name through a temporary name beside it, the target's with
// a few characters more. Where no such name can be made (the target's is as long as a name may be),
// the failure says the system's reason.
TEST(PdfFile, ATemporaryNameThatCannotBeMadeIsToldWithTheSystemsReason)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QString(NAME_MAX - 4, u'a') + QStringLiteral(".pdf"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old report");
    old.close();
    EXPECT_EQ(Report::writePdf(pagesOf(1), target), QStringLiteral("無法寫入 PDF 檔 '%1'：%2").arg(target, qt_error_string(ENAMETOOLONG)));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old report");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(target).fileName()});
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

#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)
// Whether a block of the size is mapped from the system afresh each time it is allocated, after
// one of the same size was freed: so it is when the allocator's thresholds were fixed and no longer
// follow the program's large blocks.
bool mappedAfresh(size_t size)
{
    void* (*volatile allocate)(size_t) = std::malloc;  // not elided with the free
    void* first = allocate(size);
    std::free(first);
    const size_t before = mallinfo2().hblks;
    void* second = allocate(size);
    const bool mapped = mallinfo2().hblks > before;
    std::free(second);
    return mapped;
}

// A program that runs all day writes PDF files now and then: the allocator behaves after a write
// as it did before, still adapting to the program's large blocks.
TEST_F(PdfFileTest, AWriteLeavesTheAllocatorAdaptingItsThresholds)
{
    ASSERT_EQ(Report::writePdf(pagesOf(3), target).toStdString(), "");
    EXPECT_FALSE(mappedAfresh(1024 * 1024));
    EXPECT_FALSE(mappedAfresh(8 * 1024 * 1024));
}
#endif

}  // namespace
