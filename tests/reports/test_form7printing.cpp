// The report window printing through the real engine: one report of each of the attendance,
// leave and cancellation tabs chosen and printed as a clerk does, laid out from the definitions
// the build places beside the program, with the rows the criteria select.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "platform/controls/MaskedField.h"
#include "reports/Form7.h"
#include "services/Module1.h"
#include "support/ReportDefinitionFixture.h"
#include "support/ReportWindowWidgets.h"
#include "support/ShellHarness.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace ReportWindowWidgets;

using ReportPages::allLines;

// Fixture that seeds attendance rows and copies the report definitions next to the program. It
// also swaps the window's report door so each print is laid out by the real engine and kept in
// printed instead of being shown.
class Form7Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillReportOrganisation(shell.tdb);
        AddAttendance(shell.tdb, "A001", "2026-03-31", "F4, Expt, Earlier4, DelayF", "1, 1, 5, 4");
        AddAttendance(shell.tdb, "A002", "2026-03-02", "Time1, F1, Expt", "NULL, 1, 1");
        AddAttendance(shell.tdb, "A003", "2026-03-02", "Cushion1, Delay3", "4, 6");
        // Every .rpt file is copied into programFolder/report, with the folder made first.
        // QFile::copy will not overwrite an existing file, so a leftover copy fails the ASSERT,
        // which ends SetUp at that file.
        const QDir source(QStringLiteral(QUORIN_SOURCE_DIR "/reports/definitions"));
        QDir(shell.tdb.programFolder()).mkpath("report");
        for (const QString& file : source.entryList({"*.rpt"}))
            ASSERT_TRUE(QFile::copy(source.filePath(file), shell.tdb.programFolder() + "/report/" + file));
        Form7::ShowReport = [this](const ReportRequest& request, QWidget*) {
            Report::PageModel pages;
            ReportRunOptions options;
            options.printDate = QDate(2026, 12, 14);
            const Outcome laidOut = ReportRunner::LayOutReport(request, options, &pages);
            printed.append(allLines(pages));
            return laidOut;
        };
    }
    // engineDoor was read when the fixture was built, before SetUp replaced the door, so this puts
    // the real door back for whatever runs next.
    void TearDown() override { Form7::ShowReport = engineDoor; }

    // Uses EXPECT rather than ASSERT because ASSERT cannot return a Form7*. A failed open returns
    // null, and each test must ASSERT on that itself.
    Form7* open(int tab)
    {
        shell.clickButton(7);
        auto* window = qobject_cast<Form7*>(Module1::OpenWindow(7));
        EXPECT_NE(window, nullptr);
        if (window) window->selectTab(tab);
        return window;
    }
    void typeMarch(Form7* w, int tab)
    {
        for (int i = 0; i < 2; ++i) {
            Mk(w, tab, i)->setFocus();
            Mk(w, tab, i)->selectAll();
            QTest::keyClicks(Mk(w, tab, i), i == 0 ? "1150301" : "1150331");
        }
    }

    ShellHarness shell;
    // One string list per print, in the order the door was called. A single click should add
    // exactly one.
    QList<QStringList> printed;
    const Form7::ReportDoor engineDoor = Form7::ShowReport;
};

TEST_F(Form7Printing, TheExceptionReportOfTheLastAfternoonSlotListsTheDaysFlaggedThere)
{
    Form7* w = open(2);
    ASSERT_NE(w, nullptr);
    typeMarch(w, 2);
    Option(w, 2, 4)->click();  // C05
    OptionTS(w, 4)->click();   // 下午下班
    QTest::mouseClick(Cmd(w, 2, 0), Qt::LeftButton);
    // An empty message list means the window raised no dialog before or after printing.
    EXPECT_TRUE(shell.dialogs.messages().empty());
    ASSERT_EQ(printed.size(), 1);
    const QStringList& lines = printed[0];
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"測試公司", "單位出勤異常表", "期間：115/03/01 ～ 115/03/31 列印日期：115/12/14　第 1 頁／共 1 頁"}));
    EXPECT_TRUE(lines.contains("115/03/31 08:00 12:00 13:00 17:00 ＊ 5")) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("總計 1 人，1 筆 0 5")) << lines.join("\n").toStdString();
}

TEST_F(Form7Printing, TheRecordCardCarriesTheEmployeesLeaveAndTheTotalsTheWindowComputed)
{
    Form7* w = open(3);
    ASSERT_NE(w, nullptr);
    typeMarch(w, 3);
    Option(w, 3, 5)->click();  // D06
    Combo(w, 3, 0)->setEditText("A003");
    QTest::mouseClick(Cmd(w, 3, 0), Qt::LeftButton);
    EXPECT_TRUE(shell.dialogs.messages().empty());
    ASSERT_EQ(printed.size(), 1);
    const QStringList& lines = printed[0];
    EXPECT_TRUE(lines.contains("員工代號：A003 姓名：張三 到職日期：109/01/01")) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("115/03/02 01 特休 08:00 12:00 0.4 1 1150302003"));
    // Takes the totals header and the line after it. That line carries the 4 and 6 seeded for
    // A003's Cushion1 and Delay3 in SetUp.
    EXPECT_EQ(lines.mid(lines.indexOf("寬限(分) 遲到(分) 早退(分) 曠職(分)"), 2),
              (QStringList{"寬限(分) 遲到(分) 早退(分) 曠職(分)", "4 6 0 0"}));
}

TEST_F(Form7Printing, TheCancellationCountsArePrintedFromTheTableTheyWereJustCountedInto)
{
    Form7* w = open(4);
    ASSERT_NE(w, nullptr);
    typeMarch(w, 4);
    // The same code at both ends of the unit range selects U1 and nothing else.
    Combo(w, 4, 2)->setEditText("U1");  // 人事室 alone
    Combo(w, 4, 3)->setEditText("U1");
    QTest::mouseClick(Cmd(w, 4, 0), Qt::LeftButton);  // E01
    EXPECT_TRUE(shell.dialogs.messages().empty());
    ASSERT_EQ(printed.size(), 1);
    const QStringList& lines = printed[0];
    const QStringList body = lines.mid(lines.indexOf("單位：U1 人事室"), 9);
    EXPECT_EQ(body, (QStringList{"單位：U1 人事室", "A001 王小明", "01 公出 2", "02 忘刷 1", "小計 3", "A002 李大華", "01 公出 1", "小計 1",
                                 "單位合計 2 人 4"}))
        << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("總計 2 人，3 筆 4"));
}

}  // namespace
