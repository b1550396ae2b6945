// The leave reports D01 to D06 and the cancellation reports E01 to E04 through the real engine:
// each definition laid out with the formula and the values the report window computes (the head
// count, the record card's totals) or over the work tables as their rebuild leaves them, its
// rows, counts and totals checked on the page model, and rendered to PDF.
#include "reports/engine/CancellationWorkTables.h"
#include "reports/engine/LeaveReportValues.h"
#include "reports/engine/SelectionFormulas.h"
#include "support/ReportDefinitionFixture.h"

namespace {

using ReportPages::allLines;
using ReportPages::missingLine;

struct Rendering {
    const char* name;
    const char* code;
    const char* empNo;  // D06: the employee of the card
    int pages;
    std::vector<const char*> lines;  // lines the report must print, in this order
};

class LeaveAndCancellationReports : public ReportDefinitionFixture, public ::testing::WithParamInterface<Rendering> {
protected:
    void SetUp() override
    {
        ReportDefinitionFixture::SetUp();
        // Attendance of March for the record card's totals: a row with an empty addend adds nothing.
        addAttendance("A001", "2026-03-02", "Cushion1, Cushion3, Delay1, Earlier4, Absent", "3, 2, 0, 0, 0");
        addAttendance("A001", "2026-03-03", "Cushion1, Delay1, Delay3, Earlier2, Absent", "0, 12, NULL, 4, 1");
        addAttendance("A004", "2026-03-06", "Delay1, Earlier4", "9, 15");
    }

    // Builds what the report window hands to the engine for the case: the formula, the values
    // computed first, the work table rebuilt.
    ReportRequest prepare(const Rendering& r)
    {
        const QString code = QString::fromUtf8(r.code);
        QMap<QString, QString> extra;
        if (code.startsWith('E')) {
            const CancellationCriteria criteria{{"000000", "ZZZZZZ"}, {"0000", "ZZZZ"}, {kMarch1, kMarch31}, {"01", "02", "03"}};
            using CancellationWorkTables::CountReport;
            CancellationWorkTables::Outcome rebuilt;
            if (code == QLatin1String("E02")) rebuilt = CancellationWorkTables::RebuildDetails(tdb.db(), criteria);
            else if (code == QLatin1String("E01")) rebuilt = CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E01, criteria);
            else if (code == QLatin1String("E03")) rebuilt = CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E03, criteria, "2");
            else rebuilt = CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E04, criteria, {}, kPrintDay);
            EXPECT_TRUE(rebuilt.ok) << rebuilt.message.toStdString();
            return request(code, {});
        }
        const SelectionFormulas::LeaveCriteria criteria{{kMarch1, kMarch31},
                                                        {r.empNo ? QString::fromUtf8(r.empNo) : QStringLiteral("000000"), "ZZZZZZ"},
                                                        {"0000", "ZZZZ"}, {"0000", "ZZZZ"}, {"01", "03", "05"}};
        SelectionFormulas::LeaveCriteria used = criteria;
        if (code == QLatin1String("D05")) used.days.start = QDate(2026, 3, 2);
        if (code == QLatin1String("D05")) {
            const ValueOutcome<QString> count = LeaveReportValues::HeadCount(tdb.db(), used);
            EXPECT_TRUE(count) << count.message.toStdString();
            extra.insert("Att", count.value);
            extra.insert("Sdate", "1150302");
        }
        if (code == QLatin1String("D06")) {
            const auto totals = LeaveReportValues::Totals(tdb.db(), criteria.employees.from, criteria.days);
            EXPECT_TRUE(totals) << totals.message.toStdString();
            if (totals) extra.insert({{"Cushion", totals->cushion}, {"Delay", totals->delay}, {"Earlier", totals->earlier}, {"Absent", totals->absent}});
            extra.insert(LeaveReportValues::kCardEmployee, criteria.employees.from);
        }
        const FormulaOutcome formula = SelectionFormulas::Leave(code, used);
        EXPECT_TRUE(formula.ok) << formula.message.toStdString();
        return request(code, formula.formula, extra);
    }
};

TEST_P(LeaveAndCancellationReports, PrintRowsCountsAndTotals)
{
    const ReportRequest r = prepare(GetParam());
    const Report::PageModel pages = layOut(r);
    const QStringList printed = allLines(pages);
    EXPECT_EQ(int(pages.pages.size()), GetParam().pages) << printed.join("\n").toStdString();
    EXPECT_EQ(missingLine(printed, GetParam().lines), "") << printed.join("\n").toStdString();
    const QString pdf = renderPdf(r, QString::fromUtf8(GetParam().name));
    ASSERT_FALSE(pdf.isEmpty());
    const QString name = QString::fromUtf8(GetParam().name);
    if (name == QLatin1String("D06") || name == QLatin1String("E04") || name == QLatin1String("D05"))
        EXPECT_TRUE(keepFirstPage(pdf, QStringLiteral("report_tab%1_").arg(name.startsWith('D') ? 3 : 4) + name));
}

// March 2026, every leave type and reason checked; A005 has left and appears in none of them.
const Rendering kRenderings[] = {
    {"D01", "D01", nullptr, 1,
     {"假別 日數 時數(日.時)", "A001　王小明　　單位：U1 人事室", "01 特休 1 1", "03 事假 1 0.4", "小計 2 1.4",
      "A002　李大華　　單位：U1 人事室", "05 病假 1 1", "A003　張三　　單位：U2 會計室", "01 特休 1 0.4", "總計 3 人 4 3"}},
    {"D02", "D02", nullptr, 1,
     {"假別 人數 日數 時數(日.時)", "單位：U1 人事室", "01 特休 1 1 1", "03 事假 1 1 0.4", "05 病假 1 1 1", "單位合計 2 3 2.4",
      "單位：U2 會計室", "01 特休 1 1 0.4", "單位合計 1 1 0.4", "總計 3 人 3 4 3"}},
    {"D03", "D03", nullptr, 1,
     {"日期 假別 起 迄 時數(日.時) 班別 假單號碼", "A001　王小明　　單位：U1 人事室", "115/03/02 01 特休 08:00 17:00 1 1 1150302001",
      "115/03/03 03 事假 13:00 17:00 0.4 1 1150303001", "小計 2 筆 1.4", "115/03/02 01 特休 08:00 12:00 0.4 1 1150302003",
      "總計 3 人，4 筆 3"}},
    {"D04", "D04", nullptr, 2,
     {"單位：U1 人事室", "A001　王小明", "小計 2 筆 1.4", "A002　李大華", "單位合計 2 人，3 筆 2.4", "單位：U2 會計室", "A003　張三",
      "單位合計 1 人，1 筆 0.4", "總計 3 人，4 筆 3"}},
    // The day's leave takers against the head count of the still employed hired by the day (not A004).
    {"D05", "D05", nullptr, 1,
     {"員工代號 姓名 假別 起 迄 時數(日.時) 假單號碼", "A001 王小明 01 特休 08:00 17:00 1 1150302001", "單位請假 2 人，2 筆 2",
      "A003 張三 01 特休 08:00 12:00 0.4 1150302003", "應到人數 請假人數 實到人數", "3 3 0"}},
    {"D06", "D06", "A001", 1,
     {"員工代號：A001 姓名：王小明 到職日期：109/01/01", "單位：U1 人事室 聘僱類別：W1 正式人員",
      "115/03/02 01 特休 08:00 17:00 1 1 1150302001", "115/03/03 03 事假 13:00 17:00 0.4 1 1150303001", "請假合計 2 筆 1.4",
      "寬限(分) 遲到(分) 早退(分) 曠職(分)", "5 0 4 1"}},
    // No leave day: the card still prints its employee and its totals.
    {"D06WithoutLeave", "D06", "A004", 1,
     {"員工代號：A004 姓名：陳新 到職日期：115/03/05", "單位：U2 會計室 聘僱類別：W1 正式人員", "差假紀錄", "請假合計 0 筆 0", "寬限(分) 遲到(分) 早退(分) 曠職(分)", "0 9 15 0"}},
    {"E01", "E01", nullptr, 1,
     {"員工代號 姓名 註銷別 本期次數", "單位：U1 人事室", "A001 王小明", "01 公出 2", "02 忘刷 1", "小計 3", "A002 李大華", "01 公出 1",
      "單位合計 2 人 4", "總計 2 人，3 筆 4"}},
    {"E02", "E02", nullptr, 1,
     {"日期 上午上班 上午下班 下午上班 下午下班 註銷卡數", "A001　王小明", "115/03/02 公出 公出 2", "115/03/10 忘刷 1", "小計 2 筆 3",
      "115/03/05 公出 1", "單位合計 2 人，3 筆 4", "總計 2 人，3 筆，註銷 4 卡 4"}},
    // Threshold 2.
    {"E03", "E03", nullptr, 1, {"A001 王小明", "01 公出 2", "小計 2", "單位合計 1 人 2", "總計 1 人，1 筆 2"}},
    // Counted from 1 January: A003's January cancellation appears with none in the period.
    {"E04", "E04", nullptr, 1,
     {"員工代號 姓名 註銷別 本期次數 本年累計次數", "01 公出 2 2", "02 忘刷 1 1", "小計 3 3", "單位合計 2 人 4 4", "單位：U2 會計室",
      "A003 張三", "02 忘刷 0 1", "總計 3 人，4 筆 4 5"}},
};

INSTANTIATE_TEST_SUITE_P(Reports, LeaveAndCancellationReports, ::testing::ValuesIn(kRenderings),
                         [](const ::testing::TestParamInfo<Rendering>& info) { return std::string(info.param.name); });

// The leave reports count a day only where it carries leave hours: a sick leave from Friday to
// Monday is two days, its weekend of 0 hours none; two half-day applications of one type on one
// day are one day.
TEST_F(ReportDefinitionFixture, LeaveStatisticsCountTheDaysThatCarryHours)
{
    ASSERT_TRUE(tdb.exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) VALUES "
                         "('1150306001', 'A002', '05', '2026-03-06', '08:00:00', '17:00:00', 8, '1'), "
                         "('1150306001', 'A002', '05', '2026-03-07', NULL, NULL, 0, ''), "
                         "('1150306001', 'A002', '05', '2026-03-08', NULL, NULL, 0, ''), "
                         "('1150306001', 'A002', '05', '2026-03-09', '08:00:00', '17:00:00', 8, '1'), "
                         "('1150302005', 'A003', '01', '2026-03-02', '13:00:00', '17:00:00', 4, '1')"));
    const SelectionFormulas::LeaveCriteria criteria{{kMarch1, kMarch31}, {"000000", "ZZZZZZ"}, {"0000", "ZZZZ"}, {"0000", "ZZZZ"}, {"01", "03", "05"}};
    struct Case {
        const char* code;
        std::vector<const char*> lines;
    } cases[] = {
        {"D01", {"A001　王小明　　單位：U1 人事室", "01 特休 1 1", "03 事假 1 0.4", "小計 2 1.4", "A002　李大華　　單位：U1 人事室",
                 "05 病假 3 3", "小計 3 3", "A003　張三　　單位：U2 會計室", "01 特休 1 1", "小計 1 1", "總計 3 人 6 5.4"}},
        {"D02", {"單位：U1 人事室", "01 特休 1 1 1", "03 事假 1 1 0.4", "05 病假 1 3 3", "單位合計 2 5 4.4", "單位：U2 會計室",
                 "01 特休 1 1 1", "單位合計 1 1 1", "總計 3 人 3 6 5.4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const FormulaOutcome formula = SelectionFormulas::Leave(c.code, criteria);
        ASSERT_TRUE(formula.ok);
        const QStringList printed = allLines(layOut(request(c.code, formula.formula)));
        EXPECT_EQ(missingLine(printed, c.lines), "") << printed.join("\n").toStdString();
    }
}

// The sampling summary's present count is its head count less the people on leave of the same
// group: the employee range and an empty bound apply to both.
TEST_F(ReportDefinitionFixture, SamplingSummaryComparesOneGroup)
{
    struct Case {
        const char* name;
        CodeRange employees;
        const char* extraLeave;  // a leave day written outside the program, or nullptr
        std::vector<const char*> lines;
    } cases[] = {
        {"employee range", {"A001", "A002"}, nullptr,
         {"A001 王小明 01 特休 08:00 17:00 1 1150302001", "A002 李大華 05 病假 08:00 17:00 1 1150302002", "應到人數 請假人數 實到人數", "2 2 0"}},
        {"empty bound", {"", "ZZZZZZ"}, nullptr, {"應到人數 請假人數 實到人數", "0 0 0 請假 0 筆"}},
        // A004, hired on 5 March, is listed with his row but is neither expected nor away.
        {"hired after the day", {"000000", "ZZZZZZ"}, "('1150302009', 'A004', '03', '2026-03-02', '08:00:00', '12:00:00', 4, '1')",
         {"A004 陳新 03 事假 08:00 12:00 0.4 1150302009", "應到人數 請假人數 實到人數", "請假 4 筆", "3 3 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.extraLeave)
            ASSERT_TRUE(tdb.exec(QStringLiteral("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) VALUES ")
                                 + QString::fromUtf8(c.extraLeave)));
        const SelectionFormulas::LeaveCriteria criteria{{QDate(2026, 3, 2), kMarch31}, c.employees, {"0000", "ZZZZ"}, {"0000", "ZZZZ"}, {}};
        const ValueOutcome<QString> count = LeaveReportValues::HeadCount(tdb.db(), criteria);
        ASSERT_TRUE(count) << count.message.toStdString();
        const FormulaOutcome formula = SelectionFormulas::Leave("D05", criteria);
        ASSERT_TRUE(formula.ok);
        const QStringList printed = allLines(layOut(request("D05", formula.formula, {{"Att", *count}, {"Sdate", "1150302"}})));
        EXPECT_EQ(missingLine(printed, c.lines), "") << printed.join("\n").toStdString();
    }
}

}  // namespace
