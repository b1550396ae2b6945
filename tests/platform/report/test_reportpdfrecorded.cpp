// The text of the PDF of a few reports, page after page, is the recorded text: changing how the
// engine stores, lays out or paints its pages must not change what a reader extracts from them.
// QUORIN_RECORD_PDF_TEXT=1 writes the recorded texts anew from the engine as it is.
#include "support/ReportDefinitionFixture.h"

#include <QFile>

namespace {

struct RecordedCase {
    const char* code;
    int employeeDays;  // attendance rows: every employee A001 to A004 on the first days of March
};

const RecordedCase kRecorded[] = {
    {"C01", 31},  // several pages of groups, each page with its heading, page header and count
    {"C04", 12},
    {"D01", 0},
    {"a02", 0},
};

class RecordedPdfText : public ReportDefinitionFixture, public ::testing::WithParamInterface<RecordedCase> {};

QString extractedText(const QString& pdf)
{
    QProcess process;
    process.start("pdftotext", {"-raw", pdf, "-"});
    if (!process.waitForFinished(60000)) return QStringLiteral("<pdftotext did not finish>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_P(RecordedPdfText, ExtractsAsRecorded)
{
    const RecordedCase& c = GetParam();
    for (int day = 1; day <= c.employeeDays; ++day)
        for (const char* emp : {"A001", "A002", "A003", "A004"})
            addAttendance(emp, QDate(2026, 3, day).toString(Qt::ISODate), "Delay1, Expt", day % 5 == 0 ? "7, 1" : "0, 0");
    const QString pdf = renderPdf(request(c.code, QString()), c.code);
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = extractedText(pdf);
    QFile recorded(QStringLiteral(QUORIN_TEST_DATA "/reportpdftext/%1.txt").arg(c.code));
    if (qEnvironmentVariableIsSet("QUORIN_RECORD_PDF_TEXT")) {
        ASSERT_TRUE(recorded.open(QIODevice::WriteOnly | QIODevice::Truncate));
        recorded.write(text.toUtf8());
        return;
    }
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly)) << recorded.fileName().toStdString();
    EXPECT_EQ(text.split(u'\n'), QString::fromUtf8(recorded.readAll()).split(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Reports, RecordedPdfText, ::testing::ValuesIn(kRecorded),
                         [](const ::testing::TestParamInfo<RecordedCase>& info) { return std::string(info.param.code); });

}  // namespace
