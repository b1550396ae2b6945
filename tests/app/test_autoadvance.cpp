// The boxes of the working windows that move on by themselves once they are full: a clerk who
// fills one and presses Enter, as in every other box, moves once, never twice.
#include "kit/RecordCommandBar.h"
#include "platform/controls/TabControl.h"
#include "services/Module1.h"
#include "services/WorkingWindow.h"
#include "support/CaseName.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One case: a box that moves the focus on by itself once filled, in a window opened from the
// toolbar.
struct AdvancingBox {
    const char* name;
    int button;                               // the toolbar button that opens the window
    std::function<void(WorkingWindow*)> open;  // brings the box's tab up ready for typing
    const char* box;
    const char* typed;  // fills the box
    const char* next;   // where the box moves on to
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const AdvancingBox& c, std::ostream* os) { *os << c.name; }

void showTab(WorkingWindow* window, int tab) { Widgets::child<TabControl>(window, "SSTab1")->setTab(tab); }

// Shows tab 2 and presses AddNew on its record bar, so the application boxes are open for typing.
void addLeaveApplication(WorkingWindow* window)
{
    showTab(window, 2);
    Widgets::child<RecordCommandBar>(window, "CtrlCmd2")->CtrlCmd(RecordCommand::AddNew)->click();
}

class BoxThatMovesOn : public ::testing::TestWithParam<AdvancingBox> {
protected:
    void SetUp() override
    {
        // Each test gets a fresh ShellHarness. Two employees and a leave code give the typed
        // E0001, E0002 and 01 rows to match.
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E0001', '王小明'), ('E0002', '李大華')"));
        ASSERT_TRUE(shell.tdb.exec("INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct) VALUES ('01', '特休', 0)"));
    }
    bool focusComesTo(QWidget* widget)
    {
        // Focus moves may be queued, so this polls for up to 2 seconds instead of checking once.
        return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, 2000);
    }
    static std::string nameOf(QWidget* widget) { return widget ? widget->objectName().toStdString() : "(none)"; }

    ShellHarness shell;
};

TEST_P(BoxThatMovesOn, FilledAndFollowedByEnterMovesOnce)
{
    const AdvancingBox& c = GetParam();
    shell.clickButton(c.button);
    WorkingWindow* window = Module1::CurrentWindow();
    ASSERT_NE(window, nullptr);
    // Only in the active window does setFocus make a widget the application's focus widget.
    window->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
    c.open(window);
    auto* box = Widgets::child<QWidget>(window, c.box);
    auto* next = Widgets::child<QWidget>(window, c.next);
    ASSERT_TRUE(box && next);
    // TabFocusReason makes the box receive focus as a clerk tabbing into it would.
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(focusComesTo(box));

    QTest::keyClicks(box, c.typed);
    // The typing alone must carry the focus to the next field.
    ASSERT_TRUE(focusComesTo(next)) << "focus in " << nameOf(QApplication::focusWidget());
    QTest::keyClick(next, Qt::Key_Return);
    QTest::qWait(20);  // room for a queued move
    // Enter in the next field must leave the focus there, not move it a second time.
    EXPECT_EQ(QApplication::focusWidget(), next) << "focus in " << nameOf(QApplication::focusWidget());
    // Neither the typing nor the Enter may raise a message.
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxThatMovesOn,
    ::testing::Values(
        AdvancingBox{"LeaveEmployee", 4, addLeaveApplication, "Text3_0", "E0001", "Text3_1"},
        AdvancingBox{"LeaveDeputy", 4, addLeaveApplication, "Text3_1", "E0002", "Text3_2"},
        AdvancingBox{"LeaveCode", 4, addLeaveApplication, "Text3_2", "01", "TDBMask1_0"},
        AdvancingBox{"LeaveStartDate", 4, addLeaveApplication, "TDBMask1_0", "1151214", "TDBTime1_0"},
        AdvancingBox{"LeaveDescription", 4, addLeaveApplication, "Text3_4", "twenty characters ok", "Check2"},
        AdvancingBox{"ScheduleStartDate", 2, [](WorkingWindow* w) { showTab(w, 1); }, "Mk2_0", "1151221", "Mk2_1"}),
    CaseName());

}  // namespace
