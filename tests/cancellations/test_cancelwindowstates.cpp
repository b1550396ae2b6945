// The enabling table of the cancellation and overtime windows, tab by tab and state by state
// (browsing with rows, without rows, adding, changing): the commands each record bar enables,
// the counter and edit-mode panels, the tabs left open and the exit panel.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "cancellations/Form5.h"
#include "kit/RecordCommandBar.h"
#include "overtime/Form6.h"
#include "platform/controls/TabControl.h"
#include "services/Module1.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"
#include "support/WindowDriving.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Command = RecordCommand::Index;
// Rows and NoRows differ only in whether the reasons, cancellations and overtime rows are
// inserted; Adding and Editing start from Rows and then click AddNew or Edit on the tab's bar.
enum class State { Rows, NoRows, Adding, Editing };

// One expected row of the table: which window and tab, in which state, and what the bar, status
// panels and tab strip should then show.
struct Case {
    const char* name;
    int window;
    int tab;
    State state;
    // Values are RecordCommand::Index positions, listed in ascending order as enabledCommands
    // returns them.
    QList<int> commands;  // of the tab's bar; empty for a tab without one
    const char* counter;
    const char* editMode;
    // Indexes of the tabs still enabled; while adding or editing, only the tab being edited stays
    // open.
    QList<int> openTabs;
};

const QList<int> kAllTabs{0, 1, 2, 3};

const Case kCases[] = {
    {"Form5ReasonsWithRows", 5, 0, State::Rows, {0, 1, 2, 6, 7, 8, 9, 10, 11, 12}, "資料錄:1/2", "", kAllTabs},
    {"Form5ReasonsWithoutRows", 5, 0, State::NoRows, {0, 10, 11, 12}, "資料錄:0/0", "", kAllTabs},
    {"Form5ReasonsAdding", 5, 0, State::Adding, {3, 4}, "資料錄:0/2", "新增資料", {0}},
    {"Form5ReasonsEditing", 5, 0, State::Editing, {3, 4}, "資料錄:1/2", "修改資料", {0}},
    {"Form5BatchIdle", 5, 1, State::Rows, {}, "資料錄:1/2", "", kAllTabs},
    {"Form5RecordsWithRows", 5, 2, State::Rows, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}, "資料錄:1/2", "", kAllTabs},
    {"Form5RecordsWithoutRows", 5, 2, State::NoRows, {0, 5, 10, 11, 12, 13}, "資料錄:0/0", "", kAllTabs},
    {"Form5RecordsAdding", 5, 2, State::Adding, {3, 4, 13}, "資料錄:0/2", "新增資料", {2}},
    {"Form5RecordsEditing", 5, 2, State::Editing, {3, 4, 13}, "資料錄:1/2", "修改資料", {2}},
    {"Form5Counts", 5, 3, State::NoRows, {}, "資料錄:0/0", "", kAllTabs},
    {"Form6EntryWithRows", 6, 0, State::Rows, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}, "資料錄:1/2", "", kAllTabs},
    {"Form6EntryWithoutRows", 6, 0, State::NoRows, {0, 5, 10, 11, 12, 13}, "資料錄:0/0", "", kAllTabs},
    {"Form6EntryAdding", 6, 0, State::Adding, {3, 4}, "資料錄:0/2", "新增資料", {0}},
    {"Form6EntryEditing", 6, 0, State::Editing, {3, 4}, "資料錄:1/2", "修改資料", {0}},
    {"Form6BatchIdle", 6, 1, State::Rows, {}, "資料錄:1/2", "", kAllTabs},
    {"Form6Records", 6, 2, State::Rows, {}, "資料錄:1/2", "", kAllTabs},
    {"Form6Totals", 6, 3, State::NoRows, {}, "資料錄:0/0", "", kAllTabs},
};

class CancelWindowStates : public ::testing::TestWithParam<Case> {
protected:
    ShellHarness shell;

    void exec(const QString& sql) { ASSERT_TRUE(shell.tdb.exec(sql)) << shell.tdb.error().toStdString(); }
};

TEST_P(CancelWindowStates, EnableTheCommandsAndPanelsOfTheirTable)
{
    const Case& c = GetParam();
    ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
    // The employee is inserted in every state, so NoRows lacks only reasons, cancellations and
    // overtime records.
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('10001', '王小明')");
    if (c.state != State::NoRows) {
        exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('01', '公出'), ('02', '忘記打卡')");
        exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1) VALUES ('10001', '2026-12-01', '01'), ('10001', '2026-12-02', '02')");
        exec("INSERT INTO Over01 (EmpNo, OverDate, OverHours) VALUES ('10001', '2026-12-01', 2), ('10001', '2026-12-02', 3)");
    }
    // c.window picks the shell button that opens Form5 or Form6; Module1::CurrentWindow then
    // returns the window that click opened.
    shell.clickButton(c.window);
    WorkingWindow* window = Module1::CurrentWindow();
    ASSERT_NE(window, nullptr);
    // The shell window is activated and awaited before any tab or button is driven.
    shell.mdi().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.mdi()));

    TabControl* tabs = nullptr;
    RecordStatusBar* status = nullptr;
    RecordCommandBar* bar = nullptr;
    const auto barNamed = [window](const char* name) { return Widgets::child<RecordCommandBar>(window, name); };
    // Widgets are found by object name; Form5 has bars on tabs 0 and 2, Form6 only on tab 0, and
    // every other tab leaves bar null.
    if (auto* form5 = qobject_cast<Form5*>(window)) {
        tabs = Widgets::child<TabControl>(form5, "SSTab1");
        status = Widgets::child<RecordStatusBar>(form5, "StbTool");
        bar = c.tab == 0 ? barNamed("CtrlCmd0") : c.tab == 2 ? barNamed("CtrlCmd2") : nullptr;
    } else if (auto* form6 = qobject_cast<Form6*>(window)) {
        tabs = Widgets::child<TabControl>(form6, "SSTab1");
        status = Widgets::child<RecordStatusBar>(form6, "StbTool");
        bar = c.tab == 0 ? barNamed("CtrlCmd0") : nullptr;
    }
    ASSERT_NE(tabs, nullptr);
    tabs->setTab(c.tab);
    // Every Adding and Editing case is on a tab with a bar, so bar is not null here.
    if (c.state == State::Adding) bar->CtrlCmd(Command::AddNew)->click();
    if (c.state == State::Editing) bar->CtrlCmd(Command::Edit)->click();

    // Tabs without a bar skip the command check; their commands list is empty for that reason.
    if (bar) EXPECT_EQ(WindowDriving::enabledCommands(bar), c.commands);
    EXPECT_EQ(status->Panels(RecordStatusBar::kCounterPanel)->Text(), QString::fromUtf8(c.counter));
    EXPECT_EQ(status->Panels(RecordStatusBar::kEditModePanel)->Text(), QString::fromUtf8(c.editMode));
    QList<int> open;
    for (int i = 0; i < tabs->Tabs(); ++i)
        if (tabs->TabEnabled(i)) open.append(i);
    EXPECT_EQ(open, c.openTabs);
    const bool pending = c.state == State::Adding || c.state == State::Editing;
    // The exit panel is raised only when no add or edit is pending.
    EXPECT_EQ(status->exitRaised(), !pending);
}

INSTANTIATE_TEST_SUITE_P(TabByState, CancelWindowStates, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
