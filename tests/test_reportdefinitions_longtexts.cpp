// The longest names the master data holds, an employee's name of 12 characters and a unit's of
// 30, printed whole by the reports that list them, read back from the text of the exported PDF.
#include "support/ReportDefinitionFixture.h"

namespace {

const QString kLongName = QStringLiteral("歐陽司馬上官諸葛長孫名字");
const QString kLongUnit = QStringLiteral("行政院人事行政總處地方公務人力發展中心訓練企劃科第三組綜合股");

struct LongTextCase {
    const char* code;
    std::vector<QString> whole;  // texts the PDF holds whole
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.code; }

const LongTextCase kCases[] = {
    {"a02", {kLongUnit}},
    {"a06", {kLongName, kLongUnit}},
    {"a10", {kLongName, QStringLiteral("U9　") + kLongUnit}},
    {"a11", {kLongName}},
    {"B02", {kLongName}},
    {"C04", {kLongName}},
    {"E01", {kLongName}},
    {"E04", {kLongName}},
    // The overtime list's employee header keeps each part in its place, whatever the unit's length.
    {"F01", {QStringLiteral("員工：A009　") + kLongName, QStringLiteral("單位：U9　") + kLongUnit, QStringLiteral("聘僱類別：約聘人員")}},
    {"F02", {kLongName}},
    {"F03", {kLongName}},
};

class LongTexts : public ReportDefinitionFixture, public ::testing::WithParamInterface<LongTextCase> {
protected:
    void SetUp() override
    {
        ReportDefinitionFixture::SetUp();
        // One employee of the longest name in the unit of the longest name, hired in March, with a
        // day of every table the reports read: a schedule, a day missing its first punch, counted
        // cancellations and an overtime.
        const char* statements[] = {
            "INSERT INTO Base06 (EmpNo, EmpName, UnitNo, WorkNo, ArriveDate) VALUES ('A009', ?, 'U9', 'W2', '2026-03-03')",
            "INSERT INTO Base02 (UnitNo, Unit) VALUES ('U9', ?)",
            "INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('A009', '2026-03-03', '')",
            "INSERT INTO View01 (EmpNo, BegDate, EndDate, CnlNo, CnlTimes, AddUpTimes) VALUES "
            "('A009', '2026-03-01', '2026-03-31', '01', 2, 5)",
            "INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Rest, Draw) VALUES "
            "('A009', '2026-03-03', '18:00:00', '20:00:00', 2, 1, 0)",
        };
        ASSERT_TRUE(tdb.exec(QString::fromUtf8(statements[0]), {kLongName}));
        ASSERT_TRUE(tdb.exec(QString::fromUtf8(statements[1]), {kLongUnit}));
        for (int i = 2; i < int(std::size(statements)); ++i) ASSERT_TRUE(tdb.exec(QString::fromUtf8(statements[i]))) << statements[i];
        addAttendance("A009", "2026-03-03", "Time1, F1", "NULL, 1");
    }
};

TEST_P(LongTexts, PrintsTheLongestNamesWhole)
{
    const QString code = QString::fromUtf8(GetParam().code);
    // Every row: the reports read the whole of the small fixture.
    layOut(request(code, {}));
    const QString pdf = renderPdf(request(code, {}), code);
    ASSERT_FALSE(pdf.isEmpty());
    QProcess text;
    text.start("pdftotext", {"-raw", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString extracted = QString::fromUtf8(text.readAllStandardOutput());
    for (QString whole : GetParam().whole) {
        whole.replace(u'　', u' ');  // the extracted text has the ideographic space as a blank
        EXPECT_TRUE(extracted.contains(whole)) << whole.toStdString() << "\n" << extracted.toStdString();
    }
    EXPECT_TRUE(keepFirstPage(pdf, QStringLiteral("report_longtexts_") + code));
}

INSTANTIATE_TEST_SUITE_P(Reports, LongTexts, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.code); });

}  // namespace
