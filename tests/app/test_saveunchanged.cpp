// Every tab that saves a stored row, over rows at the values hardest to give back (RoundTripRows:
// the settings as delivered, ten-digit employee codes beside a five-digit one, texts at their
// full length beyond the basic plane, Null, times with seconds, 0.5 and 7.25 hours): the clerk
// opens the window from the toolbar, steps to the row with the tab's own commands, chooses 修改,
// looks through the sub-tabs and chooses 存檔 without typing anything. Afterwards every table of
// the file holds what it held, value for value and type for type, but for what a save writes on
// purpose, listed with each case and asserted as it is listed.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "kit/RecordCommandBar.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/TabControl.h"
#include "services/Form8.h"
#include "services/WorkingWindow.h"
#include "support/CaseName.h"
#include "support/RoundTripRows.h"
#include "support/ShellHarness.h"
#include "support/StoredTables.h"
#include "support/Widgets.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace RoundTripRows;

// What a save writes on purpose into a row it was given unchanged.
struct Exception {
    enum Kind {
        Stamp,               // each of `columns` holds `value`
        InsteadOfNull,       // each of `columns` that held Null holds `value`
        NullInsteadOfEmpty,  // every column that held the empty text holds Null
        WrittenAnew,         // the table's rows are written again: the same rows under new rowids
    };
    Kind kind;
    const char* table;
    QStringList columns = {};
    QString value = {};
};

const QString kToday = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));

// The save of an application records who saved it and on which day, with the Yes its type
// always holds, and splits it into its days again.
const std::vector<Exception> kApplicationSave{
    {Exception::Stamp, "Holi03", {"Account"}, QStringLiteral("text:'%1'").arg(TestDatabase::kAccount)},
    {Exception::Stamp, "Holi03", {"TransDate"}, QStringLiteral("text:'%1 00:00:00'").arg(kToday)},
    {Exception::Stamp, "Holi03", {"TransType"}, QStringLiteral("integer:1")},
    {Exception::WrittenAnew, "Holi04"},
};
// The employee page stores an empty month count, seniority or balance as the column's starting
// 0: the batches compute the new values from the stored ones. The taken balances are only shown.
const std::vector<Exception> kEmployeeSave{
    {Exception::InsteadOfNull, "Base06", {"SoldierY", "BreakY", "HoliExper"}, QStringLiteral("integer:0")},
    {Exception::InsteadOfNull,
     "Base06",
     {"ThisYearHD", "ThisYearLeft", "LastYearHD", "LastYearLeft", "LeaveHD", "LeaveLeft", "SickHD", "SickLeft"},
     QStringLiteral("real:0.0")},
};
// A field bound to a text column stores no text as Null: an empty code and a Null code excuse
// no punch alike, and an empty setting reads as a Null one.
std::vector<Exception> emptyTextAsNull(const char* table) { return {{Exception::NullInsteadOfEmpty, table}}; }

// The buttons of a window's bar that a clerk uses here, by their indexes; -1 where it has none.
struct Commands {
    int first;
    int next;
    int edit;
    int store;
};
constexpr Commands kRecordBar{RecordCommand::First, RecordCommand::Next, RecordCommand::Edit, RecordCommand::Store};
constexpr Commands kAccountsBar{5, 7, 1, 4};    // FrmPsw: 首筆, 下一筆, 修改, 存檔
constexpr Commands kSettingsBar{-1, -1, 0, 2};  // FrmSysSet: 修改, 存檔 of its only row

struct SaveCase {
    const char* name;
    int window;  // the toolbar button
    int tab;     // the tab; of window 8 the button of the companion window (0 settings, 1 accounts)
    const char* table;
    const char* row;  // the condition that picks the row
    std::vector<Exception> exceptions = {};
    QStringList setup = {};  // statements run before the window opens
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// The settings row at its fullest, a leave code of two characters beyond the basic plane among
// them, and with Null or nothing wherever the window lets it be empty.
const QString kFullSettings = QStringLiteral("UPDATE Syst01 SET HandPath = '/%1', IntervalSec = 255, holimin = 30, "
                                             "overtimemin = 0, Sick = '%2', CmpName = '%3'")
                                  .arg(beyondBasicPlane(40), beyondBasicPlane(2), beyondBasicPlane(30));
const QString kEmptySettings = QStringLiteral("UPDATE Syst01 SET HandPath = NULL, holimin = NULL, overtimemin = NULL, "
                                              "LastYearRest = '', Sick = NULL, CmpName = NULL");

const SaveCase kCases[] = {
    {"Form1_Title", 1, 0, "Base01", "TitleNo = 'WWWW'"},
    {"Form1_TitleWithoutName", 1, 0, "Base01", "TitleNo = 'T0'"},
    {"Form1_Unit", 1, 1, "Base02", "UnitNo = 'WWWW'"},
    {"Form1_UnitWithoutName", 1, 1, "Base02", "UnitNo = 'U0'"},
    {"Form1_EmploymentType", 1, 2, "Base03", "WorkNo = 'WWWW'"},
    {"Form1_EmploymentTypeWithoutName", 1, 2, "Base03", "WorkNo = 'K0'"},
    {"Form1_TimeSlotWithSeconds", 1, 3, "Base04", "TimeNo = '2'"},
    {"Form1_TimeSlotWithoutName", 1, 3, "Base04", "TimeNo = '3'"},
    {"Form1_ShiftClass", 1, 4, "Base05", "ClsNo = 'WWW'"},
    {"Form1_ShiftClassOfOneStage", 1, 4, "Base05", "ClsNo = 'C0'"},
    {"Form1_EmployeeOfALongCode", 1, 5, "Base06", "EmpNo = '1000000001'", kEmployeeSave},
    {"Form1_EmployeeOfAShortCode", 1, 5, "Base06", "EmpNo = '10000'", kEmployeeSave},
    {"Form1_DeputyOfALongCode", 1, 5, "Base06", "EmpNo = '1000000002'", kEmployeeSave},
    {"Form4_LeaveType", 4, 0, "Holi01", "HoliNo = 'WW'"},
    {"Form4_LeaveTypeWithoutName", 4, 0, "Holi01", "HoliNo = '01'"},
    {"Form4_GrantingRule", 4, 1, "Holi02", "HoliNo = 'WW'"},
    {"Form4_GrantingRuleWithoutNumbers", 4, 1, "Holi02", "HoliNo = '01'"},
    {"Form4_ApplicationOfALongCode", 4, 2, "Holi03", "BusNo = '202612280001'", kApplicationSave},
    {"Form4_ApplicationOfAShortCode", 4, 2, "Holi03", "BusNo = '202612300001'", kApplicationSave},
    {"Form5_Reason", 5, 0, "Canc01", "CnlNo = 'WWW'"},
    {"Form5_ReasonWithoutName", 5, 0, "Canc01", "CnlNo = 'C0'"},
    {"Form5_CancellationOfALongCode", 5, 2, "Canc02", "EmpNo = '1000000001'"},
    {"Form5_CancellationWithAnEmptyCode", 5, 2, "Canc02", "EmpNo = '10000'", emptyTextAsNull("Canc02")},
    {"Form6_OvertimeToTheLastSecond", 6, 0, "Over01", "EmpNo = '1000000001' AND OverDate = '2026-12-28'"},
    {"Form6_OvertimeOfHalfAnHour", 6, 0, "Over01", "EmpNo = '1000000001' AND OverDate = '2026-12-29'"},
    {"Form6_OvertimeOfALonePunch", 6, 0, "Over01", "EmpNo = '10000'"},
    {"FrmSysSet_Settings", 8, 0, "Syst01", "1", {}, {kFullSettings}},
    {"FrmSysSet_EmptySettings", 8, 0, "Syst01", "1", emptyTextAsNull("Syst01"), {kEmptySettings}},
    {"FrmPsw_Account", 8, 1, "syst02", "f1 = 1 AND account <> 'admin'"},
    {"FrmPsw_AccountWithoutPassword", 8, 1, "syst02", "account = 'clerk'"},
};

// A tab that keeps rows as the clerk reaches it: its record source, its buttons and its page.
struct RecordTabDriver {
    DataControl* data = nullptr;
    QWidget* page = nullptr;
    Commands commands{};
    std::function<QAbstractButton*(int)> button;

    void click(int command) const
    {
        if (command < 0) return;
        QAbstractButton* pressed = button(command);
        ASSERT_TRUE(pressed->isEnabled()) << "command " << command << " is disabled";
        pressed->click();
        QApplication::processEvents();
    }
};

class SaveUnchanged : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        ASSERT_TRUE(addEverything(shell.tdb)) << shell.tdb.error().toStdString();
        for (const QString& statement : GetParam().setup)
            ASSERT_TRUE(shell.tdb.exec(statement)) << shell.tdb.error().toStdString();
        shell.mdi().show();
    }

    static void clickTab(TabControl* tabs, int tab)
    {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QApplication::processEvents();
    }

    // Opens the case's window from the toolbar and brings the tab forward as a clerk does.
    RecordTabDriver open(const SaveCase& c)
    {
        RecordTabDriver driver;
        shell.clickButton(c.window);
        WorkingWindow* window = Module1::CurrentWindow();
        if (!window) {
            ADD_FAILURE() << "window " << c.window << " did not open";
            return driver;
        }
        if (auto* system = qobject_cast<Form8*>(window)) {
            Widgets::child<QPushButton>(system, QStringLiteral("CmdSet"), c.tab)->click();
            QWidget* companion = c.tab == 0 ? system->settingsWindow() : system->accountsWindow();
            driver.data = companion->findChild<DataControl*>();
            driver.page = companion;
            driver.commands = c.tab == 0 ? kSettingsBar : kAccountsBar;
            driver.button = [companion](int index) {
                return Widgets::child<QToolButton>(companion, QStringLiteral("CtrlCmd"), index);
            };
            return driver;
        }
        auto* tabs = Widgets::child<TabControl>(window, QStringLiteral("SSTab1"));
        clickTab(tabs, c.tab);
        driver.data = Widgets::child<DataControl>(window, QStringLiteral("Data1"), c.tab);
        driver.page = tabs->widget(c.tab);
        driver.commands = kRecordBar;
        auto* bar = Widgets::child<RecordCommandBar>(window, QStringLiteral("CtrlCmd%1").arg(c.tab));
        driver.button = [bar](int index) { return bar->CtrlCmd(index); };
        return driver;
    }

    // The first row, then the next until the row is current.
    static void browseTo(const RecordTabDriver& driver, qint64 rowid)
    {
        driver.click(driver.commands.first);
        for (int step = 0; step < driver.data->RecordCount() && driver.data->Bookmark() != rowid; ++step)
            driver.click(driver.commands.next);
        ASSERT_EQ(driver.data->Bookmark(), rowid) << "the row is not reached";
    }

    // While the row is being changed the clerk looks at every sub-tab of the page.
    static void lookThroughSubTabs(QWidget* page)
    {
        for (TabControl* inner : page->findChildren<TabControl*>()) {
            if (!inner->isVisible()) continue;
            for (int tab = 0; tab < inner->count(); ++tab) clickTab(inner, tab);
        }
    }

    // What the save writes on purpose, put into what the tables held before.
    static void expectExceptions(const std::vector<Exception>& exceptions, qint64 rowid, StoredTables::Image& expected,
                                 StoredTables::Image& actual)
    {
        for (const Exception& exception : exceptions) {
            const QString table = QString::fromLatin1(exception.table);
            StoredTables::Table& before = expected[table];
            if (exception.kind == Exception::WrittenAnew) {
                StoredTables::forgetRowids(before);
                StoredTables::forgetRowids(actual[table]);
                continue;
            }
            const QStringList columns =
                exception.kind == Exception::NullInsteadOfEmpty ? before.columns : exception.columns;
            for (const QString& column : columns) {
                QString* value = before.cell(rowid, column);
                ASSERT_NE(value, nullptr) << table.toStdString() << " has no " << column.toStdString() << " in the row";
                if (exception.kind == Exception::Stamp) *value = exception.value;
                if (exception.kind == Exception::InsteadOfNull && *value == QLatin1String("null:NULL"))
                    *value = exception.value;
                if (exception.kind == Exception::NullInsteadOfEmpty && *value == QLatin1String("text:''"))
                    *value = QStringLiteral("null:NULL");
            }
        }
    }

    ShellHarness shell;
};

TEST_P(SaveUnchanged, TheRowIsBrowsedChangedAndSavedWithNothingTypedAndEveryTableStaysAsItWas)
{
    const SaveCase& c = GetParam();
    const qint64 rowid =
        shell.tdb.scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(c.table, c.row)).toLongLong();
    ASSERT_GT(rowid, 0) << "no row of " << c.table << " where " << c.row;
    StoredTables::Image expected = StoredTables::read(shell.tdb.db());

    const RecordTabDriver driver = open(c);
    ASSERT_NE(driver.data, nullptr);
    browseTo(driver, rowid);
    ASSERT_FALSE(HasFatalFailure());
    driver.click(driver.commands.edit);
    ASSERT_EQ(driver.data->EditMode(), EditMode::Changing)
        << WindowDriving::messageTexts(shell.dialogs).join('\n').toStdString();
    lookThroughSubTabs(driver.page);
    driver.click(driver.commands.store);

    EXPECT_EQ(WindowDriving::messageTexts(shell.dialogs), QStringList());
    EXPECT_EQ(driver.data->EditMode(), EditMode::Browsing);
    StoredTables::Image actual = StoredTables::read(shell.tdb.db());
    expectExceptions(c.exceptions, rowid, expected, actual);
    EXPECT_EQ(StoredTables::differences(expected, actual), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryTab, SaveUnchanged, ::testing::ValuesIn(kCases), CaseName());

}  // namespace
