// Employees whose codes are longer than the settings' length, as the file is delivered
// (員工代碼長度 5) and the employee page once took them: ten-digit codes beside an employee of the
// five digits they begin with (RoundTripRows). A query tab given such an employee by its lookup
// lists that employee's rows, never those of the code cut to the settings' length. The employee
// page, in the master-data window, takes no new or changed code longer than the settings' length.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "kit/RecordCommandBar.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Grid.h"
#include "platform/controls/TabControl.h"
#include "services/WorkingWindow.h"
#include "support/CaseName.h"
#include "support/DialogScripts.h"
#include "support/RoundTripRows.h"
#include "support/ShellHarness.h"
#include "support/StoredTables.h"
#include "support/Widgets.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace RoundTripRows;

struct QueryCase {
    const char* name;
    int window;
    int tab;
    const char* field;   // the employee box
    const char* lookup;  // its lookup button
    // The period's start and end fields, typed after the pick when the tab asks for one.
    std::vector<std::pair<const char*, const char*>> period = {};
    const char* grid;
    QString column;        // the caption of the grid column read
    QStringList expected;  // its texts once the tab has run its query
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

using Period = std::vector<std::pair<const char*, const char*>>;
const Period kDecember2026{{"TDBMask1_2", "1151201"}, {"TDBMask1_3", "1151231"}};

const QueryCase kQueries[] = {
    // The applications of the employee: the long code's one, not the short code's.
    {"Form4_Applications", 4, 4, "Text5", "Search_6", {}, "TDBGrid1_3", "假單編號", {kLongApplication}},
    // Leave hours per leave type over December 2026 (the leave window's period is its pairs 3 and 4).
    {"Form4_LeaveHours", 4, 5, "Text4", "Search_7", {{"TDBMask1_3", "1151201"}, {"TDBMask1_4", "1151231"}},
     "TDBGrid2", "假別", {kLeaveType}},
    // Cancellations counted per reason: four punches excused with one reason.
    {"Form5_CancellationCounts", 5, 3, "Text4", "Search_1", kDecember2026, "TDBG1_1", "員工碼", {kLongEmployee}},
    // Both overtime records, the newest first.
    {"Form6_OvertimeRecords", 6, 2, "Text5", "Search_1", {}, "TDBG1_0", "時數", {"0.5", "7.25"}},
    // The total of 7.25 and 0.5 hours.
    {"Form6_OvertimeTotal", 6, 3, "Text4", "Search_2", kDecember2026, "TDBG1_1", "加班總時數", {"7.75"}},
};

class LongCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        ASSERT_TRUE(addEverything(shell.tdb)) << shell.tdb.error().toStdString();
        shell.mdi().show();
    }

    ShellHarness shell;
};

class LongCodeQueries : public LongCodes, public ::testing::WithParamInterface<QueryCase> {
protected:
    // The texts of the column captioned `caption`, row by row as the grid shows them.
    static QStringList columnTexts(const Grid* grid, const QString& caption)
    {
        const QAbstractItemModel* model = grid->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal).toString() != caption) continue;
            QStringList texts;
            for (int r = 0; r < model->rowCount(); ++r) texts.append(model->index(r, c).data().toString());
            return texts;
        }
        ADD_FAILURE() << "no column " << caption.toStdString();
        return {};
    }
};

TEST_P(LongCodeQueries, TheLookupsPickOfATenDigitEmployeeListsThatEmployeesRows)
{
    const QueryCase& c = GetParam();
    shell.clickButton(c.window);
    WorkingWindow* window = Module1::CurrentWindow();
    ASSERT_NE(window, nullptr);
    Widgets::child<TabControl>(window, "SSTab1")->setTab(c.tab);
    QApplication::processEvents();

    shell.dialogs.modal.push_back(DialogScripts::chooseCode(kLongEmployee));
    Widgets::child<QToolButton>(window, c.lookup)->click();
    QApplication::processEvents();
    for (const auto& [name, digits] : c.period) {
        auto* field = Widgets::child<QLineEdit>(window, name);
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(field, digits);
        WindowDriving::pressEnter(field);
    }

    EXPECT_EQ(Widgets::child<QLineEdit>(window, c.field)->text(), kLongEmployee);
    EXPECT_EQ(columnTexts(Widgets::child<Grid>(window, c.grid), c.column), c.expected);
    EXPECT_EQ(WindowDriving::messageTexts(shell.dialogs), QStringList());
}

INSTANTIATE_TEST_SUITE_P(QueryTabs, LongCodeQueries, ::testing::ValuesIn(kQueries), CaseName());

// The employee page of the master-data window, opened from the toolbar on its employee tab.
class EmployeePageCodes : public LongCodes {
protected:
    void SetUp() override
    {
        LongCodes::SetUp();
        shell.clickButton(1);
        window = Module1::CurrentWindow();
        ASSERT_NE(window, nullptr);
        code = Widgets::child<QLineEdit>(window, "Text6_0");
    }

    void click(int command)
    {
        Widgets::child<RecordCommandBar>(window, "CtrlCmd5")->CtrlCmd(command)->click();
        QApplication::processEvents();
    }
    DataControl* data() const { return Widgets::child<DataControl>(window, "Data1_5"); }

    WorkingWindow* window = nullptr;
    QLineEdit* code = nullptr;
};

TEST_F(EmployeePageCodes, ANewCodeIsTypedNoLongerThanTheSettingsLength)
{
    click(RecordCommand::AddNew);
    code->setFocus();
    QTest::keyClicks(code, "2000000001");
    EXPECT_EQ(code->text(), QStringLiteral("20000"));
    Widgets::child<QLineEdit>(window, "Text6_1")->setText("新進");
    click(RecordCommand::Store);

    EXPECT_EQ(WindowDriving::messageTexts(shell.dialogs), QStringList());
    EXPECT_EQ(shell.tdb.dump("SELECT EmpNo, EmpName FROM Base06 WHERE EmpName = '新進'"), QStringList{"20000|新進"});
}

TEST_F(EmployeePageCodes, AStoredLongCodeChangedIsRefusedNamingTheLengthAndNothingIsWritten)
{
    click(RecordCommand::First);
    ASSERT_EQ(code->text(), kLongEmployee);
    const StoredTables::Image before = StoredTables::read(shell.tdb.db());
    click(RecordCommand::Edit);
    // Its last digit typed over: another code of ten digits.
    QTest::keyClick(code, Qt::Key_End);
    QTest::keyClick(code, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(code, "3");
    ASSERT_EQ(code->text(), QStringLiteral("1000000003"));
    click(RecordCommand::Store);

    EXPECT_EQ(WindowDriving::messageTexts(shell.dialogs), QStringList{"錯誤訊息:【員工代碼】最多 5 個字元,請重新輸入"});
    EXPECT_EQ(data()->EditMode(), EditMode::Changing);
    EXPECT_EQ(code->text(), QStringLiteral("1000000003"));
    EXPECT_EQ(StoredTables::differences(before, StoredTables::read(shell.tdb.db())), QStringList());
}

}  // namespace
