// The report definitions of the basic, schedule and overtime tabs, each rendered offscreen on a
// small fixture with the selection formula the report window builds for one set of criteria:
// the rows it selects, its counts and totals, its heading, and the report with nothing selected.
#include "platform/report/model/PageModel.h"
#include "platform/report/ReportRunner.h"
#include "reports/engine/SelectionFormulas.h"
#include "support/PageMargins.h"
#include "support/ReportDefinitionFixture.h"
#include "support/TestDatabase.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kCompany = QStringLiteral("測試\"公司\"");  // a company name holding quotes

QString definition(const QString& code) { return QStringLiteral(QUORIN_SOURCE_DIR "/reports/definitions/%1.rpt").arg(code); }

// Master data, a week of schedules, shift changes and overtime. A003 has left; A002 joined in the
// middle of March; unit U1 and title T1 have a second row that a lookup must never reach.
const char* const kFixture[] = {
    "INSERT INTO Base01 (TitleNo, Title) VALUES ('T2', '科長'), ('T1', '科員')",
    "INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室'), ('U2', '會計室'), ('U1', '舊人事室')",
    "INSERT INTO Base03 (WorkNo, WorkType) VALUES ('W1', '正式人員'), ('W2', '約聘人員')",
    "INSERT INTO Base04 (TimeNo, TimeName, StdT1, StdT2, StdT3, StdT4) "
    "VALUES ('2', '夜班', '20:00:00', '00:00:00', '01:00:00', '05:00:00')",
    "INSERT INTO Base05 (ClsNo, ClassName) VALUES ('C01', '日班'), ('C02', '輪班')",
    "INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct, Memo) VALUES ('02', '病假', 0, '需附證明'), ('01', '事假', 1, NULL)",
    "INSERT INTO Canc01 (CnlNo, CnlName, Memo) VALUES ('01', '公出', NULL), ('02', '忘記打卡', '每月三次為限'), "
    "('3', '停電', NULL)",
    "INSERT INTO Base06 (EmpNo, EmpName, Idno, Sex, Birth, TitleNo, UnitNo, WorkNo, ClsNo, ArriveDate, LeaveDate, "
    "IniArrDate, SuitNo, HoliExper, ThisYearHD, ThisYearUse, ThisYearLeft, Telephone, Address) VALUES "
    "('A001', '王小明', 'A123456789', 1, '1980-05-12', 'T1', 'U1', 'W1', 'C01', '2020-01-01', NULL, '2005-08-01', '1', "
    "  6, 14, 2.4, 11.4, '0223456789', '臺北市中正區重慶南路一段122號'),"
    "('A002', '李大華', 'B223456789', 0, '1985-05-03', 'T2', 'U2', 'W2', 'C02', '2026-03-10', NULL, NULL, '2', "
    "  0, 0, 0, 0, NULL, NULL),"
    "('A003', '陳美玲', 'C223456789', 0, '1990-07-20', 'T1', 'U1', 'W1', 'C01', '2018-06-01', '2026-02-15', NULL, '1', "
    "  3, 7, 7, 0, NULL, NULL),"
    "('A004', '林志強', 'D123456789', 1, '1975-11-30', 'T2', 'U2', 'W1', 'C02', '2026-01-05', NULL, NULL, '1', "
    "  0, 0, 0, 0, NULL, NULL)",
    // A001 and A004 every day of 1-5 March, A003 two days, A002 (not yet hired) two days, one day in April.
    "INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES "
    "('A001', '2026-03-01', ''), ('A001', '2026-03-02', '1'), ('A001', '2026-03-03', '1'), ('A001', '2026-03-04', '1'), "
    "('A001', '2026-03-05', '1'), ('A004', '2026-03-01', '2'), ('A004', '2026-03-02', '2'), ('A004', '2026-03-03', ''), "
    "('A004', '2026-03-04', '2'), ('A004', '2026-03-05', '2'), ('A003', '2026-03-01', ''), ('A003', '2026-03-02', '1'), "
    "('A002', '2026-03-04', '1'), ('A002', '2026-03-05', '1'), ('A001', '2026-04-01', '1')",
    "INSERT INTO Rule04 (EmpNo, Ymd) VALUES ('A001', '2026-03-04'), ('A004', '2026-03-03'), ('A001', '2026-03-02'), "
    "('A002', '2026-03-05')",
    "INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, Rest, Draw, memo) VALUES "
    "('A001', '2026-03-02', '18:00:00', '20:00:00', 2, 'admin', 1, 0, '年度結算'),"
    "('A001', '2026-03-05', '18:10:00', NULL, NULL, NULL, 0, 0, NULL),"
    "('A004', '2026-03-03', '17:30:00', '21:00:00', 3.5, 'admin', 0, 1, NULL),"
    "('A002', '2026-03-12', '18:00:00', '19:30:00', 1.5, 'admin', 0, 1, NULL),"
    "('A003', '2026-02-10', '18:00:00', '20:00:00', 2, 'admin', 0, 0, NULL),"
    "('A001', '2026-04-01', '18:00:00', '20:00:00', 2, 'admin', 0, 0, NULL)",
};

// The selection formulas as the report window builds them: for the fixture's criteria, and for
// criteria that select nothing (inverted ranges, a month that does not exist).
const SelectionFormulas::MasterDataCriteria kMaster{{QDate(2026, 1, 1), QDate(2026, 3, 31)}, {QDate(2026, 1, 1), QDate(2026, 12, 31)},
                                                    {"C01", "C99"}, {"0000", "ZZZZ"}, {"A001", "A002"}, "5"};
const SelectionFormulas::MasterDataCriteria kMasterNothing{{QDate(2026, 3, 31), QDate(2026, 1, 1)}, {QDate(2026, 3, 1), QDate(2026, 12, 31)},
                                                           {"C99", "C01"}, {"ZZZZ", "0000"}, {"A001", "A002"}, "13"};
const SelectionFormulas::ScheduleCriteria kSchedule{{QDate(2026, 3, 1), QDate(2026, 3, 31)}, {"000000", "ZZZZZZ"}, {"0000", "ZZZZ"}};
const SelectionFormulas::ScheduleCriteria kScheduleNothing{{QDate(2026, 3, 1), QDate(2026, 2, 28)}, {"000000", "ZZZZZZ"}, {"0000", "ZZZZ"}};
// A typed bound holding a double quote: '"' sorts before the digits, so "A"" still takes A001.
const SelectionFormulas::OvertimeCriteria kOvertime{{QDate(2026, 3, 1), QDate(2026, 3, 31)}, {"A\"", "ZZZZZZ"}, {"0000", "ZZZZ"}, {"0000", "ZZZZ"}};
const SelectionFormulas::OvertimeCriteria kOvertimeNothing{{QDate(2026, 3, 1), QDate(2026, 3, 31)}, {"ZZZZZZ", "A\""}, {"0000", "ZZZZ"}, {"0000", "ZZZZ"}};

// A refused criterion turns into a formula the engine refuses, so that it can never pass as "every row".
QString accepted(const FormulaOutcome& outcome) { return outcome.ok ? outcome.formula : "refused: " + outcome.message; }
QString tab0(const char* code, const SelectionFormulas::MasterDataCriteria& c) { return accepted(SelectionFormulas::MasterData(code, c)); }
QString tab1(const char* code, const SelectionFormulas::ScheduleCriteria& c) { return accepted(SelectionFormulas::Schedule(code, c)); }
QString tab5(const SelectionFormulas::OvertimeCriteria& c) { return accepted(SelectionFormulas::Overtime(c)); }

struct DefinitionCase {
    const char* code;
    const char* name;
    QString formula;            // the window's formula for the fixture's criteria
    QString nothing;            // the window's formula for criteria that select nothing; a code
                                // table's report (always every row) is shown over an emptied table
    bool period;                // the heading shows the tab's dates
    QStringList inOrder;        // texts that appear in this order over the pages
    QStringList absent;         // texts of rows the formula leaves out
    int pages;
};

void PrintTo(const DefinitionCase& c, std::ostream* os) { *os << c.code; }

// Tab 0 prints with the dates of an earlier print on another tab: its reports must not show them.
const DefinitionCase kCases[] = {
    {"a01", "職稱代碼一覽表", "", "DELETE FROM Base01", false, {"序號", "職稱代碼", "職稱", "1", "T1", "科員", "2", "T2", "科長", "共 2 筆"}, {}, 1},
    {"a02", "單位代碼一覽表", "", "DELETE FROM Base02", false, {"U1", "人事室", "U1", "舊人事室", "U2", "會計室", "共 3 筆"}, {}, 1},
    {"a03", "聘僱類別一覽表", "", "DELETE FROM Base03", false, {"W1", "正式人員", "W2", "約聘人員", "共 2 筆"}, {}, 1},
    {"a04", "差假別一覽表", "", "DELETE FROM Holi01", false, {"扣除假日", "01", "事假", "✓", "02", "病假", "需附證明", "共 2 筆"}, {}, 1},
    {"a05", "註銷原因一覽表", "", "DELETE FROM Canc01", false, {"01", "公出", "02", "忘記打卡", "每月三次為限", "3", "停電", "共 3 筆"}, {}, 1},
    {"a06", "新進員工一覽表",
     tab0("a06", kMaster), tab0("a06", kMasterNothing), false,
     {"115/01/05", "A004", "林志強", "男", "會計室", "科長", "正式人員", "115/03/10", "A002", "李大華", "女", "共 2 筆"},
     {"王小明", "陳美玲", "舊人事室"}, 1},
    {"a07", "離職員工一覽表",
     tab0("a07", kMaster), tab0("a07", kMasterNothing), false,
     {"115/02/15", "A003", "陳美玲", "人事室", "科員", "正式人員", "107/06/01", "共 1 筆"}, {"王小明", "林志強"}, 1},
    {"a08", "班別員工一覽表", tab0("a08", kMaster), tab0("a08", kMasterNothing), false,
     {"班別：C01　日班", "王小明", "本班別小計 1 筆", "班別：C02　輪班", "李大華", "林志強", "本班別小計 2 筆",
      "總計 2 個班別，共 3 筆"},
     {"陳美玲"}, 1},
    {"a09", "每月壽星一覽表", tab0("a09", kMaster), tab0("a09", kMasterNothing), false,
     {"出生月份：", "5", "月", "3", "074/05/03", "李大華", "12", "069/05/12", "王小明", "本月壽星 2 筆", "共 2 筆"},
     {"陳美玲", "林志強"}, 1},
    {"a10", "員工基本資料明細",
     tab0("a10", kMaster), tab0("a10", kMasterNothing), false,
     {"A001", "王小明", "男", "A123456789", "069/05/12", "109/01/01", "094/08/01", "6 年", "U1　人事室", "科員",
      "正式人員", "日班", "一般人員休假規定", "臺北市中正區重慶南路一段122號", "可休 14.0　已休 2.4　剩餘 11.4", "A002",
      "李大華", "女", "U2　會計室", "約聘人員", "輪班", "約聘僱人員休假規定", "共 2 筆"},
     {"陳美玲", "林志強"}, 1},
    {"a11", "單位別員工基本資料表",
     tab0("a11", kMaster), tab0("a11", kMasterNothing), false,
     {"單位：U1　人事室", "A001", "王小明", "A123456789", "臺北市中正區重慶南路一段122號", "本單位小計 1 筆",
      "單位：U2　會計室", "1", "A002", "李大華", "2", "A004", "林志強", "本單位小計 2 筆", "總計 2 個單位，共 3 筆"},
     {"陳美玲", "舊人事室"}, 2},
    {"B01", "員工個人排班表", tab1("B01", kSchedule), tab1("B01", kScheduleNothing), true,
     {"日期", "星期", "員工：A001　王小明", "職稱：科員", "單位：U1　人事室", "115/03/01", "日", "休息", "115/03/02", "一", "1",
      "正常班", "08:00",
      "12:00", "13:30", "17:30", "小計 5 筆：上班 4 天，休息 1 天", "員工：A003　陳美玲", "職稱：科員", "單位：U1　人事室", "小計 2 筆：上班 1 天，休息 1 天",
      "員工：A004　林志強", "職稱：科長", "單位：U2　會計室", "115/03/01", "2", "夜班", "20:00", "05:00", "小計 5 筆：上班 4 天，休息 1 天",
      "總計 3 人，共 12 筆：上班 9 人天，休息 3 人天"},
     {"李大華", "115/04/01"}, 3},
    {"B02", "單位員工排班表", tab1("B02", kSchedule), tab1("B02", kScheduleNothing), true,
     {"單位：U1　人事室", "日期：", "115/03/01", "星期：", "日", "A001", "王小明", "休息", "A003", "陳美玲",
      "本日 2 筆：上班 0 人，休息 2 人", "115/03/02", "星期：", "一", "本日 2 筆：上班 2 人，休息 0 人", "115/03/05", "單位合計 2 人，共 7 筆：上班 5 人天，休息 2 人天",
      "單位：U2　會計室", "A004", "林志強", "夜班", "單位合計 1 人，共 5 筆：上班 4 人天，休息 1 人天",
      "總計 3 人，共 12 筆：上班 9 人天，休息 3 人天"},
     {"李大華", "115/04/01"}, 2},
    {"B03", "員工調班次數統計表", tab1("B03", kSchedule), tab1("B03", kScheduleNothing), true,
     {"單位：U1　人事室", "A001", "王小明", "科員", "2 次", "115/03/02", "115/03/04", "單位小計 1 人", "2 次",
      "單位：U2　會計室", "A004", "林志強", "1 次", "115/03/03", "總計 2 人，共 3 筆", "3 次"},
     {"李大華"}, 1},
    {"F01", "員工加班明細表", tab5(kOvertime), tab5(kOvertimeNothing), true,
     {"員工：A001　王小明", "聘僱類別：正式人員", "單位：U1　人事室", "115/03/02", "18:00", "20:00", "2.0", "✓", "admin",
      "年度結算", "115/03/05", "18:10", "小計 2 筆", "2.0", "補休 2.0　請領 0.0 小時", "員工：A002　李大華", "聘僱類別：約聘人員", "單位：U2　會計室",
      "1.5", "員工：A004　林志強", "聘僱類別：正式人員", "單位：U2　會計室", "3.5", "總計 3 人，共 4 筆", "7.0", "補休 2.0　請領 5.0 小時"},
     {"陳美玲", "115/04/01", "115/02/10"}, 1},
    {"F02", "單位員工加班統計表", tab5(kOvertime), tab5(kOvertimeNothing), true,
     {"單位：U1　人事室", "A001", "王小明", "科員", "2", "2", "2.0", "2.0", "0.0", "單位小計 1 人", "單位：U2　會計室",
      "A002", "李大華", "1", "1", "1.5", "0.0", "1.5", "A004", "林志強", "3.5", "單位小計 2 人", "2", "2", "5.0", "0.0",
      "5.0", "總計 3 人，共 4 筆", "4", "7.0", "2.0", "5.0"},
     {"陳美玲"}, 1},
    {"F03", "個人別員工加班統計表", tab5(kOvertime), tab5(kOvertimeNothing), true,
     {"A001", "王小明", "人事室", "2", "2", "2.0", "2.0", "0.0", "A002", "李大華", "會計室", "1.5", "A004", "林志強",
      "會計室", "3.5", "總計 3 人，共 4 筆", "4", "7.0", "2.0", "5.0"},
     {"陳美玲"}, 1},
    {"F04", "單位加班時數統計表", tab5(kOvertime), tab5(kOvertimeNothing), true,
     {"U1", "人事室", "1", "2", "2", "2.0", "2.0", "0.0", "U2", "會計室", "2", "2", "2", "5.0", "0.0", "5.0",
      "總計 2 個單位，共 4 筆", "3", "4", "7.0", "2.0", "5.0"},
     {"舊人事室"}, 1},
};

QStringList allTexts(const Report::PageModel& pages)
{
    QStringList texts;
    for (const Report::Page& page : pages.pages) texts += page.texts();
    return texts;
}

// Where the expected texts run out of order, the first one not found after its predecessor.
QString firstOutOfOrder(const QStringList& texts, const QStringList& expected)
{
    qsizetype at = 0;
    for (const QString& want : expected) {
        const qsizetype found = texts.indexOf(want, at);
        if (found < 0) return want;
        at = found + 1;
    }
    return {};
}

class ReportDefinitions : public ::testing::TestWithParam<DefinitionCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        for (const char* sql : kFixture) ASSERT_TRUE(db.exec(QString::fromUtf8(sql))) << sql << db.error().toStdString();
    }

    ReportRequest request(const QString& formula) const
    {
        ReportRequest r;
        r.definitionPath = definition(QString::fromLatin1(GetParam().code));
        r.selectionFormula = formula;
        r.formulaValues = {{"Title", kCompany}, {"Sdate", "1150301"}, {"Edate", "1150331"}, {"Att", ""},
                           {"Cushion", ""}, {"Delay", ""}, {"Earlier", ""}, {"Absent", ""}};
        r.databaseFile = const_cast<TestDatabase&>(db).filePath();
        return r;
    }

    Report::PageModel layOut(const QString& formula)
    {
        Report::PageModel pages;
        ReportRunOptions options;
        options.printDate = QDate(2026, 12, 14);
        const QString failure = ReportRunner::LayOutReport(request(formula), options, &pages).message;
        EXPECT_EQ(failure.toStdString(), "");
        EXPECT_EQ(ReportPages::itemBeyondMargins(pages), "");
        return pages;
    }

    // Every page starts with the company, the report's name, the period where the report has
    // one, and the page of the count.
    void expectHeadings(const Report::PageModel& pages)
    {
        const DefinitionCase& c = GetParam();
        for (size_t p = 0; p < pages.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const QStringList texts = pages.pages[p].texts();
            ASSERT_GE(texts.size(), 3);
            EXPECT_EQ(texts[0], kCompany);
            EXPECT_EQ(texts[1], QString::fromUtf8(c.name));
            const QString pageText = QStringLiteral("列印日期：115/12/14　第 %1 頁／共 %2 頁").arg(p + 1).arg(pages.pages.size());
            if (c.period) {
                EXPECT_EQ(texts[2], "期間：115/03/01 ～ 115/03/31");
                EXPECT_EQ(texts[3], pageText);
            } else {
                EXPECT_EQ(texts[2], pageText);
            }
        }
    }

    TestDatabase db;
};

TEST_P(ReportDefinitions, SelectedRowsCountsAndTotals)
{
    const DefinitionCase& c = GetParam();
    const Report::PageModel pages = layOut(c.formula);
    ASSERT_EQ(int(pages.pages.size()), c.pages);
    expectHeadings(pages);
    const QStringList texts = allTexts(pages);
    EXPECT_EQ(firstOutOfOrder(texts, c.inOrder).toStdString(), "") << texts.join(" | ").toStdString();
    for (const QString& left : c.absent) EXPECT_FALSE(texts.join(" ").contains(left)) << left.toStdString();
}

TEST_P(ReportDefinitions, NothingSelectedPrintsTheHeadingAndZeroCounts)
{
    const DefinitionCase& c = GetParam();
    QString formula = c.nothing;
    if (formula.startsWith("DELETE")) {
        ASSERT_TRUE(db.exec(formula));
        formula.clear();
    }
    const Report::PageModel pages = layOut(formula);
    ASSERT_EQ(pages.pages.size(), 1u);
    expectHeadings(pages);
    const QString texts = allTexts(pages).join(" | ");
    EXPECT_TRUE(texts.contains("共 0 筆")) << texts.toStdString();
    for (const char* name : {"王小明", "李大華", "陳美玲", "林志強", "科員", "人事室", "正式人員", "事假", "公出"})
        EXPECT_FALSE(texts.contains(name)) << name;
}

TEST_P(ReportDefinitions, RendersToPdfWithItsChineseText)
{
    const DefinitionCase& c = GetParam();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(c.code));
    ReportRunOptions options;
    options.printDate = QDate(2026, 12, 14);
    ASSERT_EQ(ReportRunner::RenderReportToPdf(request(c.formula), pdf, options).message.toStdString(), "");
    ASSERT_GT(QFileInfo(pdf).size(), 0);
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString extracted = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(extracted.contains(QString::fromUtf8(c.name))) << extracted.toStdString();
    EXPECT_TRUE(extracted.contains(kCompany));

    // The first page kept as a picture in the build tree, to be looked at.
    const QString picture = QStringLiteral(QUORIN_BINARY_DIR "/report_%1_page1").arg(c.code);
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "110", "-f", "1", "-l", "1", "-singlefile", pdf, picture}), 0);
}

INSTANTIATE_TEST_SUITE_P(Tabs, ReportDefinitions, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DefinitionCase>& info) { return std::string(info.param.code); });

// An empty selection formula selects every row the definition reads.
struct EveryRowCase {
    const char* code;
    const char* total;
};

const EveryRowCase kEveryRow[] = {
    {"a06", "共 4 筆"}, {"a07", "共 1 筆"},  // a list of departures never shows those still employed
    {"a09", "共 4 筆"}, {"a11", "總計 2 個單位，共 4 筆"}, {"B01", "總計 4 人，共 15 筆：上班 12 人天，休息 3 人天"},
    {"B03", "總計 3 人，共 4 筆"}, {"F01", "總計 4 人，共 6 筆"}, {"F04", "總計 2 個單位，共 6 筆"},
};

class EveryRow : public ::testing::TestWithParam<EveryRowCase> {};

TEST_P(EveryRow, EmptySelectionListsTheWholeTable)
{
    TestDatabase db;
    ASSERT_TRUE(db.ok());
    for (const char* sql : kFixture) ASSERT_TRUE(db.exec(QString::fromUtf8(sql)));
    ReportRequest r;
    r.definitionPath = definition(QString::fromLatin1(GetParam().code));
    r.formulaValues = {{"Title", kCompany}};
    r.databaseFile = db.filePath();
    Report::PageModel pages;
    ASSERT_EQ(ReportRunner::LayOutReport(r, ReportRunOptions(), &pages).message.toStdString(), "");
    EXPECT_TRUE(allTexts(pages).contains(QString::fromUtf8(GetParam().total))) << allTexts(pages).join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reports, EveryRow, ::testing::ValuesIn(kEveryRow),
                         [](const ::testing::TestParamInfo<EveryRowCase>& info) { return std::string(info.param.code); });

// Rows added to the fixture for one case, then the lines the report prints in this order.
struct AddedRowsCase {
    const char* code;
    const char* added;
    std::vector<const char*> lines;
};

void PrintTo(const AddedRowsCase& c, std::ostream* os) { *os << c.code; }

// A schedule row without a time slot (written outside the program) is a day off; overtime days
// are person-days at every level, so each total is the sum of its rows.
const char* const kNoTimeSlot = "INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('A001', '2026-03-06', NULL)";
const char* const kSameDayOvertime =
    "INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, Rest, Draw) VALUES "
    "('A001', '2026-03-03', '18:00:00', '19:00:00', 1, 'admin', 0, 1), ('A002', '2026-03-03', '18:00:00', '19:00:00', 1, 'admin', 0, 1)";

const AddedRowsCase kAddedRows[] = {
    {"B01", kNoTimeSlot,
     {"115/03/06 五 休息", "小計 6 筆：上班 4 天，休息 2 天", "總計 3 人，共 13 筆：上班 9 人天，休息 4 人天"}},
    {"B02", kNoTimeSlot,
     {"日期： 115/03/06 星期： 五", "A001 王小明 科員 休息", "本日 1 筆：上班 0 人，休息 1 人", "單位合計 2 人，共 8 筆：上班 5 人天，休息 3 人天",
      "總計 3 人，共 13 筆：上班 9 人天，休息 4 人天"}},
    // A001 3 days, A002 2, A004 1: the unit of A002 and A004 has 3, the report 6.
    {"F02", kSameDayOvertime,
     {"單位：U1　人事室", "A001 王小明 科員 3 3 3.0 2.0 1.0", "單位小計 1 人 3 3 3.0 2.0 1.0", "單位：U2　會計室",
      "A002 李大華 科長 2 2 2.5 0.0 2.5", "A004 林志強 科長 1 1 3.5 0.0 3.5", "單位小計 2 人 3 3 6.0 0.0 6.0",
      "總計 3 人，共 6 筆 6 6 9.0 2.0 7.0"}},
    {"F03", kSameDayOvertime,
     {"A001 王小明 人事室 3 3 3.0 2.0 1.0", "A002 李大華 會計室 2 2 2.5 0.0 2.5", "A004 林志強 會計室 1 1 3.5 0.0 3.5",
      "總計 3 人，共 6 筆 6 6 9.0 2.0 7.0"}},
    {"F04", kSameDayOvertime,
     {"單位代碼 單位名稱 人數 筆數 人天數 加班時數 補休時數 請領時數", "U1 人事室 1 3 3 3.0 2.0 1.0", "U2 會計室 2 3 3 6.0 0.0 6.0",
      "總計 2 個單位，共 6 筆 3 6 6 9.0 2.0 7.0"}},
};

class AddedRows : public ::testing::TestWithParam<AddedRowsCase> {};

TEST_P(AddedRows, PrintTheirFigures)
{
    TestDatabase db;
    ASSERT_TRUE(db.ok());
    for (const char* sql : kFixture) ASSERT_TRUE(db.exec(QString::fromUtf8(sql)));
    ASSERT_TRUE(db.exec(QString::fromUtf8(GetParam().added)));
    const QString code = QString::fromLatin1(GetParam().code);
    ReportRequest r;
    r.definitionPath = definition(code);
    r.selectionFormula = code.startsWith('B') ? tab1(GetParam().code, kSchedule) : tab5(kOvertime);
    r.formulaValues = {{"Title", kCompany}, {"Sdate", "1150301"}, {"Edate", "1150331"}};
    r.databaseFile = db.filePath();
    Report::PageModel pages;
    ASSERT_EQ(ReportRunner::LayOutReport(r, ReportRunOptions(), &pages).message.toStdString(), "");
    const QStringList printed = ReportPages::allLines(pages);
    EXPECT_EQ(ReportPages::missingLine(printed, GetParam().lines), "") << printed.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reports, AddedRows, ::testing::ValuesIn(kAddedRows),
                         [](const ::testing::TestParamInfo<AddedRowsCase>& info) { return std::string(info.param.code); });

}  // namespace
