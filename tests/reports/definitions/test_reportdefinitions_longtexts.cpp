// The longest names the master data holds, an employee's name of 12 characters, a unit's of 30, a
// title's of 20, an employment type's, a class's and a cancellation reason's of 14 and a leave
// type's of 10, and employee codes of the 10 characters their column holds, printed whole by the
// reports that list them: on the laid-out pages every text fits its cell at its size and covers
// no other, and the text of the exported PDF holds them; no report of the catalogue cuts one of
// them short.
#include "platform/report/TextFitter.h"
#include "support/LongestRows.h"
#include "support/ReportDefinitionFixture.h"

#include <QRegularExpression>

namespace {

const QString kLongName = QStringLiteral("歐陽司馬上官諸葛長孫名字");
const QString kLongUnit = QStringLiteral("行政院人事行政總處地方公務人力發展中心訓練企劃科第三組綜合股");
const QString kLongTitle = QStringLiteral("國家發展委員會綜合規劃處副處長兼主任秘書");
const QString kLongWork = QStringLiteral("約聘僱臨時人員兼專案計畫助理");
const QString kLongClass = QStringLiteral("早晚輪班三班制第二循環夜間班");
const QString kLongLeave = QStringLiteral("公傷病假含復健治療日");
const QString kLongReason = QStringLiteral("公務外出洽公未及返回補行登記");
// Codes are typed as digits: two of the full length that differ only in their last digit and a
// short one between them; and one of the full length in the widest capital letter.
const QString kEmployees[] = {QStringLiteral("1000000001"), QStringLiteral("10000"), QStringLiteral("1000000003"),
                              LongestRows::longestCode(10)};

// Which of the employees a report prints the codes of: none, the one of a one-employee report, all.
enum class Codes { None, One, All };

struct LongTextCase {
    const char* code;
    std::vector<QString> whole;  // texts the PDF holds whole
    Codes codes = Codes::All;
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.code; }

// Every report of the catalogue. Texts that wrap onto more lines (a11's title, employment type and
// class) are not whole in the extracted text; that they are not cut is checked on the pages.
const LongTextCase kCases[] = {
    {"a01", {kLongTitle}, Codes::None},
    {"a02", {kLongUnit}, Codes::None},
    {"a03", {kLongWork}, Codes::None},
    {"a04", {kLongLeave}, Codes::None},
    {"a05", {kLongReason}, Codes::None},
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
    {"D02", {kLongUnit, kLongLeave}, Codes::None},
    {"D03", {kLongName, kLongUnit, kLongLeave}},
    {"D04", {kLongName, kLongUnit, kLongLeave}},
    {"D05", {kLongName, kLongUnit, kLongLeave}},
    {"D06", {kLongName, kLongUnit, kLongWork, kLongLeave}, Codes::One},
    {"E01", {kLongName, kLongUnit, kLongReason}},
    {"E02", {kLongName, kLongUnit, kLongReason}},
    {"E03", {kLongName, kLongUnit, kLongReason}},
    {"E04", {kLongName, kLongUnit, kLongReason}},
    // The overtime list's employee header keeps each part in its place, whatever the unit's length.
    {"F01", {QStringLiteral("員工：1000000001　") + kLongName, QStringLiteral("單位：U999　") + kLongUnit, QStringLiteral("聘僱類別：") + kLongWork}},
    {"F02", {kLongName, kLongUnit, kLongTitle}},
    {"F03", {kLongName, kLongUnit}},
    {"F04", {kLongUnit}, Codes::None},
};

class LongTexts : public ReportDefinitionFixture, public ::testing::WithParamInterface<LongTextCase> {
protected:
    void SetUp() override
    {
        ReportDefinitionFixture::SetUp();
        // The unit, title, employment type, class, leave type and cancellation reason of the
        // longest names.
        const std::pair<const char*, QString> names[] = {
            {"INSERT INTO Base02 (UnitNo, Unit) VALUES ('U999', ?)", kLongUnit},
            {"INSERT INTO Base01 (TitleNo, Title) VALUES ('T999', ?)", kLongTitle},
            {"INSERT INTO Base03 (WorkNo, WorkType) VALUES ('W999', ?)", kLongWork},
            {"INSERT INTO Base05 (ClsNo, ClassName) VALUES ('C99', ?)", kLongClass},
            {"INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('09', ?)", kLongLeave},
            {"INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('009', ?)", kLongReason},
        };
        for (const auto& [sql, name] : names) ASSERT_TRUE(tdb.exec(QString::fromUtf8(sql), {name})) << sql;
        // Filed under them, employees of the longest name, hired in March and leaving at the end of
        // the year, each with a day of every table the reports read: a schedule, a shift change, a
        // day missing its first punch and its punch times, a leave day, counted and listed
        // cancellations and an overtime.
        int number = 0;
        for (const QString& employee : kEmployees) {
            const QString busNo = QStringLiteral("115030300%1").arg(++number);
            const std::pair<const char*, QVariantList> rows[] = {
                {"INSERT INTO Base06 (EmpNo, EmpName, UnitNo, TitleNo, WorkNo, ClsNo, ArriveDate, LeaveDate, Birth) VALUES "
                 "(?, ?, 'U999', 'T999', 'W999', 'C99', '2026-03-03', '2026-12-31', '1990-05-05')", {employee, kLongName}},
                {"INSERT INTO View03 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES (?, '2026-03-03', ?, '', '', ?)",
                 {employee, kLongReason, kLongReason}},
                {"INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, '2026-03-03', '')", {employee}},
                {"INSERT INTO Rule04 (EmpNo, Ymd) VALUES (?, '2026-03-03')", {employee}},
                {"INSERT INTO View02 (EmpNo, UseDate, T1, T2) VALUES (?, '2026-03-03', '12:00:00', '17:00:00')", {employee}},
                {"INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) VALUES "
                 "(?, ?, '09', '2026-03-03', '08:00:00', '12:00:00', 4, '1')", {busNo, employee}},
                {"INSERT INTO View01 (EmpNo, BegDate, EndDate, CnlNo, CnlTimes, AddUpTimes) VALUES "
                 "(?, '2026-03-01', '2026-03-31', '009', 2, 5)", {employee}},
                {"INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Rest, Draw) VALUES "
                 "(?, '2026-03-03', '18:00:00', '20:00:00', 2, 1, 0)", {employee}},
            };
            for (const auto& [sql, params] : rows) ASSERT_TRUE(tdb.exec(QString::fromUtf8(sql), params)) << sql;
            addAttendance(employee, "2026-03-03", "Time1, F1", "NULL, 1");
        }
    }

    // The employee codes the report prints: the record card's is the one it is asked for.
    static std::vector<QString> printedCodes(Codes codes)
    {
        if (codes == Codes::None) return {};
        if (codes == Codes::One) return {kEmployees[0]};
        return {std::begin(kEmployees), std::end(kEmployees)};
    }
};

// A code standing alone in a text, not as part of a longer one.
QRegularExpression wholeCode(const QString& code)
{
    return QRegularExpression(QStringLiteral("(?<![0-9A-Z])%1(?![0-9A-Z])").arg(QRegularExpression::escape(code)));
}

// The texts of a page that are cut, wider than their cell at their size, or drawn over another.
QStringList unreadableTexts(const Report::Page& page, Report::TextFitter& fitter)
{
    constexpr double kTolerance = 0.01;
    struct Ink {
        QRectF rect;
        QString text;
    };
    std::vector<Ink> inks;
    QStringList faults;
    for (const Report::PageItem& item : page.items) {
        if (item.kind != Report::PageItem::Kind::Text) continue;
        const double width = fitter.width(item.text, item.fontSize, item.bold);
        if (item.text.contains(u'…')) faults.append(QStringLiteral("cut: ") + item.text);
        if (width > item.rect.width() + kTolerance)
            faults.append(QStringLiteral("wider than its cell (%1 > %2 mm): ").arg(width).arg(item.rect.width()) + item.text);
        const double top = item.origin.y() - fitter.ascent(item.fontSize, item.bold);
        inks.push_back({QRectF(item.origin.x(), top, width, fitter.lineHeight(item.fontSize, item.bold)), item.text});
    }
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (inks[i].rect.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance).intersects(inks[j].rect))
                faults.append(QStringLiteral("drawn over one another: ") + inks[i].text + QStringLiteral(" / ") + inks[j].text);
    return faults;
}

TEST_P(LongTexts, PrintsTheLongestNamesAndCodesWhole)
{
    const QString code = QString::fromUtf8(GetParam().code);
    const std::vector<QString> codes = printedCodes(GetParam().codes);
    // Every row: the reports read the whole of the small fixture; the record card is the first employee's.
    const ReportRequest everyRow = request(code, {}, {{"EmpNo", kEmployees[0]}});
    const Report::PageModel pages = layOut(everyRow);
    Report::TextFitter fitter;
    for (size_t p = 0; p < pages.pages.size(); ++p)
        for (const QString& fault : unreadableTexts(pages.pages[p], fitter)) ADD_FAILURE() << "page " << p + 1 << ": " << fault.toStdString();
    const QString printed = ReportPages::allLines(pages).join(u'\n');
    for (const QString& employee : codes) EXPECT_TRUE(printed.contains(wholeCode(employee))) << "not printed whole: " << employee.toStdString();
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
    for (const QString& employee : codes)
        EXPECT_TRUE(extracted.contains(wholeCode(employee))) << employee.toStdString() << "\n" << extracted.toStdString();
    EXPECT_TRUE(keepFirstPage(pdf, QStringLiteral("report_longtexts_") + code));
}

INSTANTIATE_TEST_SUITE_P(Reports, LongTexts, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.code); });

}  // namespace
