// The record command tables and the state they give a record tab: for each kind of bar and each
// state of its record source, the commands enabled, the frame, the focus, the tab locking, the
// exit panel and the two status panels.
#include "kit/engine/RecordCommandState.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

enum class State { NoRows, Rows, Adding, Editing };

using TableOf = const RecordCommandTable& (*)();

struct Case {
    const char* name;
    TableOf table;  // null for a tab without a bar
    int commandCount;
    State state;
    QList<int> enabled;
    bool frameEnabled;
    QString counter;
    QString editMode;
};

const QList<int> kNoRows{0, 10, 11, 12};
const QList<int> kRows{0, 1, 2, 6, 7, 8, 9, 10, 11, 12};
const QList<int> kApplicationRows{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
const QList<int> kPending{3, 4};

// Three rows with the second current; an added row has no position yet.
RecordCommandState stateOf(const Case& c)
{
    const RecordCommandTable* table = c.table ? &c.table() : nullptr;
    switch (c.state) {
    case State::NoRows: return RecordCommandState::of(table, c.commandCount, EditMode::Browsing, -1, 0);
    case State::Rows: return RecordCommandState::of(table, c.commandCount, EditMode::Browsing, 1, 3);
    case State::Adding: return RecordCommandState::of(table, c.commandCount, EditMode::Adding, -1, 3);
    case State::Editing: return RecordCommandState::of(table, c.commandCount, EditMode::Changing, 1, 3);
    }
    return {};
}

class RecordCommandStateTable : public ::testing::TestWithParam<Case> {};

TEST_P(RecordCommandStateTable, EnablesByTableAndState)
{
    const Case& c = GetParam();
    const RecordCommandState s = stateOf(c);
    const bool pending = c.state == State::Adding || c.state == State::Editing;
    EXPECT_EQ(s.commands.size(), c.table ? c.commandCount : 0);
    QList<int> on;
    for (int i = 0; i < s.commands.size(); ++i)
        if (s.commands[i]) on.append(i);
    EXPECT_EQ(on, c.enabled);
    EXPECT_EQ(s.frameEnabled, c.frameEnabled);
    EXPECT_EQ(s.focusFirstField, pending && c.table);
    EXPECT_EQ(s.otherTabsLocked, pending);
    EXPECT_EQ(s.exitRaised, !pending);  // the exit panel is inset while a row is pending
    EXPECT_EQ(s.counter, c.counter);
    EXPECT_EQ(s.editMode, c.editMode);
}

using namespace RecordCommandTables;

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordCommandStateTable,
    ::testing::Values(
        // The leave window: leave types, rules and applications.
        Case{"LeaveTypesEmpty", Records, 13, State::NoRows, kNoRows, false, "資料錄:0/0", ""},
        Case{"LeaveTypesRows", Records, 13, State::Rows, kRows, false, "資料錄:2/3", ""},
        Case{"LeaveTypesAdding", Records, 13, State::Adding, kPending, true, "資料錄:0/3", "新增資料"},
        Case{"LeaveTypesEditing", Records, 13, State::Editing, kPending, true, "資料錄:2/3", "修改資料"},
        Case{"RulesEmpty", Records, 13, State::NoRows, kNoRows, false, "資料錄:0/0", ""},
        Case{"RulesRows", Records, 13, State::Rows, kRows, false, "資料錄:2/3", ""},
        Case{"RulesAdding", Records, 13, State::Adding, kPending, true, "資料錄:0/3", "新增資料"},
        Case{"RulesEditing", Records, 13, State::Editing, kPending, true, "資料錄:2/3", "修改資料"},
        // The application tab adds "查詢" with rows and "回異常處理" whenever it browses.
        Case{"ApplicationsEmpty", LeaveApplications, 14, State::NoRows, {0, 10, 11, 12, 13}, false, "資料錄:0/0", ""},
        Case{"ApplicationsRows", LeaveApplications, 14, State::Rows, kApplicationRows, false, "資料錄:2/3", ""},
        Case{"ApplicationsAdding", LeaveApplications, 14, State::Adding, kPending, true, "資料錄:0/3", "新增資料"},
        Case{"ApplicationsEditing", LeaveApplications, 14, State::Editing, kPending, true, "資料錄:2/3", "修改資料"},
        // Tabs without a bar still count their record source (their windows decide about the frame).
        Case{"BatchRows", nullptr, 0, State::Rows, {}, false, "資料錄:2/3", ""},
        Case{"BrowseEmpty", nullptr, 0, State::NoRows, {}, false, "資料錄:0/0", ""},
        Case{"HoursRows", nullptr, 0, State::Rows, {}, false, "資料錄:2/3", ""},
        Case{"ListAdding", nullptr, 0, State::Adding, {}, true, "資料錄:0/3", "新增資料"},
        // The employee tab: "查詢" with rows, its two batches whenever it browses.
        Case{"EmployeesEmpty", Employees, 15, State::NoRows, {0, 10, 11, 12, 13, 14}, false, "資料錄:0/0", ""},
        Case{"EmployeesRows", Employees, 15, State::Rows, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false,
             "資料錄:2/3", ""},
        Case{"EmployeesEditing", Employees, 15, State::Editing, kPending, true, "資料錄:2/3", "修改資料"},
        // The cancellations keep "回異常處理" in every state and "查詢" without rows.
        Case{"CancellationsEmpty", Cancellations, 14, State::NoRows, {0, 5, 10, 11, 12, 13}, false, "資料錄:0/0", ""},
        Case{"CancellationsRows", Cancellations, 14, State::Rows, kApplicationRows, false, "資料錄:2/3", ""},
        Case{"CancellationsAdding", Cancellations, 14, State::Adding, {3, 4, 13}, true, "資料錄:0/3", "新增資料"},
        // The overtime entry: "查詢" and "回異常處理" whenever it browses.
        Case{"OvertimeEmpty", OvertimeEntry, 14, State::NoRows, {0, 5, 10, 11, 12, 13}, false, "資料錄:0/0", ""},
        Case{"OvertimeRows", OvertimeEntry, 14, State::Rows, kApplicationRows, false, "資料錄:2/3", ""},
        Case{"OvertimeEditing", OvertimeEntry, 14, State::Editing, kPending, true, "資料錄:2/3", "修改資料"},
        // A table never enables a button the bar does not have.
        Case{"ApplicationsOnAShortBar", LeaveApplications, 13, State::Rows, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12},
             false, "資料錄:2/3", ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
