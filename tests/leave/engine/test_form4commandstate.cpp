// The leave window's enabling table: for each tab and each state of its record source, the
// commands enabled, the frame, the tab locking, the exit panel and the two status panels.
#include "leave/engine/Form4CommandState.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

enum class State { NoRows, Rows, Adding, Editing };

struct Case {
    const char* name;
    int tab;
    State state;
    QList<int> enabled;  // commands enabled on the tab's bar; meaningful on tabs 0 to 2
    bool frameEnabled;
    QString counter;
    QString editMode;
};

const QList<int> kNoRows{0, 10, 11, 12};
const QList<int> kRows{0, 1, 2, 6, 7, 8, 9, 10, 11, 12};
const QList<int> kApplicationRows{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
const QList<int> kPending{3, 4};

// Three rows with the second current; an added row has no position yet.
Form4CommandState stateOf(int tab, State state)
{
    switch (state) {
    case State::NoRows: return Form4CommandState::of(tab, 0, -1, 0);
    case State::Rows: return Form4CommandState::of(tab, 0, 1, 3);
    case State::Adding: return Form4CommandState::of(tab, 2, -1, 3);
    case State::Editing: return Form4CommandState::of(tab, 1, 1, 3);
    }
    return {};
}

class Form4CommandStateTable : public ::testing::TestWithParam<Case> {};

TEST_P(Form4CommandStateTable, EnablesByTabAndState)
{
    const Case& c = GetParam();
    const Form4CommandState s = stateOf(c.tab, c.state);
    const bool pending = c.state == State::Adding || c.state == State::Editing;
    EXPECT_EQ(s.hasCommandBar, c.tab <= 2);
    if (s.hasCommandBar) {
        QList<int> on;
        for (int i = 0; i < Form4CommandState::kCommands; ++i)
            if (s.commands[i]) on.append(i);
        EXPECT_EQ(on, c.enabled);
    }
    EXPECT_EQ(s.frameEnabled, c.frameEnabled);
    EXPECT_EQ(s.focusFirstField, pending && c.tab <= 2);
    EXPECT_EQ(s.otherTabsLocked, pending);
    EXPECT_EQ(s.exitRaised, !pending);  // the exit panel is inset while a row is pending
    EXPECT_EQ(s.counter, c.counter);
    EXPECT_EQ(s.editMode, c.editMode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form4CommandStateTable,
    ::testing::Values(
        Case{"LeaveTypesEmpty", 0, State::NoRows, kNoRows, false, "資料錄:0/0", ""},
        Case{"LeaveTypesRows", 0, State::Rows, kRows, false, "資料錄:2/3", ""},
        Case{"LeaveTypesAdding", 0, State::Adding, kPending, true, "資料錄:0/3", "新增資料"},
        Case{"LeaveTypesEditing", 0, State::Editing, kPending, true, "資料錄:2/3", "修改資料"},
        Case{"RulesEmpty", 1, State::NoRows, kNoRows, false, "資料錄:0/0", ""},
        Case{"RulesRows", 1, State::Rows, kRows, false, "資料錄:2/3", ""},
        Case{"RulesAdding", 1, State::Adding, kPending, true, "資料錄:0/3", "新增資料"},
        Case{"RulesEditing", 1, State::Editing, kPending, true, "資料錄:2/3", "修改資料"},
        // The application tab adds "查詢" with rows and "回異常處理" whenever it browses.
        Case{"ApplicationsEmpty", 2, State::NoRows, {0, 10, 11, 12, 13}, false, "資料錄:0/0", ""},
        Case{"ApplicationsRows", 2, State::Rows, kApplicationRows, false, "資料錄:2/3", ""},
        Case{"ApplicationsAdding", 2, State::Adding, kPending, true, "資料錄:0/3", "新增資料"},
        Case{"ApplicationsEditing", 2, State::Editing, kPending, true, "資料錄:2/3", "修改資料"},
        // Tabs without a bar keep their frame enabled and still count their record source.
        Case{"BatchRows", 3, State::Rows, {}, true, "資料錄:2/3", ""},
        Case{"BrowseEmpty", 4, State::NoRows, {}, true, "資料錄:0/0", ""},
        Case{"HoursRows", 5, State::Rows, {}, true, "資料錄:2/3", ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
