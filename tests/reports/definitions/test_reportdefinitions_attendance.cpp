// The attendance reports C01 to C10 through the real engine: which attendance rows each tab
// selection reaches, and every definition laid out and rendered to PDF with the formula the
// report window builds, its rows, counts and totals checked on the page model.
#include "platform/report/TextFitter.h"
#include "reports/engine/SelectionFormulas.h"
#include "support/ReportDefinitionFixture.h"

#include <QFile>
#include <QRegularExpression>

namespace {

using ReportPages::allLines;
using ReportPages::missingLine;

struct AttendanceRow {
    const char* name;
    const char* empNo;
    const char* day;
    const char* columns;  // flags and minutes set on the row
    const char* values;
    const char* selectedBy;  // the selections that reach it: C01, C04, C04下午下班, C09, C10
};

// Every row of the case table, each on its own employee and day.
const AttendanceRow kRows[] = {
    {"OrdinaryDay", "A001", "2026-03-02", "Cushion1", "3", "C01"},
    {"LateMorningOnly", "A001", "2026-03-03", "Delay1, DelayF", "12, 1", "C01 C10"},
    {"SecondSlotFlaggedOnly", "A001", "2026-03-04", "Time2, F2", "NULL, 1", "C01 C04"},
    {"LeftEarlyOnTheLastDay", "A001", "2026-03-31", "F4, Expt, Earlier4, DelayF", "1, 1, 5, 4", "C01 C04 C04下午下班 C10"},
    {"MissedMorningArrivalOnAnExceptionDay", "A002", "2026-03-02", "Time1, F1, Expt", "NULL, 1, 1", "C01 C04 C09"},
    {"MorningFlaggedOnANonExceptionDay", "A002", "2026-03-03", "F1, FH1", "1, 1", "C01 C04"},
    {"LeftEarlyInTheAfternoon", "A003", "2026-03-02", "Time4, F4, Expt, Earlier4, DelayF", "'16:30:00', 1, 1, 30, 4",
     "C01 C04 C04下午下班 C10"},
    {"ExceptionDayWithoutASlotFlag", "A003", "2026-03-03", "Expt, FC1", "1, 1", "C01"},
    {"HiredAfterTheStart", "A004", "2026-03-06", "F1, F4, Expt, DelayF, Delay1", "1, 1, 1, 1, 9", ""},
    {"EmployeeWhoHasLeft", "A005", "2026-03-02", "Time1, F1, Expt, Absent", "NULL, 1, 1, 1", "C01 C04 C09"},
    {"AfterThePeriod", "A001", "2026-04-01", "F1, F4, Expt, DelayF, Delay1", "1, 1, 1, 1, 7", ""},
    {"BeforeThePeriod", "A001", "2026-02-28", "F1, Expt", "1, 1", ""},
};

class AttendanceReports : public ReportDefinitionFixture {
protected:
    void addRow(const AttendanceRow& row)
    {
        addAttendance(QString::fromUtf8(row.empNo), QString::fromUtf8(row.day), QString::fromUtf8(row.columns),
                      QString::fromUtf8(row.values));
    }

    // The window's defaults: March 2026 and every employee, unit and employment type.
    static SelectionFormulas::AttendanceCriteria criteria(CardSlot slot = CardSlot::AllDay)
    {
        return {{kMarch1, kMarch31}, {"000000", "ZZZZZZ"}, {"0000", "ZZZZ"}, {"0000", "ZZZZ"}, slot};
    }

    static QString formula(const QString& code, CardSlot slot = CardSlot::AllDay)
    {
        const FormulaOutcome outcome = SelectionFormulas::Attendance(code, criteria(slot));
        EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
        return outcome.formula;
    }

    Report::PageModel print(const QString& code, CardSlot slot = CardSlot::AllDay)
    {
        return layOut(request(code, formula(code, slot)));
    }

    // The number of rows the report's grand total counts ("總計 2 人，5 筆" gives 5).
    int totalRows(const QString& code, CardSlot slot = CardSlot::AllDay)
    {
        static const QRegularExpression count(QStringLiteral("(\\d+) (筆|次|人次)"));
        for (const QString& line : allLines(print(code, slot)))
            if (line.startsWith(QStringLiteral("總計"))) return count.match(line).captured(1).toInt();
        ADD_FAILURE() << code.toStdString() << " printed no grand total";
        return -1;
    }
};

class AttendanceSelection : public AttendanceReports, public ::testing::WithParamInterface<AttendanceRow> {};

TEST_P(AttendanceSelection, ReachesTheReportsThatSelectIt)
{
    addRow(GetParam());
    QStringList reached;
    if (totalRows("C01") == 1) reached << "C01";
    if (totalRows("C04") == 1) reached << "C04";
    if (totalRows("C04", CardSlot::Slot4) == 1) reached << "C04下午下班";
    if (totalRows("C09") == 1) reached << "C09";
    if (totalRows("C10") == 1) reached << "C10";
    EXPECT_EQ(reached.join(' ').toStdString(), GetParam().selectedBy);
}

INSTANTIATE_TEST_SUITE_P(Rows, AttendanceSelection, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<AttendanceRow>& info) { return std::string(info.param.name); });

struct Rendering {
    const char* code;
    CardSlot slot;
    int pages;
    std::vector<const char*> lines;  // lines the report must print, in this order
};

class AttendanceRendering : public AttendanceReports, public ::testing::WithParamInterface<Rendering> {};

TEST_P(AttendanceRendering, PrintsItsRowsCountsAndTotals)
{
    for (const AttendanceRow& row : kRows) addRow(row);
    const QString code = QString::fromUtf8(GetParam().code);
    const Report::PageModel pages = print(code, GetParam().slot);
    const QStringList printed = allLines(pages);
    EXPECT_EQ(int(pages.pages.size()), GetParam().pages) << printed.join("\n").toStdString();
    EXPECT_EQ(missingLine(printed, GetParam().lines), "") << printed.join("\n").toStdString();
    // The punch reports need the width of a landscape page for their twelve times, the abnormality
    // list and the list of those absent for the whole names of employees and units beside their
    // four punches.
    const bool landscape = code == QLatin1String("C07") || code == QLatin1String("C08") || code == QLatin1String("C04") ||
                           code == QLatin1String("C09");
    EXPECT_EQ(pages.width, landscape ? 297 : 210);
    // Every attendance report leaves room for the same three signatures on every page.
    for (const Report::Page& page : pages.pages)
        for (const QString& signature : {QStringLiteral("承辦人："), QStringLiteral("單位主管："), QStringLiteral("人事主管：")})
            EXPECT_TRUE(page.texts().contains(signature)) << signature.toStdString();
    const QString pdf = renderPdf(request(code, formula(code, GetParam().slot)), code);
    ASSERT_FALSE(pdf.isEmpty());
    if (code == QLatin1String("C04") || code == QLatin1String("C07"))
        EXPECT_TRUE(keepFirstPage(pdf, QStringLiteral("report_tab2_") + code));
}

const Rendering kRenderings[] = {
    {"C01", CardSlot::AllDay, 1,
     {"日期 班別 上午上班 上午下班 下午上班 下午下班 寬限(分) 遲到(分) 早退(分) 曠職(分) 請假 註銷 異常",
      "A001　王小明　　單位：U1 人事室", "115/03/02 1 08:00 12:00 13:00 17:00 3",
      "115/03/04 1 08:00 13:00 17:00", "115/03/31 1 08:00 12:00 13:00 17:00 5 ＊", "小計 4 筆，異常 1 天 3 12 5 0",
      "115/03/03 1 08:00 12:00 13:00 17:00 假", "115/03/03 1 08:00 12:00 13:00 17:00 銷 ＊",
      "A005　林離　　單位：U1 人事室", "小計 1 筆，異常 1 天 0 0 0 1", "總計 4 人，9 筆，異常 5 天 3 12 35 1"}},
    {"C02", CardSlot::AllDay, 2,
     {"單位：U1 人事室", "A001　王小明　　單位：U1 人事室", "A005　林離　　單位：U1 人事室",
      "單位合計 3 人，7 筆，異常 3 天 3 12 5 1", "單位：U2 會計室", "單位合計 1 人，2 筆，異常 2 天 0 0 30 0",
      "總計 4 人，9 筆，異常 5 天 3 12 35 1"}},
    {"C03", CardSlot::AllDay, 4,
     {"員工代號：A001 姓名：王小明 到職日期：109/01/01", "單位：U1 人事室 聘僱類別：W1 正式人員", "小計 4 筆，異常 1 天 3 12 5 0",
      "員工代號：A002 姓名：李大華 到職日期：109/01/01", "單位：U1 人事室 聘僱類別：W2 約聘人員",
      "總計 4 人，9 筆，異常 5 天 3 12 35 1"}},
    {"C04", CardSlot::AllDay, 1,
     {"員工代號 姓名 單位 上午上班 上午下班 下午上班 下午下班 遲到(分) 早退(分) 請假 註銷", "日期：115/03/02",
      "A002 李大華 人事室 未刷 12:00 13:00 17:00", "A005 林離 人事室 未刷 12:00 13:00 17:00",
      "A003 張三 會計室 08:00 12:00 13:00 16:30 ＊ 30", "本日異常 3 人 0 30", "A002 李大華 人事室 08:00 ＊ 12:00 13:00 17:00 假",
      "A001 王小明 人事室 08:00 未刷 13:00 17:00", "總計 4 人，6 筆 0 35",
      "異常卡別：上午上班 3，上午下班 1，下午上班 0，下午下班 2", "＊：該卡別異常　未刷：該卡別無打卡紀錄 承辦人： 單位主管： 人事主管："}},
    // 下午下班 only: the two days flagged at slot 4.
    {"C05", CardSlot::Slot4, 2,
     {"單位：U1 人事室", "A001　王小明", "115/03/31 08:00 12:00 13:00 17:00 ＊ 5", "小計 1 筆 0 5", "單位合計 1 人，1 筆 0 5",
      "單位：U2 會計室", "A003　張三", "115/03/02 08:00 12:00 13:00 16:30 ＊ 30", "總計 2 人，2 筆 0 35",
      "異常卡別：上午上班 0，上午下班 0，下午上班 0，下午下班 2"}},
    {"C06", CardSlot::AllDay, 4,
     {"員工代號：A001 姓名：王小明 到職日期：109/01/01", "115/03/04 08:00 未刷 13:00 17:00", "異常 2 天 0 5",
      "異常卡別：上午上班 0，上午下班 1，下午上班 0，下午下班 1", "員工代號：A005 姓名：林離 到職日期：109/01/01",
      "115/03/02 未刷 12:00 13:00 17:00", "總計 4 人，6 筆 0 35"}},
    {"C07", CardSlot::AllDay, 2,
     {"員工代號 姓名 日期 第1次 第2次 第3次 第4次 第5次 第6次 第7次 第8次 第9次 第10次 第11次 第12次 次數", "單位：U1 人事室",
      "A001 王小明 115/03/02 07:55 12:01 12:58 3", "單位合計 1 人，1 筆 3", "單位：U2 會計室",
      "A003 張三 115/03/02 07:50 12:00 12:55 16:30 18:05 5", "總計 2 人，2 筆，打卡 8 次 8"}},
    {"C08", CardSlot::AllDay, 2,
     {"員工代號：A001　　姓名：王小明　　單位：U1 人事室", "115/03/02 07:55 12:01 12:58 3", "小計 1 天 3",
      "員工代號：A003　　姓名：張三　　單位：U2 會計室", "總計 2 人，2 筆，打卡 8 次 8"}},
    {"C09", CardSlot::AllDay, 1,
     {"日期：115/03/02", "人事室 A002 李大華 1 12:00 13:00 17:00", "人事室 A005 林離 1 12:00 13:00 17:00 1",
      "本日未上班 2 人 1", "總計 2 人次（2 人） 1"}},
    {"C10", CardSlot::AllDay, 1,
     {"日期 上午上班 上午下班 下午上班 下午下班 寬限(分) 上午遲到 下午遲到 上午早退 下午早退 遲到早退計", "單位：U1 人事室", "A001　王小明",
      "115/03/03 08:00 12:00 13:00 17:00 12 12", "小計 2 次 0 12 0 0 5 17", "單位合計 1 人，2 次 0 12 0 0 5 17",
      "115/03/02 08:00 12:00 13:00 16:30 30 30", "總計 2 人，3 次 0 12 0 0 35 47"}},
};

INSTANTIATE_TEST_SUITE_P(Reports, AttendanceRendering, ::testing::ValuesIn(kRenderings),
                         [](const ::testing::TestParamInfo<Rendering>& info) { return std::string(info.param.code); });

class MissingPunchMark : public AttendanceReports, public ::testing::WithParamInterface<const char*> {};

// "未刷" stands where a slot has no punch, after the slot's empty time: a blank at least as wide
// as a character parts it from the next slot's time, so that it never reads as that time's mark.
TEST_P(MissingPunchMark, StandsClearOfTheNextSlotsTime)
{
    for (const AttendanceRow& row : kRows) addRow(row);
    const Report::PageModel pages = print(QString::fromUtf8(GetParam()));
    Report::TextFitter fitter;
    int marks = 0;
    for (const Report::Page& page : pages.pages) {
        for (const Report::PageItem& mark : page.items) {
            if (mark.kind != Report::PageItem::Kind::Text || mark.text != QStringLiteral("未刷")) continue;
            const double markEnd = mark.origin.x() + fitter.width(mark.text, mark.fontSize, mark.bold);
            const Report::PageItem* next = nullptr;
            for (const Report::PageItem& item : page.items)
                if (item.kind == Report::PageItem::Kind::Text && std::abs(item.origin.y() - mark.origin.y()) < 0.5
                    && item.origin.x() > mark.origin.x() && (!next || item.origin.x() < next->origin.x()))
                    next = &item;
            ASSERT_NE(next, nullptr);
            ++marks;
            EXPECT_GE(next->origin.x() - markEnd, fitter.width(QStringLiteral("　"), mark.fontSize, mark.bold))
                << "未刷 before " << next->text.toStdString();
        }
    }
    EXPECT_GE(marks, 3);
}

INSTANTIATE_TEST_SUITE_P(Reports, MissingPunchMark, ::testing::Values("C04", "C05", "C06"));

}  // namespace
