/*
 * Drives EmployeePage through the same calls its buttons and fields make, and checks what it
 * shows, what reaches Base06 and which dialogs appear. The first fixture hosts the page bare in a
 * tab control above a status bar and wires commandStateChanged to ShowRecordState; ScriptedDialogs
 * records messages and answers confirmations and modal dialogs from queued scripts. A second test
 * hosts the page in Form1, and a third fixture opens it through the shell with every column at its
 * widest to check the layout. The page shows dates in ROC years, the Gregorian year less 1911, as
 * the typed and stored pairs show.
 */
#include "app/MDI.h"
#include "kit/RecordStatusBar.h"
#include "masterdata/EmployeePage.h"
#include "masterdata/Form1.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "platform/data/SqlValue.h"
#include "services/FrmI1Date.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "support/DialogScripts.h"
#include "support/GridReadability.h"
#include "support/LookupWidgets.h"
#include "support/ScriptedDialogs.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using Cmd = RecordCommand::Index;

// The page hosted as the master-data window hosts it: one tab of a tab control above the window's
// status bar, the state refresh run whenever the page asks for it.
class EmployeePageTest : public ::testing::Test {
protected:
    // LoadFailed is a shared flag; clearing it means a later check sees only what this test set.
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        Module1::LoadFailed = false;
    }
    // Deleting the window takes the tab control, page and status bar with it; CloseDb then drops
    // the connection that open() made through Module1::OpenDb. Tests that delete the window
    // themselves reset the pointer, so this delete then does nothing.
    void TearDown() override
    {
        delete window;
        Module1::CloseDb();
    }

    // Inserts one Base06 row; extraColumns is a comma-separated list, and extraValues must hold
    // one value per listed column, since one '?' is added per value.
    void addEmployee(const QString& empNo, const QString& name, const QString& extraColumns = {},
                     const QVariantList& extraValues = {})
    {
        QString columns = "EmpNo, EmpName";
        QString marks = "?, ?";
        if (!extraColumns.isEmpty()) {
            columns += ", " + extraColumns;
            for (int i = 0; i < extraValues.size(); ++i) marks += ", ?";
        }
        QVariantList values{empNo, name};
        values += extraValues;
        ASSERT_TRUE(tdb.exec(QString("INSERT INTO Base06 (%1) VALUES (%2)").arg(columns, marks), values));
    }

    // Builds and shows the host window, then points the DataControl at Base06 in the database that
    // Module1 opened. ShowRecordState is run once by hand because the connection only reacts to
    // later requests. The focus checks rely on the window being active, hence the wait.
    void open()
    {
        window = new QWidget;
        tabs = new TabControl(window);
        data = new DataControl(window);
        page = new EmployeePage(data, nullptr);
        tabs->addTab(page, "員工資料");
        status = new RecordStatusBar(window);
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(tabs);
        layout->addWidget(status);
        QObject::connect(page, &EmployeePage::commandStateChanged, window,
                         [this] { ShowRecordState(page->recordTab(), 0, tabs, status); });
        ASSERT_TRUE(Module1::OpenDb());
        data->setDatabaseName(Module1::DbFile());
        data->setRecordSource("Base06");
        ASSERT_TRUE(data->Refresh());
        // MoveLast then MoveFirst leaves the first row current; with an empty table neither call
        // is made.
        if (data->RecordCount() > 0) {
            data->MoveLast();
            data->MoveFirst();
        }
        ShowRecordState(page->recordTab(), 0, tabs, status);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Calls the page's command handler directly, so a disabled button does not stop it; the batch
    // test relies on this to show that the page itself ignores the command.
    void click(int command) { page->CtrlCmd5_Click(command); }
    // Reads the enabled state of the command's button in the page's RecordCommandBar.
    bool enabled(int command) const { return Widgets::child<RecordCommandBar>(page, "CtrlCmd5")->CtrlCmd(command)->isEnabled(); }
    // The column name is spliced into the SQL, so callers pass only fixed column names.
    QVariant stored(const QString& column, const QString& empNo)
    {
        return tdb.scalar(QString("SELECT %1 FROM Base06 WHERE EmpNo = ?").arg(column), {empNo});
    }
    // A line edit has its text selected first, so typing replaces it; other fields, such as
    // MaskedField, take the keys at their cursor.
    void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
        QTest::keyClicks(field, text);
    }

    TestDatabase tdb;
    ScriptedDialogs dialogs;
    QWidget* window = nullptr;
    TabControl* tabs = nullptr;
    RecordStatusBar* status = nullptr;
    DataControl* data = nullptr;
    EmployeePage* page = nullptr;
};

TEST_F(EmployeePageTest, ShowsARowWithItsNamesDatesPeriodsAndBalances)
{
    ASSERT_TRUE(tdb.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室')"));
    // 30 interrupted months show as 2 years 6 months, and -5 military months show as 0 and 0; the
    // balances are 14 granted, 2.4 taken and 11.4 remaining.
    addEmployee("E1", "王小明", "UnitNo, Birth, BreakY, SoldierY, ThisYearHD, ThisYearUse, ThisYearLeft, WebPsw",
                {"U1", SqlValue::fromDate(QDate(2001, 10, 31)), 30, -5, 14, 2.4, 11.4, "secret"});
    open();

    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E1");
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label12")->text(), "人事室");
    // 2001-10-31 shows as 090/10/31, because 2001 - 1911 = 90.
    EXPECT_EQ(Widgets::child<MaskedField>(page, "TDBMask1", 0)->Text(), "090/10/31");
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 8)->text(), "2");  // 30 months
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 9)->text(), "6");
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 10)->text(), "0");  // -5 months show as nothing
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 11)->text(), "0");
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 13)->text(), "14");
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label25", 2)->text(), "2.4");
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label25", 0)->text(), "11.4");  // stored remaining, not a copy of the granted days
    // Frame1 index 5 stays disabled while browsing; the add test shows it enabled while adding.
    EXPECT_FALSE(Widgets::child<QFrame>(page, "Frame1", 5)->isEnabled());
    // the password is masked in its field and in the grid
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 23)->echoMode(), QLineEdit::Password);
    // The grid masks WebPsw both in its column text and in the model data of the last column.
    EXPECT_EQ(Widgets::child<Grid>(page, "TDBGrid1")->Columns("WebPsw").Text(), "******");
    const int passwordColumn = Widgets::child<Grid>(page, "TDBGrid1")->columnCount() - 1;
    EXPECT_EQ(Widgets::child<Grid>(page, "TDBGrid1")->model()->index(0, passwordColumn).data().toString(), "******");
}

TEST_F(EmployeePageTest, AnEmployeeWithoutCodesShowsNoNamesOfThePreviousOne)
{
    ASSERT_TRUE(tdb.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室')"));
    ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('T1', '科員')"));
    addEmployee("E1", "甲", "UnitNo, TitleNo", {"U1", "T1"});
    // E2 has no unit or title code, so the name labels must be emptied rather than keep E1's
    // names; going back fills them again.
    addEmployee("E2", "乙");
    open();
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label12")->text(), "人事室");
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label14")->text(), "科員");
    click(Cmd::Next);
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E2");
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label12")->text(), "");
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label14")->text(), "");
    click(Cmd::Previous);
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label12")->text(), "人事室");
}

TEST_F(EmployeePageTest, NewEmployeeStartsEmptyAndTheSaveReturnsToTheRowCurrentBefore)
{
    addEmployee("E1", "甲");
    addEmployee("E2", "乙");
    open();
    // AddNew is clicked on E2 so the test can see the save return there, rather than to the new
    // row or the first one.
    click(Cmd::Next);
    ASSERT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E2");

    click(Cmd::AddNew);
    EXPECT_TRUE(Widgets::child<QFrame>(page, "Frame1", 5)->isEnabled());
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Widgets::child<MaskedField>(page, "TDBMask1", k)->Value(), "") << k;
    // Text6 8 to 11 hold the years and months of the two service periods, which a new row shows as
    // 0.
    for (int i = 8; i <= 11; ++i) EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", i)->text(), "0") << i;
    EXPECT_EQ(QApplication::focusWidget(), Widgets::child<QLineEdit>(page, "Text6", 0));
    type(Widgets::child<QLineEdit>(page, "Text6", 0), "E3");
    Widgets::child<QLineEdit>(page, "Text6", 1)->setText("丙");
    // Sub-tab 2 is brought forward before the save, to check that the save brings sub-tab 0 back.
    Widgets::child<TabControl>(page, "SSTab2")->setTab(2);
    click(Cmd::Store);

    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E2");  // the row current before "新增資料"
    EXPECT_EQ(Widgets::child<TabControl>(page, "SSTab2")->Tab(), 0);
    EXPECT_FALSE(Widgets::child<QFrame>(page, "Frame1", 5)->isEnabled());
    EXPECT_EQ(stored("EmpName", "E3").toString(), "丙");
    // empty counts and balances start at 0, so the batches can use the new row
    EXPECT_EQ(stored("BreakY", "E3").toInt(), 0);
    EXPECT_EQ(stored("HoliExper", "E3").toInt(), 0);
    EXPECT_TRUE(stored("Birth", "E3").isNull());
    // The new row comes last, so Last shows E3.
    click(Cmd::Last);
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E3");
}

TEST_F(EmployeePageTest, AddingOrChangingBringsTheGeneralSubTabForwardSoTypingLandsInTheCode)
{
    addEmployee("E1", "甲");
    open();
    auto* subTabs = Widgets::child<TabControl>(page, "SSTab2");
    auto* code = Widgets::child<QLineEdit>(page, "Text6", 0);
    // For both AddNew and Edit, from every sub-tab but the first, the general sub-tab must come
    // forward with the code field focused, and keys sent to the focus widget must land in it; for
    // Edit they are appended to E1, hence endsWith.
    for (const int command : {int(Cmd::AddNew), int(Cmd::Edit)}) {
        for (int shown = 1; shown < subTabs->Tabs(); ++shown) {
            subTabs->setTab(shown);
            click(command);
            EXPECT_EQ(subTabs->Tab(), 0) << command << " from sub-tab " << shown;
            EXPECT_EQ(QApplication::focusWidget(), code) << command << " from sub-tab " << shown;
            QTest::keyClicks(QApplication::focusWidget(), "E9");
            EXPECT_TRUE(code->text().endsWith("E9")) << command << " from sub-tab " << shown;
            click(Cmd::Cancel);
        }
    }
    // Each pass ends with Cancel, so none of the cancelled adds may leave a row behind.
    EXPECT_EQ(tdb.scalar("SELECT COUNT(*) FROM Base06").toInt(), 1);
}

TEST_F(EmployeePageTest, EnterGoesFromFieldToFieldAsAClerkTypes)
{
    ASSERT_TRUE(tdb.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室')"));
    ASSERT_TRUE(tdb.exec("INSERT INTO Base05 (ClsNo, ClassName) VALUES ('C1', '行政班')"));
    open();
    click(Cmd::AddNew);
    ASSERT_EQ(QApplication::focusWidget(), Widgets::child<QLineEdit>(page, "Text6", 0));
    // Types into the field holding the focus, then presses Enter and lets the queued Tab land.
    auto typeAndEnter = [&](QWidget* expected, const QString& text) {
        // Checking the focus before typing proves that the previous Enter moved it exactly one
        // field on.
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
        QTest::keyClicks(expected, text);
        QTest::keyClick(expected, Qt::Key_Return);
        QApplication::processEvents();
    };
    typeAndEnter(Widgets::child<QLineEdit>(page, "Text6", 0), "E5");
    typeAndEnter(Widgets::child<QLineEdit>(page, "Text6", 1), "Wang");
    typeAndEnter(Widgets::child<QLineEdit>(page, "Text6", 2), "A123456789");
    // '0690101' is ROC 069/01/01, stored as 1980-01-01; '1151201' is 2026-12-01.
    typeAndEnter(Widgets::child<MaskedField>(page, "TDBMask1", 0), "0690101");
    typeAndEnter(Widgets::child<MaskedField>(page, "TDBMask1", 1), "1151201");  // never the date pickers' buttons
    EXPECT_EQ(QApplication::focusWidget(), Widgets::child<MaskedField>(page, "TDBMask1", 2));
    // The leave date, TDBMask1 index 2, is left empty, and Enter alone moves on from it.
    QTest::keyClick(Widgets::child<MaskedField>(page, "TDBMask1", 2), Qt::Key_Return);
    QApplication::processEvents();
    // The check box gets only Enter, which moves the focus on to the unit code.
    typeAndEnter(Widgets::child<QCheckBox>(page, "Check2"), "");
    typeAndEnter(Widgets::child<QLineEdit>(page, "Text6", 3), "U1");
    typeAndEnter(Widgets::child<QLineEdit>(page, "Text6", 4), "C1");  // never the lookup buttons
    EXPECT_EQ(QApplication::focusWidget(), Widgets::child<QLineEdit>(page, "Text6", 5));
    // U1 and C1 followed by Enter fill the unit and class names from Base02 and Base05.
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label12")->text(), "人事室");
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label13")->text(), "行政班");
    click(Cmd::Store);

    // A complete entry is saved without any message.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(stored("Birth", "E5").toString(), "1980-01-01");
    EXPECT_EQ(stored("ArriveDate", "E5").toString(), "2026-12-01");
    EXPECT_EQ(stored("UnitNo", "E5").toString(), "U1");
    EXPECT_EQ(stored("ClsNo", "E5").toString(), "C1");
}

TEST_F(EmployeePageTest, AnInvalidDateIsNeverStoredAsNoDate)
{
    addEmployee("E1", "甲", "ArriveDate", {SqlValue::fromDate(QDate(2020, 6, 30))});
    open();
    struct Case {
        const char* typed;
        const char* why;
    };
    // '1150230' names 30 February of year 115 and '11502' lacks its day; each must be refused, not
    // saved as an empty date.
    for (const Case c : {Case{"1150230", "no 30 February"}, Case{"11502", "incomplete"}}) {
        click(Cmd::Edit);
        type(Widgets::child<MaskedField>(page, "TDBMask1", 0), c.typed);   // the birth date
        // Moving into the next date field raises the warning for the birth date; clearing the
        // dialogs afterwards leaves only the save's own message to count.
        type(Widgets::child<MaskedField>(page, "TDBMask1", 1), "1151201");  // leaving the birth date warns, the focus goes on
        QApplication::processEvents();
        dialogs.clear();
        click(Cmd::Store);
        // The save shows a single warning, puts the focus back on the birth date and keeps the row
        // in edit mode without writing anything: Birth is still null and ArriveDate is unchanged.
        ASSERT_EQ(dialogs.messages().size(), 1u) << c.why;
        EXPECT_EQ(dialogs.messages()[0].text, "日期格式輸入錯誤,請重新輸入");
        EXPECT_EQ(dialogs.messages()[0].title, "警告訊息");
        EXPECT_EQ(QApplication::focusWidget(), Widgets::child<MaskedField>(page, "TDBMask1", 0)) << c.why;
        EXPECT_NE(data->EditMode(), EditMode::Browsing) << c.why;  // the row stays pending
        EXPECT_TRUE(stored("Birth", "E1").isNull()) << c.why;
        EXPECT_EQ(stored("ArriveDate", "E1").toString(), "2020-06-30") << c.why;
        click(Cmd::Cancel);
    }
    // Once corrected, the save goes through.
    click(Cmd::Edit);
    // With 0690101 the same edit stores 1980-01-01 and shows no message.
    type(Widgets::child<MaskedField>(page, "TDBMask1", 0), "0690101");
    dialogs.clear();
    click(Cmd::Store);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(stored("Birth", "E1").toString(), "1980-01-01");
}

TEST_F(EmployeePageTest, AnEmptiedDateIsStoredAsNullAndOtherRowsKeepTheirDates)
{
    // E2's LeaveDate holds Module1::PlaceholderDate, read back below as 2038-01-01; saving E1 with
    // an emptied date must leave that value alone.
    const QVariant placeholder = SqlValue::fromDate(Module1::PlaceholderDate);
    addEmployee("E1", "甲", "LeaveDate, Birth", {SqlValue::fromDate(QDate(2020, 6, 30)), SqlValue::fromDate(QDate(1980, 1, 2))});
    addEmployee("E2", "乙", "LeaveDate", {placeholder});  // a date that happens to be 2038-01-01
    open();

    click(Cmd::Edit);
    // Clearing the mask also clears the bound DatePicker, and CheckCode 0 shows that no code check
    // is pending.
    Widgets::child<MaskedField>(page, "TDBMask1", 2)->setValue("");
    EXPECT_TRUE(Widgets::child<DatePicker>(page, "TDBDate1", 2)->isNull());
    EXPECT_EQ(page->CheckCode, 0);
    click(Cmd::Store);

    // Only the emptied column becomes null; E1's Birth keeps 1980-01-02.
    EXPECT_TRUE(stored("LeaveDate", "E1").isNull());
    EXPECT_EQ(stored("Birth", "E1").toString(), "1980-01-02");
    EXPECT_EQ(stored("LeaveDate", "E2").toString(), "2038-01-01");
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E1");  // the changed employee stays current
    EXPECT_EQ(Widgets::child<MaskedField>(page, "TDBMask1", 2)->Value(), "");
}

TEST_F(EmployeePageTest, YearsAndMonthsKeepTheMonthCountsInStep)
{
    addEmployee("E1", "甲", "BreakY, SoldierY", {0, 0});
    open();
    click(Cmd::Edit);

    // Text6 8 and 9 are the interrupted years and months, with their count in Text7 0; Text6 10
    // and 11 are the military years and months, with their count in Text7 1.
    type(Widgets::child<QLineEdit>(page, "Text6", 8), "1");
    type(Widgets::child<QLineEdit>(page, "Text6", 9), "6");
    type(Widgets::child<QLineEdit>(page, "Text6", 10), "0");
    type(Widgets::child<QLineEdit>(page, "Text6", 11), "13");
    // Calling the lost-focus handler directly recomputes the counts without moving the focus: 1
    // year 6 months gives 18, and 0 years 13 months gives 13.
    page->Text6_LostFocus(11);
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text7", 0)->text(), "18");
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text7", 1)->text(), "13");
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 11)->text(), "13");  // kept as typed while the count is positive

    type(Widgets::child<QLineEdit>(page, "Text6", 8), "-1");
    // -1 year and 6 months give -12 + 6 = -6, and a count not above zero shows its fields as 0 and
    // 0.
    page->Text6_LostFocus(8);
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text7", 0)->text(), "-6");  // -12 + 6
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 8)->text(), "0");
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 9)->text(), "0");

    // leaving the years field (into the count) recomputes both counts from the fields shown
    type(Widgets::child<QLineEdit>(page, "Text7", 1), "24");  // typed into the count itself
    // Focus moving from Text6 8 into Text7 1 recomputed the interrupted count from the 0 and 0
    // shown, so -6 became 0; the 24 typed into the military count shows as 2 years 0 months.
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text7", 0)->text(), "0");
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 10)->text(), "2");
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 11)->text(), "0");

    // The save writes the two counts, not the year and month fields.
    click(Cmd::Store);
    EXPECT_EQ(stored("BreakY", "E1").toInt(), 0);
    EXPECT_EQ(stored("SoldierY", "E1").toInt(), 24);

    click(Cmd::Edit);
    // The 7 months are never left before the save, yet the save reads them: 0 years 7 months gives
    // BreakY 7.
    type(Widgets::child<QLineEdit>(page, "Text6", 9), "7");  // still in the field when "存檔" is clicked
    click(Cmd::Store);
    EXPECT_EQ(stored("BreakY", "E1").toInt(), 7);
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 9)->text(), "7");
}

TEST_F(EmployeePageTest, TypingAGrantedBalanceSetsItsRemainingAndLeavesTheTakenColumn)
{
    addEmployee("E1", "甲", "ThisYearHD, ThisYearUse, ThisYearLeft, SickHD, SickLeft", {7, 3, 4, 30, 28.4});
    open();
    click(Cmd::Edit);
    Widgets::child<TabControl>(page, "SSTab2")->setTab(1);
    // Text6 13 is this year's granted days on sub-tab 1; typing 10 sets the remaining shown in
    // Label25 0 to 10, while the taken value stays 3.
    type(Widgets::child<QLineEdit>(page, "Text6", 13), "10");
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label25", 0)->text(), "10");
    click(Cmd::Store);

    EXPECT_EQ(stored("ThisYearHD", "E1").toDouble(), 10);
    EXPECT_EQ(stored("ThisYearLeft", "E1").toDouble(), 10);
    EXPECT_EQ(stored("ThisYearUse", "E1").toDouble(), 3);
    // SickLeft stays 28.4 although SickHD is 30, so the remaining value is reset only for a
    // granted field that was typed into.
    EXPECT_EQ(stored("SickLeft", "E1").toDouble(), 28.4);  // untouched granted field: remaining as stored
}

TEST_F(EmployeePageTest, ARefusedStoreKeepsTheRowPending)
{
    addEmployee("E1", "甲");
    open();
    click(Cmd::Edit);
    Widgets::child<TabControl>(page, "SSTab2")->setTab(1);
    // Text6 12 holds the seniority years, and 'abc' makes the save fail with an error dialog.
    type(Widgets::child<QLineEdit>(page, "Text6", 12), "abc");  // not a whole number of years
    click(Cmd::Store);

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().back().title, "錯誤訊息");
    // After the refusal the row stays in edit mode, with the typed text kept and sub-tab 1 still
    // shown.
    EXPECT_EQ(data->EditMode(), EditMode::Changing);
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 12)->text(), "abc");
    EXPECT_EQ(Widgets::child<TabControl>(page, "SSTab2")->Tab(), 1);
}

// A code is typed up to the settings' length (delivered as 5: what the punch import takes of a
// card and the other windows' boxes take typed), read when adding or changing starts; a changed
// code longer than that is refused by the save. An employee stored with a longer code keeps it and
// is changed like any other.
TEST_F(EmployeePageTest, ACodeLongerThanTheSettingsLengthIsRefusedAndAStoredOneStays)
{
    // Two stored codes: one within the default length of 5 and one of ten characters.
    addEmployee("10000", "短代碼");
    addEmployee("1000000001", "長代碼");
    open();
    auto* code = Widgets::child<QLineEdit>(page, "Text6", 0);
    click(Cmd::AddNew);
    // Typing 1234567 keeps 12345, the settings' length in force when adding began.
    type(code, "1234567");
    EXPECT_EQ(code->text(), "12345");
    click(Cmd::Cancel);
    // The settings window gave another length meanwhile.
    ASSERT_TRUE(tdb.exec("UPDATE Syst01 SET LenEmpNo = 7"));
    click(Cmd::AddNew);
    type(code, "123456789");
    EXPECT_EQ(code->text(), "1234567");
    click(Cmd::Cancel);
    ASSERT_TRUE(tdb.exec("UPDATE Syst01 SET LenEmpNo = 5"));

    // MoveLast goes through the DataControl, not a command, to reach the ten-character code.
    data->MoveLast();
    click(Cmd::Edit);
    EXPECT_EQ(code->text(), "1000000001");
    auto* name = Widgets::child<QLineEdit>(page, "Text6", 1);
    name->setFocus();
    name->insert("二");
    // The long code is left as stored, so the save accepts it and only the name changes.
    click(Cmd::Store);
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.lastMessageText().toStdString();
    EXPECT_EQ(tdb.dump("SELECT EmpNo, EmpName FROM Base06 ORDER BY rowid"),
              (QStringList{"10000|短代碼", "1000000001|長代碼二"}));

    // Its last digit typed over: another code of ten characters, which the save refuses.
    const QStringList stored = tdb.dump("Base06");
    click(Cmd::Edit);
    code->setFocus();
    // End and then Shift+Left select the last character, and typing 2 replaces it, giving a
    // different ten-character code.
    QTest::keyClick(code, Qt::Key_End);
    QTest::keyClick(code, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(code, "2");
    ASSERT_EQ(code->text(), "1000000002");
    click(Cmd::Store);
    // A changed code over the length is refused with the length in the message; the row stays in
    // edit mode, the focus returns to the code and the table is unchanged.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().back().title, "錯誤訊息");
    EXPECT_EQ(dialogs.messages().back().text, "【員工代碼】最多 5 個字元,請重新輸入");
    EXPECT_EQ(data->EditMode(), EditMode::Changing);
    EXPECT_EQ(code->text(), "1000000002");
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(tdb.dump("Base06"), stored);
}

TEST_F(EmployeePageTest, AnEmployeeWithOvertimeOrLeaveIsNotDeleted)
{
    struct Case {
        const char* name;
        const char* fixture;
    };
    // Each case puts a row for E1 into one of Over01, Holi03 or Holi04, and any one of them blocks
    // the delete.
    const std::vector<Case> cases{
        {"overtime", "INSERT INTO Over01 (EmpNo) VALUES ('E1')"},
        {"leave application", "INSERT INTO Holi03 (BusNo, EmpNo) VALUES ('202612140001', 'E1')"},
        {"leave day", "INSERT INTO Holi04 (EmpNo, HoliDate) VALUES ('E1', '2026-12-14')"},
    };
    addEmployee("E0", "甲");
    addEmployee("E1", "乙");
    for (const Case& c : cases) {
        // All three tables are emptied on each pass, so only the current case's row exists.
        ASSERT_TRUE(tdb.exec("DELETE FROM Over01") && tdb.exec("DELETE FROM Holi03") && tdb.exec("DELETE FROM Holi04"));
        ASSERT_TRUE(tdb.exec(c.fixture)) << c.name;
        // open() builds a new window on each pass; it is deleted and the pointer reset at the end,
        // so TearDown does not delete it twice.
        open();
        click(Cmd::Last);
        dialogs.clear();
        // The confirmation is answered Yes, so the refusal comes from the check: two messages, the
        // question and then the error.
        dialogs.answers.push_back(Dialogs::Answer::Yes);
        click(Cmd::Delete);

        ASSERT_EQ(dialogs.messages().size(), 2u) << c.name;
        EXPECT_EQ(dialogs.messages()[1].text, "此員工已有加班/請假資料,無法刪除!") << c.name;
        EXPECT_EQ(dialogs.messages()[1].title, "錯誤訊息") << c.name;
        EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base06").toInt(), 2) << c.name;
        // After the refused delete, E1 is still current.
        EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E1") << c.name;
        delete window;
        window = nullptr;
    }
}

TEST_F(EmployeePageTest, ADeleteTheDatabaseCannotCheckIsAFailureNotAnEmployeeWithLeave)
{
    addEmployee("E0", "甲");
    addEmployee("E1", "乙");
    open();
    // With Holi04 dropped the check cannot run, and the message must carry the database's error
    // instead of saying the employee has leave.
    ASSERT_TRUE(tdb.exec("DROP TABLE Holi04"));  // the leave days cannot be read
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(Cmd::Delete);

    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1].text, "無法刪除資料!\nno such table: Holi04");
    EXPECT_EQ(dialogs.messages()[1].title, "錯誤訊息");
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base06").toInt(), 2);
    // E0 was current when Delete was clicked; it is still shown and both rows are kept.
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E0");
}

TEST_F(EmployeePageTest, ANumberThatIsNotFiniteOrNotTypedAsDigitsIsRefusedLikeAnyNonNumber)
{
    addEmployee("E1", "甲", "ThisYearHD", {7});
    open();
    // "1e1" and "+5" would be stored as 10 and 5
    for (const char* typed : {"nan", "inf", "-inf", "1e999", "1e1", "+5"}) {
        dialogs.clear();
        click(Cmd::Edit);
        Widgets::child<TabControl>(page, "SSTab2")->setTab(1);
        // Each text must be refused with the same type-mismatch message, leaving the stored 7 and
        // the edit mode as they were.
        type(Widgets::child<QLineEdit>(page, "Text6", 13), typed);
        click(Cmd::Store);

        ASSERT_EQ(dialogs.messages().size(), 1u) << typed;
        EXPECT_EQ(dialogs.messages()[0].text, "欄位 'ThisYearHD' 的資料類型不符,須為數字。") << typed;
        EXPECT_EQ(data->EditMode(), EditMode::Changing) << typed;
        EXPECT_EQ(stored("ThisYearHD", "E1").toDouble(), 7) << typed;
        click(Cmd::Cancel);
    }
}

TEST_F(EmployeePageTest, DeletingAnEmployeeWithoutThemShowsTheFirstEmployee)
{
    addEmployee("E0", "甲");
    addEmployee("E1", "乙");
    addEmployee("E2", "丙");
    ASSERT_TRUE(tdb.exec("INSERT INTO Over01 (EmpNo) VALUES ('E0')"));
    open();
    // E0 has overtime and cannot be deleted; E1, made current by Next, has none.
    click(Cmd::Next);
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    click(Cmd::Delete);

    EXPECT_EQ(tdb.dump("SELECT EmpNo FROM Base06"), QStringList({"E0", "E2"}));
    // After E1 is deleted the page shows E0, the first row, not the following E2.
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E0");

    // Answering No to the confirmation leaves both rows.
    dialogs.answers.push_back(Dialogs::Answer::No);
    click(Cmd::Delete);
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base06").toInt(), 2);
}

TEST_F(EmployeePageTest, FindMovesToTheChosenCodeOrStays)
{
    addEmployee("E0", "甲");
    addEmployee("E'1", "乙");
    open();
    // The scripted lookup searches with a code text holding a quote, then accepts, and the page
    // must move to E'1.
    dialogs.modal.push_back([](QDialog& d) {
        auto& lookup = static_cast<LookupDialog&>(d);
        LookupWidgets(lookup).CodeSearch->setText("E'");
        LookupWidgets(lookup).CmdOk->click();
        return d.result();
    });
    click(Cmd::Query);
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E'1");

    // A cancel moves nowhere, though an earlier employee was chosen.
    dialogs.modal.push_back([](QDialog& d) {
        d.reject();
        return d.result();
    });
    click(Cmd::Query);
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E'1");
}

TEST_F(EmployeePageTest, ALookupWritesItsSelectionIntoTheCodeField)
{
    ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('T1', '科長')"));
    addEmployee("E1", "甲");
    open();
    click(Cmd::Edit);
    dialogs.modal.push_back([](QDialog& d) {
        LookupWidgets(static_cast<LookupDialog&>(d)).CmdOk->click();
        return d.result();
    });
    // Search button 8 belongs to Text6 5, the title code; accepting the lookup's first row writes
    // T1 and fills in its name.
    Widgets::child<QToolButton>(page, "Search", 8)->click();
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 5)->text(), "T1");
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label14")->text(), "科長");

    dialogs.modal.push_back([](QDialog& d) {
        d.reject();
        return d.result();
    });
    // Search button 10 belongs to Text6 7; a cancelled lookup leaves both the field and Label4_0
    // empty.
    Widgets::child<QToolButton>(page, "Search", 10)->click();
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 7)->text(), "");  // a cancel writes nothing, not the earlier selection
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label4_0")->text(), "");
}

TEST_F(EmployeePageTest, AnUnknownCodeWarnsWhenTheFieldIsLeft)
{
    ASSERT_TRUE(tdb.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室')"));
    addEmployee("E1", "甲", "UnitNo", {"U1"});
    open();
    click(Cmd::Edit);
    type(Widgets::child<QLineEdit>(page, "Text6", 3), "ZZ");
    // ZZ is not in Base02, so CheckCode becomes 1 while the field still has the focus.
    EXPECT_EQ(page->CheckCode, 1);
    Widgets::child<QLineEdit>(page, "Text6", 4)->setFocus();
    // The warning waits until the focus has moved.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.messages().empty(); }, 2000));
    ASSERT_EQ(dialogs.messages().size(), 1u);

    EXPECT_EQ(dialogs.messages()[0].text, "無此【單位代碼】,請重新輸入");
    EXPECT_EQ(dialogs.messages()[0].title, "警告訊息");
    // After the warning the focus returns to the unit code, and the label keeps the stored unit's
    // name.
    EXPECT_EQ(QApplication::focusWidget(), Widgets::child<QLineEdit>(page, "Text6", 3));
    EXPECT_EQ(Widgets::child<QLabel>(page, "Label12")->text(), "人事室");
}

TEST_F(EmployeePageTest, TheBatchesAreOfferedOnlyWhileBrowsing)
{
    addEmployee("E1", "甲", "IniArrDate, SuitNo", {SqlValue::fromDate(QDate(2000, 2, 1)), "1"});
    open();
    // The two batch commands are enabled while browsing; Edit disables both and Cancel enables
    // them again.
    EXPECT_TRUE(enabled(EmployeePage::kSeniorityCommand));
    EXPECT_TRUE(enabled(EmployeePage::kEntitlementCommand));
    click(Cmd::Edit);
    EXPECT_FALSE(enabled(EmployeePage::kSeniorityCommand));
    EXPECT_FALSE(enabled(EmployeePage::kEntitlementCommand));
    // Even when called directly while editing, the seniority command shows no dialog.
    click(EmployeePage::kSeniorityCommand);  // ignored even when called
    EXPECT_TRUE(dialogs.shown.empty());
    click(Cmd::Cancel);
    EXPECT_TRUE(enabled(EmployeePage::kSeniorityCommand));
    EXPECT_TRUE(enabled(EmployeePage::kEntitlementCommand));
}

TEST_F(EmployeePageTest, SeniorityBatchAsksForTheCutoffAndShowsTheNewValues)
{
    addEmployee("E1", "甲", "IniArrDate, HoliExper", {SqlValue::fromDate(QDate(2000, 2, 1)), 99});
    open();

    // The cut-off dialog is FrmI1Date; its cancel button leaves HoliExper at 99 and shows no
    // message.
    dialogs.modal.push_back([](QDialog& d) {  // cancelled: nothing changes
        Widgets::child<QPushButton>(&static_cast<FrmI1Date&>(d), "CmdCancel")->click();
        return d.result();
    });
    click(EmployeePage::kSeniorityCommand);
    EXPECT_EQ(stored("HoliExper", "E1").toInt(), 99);
    EXPECT_EQ(dialogs.messages().size(), 0u);

    // 1270101 is ROC 127/01/01, that is 2038-01-01, and typing it into the dialog also counts as a
    // cancel.
    dialogs.modal.push_back(DialogScripts::typeDate("1270101"));  // 2038-01-01 typed by hand: a cancel too
    click(EmployeePage::kSeniorityCommand);
    EXPECT_EQ(stored("HoliExper", "E1").toInt(), 99);
    EXPECT_EQ(dialogs.messages().size(), 0u);

    // 0940131 is 2005-01-31: February 2000 up to February 2005 is 60 months, so 5 years.
    dialogs.modal.push_back(DialogScripts::typeDate("0940131"));  // 2005-01-31
    click(EmployeePage::kSeniorityCommand);
    EXPECT_EQ(stored("HoliExper", "E1").toInt(), 5);
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 12)->text(), "5");  // read again, so a later change cannot write 99 back
    EXPECT_EQ(dialogs.messages().size(), 0u);
}

TEST_F(EmployeePageTest, AFailedBatchNamesTheEmployeeAndChangesNothing)
{
    // E1 has rule set 1, covered by the single Holi02 row for 0 to 99 years with 10 days; E2 has
    // no SuitNo, so the entitlement batch fails on E2.
    addEmployee("E1", "甲", "SuitNo, HoliExper, ThisYearHD", {"1", 3, 1});
    addEmployee("E2", "乙", "HoliExper", {3});  // no rule set
    ASSERT_TRUE(tdb.exec("INSERT INTO Holi02 (SuitNo, HoliNo, HoliYearBeg, HoliYearEnd, HoliDays) VALUES ('1', '01', 0, 99, 10)"));
    open();
    const QStringList before = tdb.dump("Base06");

    // The failure gives one error naming E2 and the rule set and changes no row. It also leaves
    // LoadFailed false and no override cursor, and returns the page to browsing with AddNew
    // enabled.
    click(EmployeePage::kEntitlementCommand);

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "錯誤訊息");
    EXPECT_TRUE(dialogs.messages()[0].text.contains("【E2】"));
    EXPECT_TRUE(dialogs.messages()[0].text.contains("適用辦法"));
    EXPECT_EQ(tdb.dump("Base06"), before);
    EXPECT_FALSE(Module1::LoadFailed);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(enabled(Cmd::AddNew));
}

}  // namespace

namespace {

TEST(EmployeePageInForm1, IsTheTabTheWindowOpensOnAndFollowsItsStateRefresh)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E1', '甲'), ('E2', '乙')"));
    ScriptedDialogs dialogs;
    QWidget client;
    // client is the form's parent, so the form is deleted along with client at the end of the
    // test.
    auto* form = new Form1(&client);
    form->Form_Load();

    EmployeePage* page = Widgets::child<EmployeePage>(form, "EmployeePage");
    ASSERT_NE(page, nullptr);
    // Form1 opens on Form1::kEmployeeTab with the first of the two rows, and status panel 1 shows
    // record 1 of 2.
    EXPECT_EQ(Widgets::child<TabControl>(form, "SSTab1")->Tab(), Form1::kEmployeeTab);
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E1");
    EXPECT_EQ(Widgets::child<RecordStatusBar>(form, "StbTool")->Panels(1)->Text(), "資料錄:1/2");

    // While adding, panel 2 shows the add state, tab 0 of SSTab1 is disabled, Frame1 5 is enabled
    // and the entitlement command is disabled; Cancel restores each of these.
    page->CtrlCmd5_Click(RecordCommand::AddNew);
    EXPECT_EQ(Widgets::child<RecordStatusBar>(form, "StbTool")->Panels(2)->Text(), "新增資料");
    EXPECT_FALSE(Widgets::child<TabControl>(form, "SSTab1")->TabEnabled(0));
    EXPECT_TRUE(Widgets::child<QFrame>(page, "Frame1", 5)->isEnabled());
    EXPECT_FALSE(Widgets::child<RecordCommandBar>(page, "CtrlCmd5")->CtrlCmd(EmployeePage::kEntitlementCommand)->isEnabled());
    page->CtrlCmd5_Click(RecordCommand::Cancel);
    EXPECT_TRUE(Widgets::child<TabControl>(form, "SSTab1")->TabEnabled(0));
    EXPECT_EQ(Widgets::child<QLineEdit>(page, "Text6", 0)->text(), "E1");
    EXPECT_TRUE(Widgets::child<RecordCommandBar>(page, "CtrlCmd5")->CtrlCmd(EmployeePage::kEntitlementCommand)->isEnabled());
    form->close();
    Module1::CloseDb();
}

}  // namespace

namespace {

// The page as the shell opens it, showing an employee whose every column holds the longest value
// it takes and whose codes name the longest names of their tables.
class EmployeePageLongestValues : public ::testing::Test {
protected:
    // Index of the contact sub-tab, where the address is the one text allowed to scroll.
    static constexpr int kContactTab = 2;

    // Fills each lookup table with a name at its column's full length, then a Base06 row with
    // every column at its limit, then opens the employee window through the shell.
    void SetUp() override
    {
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        exec("INSERT INTO Base02 (UnitNo, Unit) VALUES (?, ?)", {unitNo, longestText(30)});        // Unit: text(30)
        exec("INSERT INTO Base05 (ClsNo, ClassName) VALUES (?, ?)", {clsNo, longestText(14)});    // ClassName: text(14)
        exec("INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?)", {titleNo, longestText(20)});    // Title: text(20)
        exec("INSERT INTO Base03 (WorkNo, WorkType) VALUES (?, ?)", {workNo, longestText(14)});   // WorkType: text(14)
        // The rule sets come with the database and nothing writes them: the longest name delivered.
        const int ruleSetName = shell.tdb.scalar("SELECT max(length(SuitRule)) FROM Syst03").toInt();
        ASSERT_GT(ruleSetName, 0);
        exec("INSERT INTO Syst03 (SuitNo, SuitRule) VALUES (?, ?)", {suitNo, longestText(ruleSetName)});
        longestNames.append(longestText(ruleSetName));
        // Dates with a three-digit year; month counts at both ends of their range (-32768 shows as
        // 0 years 0 months, 32759 as 2729 years 11 months); seniority and balances of four-digit years
        // and days, the balances with a sign.
        const QString lastDate = "2910-12-31";  // 999/12/31
        // Values follow the column order: the literal 1 is Sex; after SuitNo come SoldierY 32759,
        // BreakY -32768, HoliExper 9999 and the twelve balance columns at -9999.7, and Telephone
        // through WebPsw are bound from the list.
        exec("INSERT INTO Base06 (EmpNo, EmpName, Idno, Sex, Birth, TitleNo, UnitNo, WorkNo, ClsNo, ArriveDate, "
             "LeaveDate, IniArrDate, SuitNo, SoldierY, BreakY, HoliExper, ThisYearHD, ThisYearUse, ThisYearLeft, "
             "LastYearHD, LastYearUse, LastYearLeft, LeaveHD, LeaveUse, LeaveLeft, SickHD, SickUse, SickLeft, "
             "Telephone, Address, Memo, ExperLevel, SalaryPoint, SalaryLevel, Exam, BackGround, WebNo, WebPsw) "
             "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 32759, -32768, 9999, -9999.7, -9999.7, -9999.7, "
             "-9999.7, -9999.7, -9999.7, -9999.7, -9999.7, -9999.7, -9999.7, -9999.7, -9999.7, "
             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {longestText(10), longestText(12), longestText(10), lastDate, titleNo, unitNo, workNo, clsNo, lastDate,
              lastDate, lastDate, suitNo, longestText(10), address, longestText(20), longestText(20), longestText(20),
              longestText(20), longestText(20), longestText(20), longestText(20), longestText(20)});
        shell.mdi().show();
        // Button 1 of the shell opens the master-data window, and qobject_cast checks that the
        // current window is a Form1 before the page is looked up.
        shell.clickButton(1);
        form = qobject_cast<Form1*>(Module1::CurrentWindow());
        ASSERT_NE(form, nullptr);
        page = Widgets::child<EmployeePage>(form, "EmployeePage");
        subTabs = Widgets::child<TabControl>(page, "SSTab2");
        QApplication::processEvents();  // the layouts take the texts' sizes
    }

    void exec(const QString& sql, const QVariantList& values)
    {
        ASSERT_TRUE(shell.tdb.exec(sql, values)) << sql.toStdString();
    }
    QLineEdit* text6(int index) const { return Widgets::child<QLineEdit>(page, "Text6", index); }
    QStringList names() const
    {
        QStringList shown;
        for (const char* name : {"Label12", "Label13", "Label14", "Label15", "Label4_0"})
            shown.append(Widgets::child<QLabel>(page, name)->text());
        return shown;
    }
    // Where the code boxes and their lookup buttons stand in the window.
    QStringList codeBoxes() const
    {
        // Pending layout events are handled first, so the positions reflect the latest texts. Each
        // entry gives a code box or its Search button in the form's coordinates, paired by index
        // from Text6 3 with Search 6 up to Text6 7 with Search 10.
        QApplication::processEvents();
        QStringList places;
        for (int i = 0; i < 5; ++i) {
            for (QWidget* box : std::initializer_list<QWidget*>{text6(3 + i), Widgets::child<QToolButton>(page, "Search", 6 + i)}) {
                const QRect at(box->mapTo(form, QPoint()), box->size());
                places.append(QString("%1 at %2,%3 %4x%5").arg(box->objectName()).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()));
            }
        }
        return places;
    }

    ShellHarness shell;
    // Each code is as long as its code column and points at the longest name in its table.
    const QString unitNo = longestText(4), clsNo = longestText(3), titleNo = longestText(4), workNo = longestText(4),
                  suitNo = longestText(1);
    const QString address = longestText(60);  // Address: text(60)
    // The rule set's name is appended in SetUp, once its length is known.
    QStringList longestNames{longestText(30), longestText(14), longestText(20), longestText(14)};  // and the rule set's
    Form1* form = nullptr;
    EmployeePage* page = nullptr;
    TabControl* subTabs = nullptr;
};

TEST_F(EmployeePageLongestValues, EverySubTabShowsItsFieldsAndLabelsWholeWithinThePage)
{
    ASSERT_EQ(text6(1)->text(), longestText(12));
    ASSERT_EQ(names(), longestNames);
    // The window stands whole inside the main window's client area, which the main window shows whole.
    QWidget* client = shell.mdi().clientArea();
    // Both containment checks use parent coordinates: the form within the client area, and the
    // client area mapped into the main window.
    EXPECT_TRUE(client->rect().contains(form->geometry()));
    EXPECT_TRUE(shell.mdi().rect().contains(QRect(client->mapTo(&shell.mdi(), QPoint()), client->size())));
    // The page has the room its layout asks for: nothing in it is squeezed below its own size.
    const QSize needed = page->minimumSizeHint();
    // minimumSizeHint is what the page's layout asks for, so a page smaller in either direction
    // would squeeze some child.
    EXPECT_TRUE(needed.width() <= page->width() && needed.height() <= page->height())
        << needed.width() << "x" << needed.height() << " in " << page->width() << "x" << page->height();

    expectEveryTabWhole(form, subTabs, "quorin_employee_longest");
    // On each sub-tab, no children may overlap within the sub-tab, the page or Frame1 5, and only
    // the contact sub-tab may cut a text short, namely the address in Text6 16.
    for (int tab = 0; tab < subTabs->Tabs(); ++tab) {
        subTabs->setTab(tab);
        QApplication::processEvents();
        QWidget* sub = subTabs->widget(tab);
        EXPECT_EQ(overlappingChildren(sub), QStringList()) << "sub-tab " << tab;
        EXPECT_EQ(overlappingChildren(page), QStringList()) << "sub-tab " << tab;
        EXPECT_EQ(overlappingChildren(Widgets::child<QFrame>(page, "Frame1", 5)), QStringList()) << "sub-tab " << tab;
        // Free text as long as an address scrolls in its field; everything else shows whole.
        const QStringList scrolled{"Text6_16 \"" + address + "\" beside \"地　　址：\""};
        EXPECT_EQ(cutShortTexts(sub), tab == kContactTab ? scrolled : QStringList()) << "sub-tab " << tab;
    }
    // The address has the whole width of its line to show.
    subTabs->setTab(kContactTab);
    QApplication::processEvents();
    const QRect addressField = text6(16)->geometry();
    // The address field's right edge must come within 8 pixels of the sub-tab's width.
    EXPECT_GE(addressField.right(), subTabs->widget(kContactTab)->width() - 8) << addressField.right();
}

TEST_F(EmployeePageLongestValues, TheCodeBoxesStayPutAsTheirNamesFillIn)
{
    // Positions are taken with all names shown; AddNew empties the five name labels, and the boxes
    // must not move.
    const QStringList withNames = codeBoxes();
    page->CtrlCmd5_Click(RecordCommand::AddNew);
    ASSERT_EQ(names(), QStringList(5, QString()));
    EXPECT_EQ(codeBoxes(), withNames);

    // The clerk types the codes, Enter moving on from one to the next; each name fills in beside its code.
    text6(3)->setFocus();
    // Each code's characters are sent as text with Qt::Key_unknown, then Enter moves to the next
    // code box, and the positions are checked again after every code.
    for (const QString& code : {unitNo, clsNo, titleNo, workNo, suitNo}) {
        for (const QChar character : code)  // typed as an input method gives it: no key code, only the text
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(codeBoxes(), withNames) << "after " << code.toStdString();
    }
    // At the end each label shows its longest name again, with nothing cut short or overlapping on
    // sub-tab 0.
    EXPECT_EQ(names(), longestNames);
    EXPECT_EQ(cutShortTexts(subTabs->widget(0)), QStringList());
    EXPECT_EQ(overlappingChildren(subTabs->widget(0)), QStringList());
    // Cancel discards the new row.
    page->CtrlCmd5_Click(RecordCommand::Cancel);
}

}  // namespace
