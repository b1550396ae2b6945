// The period's bounds and the hire-date rule through the real engine: A003 has a row of every
// kind on the day before March 2026, its first day, its last day and the day after (and
// cancellations on the last day of 2025 and the first of 2026), and A006, still employed, has no
// hire date. Each report prints the rows of the first and last day, none around them, and takes
// or leaves A006 by the rule of its tab.
#include "reports/engine/CancellationWorkTables.h"
#include "reports/engine/SelectionFormulas.h"
#include "support/ReportDefinitionFixture.h"

namespace {

using ReportPages::allLines;
using ReportPages::missingLine;

struct BoundsCase {
    const char* code;
    bool showsNoHireDate;            // A006 (吳無) is printed
    std::vector<const char*> lines;  // lines the report must print, in this order
};

void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.code; }

class PeriodBounds : public ReportDefinitionFixture, public ::testing::WithParamInterface<BoundsCase> {
protected:
    void SetUp() override
    {
        ReportDefinitionFixture::SetUp();
        const char* statements[] = {
            "INSERT INTO Base06 (EmpNo, EmpName, UnitNo, WorkNo, ArriveDate, LeaveDate) VALUES ('A006', '吳無', 'U2', 'W1', NULL, NULL)",
            "INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('A003', '2026-02-28', '1'), ('A003', '2026-03-01', '1'), "
            "('A003', '2026-03-31', '1'), ('A003', '2026-04-01', '1'), ('A006', '2026-03-02', '1')",
            "INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) VALUES "
            "('1150228001', 'A003', '03', '2026-02-28', '08:00:00', '17:00:00', 8, '1'), "
            "('1150301001', 'A003', '03', '2026-03-01', '08:00:00', '17:00:00', 8, '1'), "
            "('1150331001', 'A003', '03', '2026-03-31', '08:00:00', '17:00:00', 8, '1'), "
            "('1150401002', 'A003', '03', '2026-04-01', '08:00:00', '17:00:00', 8, '1'), "
            "('1150302006', 'A006', '03', '2026-03-02', '08:00:00', '17:00:00', 8, '1')",
            "INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, Rest, Draw) VALUES "
            "('A003', '2026-02-28', '18:00:00', '20:00:00', 2, 'admin', 0, 1), ('A003', '2026-03-01', '18:00:00', '20:00:00', 2, 'admin', 0, 1), "
            "('A003', '2026-03-31', '18:00:00', '20:00:00', 2, 'admin', 0, 1), ('A003', '2026-04-01', '18:00:00', '20:00:00', 2, 'admin', 0, 1), "
            "('A006', '2026-03-02', '18:00:00', '20:00:00', 2, 'admin', 0, 1)",
            "INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES "
            "('A003', '2025-12-31', '03', '', '', ''), ('A003', '2026-01-01', '03', '', '', ''), "
            "('A003', '2026-02-28', '03', '', '', ''), ('A003', '2026-03-01', '03', '', '', ''), "
            "('A003', '2026-03-31', '03', '', '', ''), ('A003', '2026-04-01', '03', '', '', ''), "
            "('A006', '2026-03-02', '03', '', '', '')",
            "INSERT INTO View02 (EmpNo, UseDate, T1) VALUES ('A003', '2026-02-28', '07:40:00'), ('A003', '2026-03-01', '07:41:00'), "
            "('A003', '2026-03-31', '07:42:00'), ('A003', '2026-04-01', '07:43:00'), ('A006', '2026-03-02', '07:44:00')",
        };
        for (const char* sql : statements) ASSERT_TRUE(tdb.exec(QString::fromUtf8(sql))) << sql;
        for (const char* day : {"2026-02-28", "2026-03-01", "2026-03-31", "2026-04-01"}) addAttendance("A003", day);
        addAttendance("A006", "2026-03-02");
    }

    // What the report window hands to the engine for March 2026 and the default ranges.
    ReportRequest prepare(const QString& code)
    {
        const CodeRange employees{"000000", "ZZZZZZ"}, codes{"0000", "ZZZZ"};
        const DateRange march{kMarch1, kMarch31};
        if (code.startsWith('E')) {
            const CancellationCriteria criteria{employees, codes, march, {"01", "02", "03"}};
            using CancellationWorkTables::CountReport;
            const CancellationWorkTables::Outcome rebuilt =
                code == QLatin1String("E02") ? CancellationWorkTables::RebuildDetails(tdb.db(), criteria)
                : code == QLatin1String("E01")
                    ? CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E01, criteria)
                    : CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E04, criteria, {}, kPrintDay);
            EXPECT_TRUE(rebuilt.ok) << rebuilt.message.toStdString();
            return request(code, {});
        }
        FormulaOutcome formula;
        if (code.startsWith('B')) formula = SelectionFormulas::Schedule(code, {march, employees, codes});
        else if (code.startsWith('C')) formula = SelectionFormulas::Attendance(code, {march, employees, codes, codes});
        else if (code.startsWith('D')) formula = SelectionFormulas::Leave(code, {march, employees, codes, codes, {"01", "03", "05"}});
        else formula = SelectionFormulas::Overtime({march, employees, codes, codes});
        EXPECT_TRUE(formula.ok) << formula.message.toStdString();
        return request(code, formula.formula);
    }
};

TEST_P(PeriodBounds, PrintTheFirstAndLastDayAndNothingAroundThem)
{
    const QStringList printed = allLines(layOut(prepare(QString::fromUtf8(GetParam().code))));
    const QString all = printed.join("\n");
    EXPECT_EQ(missingLine(printed, GetParam().lines), "") << all.toStdString();
    for (const char* outside : {"115/02/28", "115/04/01", "2026/02/28", "2026/04/01"})
        EXPECT_FALSE(all.contains(QString::fromUtf8(outside))) << outside << "\n" << all.toStdString();
    EXPECT_EQ(all.contains(QStringLiteral("吳無")), GetParam().showsNoHireDate) << all.toStdString();
}

// The schedule and attendance tabs take only employees hired by the period's first day, and an
// employee without a hire date is not known to be; the other tabs do not test the hire date.
const BoundsCase kCases[] = {
    {"B01", false,
     {"115/03/01 日 1 正常班 08:00 12:00 13:30 17:30", "115/03/31 二 1 正常班 08:00 12:00 13:30 17:30", "總計 1 人，共 2 筆：上班 2 人天，休息 0 人天"}},
    {"B02", false, {"日期： 115/03/01 星期： 日", "A003 張三 1 正常班 08:00 12:00 13:30 17:30", "日期： 115/03/31 星期： 二",
                    "A003 張三 1 正常班 08:00 12:00 13:30 17:30", "總計 1 人，共 2 筆：上班 2 人天，休息 0 人天"}},
    {"C01", false, {"115/03/01 1 08:00 12:00 13:00 17:00", "115/03/31 1 08:00 12:00 13:00 17:00", "總計 1 人，2 筆，異常 0 天 0 0 0 0"}},
    {"C07", false, {"A003 張三 115/03/01 07:41 1", "A003 張三 115/03/02 07:50 12:00 12:55 16:30 18:05 5", "A003 張三 115/03/31 07:42 1",
                    "總計 2 人，4 筆，打卡 10 次 10"}},
    {"D01", true, {"A003　張三　　單位：U2 會計室", "01 特休 1 0.4", "03 事假 2 2", "小計 3 2.4", "A006　吳無　　單位：U2 會計室", "總計 4 人 7 6"}},
    {"D03", true, {"115/03/01 03 事假 08:00 17:00 1 1 1150301001", "115/03/02 01 特休 08:00 12:00 0.4 1 1150302003",
                   "115/03/31 03 事假 08:00 17:00 1 1 1150331001", "小計 3 筆 2.4", "115/03/02 03 事假 08:00 17:00 1 1 1150302006",
                   "總計 4 人，7 筆 6"}},
    {"F01", true, {"115/03/01 18:00 20:00 2.0 ✓ admin", "115/03/31 18:00 20:00 2.0 ✓ admin", "小計 2 筆 4.0 補休 0.0　請領 4.0 小時",
                   "總計 2 人，共 3 筆 6.0 補休 0.0　請領 6.0 小時"}},
    {"F02", true, {"A003 張三 2 2 4.0 0.0 4.0", "A006 吳無 1 1 2.0 0.0 2.0", "總計 2 人，共 3 筆 3 3 6.0 0.0 6.0"}},
    {"E01", true, {"A003 張三", "03 開會 2", "A006 吳無", "03 開會 1", "總計 4 人，5 筆 7"}},
    {"E02", true, {"A003　張三", "115/03/01 開會 1", "115/03/31 開會 1", "小計 2 筆 2", "總計 4 人，6 筆，註銷 7 卡 7"}},
    // From 1 January of the print year: 1 January, 28 February, 1 and 31 March.
    {"E04", true, {"A003 張三", "02 忘刷 0 1", "03 開會 2 4", "小計 2 5", "總計 4 人，6 筆 7 10"}},
};

INSTANTIATE_TEST_SUITE_P(Reports, PeriodBounds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.code); });

}  // namespace
