// The longest names the master data holds, an employee's name of 12 characters, a unit's of 30, a
// title's of 20, an employment type's, a class's and a cancellation reason's of 14 and a leave
// type's of 10, printed whole by the reports that list them, read back from the text of the
// exported PDF; no report of the catalogue cuts one of them short.
#include "support/ReportDefinitionFixture.h"

namespace {

const QString kLongName = QStringLiteral("歐陽司馬上官諸葛長孫名字");
const QString kLongUnit = QStringLiteral("行政院人事行政總處地方公務人力發展中心訓練企劃科第三組綜合股");
const QString kLongTitle = QStringLiteral("國家發展委員會綜合規劃處副處長兼主任秘書");
const QString kLongWork = QStringLiteral("約聘僱臨時人員兼專案計畫助理");
const QString kLongClass = QStringLiteral("早晚輪班三班制第二循環夜間班");
const QString kLongLeave = QStringLiteral("公傷病假含復健治療日");
const QString kLongReason = QStringLiteral("公務外出洽公未及返回補行登記");

struct LongTextCase {
    const char* code;
    std::vector<QString> whole;  // texts the PDF holds whole
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.code; }

// Every report of the catalogue. Texts that wrap onto more lines (a11's title, employment type and
// class) are not whole in the extracted text; that they are not cut is checked on the pages.
const LongTextCase kCases[] = {
    {"a01", {kLongTitle}},
    {"a02", {kLongUnit}},
    {"a03", {kLongWork}},
    {"a04", {kLongLeave}},
    {"a05", {kLongReason}},
    {"a06", {kLongName, kLongUnit, kLongTitle, kLongWork}},
    {"a07", {kLongName, kLongUnit, kLongTitle, kLongWork}},
    {"a08", {kLongName, kLongUnit, kLongTitle, kLongWork, kLongClass}},
    {"a09", {kLongName, kLongUnit, kLongTitle}},
    {"a10", {kLongName, QStringLiteral("U999　") + kLongUnit, kLongTitle, kLongWork, kLongClass}},
    {"a11", {kLongName}},
    {"B01", {kLongName, kLongUnit, kLongTitle}},
    {"B02", {kLongName, kLongUnit, kLongTitle}},
    {"B03", {kLongName, kLongUnit, kLongTitle}},
    {"C01", {kLongName, kLongUnit}},
    {"C02", {kLongName, kLongUnit}},
    {"C03", {kLongName, kLongUnit, kLongWork}},
    {"C04", {kLongName, kLongUnit}},
    {"C05", {kLongName, kLongUnit}},
    {"C06", {kLongName, kLongUnit, kLongWork}},
    {"C07", {kLongName, kLongUnit}},
    {"C08", {kLongName, kLongUnit}},
    {"C09", {kLongName, kLongUnit}},
    {"C10", {kLongName, kLongUnit}},
    {"D01", {kLongName, kLongUnit, kLongLeave}},
    {"D02", {kLongUnit, kLongLeave}},
    {"D03", {kLongName, kLongUnit, kLongLeave}},
    {"D04", {kLongName, kLongUnit, kLongLeave}},
    {"D05", {kLongName, kLongUnit, kLongLeave}},
    {"D06", {kLongName, kLongUnit, kLongWork, kLongLeave}},
    {"E01", {kLongName, kLongUnit, kLongReason}},
    {"E02", {kLongName, kLongUnit, kLongReason}},
    {"E03", {kLongName, kLongUnit, kLongReason}},
    {"E04", {kLongName, kLongUnit, kLongReason}},
    // The overtime list's employee header keeps each part in its place, whatever the unit's length.
    {"F01", {QStringLiteral("員工：A009　") + kLongName, QStringLiteral("單位：U999　") + kLongUnit, QStringLiteral("聘僱類別：") + kLongWork}},
    {"F02", {kLongName, kLongUnit, kLongTitle}},
    {"F03", {kLongName, kLongUnit}},
    {"F04", {kLongUnit}},
};

class LongTexts : public ReportDefinitionFixture, public ::testing::WithParamInterface<LongTextCase> {
protected:
    void SetUp() override
    {
        ReportDefinitionFixture::SetUp();
        // One employee of the longest name in the unit, title, employment type and class of the
        // longest names, hired in March and leaving at the end of the year, with a day of every
        // table the reports read: a schedule, a shift change, a day missing its first punch and its
        // punch times, a leave day of the leave type of the longest name, counted and listed
        // cancellations of the reason of the longest name and an overtime.
        const std::pair<const char*, QVariantList> named[] = {
            {"INSERT INTO Base06 (EmpNo, EmpName, UnitNo, TitleNo, WorkNo, ClsNo, ArriveDate, LeaveDate, Birth) VALUES "
             "('A009', ?, 'U999', 'T999', 'W999', 'C99', '2026-03-03', '2026-12-31', '1990-05-05')", {kLongName}},
            {"INSERT INTO Base02 (UnitNo, Unit) VALUES ('U999', ?)", {kLongUnit}},
            {"INSERT INTO Base01 (TitleNo, Title) VALUES ('T999', ?)", {kLongTitle}},
            {"INSERT INTO Base03 (WorkNo, WorkType) VALUES ('W999', ?)", {kLongWork}},
            {"INSERT INTO Base05 (ClsNo, ClassName) VALUES ('C99', ?)", {kLongClass}},
            {"INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('09', ?)", {kLongLeave}},
            {"INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('009', ?)", {kLongReason}},
            {"INSERT INTO View03 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES ('A009', '2026-03-03', ?, '', '', ?)",
             {kLongReason, kLongReason}},
        };
        for (const auto& [sql, params] : named) ASSERT_TRUE(tdb.exec(QString::fromUtf8(sql), params)) << sql;
        const char* statements[] = {
            "INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('A009', '2026-03-03', '')",
            "INSERT INTO Rule04 (EmpNo, Ymd) VALUES ('A009', '2026-03-03')",
            "INSERT INTO View02 (EmpNo, UseDate, T1, T2) VALUES ('A009', '2026-03-03', '12:00:00', '17:00:00')",
            "INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) VALUES "
            "('1150303009', 'A009', '09', '2026-03-03', '08:00:00', '12:00:00', 4, '1')",
            "INSERT INTO View01 (EmpNo, BegDate, EndDate, CnlNo, CnlTimes, AddUpTimes) VALUES "
            "('A009', '2026-03-01', '2026-03-31', '009', 2, 5)",
            "INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Rest, Draw) VALUES "
            "('A009', '2026-03-03', '18:00:00', '20:00:00', 2, 1, 0)",
        };
        for (const char* sql : statements) ASSERT_TRUE(tdb.exec(QString::fromUtf8(sql))) << sql;
        addAttendance("A009", "2026-03-03", "Time1, F1", "NULL, 1");
    }
};

TEST_P(LongTexts, PrintsTheLongestNamesWhole)
{
    const QString code = QString::fromUtf8(GetParam().code);
    // Every row: the reports read the whole of the small fixture; the record card is the employee's.
    const ReportRequest everyRow = request(code, {}, {{"EmpNo", "A009"}});
    const Report::PageModel pages = layOut(everyRow);
    for (const Report::Page& page : pages.pages)
        for (const Report::PageItem& item : page.items)
            EXPECT_FALSE(item.kind == Report::PageItem::Kind::Text && item.text.contains(u'…')) << "cut: " << item.text.toStdString();
    const QString pdf = renderPdf(everyRow, code);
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
