// The windows whose tabs keep record sources of their own over one table: a row added, changed
// or deleted through one tab is in every other tab's rows and grid when the clerk turns to it,
// in the table's order, none dropped, shown twice or blank, though those tabs were looked at
// before; and every grid with a name column shows the employees' names from the opening on.
#include "attendance/Form3.h"
#include "cancellations/Form5.h"
#include "kit/RecordCommandBar.h"
#include "kit/RecordStatusBar.h"
#include "leave/Form4.h"
#include "overtime/Form6.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "services/Module1.h"
#include "support/CaseName.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Command = RecordCommand::Index;

// A tab that reads the written table: its record source and the grid over it (if any) with the
// grid column that shows the table's column `shown`.
struct Reader {
    // Label given to SCOPED_TRACE, so a failure names the tab it came from.
    const char* name;
    // Tab index turned to before the record source is looked up.
    int tab;
    // Looks up the tab's record source under the form; it is called only after the tab has been
    // turned.
    std::function<DataControl*(QWidget*)> data;
    // Object name of the grid over the record source, or null when only the source's rows and the
    // counter are compared.
    const char* grid = nullptr;
    int gridColumn = 0;
};

// A write through the window, named.
struct Write {
    // Label given to SCOPED_TRACE while the write and the checks after it run.
    const char* name;
    // Performs the write through the window's widgets; it runs after the writer's tab has been
    // turned to.
    std::function<void()> run;
};

class TwinTabs : public ::testing::Test {
protected:
    // Seeds twelve employees, E0001 to E0012, whose names use the pattern 員工1 to 員工12. The
    // name-column test derives each expected name back from the code.
    void SetUp() override
    {
        // Stops the test, showing the database error, when the database did not open.
        ASSERT_TRUE(shell.tdb.ok()) << qPrintable(shell.tdb.error());
        for (int i = 1; i <= 12; ++i)
            exec("INSERT INTO Base06 (EmpNo, EmpName, ArriveDate) VALUES (?, ?, '2020-01-01')",
                 {code(i), QStringLiteral("員工%1").arg(i)});
    }
    // Zero-pads to four digits: code(5) gives E0005, code(12) gives E0012.
    static QString code(int i) { return QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0')); }
    // Fails the test and shows the SQL text when a statement does not run. As an ASSERT in a
    // helper, it returns only from the helper.
    void exec(const QString& sql, const QVariantList& params = {}) { ASSERT_TRUE(shell.tdb.exec(sql, params)) << qPrintable(sql); }

    // Clicks the shell button and takes the current window as Window. A null is reported, yet
    // still stored in form and returned, so callers assert on it before use.
    template <class Window>
    Window* open(int button)
    {
        shell.clickButton(button);
        auto* window = qobject_cast<Window*>(Module1::CurrentWindow());
        EXPECT_NE(window, nullptr);
        form = window;
        return window;
    }
    // Every window here keeps its tabs in a TabControl named SSTab1.
    TabControl* tabs() const { return Widgets::child<TabControl>(form, "SSTab1"); }
    void click(const char* bar, int command) { Widgets::child<RecordCommandBar>(form, bar)->CtrlCmd(command)->click(); }
    // The first row changed in one field through the bar's commands, and the first row deleted.
    Write firstChanged(const char* bar, const char* field, int index, const QString& typed)
    {
        // The arguments are captured by value because the Write runs after this call returns.
        // First then Edit makes the change land on the first row in the bar's order.
        return {"first changed", [=, this] {
                    click(bar, Command::First);
                    click(bar, Command::Edit);
                    Widgets::child<QLineEdit>(form, field, index)->setText(typed);
                    click(bar, Command::Store);
                }};
    }
    Write firstDeleted(const char* bar)
    {
        return {"first deleted", [=, this] {
                    click(bar, Command::First);
                    // The Yes is queued before Delete so the delete's confirmation is answered
                    // without a real dialog.
                    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
                    click(bar, Command::Delete);
                }};
    }

    // Turns to each reader's tab and compares what it holds with the table read directly:
    // the record source's rows by rowid, the grid's rows and their shown column, the counter.
    void expectReadersShow(const std::vector<Reader>& readers, const QString& table, const char* column)
    {
        // The expected rows are read from the table in rowid order, the order every reader must
        // show. Cell 0 is the rowid and cell 1 the shown column.
        const SqlRows stored = shell.tdb.db().query(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(column, table));
        for (const Reader& reader : readers) {
            SCOPED_TRACE(reader.name);
            // The tab is turned first, so the check covers what the clerk sees on turning to it.
            tabs()->setTab(reader.tab);
            DataControl* data = reader.data(form);
            // The count is asserted first, so the per-row loops never index past the reader's last
            // row.
            ASSERT_EQ(data->RecordCount(), stored.size());
            // Comparing rowids row by row makes a dropped, repeated or reordered row fail with its
            // row index.
            for (int row = 0; row < stored.size(); ++row) EXPECT_EQ(data->rowidAt(row), stored[row][0].toLongLong()) << row;
            if (reader.grid) {
                QAbstractItemModel* model = Widgets::child<Grid>(form, reader.grid)->model();
                ASSERT_EQ(model->rowCount(), stored.size());
                for (int row = 0; row < stored.size(); ++row)
                    EXPECT_EQ(model->index(row, reader.gridColumn).data().toString(), stored[row][1].toString()) << row;
            }
            // Only forms with a RecordStatusBar named StbTool are checked. Its counter must end in
            // the row total; after one add to twelve rows it ends in /13.
            if (auto* status = form->findChild<RecordStatusBar*>("StbTool"))
                EXPECT_TRUE(status->Panels(RecordStatusBar::kCounterPanel)->Text().endsWith(QStringLiteral("/%1").arg(stored.size())))
                    << qPrintable(status->Panels(RecordStatusBar::kCounterPanel)->Text());
        }
    }

    // Looks at every reader's tab, then writes through the writer's tab and checks the readers
    // after each write, as the event loop runs between a clerk's commands.
    // Pictures of the reading tabs after the last write: <shots>_tab<n>.png.
    void writeAndCompare(int writerTab, const std::vector<Write>& writes, const std::vector<Reader>& readers,
                         const QString& table, const char* column, const char* shots)
    {
        // This first pass binds every reader's tab before any write, so the checks show tabs that
        // were looked at before the write still follow it.
        expectReadersShow(readers, table, column);
        for (const Write& write : writes) {
            SCOPED_TRACE(write.name);
            // The writer's tab is turned to again for each write, because the checks left a
            // reader's tab showing.
            tabs()->setTab(writerTab);
            write.run();
            // Nothing is shown but the delete's question.
            for (const Dialogs::Message& shown : shell.dialogs.messages())
                ASSERT_EQ(shown.text, QStringLiteral("確定刪除這筆資料?"));
            // Clearing the messages makes the next write's check cover only what that write
            // showed.
            shell.dialogs.clear();
            // Runs the event loop, as between a clerk's commands, before the readers are compared.
            QApplication::processEvents();
            expectReadersShow(readers, table, column);
        }
        // With shots set to x, the reader on tab 2 is saved as x_tab2.png under Screenshot::path.
        for (const Reader& reader : readers) {
            tabs()->setTab(reader.tab);
            QApplication::processEvents();
            EXPECT_TRUE(form->grab().save(Screenshot::path(QStringLiteral("%1_tab%2.png").arg(shots).arg(reader.tab))));
        }
    }

    ShellHarness shell;
    // The window under test; set by open() or, in the name-column test, taken from the current
    // window.
    QWidget* form = nullptr;
};

TEST_F(TwinTabs, OvertimeRecordsAndTotalsShowWhatTheEntryTabWrote)
{
    // Twelve records, the first one E0001's.
    for (int i = 1; i <= 12; ++i)
        exec("INSERT INTO Over01 (EmpNo, OverDate, OverHours) VALUES (?, '2026-03-02', ?)", {code(i), i});
    // The Over01 rows are in place before the window opens, so every tab starts with twelve
    // records.
    auto* window = open<Form6>(6);
    ASSERT_NE(window, nullptr);
    const auto text = [&](const char* name, int i) { return Widgets::child<QLineEdit>(form, name, i); };
    // Two adds, then the first row changed and deleted, each through the entry tab's CtrlCmd0 bar.
    const std::vector<Write> writes{
        {"added", [&] {
             click("CtrlCmd0", Command::AddNew);
             // The first add is for E0005 and sets both time fields; the second add, for E0006,
             // leaves them unset.
             text("Text1", 0)->setText(code(5));
             Widgets::child<MaskedField>(form, "TDBMask1", 1)->setValue("1150303");
             Widgets::child<TimeField>(form, "overTime", 0)->setValue(QTime(18, 0));
             Widgets::child<TimeField>(form, "overTime", 1)->setValue(QTime(20, 0));
             text("Text1", 4)->setText("2");
             click("CtrlCmd0", Command::Store);
         }},
        {"added again", [&] {
             click("CtrlCmd0", Command::AddNew);
             text("Text1", 0)->setText(code(6));
             Widgets::child<MaskedField>(form, "TDBMask1", 1)->setValue("1150304");
             text("Text1", 4)->setText("1");
             click("CtrlCmd0", Command::Store);
         }},
        firstChanged("CtrlCmd0", "Text1", 0, code(7)),
        firstDeleted("CtrlCmd0"),
    };
    // Each tab's record source is Data1 at the index of that tab's own number.
    const auto source = [](int tab) { return [tab](QWidget* w) { return Widgets::child<DataControl>(w, "Data1", tab); }; };
    // The records grid's column 2 and the totals grid's column 0 are both compared with Over01's
    // EmpNo; the batch tab has no grid compared.
    writeAndCompare(Form6::kEntryTab, writes,
                    {{"加班批次", Form6::kBatchTab, source(Form6::kBatchTab)},
                     {"加班明細", Form6::kRecordsTab, source(Form6::kRecordsTab), "TDBG1_0", 2},
                     {"加班查詢", Form6::kTotalsTab, source(Form6::kTotalsTab), "TDBG1_1", 0}},
                    QStringLiteral("Over01"), "EmpNo", "quorin_twins_form6");
}

TEST_F(TwinTabs, LeaveBrowseShowsTheApplicationsAndLeaveTypesShowEverywhere)
{
    // Every Base04 row gets the same standard times.
    exec("UPDATE Base04 SET StdT1 = '08:00:00', StdT2 = '12:00:00', StdT3 = '13:00:00', StdT4 = '17:00:00'");
    exec("INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct) VALUES ('01', '特休', 0), ('09', '公假', 0)");
    // Creates twelve applications, with bus numbers zero-padded to seven digits (A0000001 and on),
    // each employee scheduled on both days.
    for (int i = 1; i <= 12; ++i) {
        exec("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, HoliHours) "
             "VALUES (?, ?, '09', '2026-12-14', '08:00:00', '2026-12-14', '17:00:00', 8)",
             {QStringLiteral("A%1").arg(i, 7, 10, QLatin1Char('0')), code(i)});
        for (const char* day : {"2026-12-14", "2026-12-15"})
            exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, ?, '1')", {code(i), day});
    }
    auto* window = open<Form4>(4);
    ASSERT_NE(window, nullptr);
    const auto line = [&](const char* name, int i) { return Widgets::child<QLineEdit>(form, name, i); };
    const auto source = [](int tab) { return [tab](QWidget* w) { return Widgets::child<DataControl>(w, "Data1", tab); }; };
    // Applications are written through the CtrlCmd2 bar on the application tab.
    const std::vector<Write> applications{
        {"added", [&] {
             click("CtrlCmd2", Command::AddNew);
             line("Text3", 0)->setText(code(3));
             line("Text3", 2)->setText("09");
             Widgets::child<MaskedField>(form, "TDBMask1", 0)->setValue("1151215");
             Widgets::child<TimeField>(form, "TDBTime1", 0)->setValue(QTime(8, 0));
             Widgets::child<MaskedField>(form, "TDBMask1", 1)->setValue("1151215");
             Widgets::child<TimeField>(form, "TDBTime1", 1)->setValue(QTime(17, 0));
             click("CtrlCmd2", Command::Store);
         }},
        firstChanged("CtrlCmd2", "Text3", 4, "改"),
        firstDeleted("CtrlCmd2"),
    };
    // The browse grid's column 1 is compared with each application's BusNo.
    writeAndCompare(Form4::kApplicationTab, applications, {{"瀏覽", Form4::kBrowseTab, source(Form4::kBrowseTab), "TDBGrid1_3", 1}},
                    QStringLiteral("Holi03"), "BusNo", "quorin_twins_form4_applications");

    // Leave types go through CtrlCmd0 in the same window, and this run's first pass binds tabs 3
    // and 5 before these writes.
    const std::vector<Write> leaveTypes{
        {"added", [&] {
             click("CtrlCmd0", Command::AddNew);
             line("Text1", 0)->setText("05");
             line("Text1", 1)->setText("婚假");
             click("CtrlCmd0", Command::Store);
         }},
        firstChanged("CtrlCmd0", "Text1", 1, "特別休假"),
        firstDeleted("CtrlCmd0"),
    };
    // Tab 3's record source is checked alone; tab 5's grid column 1 is compared with HoliType.
    writeAndCompare(Form4::kLeaveTypeTab, leaveTypes,
                    {{"假單批次", 3, source(3)}, {"假時查詢", 5, source(5), "TDBGrid2", 1}}, QStringLiteral("Holi01"), "HoliType",
                    "quorin_twins_form4_leavetypes");
}

TEST_F(TwinTabs, TheCancellationBatchCountsTheReasonsTheReasonTabWrote)
{
    // The reasons are numbered 1 to 12 as text; readers are compared in rowid order, so their text
    // order plays no part.
    for (int i = 1; i <= 12; ++i) exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES (?, ?)", {QString::number(i), QStringLiteral("原因%1").arg(i)});
    ASSERT_NE(open<Form5>(5), nullptr);
    const auto line = [&](int i) { return Widgets::child<QLineEdit>(form, "Text1", i); };
    const std::vector<Write> writes{
        {"added", [&] {
             click("CtrlCmd0", Command::AddNew);
             line(0)->setText("13");
             line(1)->setText("公出");
             click("CtrlCmd0", Command::Store);
         }},
        firstChanged("CtrlCmd0", "Text1", 1, "出差"),
        firstDeleted("CtrlCmd0"),
    };
    // Only the batch tab's record source reads the reasons here.
    writeAndCompare(Form5::kReasonsTab, writes,
                    {{"註銷批次", Form5::kBatchTab, [](QWidget* w) { return Widgets::child<DataControl>(w, "Data1", Form5::kBatchTab); }}},
                    QStringLiteral("Canc01"), "CnlNo", "quorin_twins_form5");
}

TEST_F(TwinTabs, ThePunchTabsShowACellChangedInTheOther)
{
    for (int i = 1; i <= 12; ++i)
        exec("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) VALUES (?, '2026-03-02', '08:00:00', '255', '001')", {code(i)});
    auto* window = open<Form3>(3);
    ASSERT_NE(window, nullptr);
    // Writes through the grid's own model, not a command bar, by setting cell (0, 0); the ASSERT
    // fails when the model refuses the edit.
    const auto changeFirstCode = [&](const char* grid, int i) {
        return [&, grid, i] {
            QAbstractItemModel* model = Widgets::child<Grid>(form, grid)->model();
            ASSERT_TRUE(model->setData(model->index(0, 0), code(i), Qt::EditRole));
        };
    };
    // E0009 replaces the first punch's code on tab 0.
    const std::vector<Write> writes{{"changed on 讀取記錄", changeFirstCode("TDBG1", 9)}};
    // The reader returns the window's Data1[1] directly.
    writeAndCompare(0, writes, {{"記錄查詢", 1, [&](QWidget*) { return window->Data1[1]; }, "TDBG2", 0}}, QStringLiteral("Atte01"), "EmpNo",
                    "quorin_twins_form3_query");
    // The opposite direction: E0010 is written on tab 1 and tab 0 must show it.
    const std::vector<Write> back{{"changed on 記錄查詢", changeFirstCode("TDBG2", 10)}};
    writeAndCompare(1, back, {{"讀取記錄", 0, [&](QWidget*) { return window->Data1[0]; }, "TDBG1", 0}}, QStringLiteral("Atte01"), "EmpNo",
                    "quorin_twins_form3_punches");
}

TEST_F(TwinTabs, APunchTabNotShownFollowsWithoutTakingTheCounter)
{
    for (int i = 1; i <= 12; ++i)
        exec("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) VALUES (?, '2026-03-02', '08:00:00', '255', '001')", {code(i)});
    auto* window = open<Form3>(3);
    ASSERT_NE(window, nullptr);
    // Binds tab 1 and moves its source to the last of twelve rows before returning to tab 0.
    tabs()->setTab(1);
    window->Data1[1]->MoveLast();
    tabs()->setTab(0);
    const auto counter = [&] { return Widgets::child<StatusBar>(form, "StbTool")->Panels(1)->Text(); };
    // The counter shows tab 0's position, the first of twelve, not tab 1's last row.
    ASSERT_EQ(counter(), "資料錄:1/12");
    // The row goes straight into the table, not through the window.
    exec("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) VALUES ('E0001', '2026-03-03', '08:00:00', '255', '001')");
    QApplication::processEvents();
    // After MoveLast on twelve rows the position is 11, and it stays 11 once the new row is
    // appended, so the hidden source keeps its row.
    EXPECT_EQ(window->Data1[1]->AbsolutePosition(), 11);
    EXPECT_EQ(window->Data1[1]->RecordCount(), 13);
    // Tab 0's position stays at 1 while the total follows the table to 13.
    EXPECT_EQ(counter(), "資料錄:1/13");
}

TEST_F(TwinTabs, ThePunchGridsNameAnEmployeeRenamedWhenTheirTabIsBoundAgain)
{
    exec("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) VALUES ('E0001', '2026-03-02', '08:00:00', '255', '001')");
    ASSERT_NE(open<Form3>(3), nullptr);
    Grid* punches = Widgets::child<Grid>(form, "TDBG1");
    // Column 1 shows the name seeded in SetUp for E0001.
    EXPECT_EQ(punches->model()->index(0, 1).data().toString(), "員工1");
    // The rename goes straight to Base06, not through the window.
    exec("UPDATE Base06 SET EmpName = '王小明' WHERE EmpNo = 'E0001'");
    tabs()->setTab(1);
    // Turning away and back rebinds tab 0, and the grid then shows the new name.
    tabs()->setTab(0);
    EXPECT_EQ(punches->model()->index(0, 1).data().toString(), "王小明");
}

// A grid with a name column, as the window opens and the clerk turns to its tab, before any query.
struct NameGrid {
    // Case label printed by PrintTo when a case fails.
    const char* name;
    // Shell button that opens the window.
    int button;
    // Tab the grid is on, turned to before the grid is looked up.
    int tab;
    const char* grid;
    // Grid column holding the employee code.
    int codeColumn;
    // Grid column expected to hold that employee's name.
    int nameColumn;
};

// Makes gtest print a case by its label alone.
void PrintTo(const NameGrid& c, std::ostream* os) { *os << c.name; }

// Reuses the TwinTabs fixture, so the twelve seeded employees are present in every case.
class NameColumns : public TwinTabs, public ::testing::WithParamInterface<NameGrid> {};

TEST_P(NameColumns, ShowTheEmployeesNamesFromTheOpeningOn)
{
    // Gives three rows, for E0001 to E0003, to each table these grids read, so every grid in the
    // cases holds exactly three.
    for (int i = 1; i <= 3; ++i) {
        exec("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) VALUES (?, '2026-03-02', '08:00:00', '255', '001')", {code(i)});
        exec("INSERT INTO Atte02 (EmpNo, UseDate, TimeNo) VALUES (?, '2026-03-02', '1')", {code(i)});
        exec("INSERT INTO Atte03 (EmpNo, UseDate, TimeNo) VALUES (?, '2026-03-02', '1')", {code(i)});
        exec("INSERT INTO Canc02 (EmpNo, CnlDate) VALUES (?, '2026-03-02')", {code(i)});
        exec("INSERT INTO View01 (EmpNo, CnlNo, CnlTimes) VALUES (?, '01', 1)", {code(i)});
        exec("INSERT INTO Over01 (EmpNo, OverDate, OverHours) VALUES (?, '2026-03-02', 1)", {code(i)});
    }
    const NameGrid& c = GetParam();
    shell.clickButton(c.button);
    // Taken without a cast, because the tabs and the grid are found by name only.
    form = Module1::CurrentWindow();
    ASSERT_NE(form, nullptr);
    // The grid is checked right after the tab is turned, before any query is run.
    tabs()->setTab(c.tab);
    Grid* grid = Widgets::child<Grid>(form, c.grid);
    QAbstractItemModel* model = grid->model();
    ASSERT_EQ(model->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const QString shownCode = model->index(row, c.codeColumn).data().toString();
        // Each name is derived from its own row's code, so row order does not matter: E0002 gives
        // mid(1) 0002, then 2, then 員工2.
        EXPECT_EQ(model->index(row, c.nameColumn).data().toString(), QStringLiteral("員工%1").arg(shownCode.mid(1).toInt()))
            << qPrintable(shownCode);
    }
}

// One case for each of the eight grids with a name column.
INSTANTIATE_TEST_SUITE_P(EveryGridWithANameColumn, NameColumns,
                         ::testing::Values(NameGrid{"attendance_punches", 3, 0, "TDBG1", 0, 1},
                                           NameGrid{"attendance_punch_query", 3, 1, "TDBG2", 0, 1},
                                           NameGrid{"attendance_exceptions", 3, 2, "TDBG3_0", 1, 2},
                                           NameGrid{"attendance_attendance", 3, 3, "TDBG3_1", 1, 2},
                                           NameGrid{"cancellations_records", 5, Form5::kRecordsTab, "TDBG1_0", 0, 1},
                                           NameGrid{"cancellations_counts", 5, Form5::kCountsTab, "TDBG1_1", 0, 1},
                                           NameGrid{"overtime_records", 6, Form6::kRecordsTab, "TDBG1_0", 2, 3},
                                           NameGrid{"overtime_totals", 6, Form6::kTotalsTab, "TDBG1_1", 0, 1}),
                         CaseName());

}  // namespace
