// The page model a report is laid out to: groups with their headers, footers and sums, report
// totals, page breaks, the heading every page carries, zero rows, elided, wrapped and shrunk texts.
#include "platform/report/model/PageModel.h"
#include "platform/report/ReportFontSegments.h"
#include "platform/report/ReportRunner.h"
#include "platform/report/TextFitter.h"
#include "support/LineBreakCases.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace Report;

namespace {

// The texts of a page line by line (items on one baseline joined by a blank), top to bottom.
QStringList lines(const Page& page)
{
    std::map<long, QStringList> byBaseline;
    std::vector<const PageItem*> texts;
    for (const PageItem& item : page.items)
        if (item.kind == PageItem::Kind::Text) texts.push_back(&item);
    std::stable_sort(texts.begin(), texts.end(), [](const PageItem* a, const PageItem* b) { return a->origin.x() < b->origin.x(); });
    for (const PageItem* item : texts) byBaseline[std::lround(item->origin.y() * 10)].append(item->text);
    QStringList out;
    for (const auto& [y, parts] : byBaseline) out.append(parts.join(' '));
    return out;
}

std::vector<std::string> std(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& s : list) out.push_back(s.toStdString());
    return out;
}

class ReportLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        ASSERT_TRUE(db.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室'), ('U2', '會計室')"));
        ASSERT_TRUE(db.exec("INSERT INTO Base06 (EmpNo, EmpName, UnitNo) VALUES "
                            "('A001', '王小明', 'U1'), ('A002', '李大華', 'U1'), ('A003', '張三', 'U2')"));
        // Inserted day by day, as the import appends them: the groups come from the sort.
        for (int day = 1; day <= 3; ++day)
            for (int e = 1; e <= 3; ++e)
                ASSERT_TRUE(db.exec("INSERT INTO Atte02 (EmpNo, UseDate, Delay1, Delay3) VALUES (?, ?, ?, 0)",
                                    {QStringLiteral("A00%1").arg(e), QStringLiteral("2026-03-0%1").arg(day), e}));
    }

    PageModel layOut(const QString& json, const QString& formula = {},
                     QMap<QString, QString> values = {{"Title", "測試公司"}, {"Sdate", "1150301"}, {"Edate", "1150331"}})
    {
        const QString path = dir.filePath("T01.rpt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json.toUtf8());
        file.close();
        ReportRequest request{path, formula, values, db.filePath()};
        ReportRunOptions options;
        options.printDate = QDate(2026, 12, 14);
        PageModel pages;
        const QString error = ReportRunner::LayOutReport(request, options, &pages).message;
        EXPECT_EQ(error.toStdString(), "");
        return pages;
    }

    TestDatabase db;
    QTemporaryDir dir;
};

const char* kByEmployee = R"({
  "name": "出勤表",
  "period": "{@Sdate:roc} ～ {@Edate:roc}",
  "table": "Atte02",
  "lookups": [ { "table": "Base06", "key": "EmpNo", "from": "{Atte02.EmpNo}" },
               { "table": "Base02", "key": "UnitNo", "from": "{Base06.UnitNo}" } ],
  "sort": [ { "by": "{Atte02.UseDate}", "descending": true } ],
  "summaries": [ { "name": "Days", "kind": "count" },
                 { "name": "People", "kind": "distinctCount", "of": "{Atte02.EmpNo}" },
                 { "name": "Late", "kind": "sum", "of": "{Atte02.Delay1} + {Atte02.Delay3}" } ],
  "columns": [ { "name": "a", "x": 0, "width": 40 }, { "name": "b", "width": 30, "align": "right" } ],
  GROUPS
  "pageHeader": { "items": [ { "text": "日期", "column": "a" }, { "text": "遲到", "column": "b" } ] },
  "detail": { "items": [ { "value": "{Atte02.UseDate}", "column": "a" },
                         { "value": "{Atte02.Delay1} + {Atte02.Delay3}", "column": "b" } ] },
  "reportFooter": { "items": [ { "text": "合計 {=People} 人 {=Days} 筆 遲到 {=Late} 分" } ] }
})";

QString byEmployee(const QString& groups) { return QString::fromUtf8(kByEmployee).replace("GROUPS", groups); }

const char* kEmployeeGroup = R"("groups": [ { "by": "{Atte02.EmpNo}",
    "header": { "items": [ { "text": "{Atte02.EmpNo} {Base06.EmpName}" } ] },
    "footer": { "items": [ { "text": "小計 {=Days} 筆", "column": "a" }, { "value": "{=Late}", "column": "b" } ] } } ],)";

TEST_F(ReportLayoutTest, GroupFootersSumTheirGroupAndTheReportFooterEverything)
{
    const PageModel pages = layOut(byEmployee(kEmployeeGroup));
    ASSERT_EQ(pages.pages.size(), 1u);
    EXPECT_EQ(std(lines(pages.pages[0])), std(QStringList{
        "測試公司", "出勤表", "期間：115/03/01 ～ 115/03/31 列印日期：115/12/14　第 1 頁／共 1 頁",
        "日期 遲到",
        "A001 王小明", "115/03/03 1", "115/03/02 1", "115/03/01 1", "小計 3 筆 3",
        "A002 李大華", "115/03/03 2", "115/03/02 2", "115/03/01 2", "小計 3 筆 6",
        "A003 張三", "115/03/03 3", "115/03/02 3", "115/03/01 3", "小計 3 筆 9",
        "合計 3 人 9 筆 遲到 18 分"}));
}

TEST_F(ReportLayoutTest, TwoLevelsNestTheirSumsAndAPageBreakStartsEachUnit)
{
    const PageModel pages = layOut(byEmployee(R"("groups": [
      { "by": "{Base06.UnitNo}", "pageBreak": true,
        "header": { "items": [ { "text": "單位 {Base02.Unit}" } ] },
        "footer": { "items": [ { "text": "單位 {Base06.UnitNo} 共 {=People} 人 {=Days} 筆 {=Late} 分" } ] } },
      { "by": "{Atte02.EmpNo}",
        "footer": { "items": [ { "text": "{Base06.EmpName} {=Days} 筆 {=Late} 分" } ] } } ],)")
                                       .replace(R"("detail": {)", R"("detail": { "suppress": true,)"));
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_EQ(std(lines(pages.pages[0]).mid(2)), std(QStringList{
        "期間：115/03/01 ～ 115/03/31 列印日期：115/12/14　第 1 頁／共 2 頁", "日期 遲到",
        "單位 人事室", "王小明 3 筆 3 分", "李大華 3 筆 6 分", "單位 U1 共 2 人 6 筆 9 分"}));
    EXPECT_EQ(std(lines(pages.pages[1]).mid(2)), std(QStringList{
        "期間：115/03/01 ～ 115/03/31 列印日期：115/12/14　第 2 頁／共 2 頁", "日期 遲到",
        "單位 會計室", "張三 3 筆 9 分", "單位 U2 共 1 人 3 筆 9 分", "合計 3 人 9 筆 遲到 18 分"}));
}

TEST_F(ReportLayoutTest, AValueReadsTheSummariesOfItsGroupAndAFormulaValueAsANumber)
{
    const PageModel pages = layOut(byEmployee(R"("groups": [ { "by": "{Base06.UnitNo}",
        "footer": { "items": [ { "text": "{Base06.UnitNo}", "column": "a" },
                               { "value": "number({@Att}) - {=People}", "column": "b" } ] } } ],)")
                                       .replace(R"("detail": {)", R"("detail": { "suppress": true,)"),
                                   {}, {{"Title", "測試公司"}, {"Att", "10"}});
    ASSERT_EQ(pages.pages.size(), 1u);
    EXPECT_EQ(std(lines(pages.pages[0]).mid(3)), std(QStringList{"日期 遲到", "U1 8", "U2 9", "合計 3 人 9 筆 遲到 18 分"}));
}

TEST_F(ReportLayoutTest, NoSelectedRowStillPrintsHeadingTitlesAndZeroTotals)
{
    const PageModel pages = layOut(byEmployee(kEmployeeGroup)
                                       .replace(R"("pageHeader")", R"("reportHeader": { "items": [ { "text": "明細如下" } ] }, "pageHeader")"),
                                   R"({Atte02.EmpNo} = "nobody")", {{"Title", "測試公司"}});
    ASSERT_EQ(pages.pages.size(), 1u);
    // Without Sdate and Edate the heading has no period.
    EXPECT_EQ(std(lines(pages.pages[0])), std(QStringList{
        "測試公司", "出勤表", "列印日期：115/12/14　第 1 頁／共 1 頁", "日期 遲到", "明細如下", "合計 0 人 0 筆 遲到 0 分"}));
}

TEST_F(ReportLayoutTest, AnInnerPageBreakKeepsTheOuterHeaderWithItsFirstGroup)
{
    const PageModel pages = layOut(byEmployee(R"("groups": [
      { "by": "{Base06.UnitNo}", "header": { "items": [ { "text": "單位 {Base02.Unit}" } ] } },
      { "by": "{Atte02.EmpNo}", "pageBreak": true, "header": { "items": [ { "text": "{Base06.EmpName}" } ] } } ],)")
                                       .replace(R"("detail": {)", R"("detail": { "suppress": true,)"));
    ASSERT_EQ(pages.pages.size(), 3u);
    EXPECT_EQ(std(lines(pages.pages[0]).mid(4)), std(QStringList{"單位 人事室", "王小明"}));
    EXPECT_EQ(std(lines(pages.pages[1]).mid(4)), std(QStringList{"李大華"}));
    EXPECT_EQ(std(lines(pages.pages[2]).mid(4)), std(QStringList{"單位 會計室", "張三", "合計 3 人 9 筆 遲到 18 分"}));
}

TEST_F(ReportLayoutTest, ALongReportRepeatsItsHeadingOnEveryPageAndLosesNoRow)
{
    ASSERT_TRUE(db.exec("DELETE FROM Atte02"));
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(db.exec("INSERT INTO Atte02 (EmpNo, UseDate, Delay1) VALUES ('A001', ?, ?)",
                            {QDate(2026, 1, 1).addDays(i).toString(Qt::ISODate), i}));
    const PageModel pages = layOut(byEmployee(R"("groups": [ { "by": "{Atte02.EmpNo}", "repeatHeader": true,
        "header": { "items": [ { "text": "{Atte02.EmpNo} {Base06.EmpName}" } ] } } ],)")
                                       .replace(R"("detail": {)", R"("pageFooter": { "items": [ { "text": "第 {#page} 頁" } ] }, "detail": { "height": 6,)"));
    // Portrait body: 297 - 24 margins - heading - one page-header line - one page-footer line;
    // rows of 6 mm: 38 or so to a page.
    ASSERT_GE(pages.pages.size(), 5u);
    ASSERT_LE(pages.pages.size(), 7u);
    const int count = int(pages.pages.size());
    int detailRows = 0;
    for (int p = 0; p < count; ++p) {
        const QStringList l = lines(pages.pages[p]);
        EXPECT_EQ(l[0].toStdString(), "測試公司");
        EXPECT_EQ(l[2].toStdString(), QStringLiteral("期間：115/03/01 ～ 115/03/31 列印日期：115/12/14　第 %1 頁／共 %2 頁").arg(p + 1).arg(count).toStdString());
        EXPECT_EQ(l[3].toStdString(), "日期 遲到");
        EXPECT_EQ(l[4].toStdString(), "A001 王小明") << "the group's header again on page " << p + 1;
        EXPECT_EQ(l.last().toStdString(), QStringLiteral("第 %1 頁").arg(p + 1).toStdString());
        for (const QString& line : l) detailRows += line.startsWith("115/") || line.startsWith("114/") ? 1 : 0;
        for (const PageItem& item : pages.pages[p].items)
            EXPECT_LE(item.rect.bottom(), 297 - 12 + 0.01) << item.text.toStdString();
    }
    EXPECT_EQ(detailRows, 200);
    // Sorted by date descending: the last page ends with the first day, then the totals.
    const QStringList last = lines(pages.pages.back());
    EXPECT_EQ(last.at(last.size() - 3).toStdString(), "115/01/01 0");
    EXPECT_EQ(last.at(last.size() - 2).toStdString(), "合計 1 人 200 筆 遲到 19900 分");
}

TEST_F(ReportLayoutTest, RecordNumbersCountTheReportAndTheGroupInDescendingGroups)
{
    const PageModel pages = layOut(R"({
      "name": "名單", "table": "Base06",
      "groups": [ { "by": "{Base06.UnitNo}", "descending": true, "header": { "items": [ { "text": "{Base06.UnitNo}" } ] } } ],
      "sort": [ { "by": "{Base06.EmpNo}" } ],
      "detail": { "items": [ { "text": "{#recordNumber} {#groupRecordNumber} {Base06.EmpNo}" } ] }
    })");
    EXPECT_EQ(std(lines(pages.pages[0]).mid(3)), std(QStringList{"U2", "1 1 A003", "U1", "2 1 A001", "3 2 A002"}));
}

TEST_F(ReportLayoutTest, ACrossTableIsAGroupFooterOfConditionalSummaries)
{
    ASSERT_TRUE(db.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('A001', '2026-03-01', '1'), ('A001', '2026-03-02', '2'), "
                        "('A002', '2026-03-02', '3'), ('A001', '2026-03-03', NULL)"));
    const PageModel pages = layOut(R"json({
      "name": "排班", "table": "Rule03",
      "lookups": [ { "table": "Base06", "key": "EmpNo", "from": "{Rule03.EmpNo}" } ],
      "summaries": [
        { "name": "D1", "kind": "max", "of": "iif(day({Rule03.YMD}) = 1, {Rule03.TimeNo}, \"-\")" },
        { "name": "D2", "kind": "max", "of": "iif(day({Rule03.YMD}) = 2, {Rule03.TimeNo}, \"-\")" },
        { "name": "D3", "kind": "max", "of": "iif(day({Rule03.YMD}) = 3, {Rule03.TimeNo}, \"-\")" } ],
      "groups": [ { "by": "{Rule03.EmpNo}", "footer": { "items": [
        { "text": "{Base06.EmpName}", "x": 0, "width": 30 },
        { "value": "{=D1}", "x": 30, "width": 8 }, { "value": "{=D2}", "x": 38, "width": 8 }, { "value": "{=D3}", "x": 46, "width": 8 } ] } } ],
      "detail": { "suppress": true }
    })json");
    // The day without a time slot has a Null TimeNo: its max over the other days' "-" is "-".
    EXPECT_EQ(std(lines(pages.pages[0]).mid(3)), std(QStringList{"王小明 1 2 -", "李大華 - 3 -"}));
}

TEST_F(ReportLayoutTest, TextThatDoesNotFitIsElidedOrWrappedNeverDrawnOverItsNeighbour)
{
    ASSERT_TRUE(db.exec("UPDATE Base06 SET EmpName = '歐陽司馬上官諸葛長名字' WHERE EmpNo = 'A001'"));
    const PageModel pages = layOut(R"({
      "name": "名單", "table": "Base06",
      "detail": { "items": [
        { "value": "{Base06.EmpName}", "x": 0, "width": 20 },
        { "value": "{Base06.EmpNo}", "x": 20, "width": 20 },
        { "text": "{Base06.EmpName}{Base06.EmpName}", "x": 40, "width": 25, "wrap": true }
      ] }
    })");
    ASSERT_EQ(pages.pages.size(), 1u);
    TextFitter fitter;
    std::vector<const PageItem*> names, wrapped;
    for (const PageItem& item : pages.pages[0].items) {
        if (item.kind != PageItem::Kind::Text || item.rect.width() > 30) continue;  // the heading
        if (item.rect.left() < 30) names.push_back(&item);
        else if (item.rect.left() >= 50) wrapped.push_back(&item);
        EXPECT_LE(item.origin.x() + fitter.width(item.text, item.fontSize, item.bold), item.rect.right() + 0.01)
            << item.text.toStdString();
    }
    ASSERT_EQ(names.size(), 3u);
    EXPECT_TRUE(names[0]->text.endsWith(u'…')) << names[0]->text.toStdString();
    EXPECT_EQ(names[1]->text.toStdString(), "李大華");
    // The long name wraps onto several lines of the first row; the next row starts below them.
    QString firstRow;
    int firstRowLines = 0;
    for (const PageItem* line : wrapped)
        if (line->origin.y() < names[1]->origin.y()) {
            firstRow += line->text;
            ++firstRowLines;
        }
    EXPECT_EQ(firstRow.toStdString(), "歐陽司馬上官諸葛長名字歐陽司馬上官諸葛長名字");
    EXPECT_GE(firstRowLines, 3);
    EXPECT_GT(names[1]->origin.y() - names[0]->origin.y(), 3 * 4.5);
}

// A text with characters the report font lacks is cut into its segments where it is laid out, ahead
// of the painter, as the line is drawn (elided or wrapped), not as the value reads; the dates, the
// numbers and the report's own texts are not cut.
TEST_F(ReportLayoutTest, ATextTheReportFontLacksCharactersOfIsCutAsItsLineIsDrawn)
{
    ASSERT_TRUE(db.exec("UPDATE Base06 SET EmpName = 'กิตติ ทองคำ' WHERE EmpNo = 'A001'"));
    ASSERT_TRUE(db.exec("UPDATE Base06 SET EmpName = 'क्षितिज राव' WHERE EmpNo = 'A002'"));
    // Trần Vũ typed with combining marks: its letters with marks are segments of their own.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE Base06 SET EmpName = 'Tra\u0302\u0300n Vu\u0303' WHERE EmpNo = 'A003'")));
    const PageModel pages = layOut(byEmployee(R"("groups": [ { "by": "{Atte02.EmpNo}",
        "header": { "items": [ { "text": "{Atte02.EmpNo} {Base06.EmpName}", "column": "a" },
                               { "text": "{Base06.EmpName}", "x": 45, "width": 12 },
                               { "text": "{Atte02.EmpNo} {Base06.EmpName}", "x": 60, "width": 18, "wrap": true } ] } } ],)"));
    ASSERT_EQ(pages.pages.size(), 1u);
    int cut = 0;
    for (const PageItem& item : pages.pages[0].items) {
        if (item.kind != PageItem::Kind::Text) continue;
        if (item.segments.isEmpty()) {
            EXPECT_TRUE(reportFontHasAll(item.text)) << item.text.toStdString();
            continue;
        }
        ++cut;
        const QList<TextSegment> expected = reportFontSegments(item.text);
        ASSERT_EQ(item.segments.size(), expected.size()) << item.text.toStdString();
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(item.segments[i].start, expected[i].start) << item.text.toStdString();
            EXPECT_EQ(item.segments[i].length, expected[i].length) << item.text.toStdString();
            EXPECT_EQ(item.segments[i].reportFont, expected[i].reportFont) << item.text.toStdString();
            EXPECT_EQ(item.segments[i].marks, expected[i].marks) << item.text.toStdString();
        }
    }
    // Each of the three names: beside its code, elided alone, and wrapped onto two lines.
    EXPECT_EQ(cut, 12);
}

// A name of twelve characters needs 38 mm at 9 pt: in a cell of 30 mm it is set smaller and whole,
// on the baseline of the code beside it; in a cell too narrow even at the smallest size it is
// set at that size and elided; a short name keeps the size of the page.
TEST_F(ReportLayoutTest, AShrinkingTextIsSetSmallerOnItsNeighboursBaselineBeforeItIsElided)
{
    ASSERT_TRUE(db.exec("UPDATE Base06 SET EmpName = '歐陽司馬上官諸葛長孫名字' WHERE EmpNo = 'A001'"));
    const PageModel pages = layOut(R"({
      "name": "名單", "table": "Base06", "sort": [ { "by": "{Base06.EmpNo}" } ],
      "detail": { "items": [
        { "value": "{Base06.EmpNo}", "x": 0, "width": 15 },
        { "value": "{Base06.EmpName}", "x": 15, "width": 30, "shrink": true },
        { "value": "{Base06.EmpName}", "x": 50, "width": 20, "shrink": true, "bold": true }
      ] }
    })");
    ASSERT_EQ(pages.pages.size(), 1u);
    TextFitter fitter;
    std::map<QString, std::vector<const PageItem*>> rows;  // by employee code, left to right
    const PageItem* code = nullptr;
    for (const PageItem& item : pages.pages[0].items) {
        if (item.kind != PageItem::Kind::Text || item.origin.y() < 30) continue;  // the heading
        if (item.rect.left() < 20) code = &item;
        else rows[code->text].push_back(&item);
        EXPECT_LE(item.origin.x() + fitter.width(item.text, item.fontSize, item.bold), item.rect.right() + 0.01)
            << item.text.toStdString();
        EXPECT_DOUBLE_EQ(item.origin.y(), code->origin.y()) << item.text.toStdString();
    }
    ASSERT_EQ(rows["A001"].size(), 2u);
    EXPECT_EQ(rows["A001"][0]->text.toStdString(), "歐陽司馬上官諸葛長孫名字");
    EXPECT_LT(rows["A001"][0]->fontSize, 9);
    EXPECT_GE(rows["A001"][0]->fontSize, 6);
    EXPECT_TRUE(rows["A001"][1]->text.endsWith(u'…')) << rows["A001"][1]->text.toStdString();
    EXPECT_EQ(rows["A001"][1]->fontSize, 6);
    ASSERT_EQ(rows["A002"].size(), 2u);
    EXPECT_EQ(rows["A002"][0]->text.toStdString(), "李大華");
    EXPECT_EQ(rows["A002"][0]->fontSize, 9);
}

// A value holding line breaks in a one-line cell that shrinks to fit: the cell draws each break as
// a space, and the size is chosen for that line; the raw value, its breaks measured as Qt's metrics
// measure them, would be given another size.
TEST_F(ReportLayoutTest, AShrinkingTextHoldingLineBreaksIsSizedByTheLineItDraws)
{
    const QString value = QStringLiteral("甲乙丙\n丁戊己\n庚辛壬\n癸子丑");
    ASSERT_TRUE(db.exec("UPDATE Base06 SET Memo = ? WHERE EmpNo = 'A001'", {value}));
    const double cellWidth = 32;  // the four words need 40 mm at 9 pt
    const double room = cellWidth - 0.3;  // the layout keeps 0.3 mm free at the right of a text
    TextFitter fitter;
    const QString line = TextFitter::oneLine(value);
    const double sizeOfTheLine = fitter.shrunkSize(line, room, 9, 6, false);
    ASSERT_LT(sizeOfTheLine, 9);
    ASSERT_NE(sizeOfTheLine, fitter.shrunkSize(value, room, 9, 6, false));
    const PageModel pages = layOut(QStringLiteral(R"({
      "name": "名單", "table": "Base06",
      "detail": { "items": [ { "value": "{Base06.Memo}", "x": 0, "width": %1, "shrink": true } ] }
    })").arg(cellWidth), R"({Base06.EmpNo} = "A001")");
    ASSERT_EQ(pages.pages.size(), 1u);
    const PageItem* memo = nullptr;
    for (const PageItem& item : pages.pages[0].items)
        if (item.kind == PageItem::Kind::Text && item.text.startsWith(u'甲')) memo = &item;
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text, line);
    EXPECT_EQ(memo->fontSize, sizeOfTheLine);
}

TEST_F(ReportLayoutTest, FormatsShowDatesTimesMarksAndLeaveHours)
{
    ASSERT_TRUE(db.exec("UPDATE Atte02 SET Time1 = '08:05:09', Expt = 1 WHERE EmpNo = 'A002' AND UseDate = '2026-03-02'"));
    ASSERT_TRUE(db.exec("INSERT INTO Holi04 (EmpNo, HoliNo, HoliDate, HoliHours) VALUES "
                        "('A001', '01', '2026-03-02', 8), ('A001', '01', '2026-03-03', 8), ('A001', '02', '2026-03-04', 4)"));
    PageModel pages = layOut(R"({
      "name": "格式", "table": "Atte02",
      "detail": { "items": [ { "text": "{Atte02.UseDate:date} {Atte02.Time1} {Atte02.Expt} {Atte02.Expt:yesno:是/否} {@Att:number:1}" } ] }
    })", R"({Atte02.EmpNo} = "A002" and {Atte02.UseDate} = date(2026, 3, 2))", {{"Att", "12"}});
    EXPECT_EQ(lines(pages.pages[0]).last().toStdString(), "2026/03/02 08:05 ✓ 是 12.0");
    pages = layOut(R"json({
      "name": "假", "table": "Holi04",
      "summaries": [ { "name": "Hours", "kind": "sum", "of": "{Holi04.HoliHours}" },
                     { "name": "Sick", "kind": "sum", "of": "iif({Holi04.HoliNo} = \"02\", {Holi04.HoliHours}, 0)" } ],
      "reportFooter": { "items": [ { "text": "{=Hours:dayshours} 日時，病假 {=Sick:dayshours}" } ] }
    })json");
    EXPECT_EQ(lines(pages.pages[0]).last().toStdString(), "2.4 日時，病假 0.4");
}

// Every character that ends a line in Qt's text layout, and a tab, inside a stored remark and the
// company's name: the value prints whole, as a long one does in its cell. A wrapping cell starts
// a new line at each break; a one-line cell, the heading among them, shows a space. Each text is
// measured as it is drawn, and no break is left in it for the painter to end its line at.
TEST_F(ReportLayoutTest, AValueHoldingALineBreakPrintsWholeOnNewLinesWhereItWrapsAndWithASpaceWhereItDoesNot)
{
    TextFitter fitter;
    for (const LineBreakCases::Case& c : LineBreakCases::all()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(db.exec("UPDATE Base06 SET Memo = ? WHERE EmpNo = 'A001'", {"加班前" + c.between + "補登後"}));
        const PageModel pages = layOut(R"({
          "name": "備註", "table": "Base06",
          "detail": { "items": [
            { "value": "{Base06.EmpNo}", "x": 0, "width": 20 },
            { "value": "{Base06.Memo}", "x": 20, "width": 60 },
            { "value": "{Base06.Memo}", "x": 90, "width": 60, "wrap": true }
          ] }
        })", R"({Base06.EmpNo} = "A001")", {{"Title", "測試" + c.between + "公司"}});
        ASSERT_EQ(pages.pages.size(), 1u);
        const Page& page = pages.pages[0];
        const PageItem* code = nullptr;
        for (const PageItem& item : page.items)
            if (item.kind == PageItem::Kind::Text && item.text == "A001") code = &item;
        ASSERT_NE(code, nullptr);
        QStringList heading, oneLine, wrapped;
        std::vector<double> wrappedBaselines;
        for (const PageItem& item : page.items) {
            if (item.kind != PageItem::Kind::Text) continue;
            EXPECT_LE(item.origin.x() + fitter.width(item.text, item.fontSize, item.bold), item.rect.right() + 0.01)
                << item.text.toStdString();
            const double x = item.rect.left() - code->rect.left();
            if (item.origin.y() < code->origin.y() - 3) heading.append(item.text);
            else if (std::abs(x - 20) < 0.01) oneLine.append(item.text);
            else if (std::abs(x - 90) < 0.01) {
                wrapped.append(item.text);
                wrappedBaselines.push_back(item.origin.y());
            }
        }
        const QString spaces(c.spacesOnOneLine(), u' ');
        ASSERT_FALSE(heading.isEmpty());
        EXPECT_EQ(heading.first(), "測試" + spaces + "公司");
        EXPECT_EQ(oneLine, QStringList{"加班前" + spaces + "補登後"});
        if (c.lines == 1) {
            EXPECT_EQ(wrapped, QStringList{"加班前 補登後"});
            continue;
        }
        // The lines between print nothing and take their room.
        EXPECT_EQ(wrapped, (QStringList{"加班前", "補登後"}));
        if (wrappedBaselines.size() == 2)
            EXPECT_NEAR(wrappedBaselines[1] - wrappedBaselines[0], (c.lines - 1) * fitter.lineHeight(9, false), 0.01);
    }
}

// A one-employee card: its employee is looked up by the formula value EmpNo, once per report, so
// that the page header shows him whether or not any of his rows is selected.
struct ValueKeyedCase {
    const char* name;
    const char* empNo;
    const char* formula;
    std::vector<const char*> lines;  // under the heading
};

class ValueKeyedLookup : public ReportLayoutTest, public ::testing::WithParamInterface<ValueKeyedCase> {};

TEST_P(ValueKeyedLookup, HeaderShowsTheNamedEmployeeWithOrWithoutRows)
{
    const PageModel pages = layOut(R"({
      "name": "個人卡", "table": "Atte02",
      "lookups": [ { "table": "Base06", "key": "EmpNo", "from": "{@EmpNo}" },
                   { "table": "Base02", "key": "UnitNo", "from": "{Base06.UnitNo}" } ],
      "summaries": [ { "name": "Days", "kind": "count" } ],
      "pageHeader": { "items": [ { "text": "員工：{Base06.EmpNo} {Base06.EmpName} 單位：{Base02.Unit}" } ] },
      "detail": { "items": [ { "text": "{Atte02.UseDate} {Atte02.EmpNo} {Base06.EmpNo}" } ] },
      "reportFooter": { "items": [ { "text": "{Base06.EmpName} 共 {=Days} 筆" } ] }
    })", QString::fromUtf8(GetParam().formula), {{"Title", "測試公司"}, {"EmpNo", QString::fromUtf8(GetParam().empNo)}});
    ASSERT_EQ(pages.pages.size(), 1u);
    QStringList expected{"測試公司", "個人卡", "列印日期：115/12/14　第 1 頁／共 1 頁"};
    for (const char* line : GetParam().lines) expected.append(QString::fromUtf8(line));
    EXPECT_EQ(std(lines(pages.pages[0])), std(expected));
}

const ValueKeyedCase kValueKeyedCases[] = {
    {"WithRows", "A002", R"({Atte02.EmpNo} = {@EmpNo})",
     {"員工：A002 李大華 單位：人事室", "115/03/01 A002 A002", "115/03/02 A002 A002", "115/03/03 A002 A002", "李大華 共 3 筆"}},
    // Every row carries the named employee, not its own.
    {"OtherEmployeesRows", "A003", R"({Atte02.UseDate} = date(2026, 3, 1))",
     {"員工：A003 張三 單位：會計室", "115/03/01 A001 A003", "115/03/01 A002 A003", "115/03/01 A003 A003", "張三 共 3 筆"}},
    {"WithoutRows", "A002", R"({Atte02.EmpNo} = {@EmpNo} and {Atte02.UseDate} > date(2026, 3, 31))",
     {"員工：A002 李大華 單位：人事室", "李大華 共 0 筆"}},
    {"NamingNoEmployee", "Z999", R"({Atte02.EmpNo} = {@EmpNo})", {"員工：  單位：", " 共 0 筆"}},
    {"NoValueGiven", "", R"({Atte02.UseDate} = date(2026, 3, 1))",
     {"員工：  單位：", "115/03/01 A001 ", "115/03/01 A002 ", "115/03/01 A003 ", " 共 3 筆"}},
};

INSTANTIATE_TEST_SUITE_P(Layout, ValueKeyedLookup, ::testing::ValuesIn(kValueKeyedCases),
                         [](const ::testing::TestParamInfo<ValueKeyedCase>& info) { return std::string(info.param.name); });

}  // namespace
