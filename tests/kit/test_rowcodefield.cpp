// The save's code check on every record tab whose code names its rows: the master-data window's
// titles, units, employment types, time slots, shift classes and employees, the leave window's
// leave types and the cancellation window's reasons. An empty code, or one another row holds, is
// refused naming the field; the row stays pending as typed and nothing is written.
#include "app/MainWindowState.h"
#include "kit/RecordCommandBar.h"
#include "kit/RecordStatusBar.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "services/Module1.h"
#include "services/WorkingWindow.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Command = RecordCommand::Index;
using WindowDriving::messageTexts;

struct CodeTab {
    const char* name;
    int window;  // its toolbar button
    int tab;
    const char* caption;  // of the code field, as the message names it
    const char* bar;
    const char* codeField;
    const char* nameField;
    // Two rows, coded "1" and "2" (every code column takes one character), complete enough for
    // the tab's other checks, so that a change of either can be stored.
    const char* rows;
    const char* stored;  // the code and name of every row, for comparing the whole table
    void (*completeNewRow)(QWidget* form) = nullptr;  // what else a new row needs to be stored
};

void completeTimeSlot(QWidget* form)
{
    for (int i = 0; i < 8; ++i) Widgets::child<TimeField>(form, "TDBTime1", i)->setValue(QTime(8 + i, 0));
    for (int i : {2, 3, 4, 5, 8, 9, 10}) Widgets::child<QLineEdit>(form, "Text4", i)->setText("0");
    Widgets::child<QRadioButton>(form, "OptCT", 4)->click();
    Widgets::child<QComboBox>(form, "Combo1")->setCurrentIndex(0);
    emit Widgets::child<QComboBox>(form, "Combo1")->activated(0);
}

const CodeTab kCodeTabs[] = {
    {"Titles", 1, 0, "職稱代碼", "CtrlCmd0", "Text1_0", "Text1_1",
     "INSERT INTO Base01 (TitleNo, Title) VALUES ('1', '主任'), ('2', '科員')", "SELECT TitleNo, Title FROM Base01"},
    {"Units", 1, 1, "單位代碼", "CtrlCmd1", "Text2_0", "Text2_1",
     "INSERT INTO Base02 (UnitNo, Unit) VALUES ('1', '人事室'), ('2', '會計室')", "SELECT UnitNo, Unit FROM Base02"},
    {"EmploymentTypes", 1, 2, "聘雇別代碼", "CtrlCmd2", "Text3_0", "Text3_1",
     "INSERT INTO Base03 (WorkNo, WorkType) VALUES ('1', '正式'), ('2', '約聘')", "SELECT WorkNo, WorkType FROM Base03"},
    {"TimeSlots", 1, 3, "時段代碼", "CtrlCmd3", "Text4_0", "Text4_1",
      // The database is delivered with time slot "1".
     "INSERT INTO Base04 (TimeNo, TimeName, CardType, ElstType, StrIn1, StrIn3, StdT1, StdT2, StdT3, StdT4, EndOut2, "
     "EndOut4, ElstMin, Cushion, Delay, Earlier, Cushion1, Delay1, Earlier1) VALUES "
     "('2', '夜班', 2, 0, '18:00:00', '18:00:00', '20:00:00', '23:00:00', '23:00:00', '23:30:00', '23:30:00', "
     "'23:59:00', 0, 0, 0, 0, 0, 0, 0)",
     "SELECT TimeNo, TimeName FROM Base04", completeTimeSlot},
    {"ShiftClasses", 1, 4, "班別代碼", "CtrlCmd4", "Text5_0", "Text5_1",
     "INSERT INTO Base05 (ClsNo, ClassName, TimeNo1, TimeDay1, TimeRest1) VALUES ('1', '行政班', '1', 5, 2), "
     "('2', '輪班', '2', 4, 2)",
     "SELECT ClsNo, ClassName FROM Base05"},
    {"Employees", 1, 5, "員工代碼", "CtrlCmd5", "Text6_0", "Text6_1",
     "INSERT INTO Base06 (EmpNo, EmpName, ArriveDate) VALUES ('1', '王小明', '2020-01-01'), ('2', '李小華', '2021-03-01')",
     "SELECT EmpNo, EmpName FROM Base06"},
    {"LeaveTypes", 4, 0, "假別代碼", "CtrlCmd0", "Text1_0", "Text1_1",
     "INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('1', '特休'), ('2', '事假')", "SELECT HoliNo, HoliType FROM Holi01"},
    {"CancelReasons", 5, 0, "註銷代碼", "CtrlCmd0", "Text1_0", "Text1_1",
     "INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('1', '公出'), ('2', '忘記打卡')", "SELECT CnlNo, CnlName FROM Canc01"},
};

class RowCodeField : public ::testing::TestWithParam<CodeTab> {
protected:
    ShellHarness shell;
    QWidget* form = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        ASSERT_TRUE(shell.tdb.exec(QString::fromUtf8(GetParam().rows))) << shell.tdb.error().toStdString();
        shell.clickButton(GetParam().window);
        form = Module1::CurrentWindow();
        ASSERT_NE(form, nullptr);
        // The focus moves only in an active window.
        form->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
        Widgets::child<TabControl>(form, "SSTab1")->setTab(GetParam().tab);
    }
    void click(int command) { Widgets::child<RecordCommandBar>(form, GetParam().bar)->CtrlCmd(command)->click(); }
    QLineEdit* code() { return Widgets::child<QLineEdit>(form, GetParam().codeField); }
    QLineEdit* name() { return Widgets::child<QLineEdit>(form, GetParam().nameField); }
    QString editMode() { return Widgets::child<RecordStatusBar>(form, "StbTool")->Panels(2)->Text(); }
    QStringList stored() { return shell.tdb.dump(QString::fromUtf8(GetParam().stored)); }
    QString repeated(const QString& typed)
    {
        return QStringLiteral("錯誤訊息:【%1】%2已經存在,請重新輸入").arg(QString::fromUtf8(GetParam().caption), typed);
    }
    // "存檔" with `typed` in the code field and the focus in the name field: a refused code takes the
    // focus back to the code field.
    void storeWith(const QString& typed)
    {
        code()->setText(typed);
        name()->setFocus(Qt::OtherFocusReason);
        click(Command::Store);
        QApplication::processEvents();
    }
};

TEST_P(RowCodeField, AnAddedRowNeedsACodeNoOtherRowHolds)
{
    const QStringList before = stored();
    click(Command::AddNew);
    name()->setText("新名稱");
    storeWith("");
    storeWith("  ");  // blanks are no code either
    storeWith("2");
    EXPECT_EQ(messageTexts(shell.dialogs),
              (QStringList{"錯誤訊息:【" + QString::fromUtf8(GetParam().caption) + "】不可空白,請重新輸入",
                           "錯誤訊息:【" + QString::fromUtf8(GetParam().caption) + "】不可空白,請重新輸入", repeated("2")}));
    EXPECT_EQ(editMode(), "新增資料");
    EXPECT_EQ(QApplication::focusWidget(), code());
    EXPECT_EQ(code()->text(), "2");
    EXPECT_EQ(name()->text(), "新名稱");
    EXPECT_EQ(stored(), before);

    shell.dialogs.clear();
    if (GetParam().completeNewRow) GetParam().completeNewRow(form);
    storeWith("3");
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{});
    EXPECT_EQ(editMode(), "");
    EXPECT_EQ(stored(), before + QStringList{"3|新名稱"});
}

// A new row has no code of its own yet: the row on screen when "新增" was clicked is another row,
// whichever of them it was.
TEST_P(RowCodeField, AnAddedRowMayNotTakeTheCodeOfTheRowShownBeforeIt)
{
    const QStringList before = stored();
    for (const Command shown : {Command::First, Command::Last}) {
        SCOPED_TRACE(shown == Command::First ? "first row shown" : "last row shown");
        shell.dialogs.clear();
        click(shown);
        const QString shownCode = code()->text();
        ASSERT_FALSE(shownCode.isEmpty());
        click(Command::AddNew);
        name()->setText("新名稱");
        if (GetParam().completeNewRow) GetParam().completeNewRow(form);
        storeWith(shownCode);
        EXPECT_EQ(messageTexts(shell.dialogs), QStringList{repeated(shownCode)});
        EXPECT_EQ(editMode(), "新增資料");
        EXPECT_EQ(QApplication::focusWidget(), code());
        EXPECT_EQ(stored(), before);
        click(Command::Cancel);
    }
}

TEST_P(RowCodeField, AChangedRowKeepsItsOwnCodeButTakesNoOtherRowsCode)
{
    const QStringList before = stored();
    ASSERT_EQ(code()->text(), "1");  // the first row is current
    click(Command::Edit);
    name()->setText("改名");
    storeWith("2");
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{repeated("2")});
    EXPECT_EQ(editMode(), "修改資料");
    EXPECT_EQ(QApplication::focusWidget(), code());
    EXPECT_EQ(name()->text(), "改名");
    EXPECT_EQ(stored(), before);

    shell.dialogs.clear();
    storeWith("1");
    EXPECT_EQ(messageTexts(shell.dialogs), QStringList{});
    EXPECT_EQ(editMode(), "");
    QStringList changed = before;
    changed[0] = "1|改名";
    EXPECT_EQ(stored(), changed);
}

INSTANTIATE_TEST_SUITE_P(EveryCodeTab, RowCodeField, ::testing::ValuesIn(kCodeTabs),
                         [](const ::testing::TestParamInfo<CodeTab>& info) { return std::string(info.param.name); });

}  // namespace
