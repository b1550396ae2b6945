// The calendar window: holidays, schedule generation, schedule query and day changes, driven
// through its widgets.
#include "app/MainWindowState.h"
#include "kit/RecordStatusBar.h"
#include "masterdata/Form2.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/MonthCalendar.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TabControl.h"
#include "services/Module1.h"
#include "support/IsolatedNames.h"
#include "support/GridReadability.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// Collects each item's display text in index order, so a combo's whole contents can be compared as
// one QStringList; an empty box gives an empty list.
QStringList itemsOf(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// Reads each row's text from 0 to count() - 1, so the list's shown entries compare in their order
// on screen.
QStringList entriesOf(QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
    return entries;
}

// setCurrentIndex alone emits only currentIndexChanged; Qt emits activated only for a user's pick.
// Emitting it by hand runs the handlers a real choice would run.
void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Each test gets a fresh ShellHarness. Its members are built before SetUp, so SetUp can already
// write to shell.tdb.
class Form2Test : public ::testing::Test {
protected:
    // Seeds one class A with ChkHoli set. It seeds three employees of that class: 10002 has a
    // LeaveDate of 2026-11-30, and 1000123's first five characters equal 10001's code. It also
    // stores 2026-12-25 twice in Rule01, so the holiday tests see a duplicated day.
    void SetUp() override
    {
        auto& tdb = shell.tdb;
        ASSERT_TRUE(tdb.exec("INSERT INTO Base05 (ClsNo, ClassName, TimeNo1, TimeDay1, TimeRest1, ChkHoli) "
                             "VALUES ('A', '行政', '1', 5, 2, 1)"));
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, EmpName, ClsNo, LeaveDate) VALUES "
                             "('10001', '王小明', 'A', NULL), ('10002', '李四', 'A', '2026-11-30'), "
                             "('1000123', '陳長碼', 'A', NULL)"));
        ASSERT_TRUE(tdb.exec("INSERT INTO Rule01 (hymd) VALUES ('2026-12-25'), ('2026-12-25')"));
    }
    // gtest's fatal ASSERT macros only work in functions returning void, so this uses EXPECT_NE
    // and returns the pointer. Each caller then stops with its own ASSERT_NE on null.
    Form2* open()
    {
        shell.clickButton(2);
        auto* window = qobject_cast<Form2*>(Module1::OpenWindow(2));
        EXPECT_NE(window, nullptr);
        return window;
    }
    // SQLite's quote() keeps an empty TimeNo ('') apart from a NULL one in the dump. The where
    // text is pasted into the SQL, and its default "1" selects every row.
    QStringList schedule(const QString& where = "1")
    {
        return shell.tdb.dump("SELECT EmpNo, YMD, quote(TimeNo) FROM Rule03 WHERE " + where + " ORDER BY EmpNo, YMD");
    }
    // Panel 1 of StbTool holds the record position, shown in these tests as "資料錄:current/total".
    QString panel(Form2* w, int i) { return Widgets::child<RecordStatusBar>(w, "StbTool")->Panels(i)->Text(); }

    ShellHarness shell;
};

TEST_F(Form2Test, OpensWithItsListsAndClosesByTheRaisedExitPanel)
{
    // These two Rule03 rows are the window's records when it opens, which is why panel 1 reads 1/2
    // below.
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('10001', '2026-12-01', '1'), ('10001', '2026-12-02', '')"));
    Form2* w = open();
    ASSERT_NE(w, nullptr);
    QStringList tabs;
    for (int t = 0; t < Widgets::child<TabControl>(w, "SSTab1")->Tabs(); ++t) tabs << Widgets::child<TabControl>(w, "SSTab1")->tabText(t);
    EXPECT_EQ(tabs, (QStringList{"行事曆", "排班作業", "修改班表"}));
    EXPECT_EQ(w->geometry(), QRect(0, 0, 575, 419));
    // Employees still employed, every class, every time slot; the range texts kept.
    EXPECT_EQ(itemsOf(Widgets::child<QComboBox>(w, "Combo2", 0)), (QStringList{"10001-" + isolatedName("王小明"), "1000123-" + isolatedName("陳長碼")}));
    EXPECT_EQ(itemsOf(Widgets::child<QComboBox>(w, "Combo2", 3)), QStringList{"A-" + isolatedName("行政")});
    EXPECT_EQ(itemsOf(Widgets::child<QComboBox>(w, "Combo2", 10)), QStringList{"1-" + isolatedName("正常班")});
    // Every upper bound of the two range frames carries its own caption: the employees' stands
    // under the lower bound, the others beside it.
    for (const QString& frameTitle : {QStringLiteral("排班條件設定"), QStringLiteral("查詢班表條件設定")}) {
        QWidget* frame = nullptr;
        for (QGroupBox* box : w->findChildren<QGroupBox*>())
            if (box->title() == frameTitle) frame = box;
        ASSERT_NE(frame, nullptr) << frameTitle.toStdString();
        int upperCaptions = 0;
        for (QLabel* label : frame->findChildren<QLabel*>()) upperCaptions += label->text().trimmed() == QStringLiteral("～");
        EXPECT_EQ(upperCaptions, 3) << frameTitle.toStdString();
    }
    // The expected current texts of Combo2 0 to 10 in order: pairs of lower and upper bounds, with
    // index 10 empty.
    const QStringList texts{"000000", "ZZZZZZ", "0000", "ZZZZ", "000000", "ZZZZZZ", "", "Z", "", "Z", ""};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Widgets::child<QComboBox>(w, "Combo2", i)->currentText(), texts[i]) << "Combo2 " << i;
    // Picks the second employee item, "1000123-name", in the query range box. Only its code part
    // stays as the box's text.
    choose(Widgets::child<QComboBox>(w, "Combo2", 4), 1);
    EXPECT_EQ(Widgets::child<QComboBox>(w, "Combo2", 4)->currentText(), "1000123");  // the code, whole
    EXPECT_EQ(panel(w, 1), "資料錄:1/2");
    EXPECT_TRUE(Widgets::child<QRadioButton>(w, "Option1", 0)->isChecked());
    // Option1(0) starts checked, and while it is, the time-slot box Combo2(10) stays hidden.
    EXPECT_FALSE(Widgets::child<QComboBox>(w, "Combo2", 10)->isVisibleTo(w));

    // The exit panel closes the window only while raised.
    Widgets::child<RecordStatusBar>(w, "StbTool")->Panels(8)->setBevel(StatusPanel::Inset);
    // With panel 8 sunken, neither clicking it nor clicking panel 1 closes anything: the window is
    // still registered under 2 afterwards.
    w->StbTool_PanelClick(Widgets::child<RecordStatusBar>(w, "StbTool")->Panels(8));
    w->StbTool_PanelClick(Widgets::child<RecordStatusBar>(w, "StbTool")->Panels(1));
    EXPECT_EQ(Module1::OpenWindow(2), w);
    Widgets::child<RecordStatusBar>(w, "StbTool")->Panels(8)->setBevel(StatusPanel::Raised);
    // A real mouse click on the raised panel closes the window. The shell then returns to its home
    // state with the database closed and no dialog shown.
    QTest::mouseClick(Widgets::child<RecordStatusBar>(w, "StbTool")->Panels(8), Qt::LeftButton);
    EXPECT_EQ(shell.homeStateDifference(), "");
    EXPECT_FALSE(Module1::session.DbOpen);
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

TEST_F(Form2Test, ALoadFailureShowsTheMessageAndEndsHome)
{
    // Without Base05 the window cannot load its lists. Opening it then shows exactly one warning,
    // and the shell ends in its home state.
    ASSERT_TRUE(shell.tdb.exec("DROP TABLE Base05"));
    shell.clickButton(2);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "資料庫開啟異常,請洽程式設計師");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "異常警告");
    EXPECT_EQ(shell.homeStateDifference(), "");
}

TEST_F(Form2Test, DoubleClickMarksAndUnmarksAHoliday)
{
    // The calendar opens on the day the window opened: either side of a midnight passed meanwhile.
    const QDate dayBefore = QDate::currentDate();
    Form2* w = open();
    ASSERT_NE(w, nullptr);
    const QDate dayAfter = QDate::currentDate();
    const QDate christmas(2026, 12, 25), eve(2026, 12, 24);
    EXPECT_TRUE(Widgets::child<MonthCalendar>(w, "TDBC1")->Value() == dayBefore || Widgets::child<MonthCalendar>(w, "TDBC1")->Value() == dayAfter) << Widgets::child<MonthCalendar>(w, "TDBC1")->Value().toString().toStdString();
    EXPECT_TRUE(Widgets::child<MonthCalendar>(w, "TDBC1")->isMarked(christmas));
    // Counts Rule01 rows for a day written in ISO form (yyyy-MM-dd), the form SetUp stored hymd
    // in.
    auto rows = [&](const QDate& d) { return shell.tdb.scalar("SELECT count(*) FROM Rule01 WHERE hymd = ?", {d.toString(Qt::ISODate)}).toInt(); };

    // The 24th is not stored yet. The first double-click inserts one row and marks the day; the
    // second deletes it and unmarks it, leaving Christmas marked.
    Widgets::child<MonthCalendar>(w, "TDBC1")->setValue(eve);
    emit Widgets::child<MonthCalendar>(w, "TDBC1")->DblClick();
    EXPECT_EQ(rows(eve), 1);
    EXPECT_TRUE(Widgets::child<MonthCalendar>(w, "TDBC1")->isMarked(eve));
    emit Widgets::child<MonthCalendar>(w, "TDBC1")->DblClick();
    EXPECT_EQ(rows(eve), 0);
    EXPECT_FALSE(Widgets::child<MonthCalendar>(w, "TDBC1")->isMarked(eve));
    EXPECT_TRUE(Widgets::child<MonthCalendar>(w, "TDBC1")->isMarked(christmas));
    // A day stored twice goes with one double-click.
    Widgets::child<MonthCalendar>(w, "TDBC1")->setValue(christmas);
    emit Widgets::child<MonthCalendar>(w, "TDBC1")->DblClick();
    EXPECT_EQ(rows(christmas), 0);
    EXPECT_FALSE(Widgets::child<MonthCalendar>(w, "TDBC1")->isMarked(christmas));
    EXPECT_TRUE(Widgets::child<MonthCalendar>(w, "TDBC1")->Redraw());
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

TEST_F(Form2Test, GeneratesFromTheTypedRangesAndRefusesInvalidDates)
{
    Form2* w = open();
    ASSERT_NE(w, nullptr);
    // No dates at all.
    Widgets::child<QPushButton>(w, "CmdCal")->click();
    EXPECT_EQ(shell.dialogs.lastMessageText(), Form2::kGenerationDatesText);

    // The masked fields take ROC dates: year 115 + 1911 = 2026, so "1151222" becomes 2026-12-22 in
    // the paired picker.
    Widgets::child<MaskedField>(w, "Mk2", 0)->setValue("1151221");
    Widgets::child<MaskedField>(w, "Mk2", 1)->setValue("1151222");
    EXPECT_EQ(Widgets::child<DatePicker>(w, "TDBD2", 1)->Value(), QDate(2026, 12, 22));
    // An end date typed wrong after a valid one: the picker still holds the 22nd, the command refuses.
    Widgets::child<MaskedField>(w, "Mk2", 1)->setValue("1151232");
    EXPECT_EQ(w->CheckCode, 11);
    shell.dialogs.clear();
    Widgets::child<QPushButton>(w, "CmdCal")->click();
    EXPECT_EQ(shell.dialogs.lastMessageText(), Form2::kGenerationDatesText);
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Rule03").toInt(), 0);

    Widgets::child<MaskedField>(w, "Mk2", 1)->setValue("1151222");
    // Both employee bounds are set to the first item, 10001. As a string, "1000123" sorts after
    // "10001", so it falls outside the range.
    choose(Widgets::child<QComboBox>(w, "Combo2", 0), 0);
    choose(Widgets::child<QComboBox>(w, "Combo2", 1), 0);  // 10001 alone
    shell.dialogs.clear();
    Widgets::child<QPushButton>(w, "CmdCal")->click();
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, Form2::kGeneratedText);
    EXPECT_EQ(shell.dialogs.messages()[0].title, "警告訊息");
    // A whole cycle from the 21st; Christmas is a holiday of a class with the flag.
    EXPECT_EQ(schedule(), (QStringList{"10001|2026-12-21|'1'", "10001|2026-12-22|'1'", "10001|2026-12-23|'1'",
                                       "10001|2026-12-24|'1'", "10001|2026-12-25|''", "10001|2026-12-26|''",
                                       "10001|2026-12-27|''"}));
    EXPECT_EQ(panel(w, 1), "資料錄:1/7");

    // A run that fails leaves nothing of itself and says so.
    ASSERT_TRUE(shell.tdb.exec("CREATE TRIGGER refuse BEFORE INSERT ON Rule03 WHEN NEW.YMD = '2026-12-29' "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    Widgets::child<MaskedField>(w, "Mk2", 0)->setValue("1151228");
    Widgets::child<MaskedField>(w, "Mk2", 1)->setValue("1151228");
    shell.dialogs.clear();
    Widgets::child<QPushButton>(w, "CmdCal")->click();
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_TRUE(shell.dialogs.messages()[0].text.contains("disk full")) << shell.dialogs.messages()[0].text.toStdString();
    EXPECT_EQ(shell.dialogs.messages()[0].title, "警告訊息");
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Rule03").toInt(), 7);
}

TEST_F(Form2Test, TheScheduleGridShowsItsValuesWhole)
{
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('1000123', '2026-12-01', '1'), "
                               "('10001', '2026-12-31', '')"));
    Form2* w = open();
    ASSERT_NE(w, nullptr);
    // Checks every tab of SSTab1 in turn, with the grid holding the two rows inserted above.
    expectEveryTabWhole(w, Widgets::child<TabControl>(w, "SSTab1"), "quorin_form2");
    // The grid shows the stored ISO date with slashes, as yyyy/MM/dd.
    EXPECT_EQ(Widgets::child<Grid>(w, "TDBG1")->model()->index(0, 0).data().toString(), "2026/12/01");
}

TEST_F(Form2Test, DatesTypedWithTheKeyboardGoFromFieldToField)
{
    Form2* w = open();
    ASSERT_NE(w, nullptr);
    // Opens the generation tab. The window must then be active, or key clicks and focus changes
    // would not reach its fields.
    Widgets::child<TabControl>(w, "SSTab1")->setTab(1);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Asserts that focus is on the expected field and types the digits. It then presses Return on
    // whatever has focus by then, which may already be the next field, and lets the focus change
    // run.
    auto typeAndEnter = [&](QWidget* expected, const QString& digits) {
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
        QTest::keyClicks(expected, digits);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    };
    // The generation range: the start moves on with its seventh digit, the Enter typed after it
    // confirms it; the end moves on with Enter, past the date buttons.
    Widgets::child<MaskedField>(w, "Mk2", 0)->setFocus(Qt::TabFocusReason);
    typeAndEnter(Widgets::child<MaskedField>(w, "Mk2", 0), "1151221");
    typeAndEnter(Widgets::child<MaskedField>(w, "Mk2", 1), "1151227");
    EXPECT_EQ(Widgets::child<DatePicker>(w, "TDBD2", 0)->Value(), QDate(2026, 12, 21));
    EXPECT_EQ(Widgets::child<DatePicker>(w, "TDBD2", 1)->Value(), QDate(2026, 12, 27));
    // After the end date's Enter, focus skips the date buttons and lands on Combo2(2). No dialog
    // was shown on the way.
    EXPECT_EQ(QApplication::focusWidget(), Widgets::child<QComboBox>(w, "Combo2", 2));
    EXPECT_TRUE(shell.dialogs.shown.empty());

    // The query range: neither moves on by itself.
    Widgets::child<MaskedField>(w, "Mk2", 2)->setFocus(Qt::TabFocusReason);
    // In the query range, only Enter moves focus on: after the end date it rests on Combo2(6).
    typeAndEnter(Widgets::child<MaskedField>(w, "Mk2", 2), "1151201");
    typeAndEnter(Widgets::child<MaskedField>(w, "Mk2", 3), "1151231");
    EXPECT_EQ(Widgets::child<DatePicker>(w, "TDBD2", 2)->Value(), QDate(2026, 12, 1));
    EXPECT_EQ(Widgets::child<DatePicker>(w, "TDBD2", 3)->Value(), QDate(2026, 12, 31));
    EXPECT_EQ(QApplication::focusWidget(), Widgets::child<QComboBox>(w, "Combo2", 6));
}

TEST_F(Form2Test, QueriesTheScheduleAndTellsNothingFoundFromAFailure)
{
    // Three of these rows fall on the 1st or 2nd of December, yet the query finds two. The one
    // left out is the row whose TimeNo is NULL; the row with '' stays. The row on the 9th is
    // outside the dates.
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('10001', '2026-12-02', '1'), "
                               "('1000123', '2026-12-01', ''), ('10001', '2026-12-01', NULL), ('10001', '2026-12-09', '1')"));
    Form2* w = open();
    ASSERT_NE(w, nullptr);
    Widgets::child<MaskedField>(w, "Mk2", 2)->setValue("1151201");
    Widgets::child<MaskedField>(w, "Mk2", 3)->setValue("1151202");
    Widgets::child<QPushButton>(w, "CmdQuery")->click();
    EXPECT_TRUE(shell.dialogs.messages().empty());
    ASSERT_EQ(w->Data1->RecordCount(), 2);
    EXPECT_EQ(w->Data1->Text("EmpNo"), "1000123");
    EXPECT_EQ(panel(w, 1), "資料錄:1/2");

    // Both bounds of the Combo2(6)/(7) range become "5", which none of the rows match. The result
    // is the not-found message and an empty record position of 0/0.
    Widgets::child<QComboBox>(w, "Combo2", 6)->setEditText("5");
    Widgets::child<QComboBox>(w, "Combo2", 7)->setEditText("5");
    Widgets::child<QPushButton>(w, "CmdQuery")->click();
    EXPECT_EQ(shell.dialogs.lastMessageText(), Form2::kNotFoundText);
    EXPECT_EQ(panel(w, 1), "資料錄:0/0");

    // Without Rule03 the query fails. It then shows one warning whose text differs from the
    // not-found message, so a failure is not reported as an empty result.
    ASSERT_TRUE(shell.tdb.exec("DROP TABLE Rule03"));
    shell.dialogs.clear();
    Widgets::child<QPushButton>(w, "CmdQuery")->click();
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_NE(shell.dialogs.messages()[0].text, Form2::kNotFoundText);
    EXPECT_EQ(shell.dialogs.messages()[0].title, "警告訊息");
}

TEST_F(Form2Test, ChangesTheDayOfTheChosenEmployees)
{
    // Three employees on the 14th and 10001 again on the 15th, each with slot '1'.
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES ('10001', '2026-12-14', '1'), "
                               "('10002', '2026-12-14', '1'), ('1000123', '2026-12-14', '1'), ('10001', '2026-12-15', '1')"));
    Form2* w = open();
    ASSERT_NE(w, nullptr);
    Widgets::child<TabControl>(w, "SSTab1")->setTab(2);
    // Saving before any employee is listed is refused with kNoEmployeeText.
    Widgets::child<QPushButton>(w, "Command3")->click();
    EXPECT_EQ(shell.dialogs.lastMessageText(), Form2::kNoEmployeeText);

    Widgets::child<MaskedField>(w, "Mk2", 4)->setValue("1151214");
    // Command2 lists the staff for the typed day as "code-name-slot" and selects the first row.
    // The two Label3 captions read 2 and 0 at this point.
    Widgets::child<QPushButton>(w, "Command2")->click();
    // 10002 left before the day.
    EXPECT_EQ(entriesOf(Widgets::child<QListWidget>(w, "List1")), (QStringList{"10001-" + isolatedName("王小明") + "-1", "1000123-" + isolatedName("陳長碼") + "-1"}));
    EXPECT_EQ(Widgets::child<QListWidget>(w, "List1")->currentRow(), 0);
    EXPECT_EQ(Widgets::child<QLabel>(w, "Label3", 0)->text(), "2");
    EXPECT_EQ(Widgets::child<QLabel>(w, "Label3", 1)->text(), "0");

    // The long code alone: cut to five characters it would name 10001.
    Widgets::child<QListWidget>(w, "List1")->setCurrentRow(1);
    // CMDCTRL(0) copies only the selected row into List2, so the later save touches 1000123 alone.
    Widgets::child<QPushButton>(w, "CMDCTRL", 0)->click();
    EXPECT_EQ(entriesOf(Widgets::child<QListWidget>(w, "List2")), QStringList{"1000123-" + isolatedName("陳長碼") + "-1"});
    // Option1(1) shows the time-slot box. A save without a slot, or with "9", which is not a
    // seeded slot, is refused and leaves the 14th unchanged.
    Widgets::child<QRadioButton>(w, "Option1", 1)->click();
    EXPECT_TRUE(Widgets::child<QComboBox>(w, "Combo2", 10)->isVisibleTo(w));
    shell.dialogs.clear();
    Widgets::child<QPushButton>(w, "Command3")->click();  // "上班" without a time slot
    EXPECT_EQ(shell.dialogs.lastMessageText(), Form2::kNoTimeSlotText);
    Widgets::child<QComboBox>(w, "Combo2", 10)->setEditText("9");
    Widgets::child<QPushButton>(w, "Command3")->click();
    EXPECT_EQ(shell.dialogs.lastMessageText(), Form2::kNoTimeSlotText);
    EXPECT_EQ(schedule("YMD = '2026-12-14'"), (QStringList{"10001|2026-12-14|'1'", "1000123|2026-12-14|'1'", "10002|2026-12-14|'1'"}));

    // Option1(0) clears and hides the slot box. The save then writes '' for 1000123 only, while
    // 10001 and 10002 keep '1'.
    Widgets::child<QRadioButton>(w, "Option1", 0)->click();
    EXPECT_EQ(Widgets::child<QComboBox>(w, "Combo2", 10)->currentText(), "");
    EXPECT_FALSE(Widgets::child<QComboBox>(w, "Combo2", 10)->isVisibleTo(w));
    shell.dialogs.clear();
    Widgets::child<QPushButton>(w, "Command3")->click();
    EXPECT_TRUE(shell.dialogs.messages().empty());
    EXPECT_EQ(schedule("YMD = '2026-12-14'"), (QStringList{"10001|2026-12-14|'1'", "1000123|2026-12-14|''", "10002|2026-12-14|'1'"}));

    // A date field typed wrong after listing: the save refuses rather than use the old date.
    Widgets::child<MaskedField>(w, "Mk2", 4)->setValue("1151299");
    Widgets::child<QPushButton>(w, "Command3")->click();
    EXPECT_EQ(shell.dialogs.lastMessageText(), RocDatePairs::kInvalidDateText);
    EXPECT_EQ(schedule("YMD = '2026-12-14'"), (QStringList{"10001|2026-12-14|'1'", "1000123|2026-12-14|''", "10002|2026-12-14|'1'"}));
}

}  // namespace
