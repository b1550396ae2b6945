#pragma once
// A small organisation for the tests of the report definitions: two units, five employees (one
// hired in the middle of March, one who left in February), attendance, punch, leave and
// cancellation rows of March 2026, and helpers that lay a definition of reports/definitions out
// with a selection formula, render it to PDF and keep a picture of a page in the build tree.
#include "platform/report/model/PageModel.h"
#include "platform/report/ReportRunner.h"
#include "support/PageMargins.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace ReportPages {

// The texts of a page line by line (items on one baseline joined by a blank), top to bottom.
inline QStringList lines(const Report::Page& page)
{
    std::map<long, std::vector<const Report::PageItem*>> byBaseline;
    for (const Report::PageItem& item : page.items)
        if (item.kind == Report::PageItem::Kind::Text) byBaseline[std::lround(item.origin.y() * 2)].push_back(&item);
    QStringList out;
    for (auto& [y, items] : byBaseline) {
        std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->origin.x() < b->origin.x(); });
        QStringList parts;
        for (const Report::PageItem* item : items) parts.append(item->text);
        out.append(parts.join(' '));
    }
    return out;
}

// Every line of every page, the pages one after the other.
inline QStringList allLines(const Report::PageModel& model)
{
    QStringList out;
    for (const Report::Page& page : model.pages) out += lines(page);
    return out;
}

// The first of the expected lines the report does not print in the order given (each found after
// the one before), or "" when it prints them all.
inline QString missingLine(const QStringList& printed, const std::vector<const char*>& expected)
{
    qsizetype at = 0;
    for (const char* line : expected) {
        const QString wanted = QString::fromUtf8(line);
        while (at < printed.size() && printed[at] != wanted) ++at;
        if (at == printed.size()) return wanted;
        ++at;
    }
    return {};
}

}  // namespace ReportPages

// The organisation every test of the definitions prints from: two units, five employees (A004
// hired on 5 March 2026, A005 left on 15 February), leave days, punch times and cancellations of
// March 2026 around a few rows outside it. Attendance rows are added by each test.
inline void FillReportOrganisation(TestDatabase& tdb)
{
    const char* statements[] = {
        "UPDATE Syst01 SET CmpName = '測試公司'",
        "INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室'), ('U2', '會計室')",
        "INSERT INTO Base03 (WorkNo, WorkType) VALUES ('W1', '正式人員'), ('W2', '約聘人員')",
        "INSERT INTO Base06 (EmpNo, EmpName, UnitNo, WorkNo, ArriveDate, LeaveDate) VALUES "
        "('A001', '王小明', 'U1', 'W1', '2020-01-01', NULL), ('A002', '李大華', 'U1', 'W2', '2020-01-01', NULL), "
        "('A003', '張三', 'U2', 'W1', '2020-01-01', NULL), ('A004', '陳新', 'U2', 'W1', '2026-03-05', NULL), "
        "('A005', '林離', 'U1', 'W1', '2020-01-01', '2026-02-15')",
        "INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('01', '特休'), ('03', '事假'), ('05', '病假')",
        "INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) VALUES "
        "('1150302001', 'A001', '01', '2026-03-02', '08:00:00', '17:00:00', 8, '1'), "
        "('1150303001', 'A001', '03', '2026-03-03', '13:00:00', '17:00:00', 4, '1'), "
        "('1150302002', 'A002', '05', '2026-03-02', '08:00:00', '17:00:00', 8, '1'), "
        "('1150302003', 'A003', '01', '2026-03-02', '08:00:00', '12:00:00', 4, '1'), "
        "('1150302004', 'A005', '01', '2026-03-02', '08:00:00', '17:00:00', 8, '1'), "
        "('1150401001', 'A001', '01', '2026-04-01', '08:00:00', '17:00:00', 8, '1')",
        "INSERT INTO View02 (EmpNo, UseDate, T1, T2, T3, T4, T5) VALUES "
        "('A001', '2026-03-02', '07:55:00', '12:01:00', '12:58:00', NULL, NULL), "
        "('A003', '2026-03-02', '07:50:00', '12:00:00', '12:55:00', '16:30:00', '18:05:00'), "
        "('A004', '2026-03-06', '08:00:00', NULL, NULL, NULL, NULL)",
        "INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('01', '公出'), ('02', '忘刷'), ('03', '開會')",
        "INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES "
        "('A001', '2026-03-02', '01', '', '01', ''), ('A001', '2026-03-10', '', '02', '', ''), "
        "('A002', '2026-03-05', '', '', '', '01'), ('A003', '2026-01-15', '02', '', '', ''), "
        "('A005', '2026-03-02', '01', '', '', '')",
    };
    for (const char* sql : statements) ASSERT_TRUE(tdb.exec(QString::fromUtf8(sql))) << sql;
}

// One attendance row of time slot 1 punched 08:00, 12:00, 13:00, 17:00, then the given columns
// (a comma-separated list) set to the given SQL values.
inline void AddAttendance(TestDatabase& tdb, const QString& empNo, const QString& day, const QString& columns = {}, const QString& values = {})
{
    ASSERT_TRUE(tdb.exec("INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, Time2, Time3, Time4) "
                         "VALUES (?, '1', ?, '08:00:00', '12:00:00', '13:00:00', '17:00:00')", {empNo, day}));
    if (columns.isEmpty()) return;
    const QString sql = QStringLiteral("UPDATE Atte02 SET (%1) = (%2) WHERE EmpNo = ? AND UseDate = ?").arg(columns, values);
    ASSERT_TRUE(tdb.exec(sql, {empNo, day})) << sql.toStdString();
}

class ReportDefinitionFixture : public ::testing::Test {
protected:
    static inline const QDate kMarch1{2026, 3, 1};
    static inline const QDate kMarch31{2026, 3, 31};
    static inline const QDate kPrintDay{2026, 12, 14};

    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        FillReportOrganisation(tdb);
    }

    void addAttendance(const QString& empNo, const QString& day, const QString& columns = {}, const QString& values = {})
    {
        AddAttendance(tdb, empNo, day, columns, values);
    }

    static QString definition(const QString& code)
    {
        return QStringLiteral(QUORIN_SOURCE_DIR "/reports/definitions/") + code + QStringLiteral(".rpt");
    }

    QMap<QString, QString> values(const QMap<QString, QString>& extra = {}) const
    {
        QMap<QString, QString> v{{"Title", "測試公司"}, {"Sdate", "1150301"}, {"Edate", "1150331"}};
        for (auto it = extra.begin(); it != extra.end(); ++it) v.insert(it.key(), it.value());
        return v;
    }

    ReportRequest request(const QString& code, const QString& formula, const QMap<QString, QString>& extra = {})
    {
        return {definition(code), formula, values(extra), tdb.filePath()};
    }

    // Lays the report out; a failure of the engine fails the test with its description.
    Report::PageModel layOut(const ReportRequest& r)
    {
        ReportRunOptions options;
        options.printDate = kPrintDay;
        Report::PageModel pages;
        const QString error = ReportRunner::LayOutReport(r, options, &pages).message;
        EXPECT_EQ(error.toStdString(), "") << r.definitionPath.toStdString();
        EXPECT_EQ(ReportPages::itemBeyondMargins(pages), "") << r.definitionPath.toStdString();
        return pages;
    }

    // Renders the report to a PDF in a scratch folder; returns its path ("" on failure).
    QString renderPdf(const ReportRequest& r, const QString& name)
    {
        ReportRunOptions options;
        options.printDate = kPrintDay;
        const QString pdf = scratch.filePath(name + QStringLiteral(".pdf"));
        const QString error = ReportRunner::RenderReportToPdf(r, pdf, options).message;
        EXPECT_EQ(error.toStdString(), "") << name.toStdString();
        return error.isEmpty() ? pdf : QString();
    }

    // The first page of a PDF as a PNG in the build tree, for looking at.
    static bool keepFirstPage(const QString& pdf, const QString& name)
    {
        QProcess convert;
        convert.start("pdftoppm", {"-png", "-r", "100", "-f", "1", "-l", "1", "-singlefile", pdf,
                                   QStringLiteral(QUORIN_BINARY_DIR "/") + name});
        return convert.waitForFinished(60000) && convert.exitCode() == 0;
    }

    TestDatabase tdb;
    QTemporaryDir scratch;
};
