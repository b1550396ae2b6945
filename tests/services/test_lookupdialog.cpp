// The nine lookup dialogs: captions, the code returned by "確定", a cancel returning none,
// and the employee lookup's literal prefix search.
#include "platform/controls/DataControl.h"
#include "platform/controls/Grid.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "support/LookupWidgets.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// A dynamic_cast to a reference throws std::bad_cast if the modal dialog is some other kind, which
// fails the test.
LookupDialog& asLookup(QDialog& d) { return dynamic_cast<LookupDialog&>(d); }

// Clicks the centre of the row's first cell in viewport coordinates. It needs the grid laid out
// enough for visualRect to place the row.
void clickRow(Grid* grid, int row)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
}

// caption is the dialog title, and gridCaptions are the first two column headers. labels are the
// remaining QLabel texts in findChildren order.
struct LookupCase {
    const char* name;
    Lookup lookup;
    QString caption;
    QStringList gridCaptions;
    QStringList labels;
};

// Makes gtest print only the case name when it reports a parameter.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

// Every test below runs once for each of the nine lookups, each against its own emptied table.
class EveryLookup : public ::testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        const LookupSpec& spec = lookupSpec(GetParam().lookup);
        // Rows delivered with the file (rule sets, the first time slot) are cleared first.
        ASSERT_TRUE(tdb.exec(QStringLiteral("DELETE FROM %1").arg(spec.table)));
    }
    // Inserts codes A, B and C with names 名稱A, 名稱B and 名稱C into the lookup's table. The tests take
    // rows 0, 1 and 2 of the grid to be A, B and C.
    void fillThreeRows()
    {
        const LookupSpec& spec = lookupSpec(GetParam().lookup);
        for (const char* code : {"A", "B", "C"})
            ASSERT_TRUE(tdb.exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                     .arg(spec.table, spec.codeColumn, spec.nameColumn),
                                 {QString::fromLatin1(code), QStringLiteral("名稱") + code}));
    }

    TestDatabase tdb;
    ScriptedDialogs dialogs;
};

TEST_P(EveryLookup, ShowsItsTableAndReturnsTheChosenCode)
{
    fillThreeRows();
    const LookupCase& c = GetParam();
    QStringList captions, labels;
    QString shownCode, shownName;
    // The lambda captures by reference, and the captured values are compared only after Show
    // returns.
    dialogs.modal.push_back([&](QDialog& d) {
        LookupDialog& lookup = asLookup(d);
        for (int i = 0; i < 2; ++i) captions.append(LookupWidgets(lookup).DBGrid1->Columns(i).Caption());
        for (QLabel* label : lookup.findChildren<QLabel*>())
            if (label != LookupWidgets(lookup).CodeShown && label != LookupWidgets(lookup).NameShown) labels.append(label->text());
        EXPECT_EQ(LookupWidgets(lookup).DBGrid1->model()->index(0, 0).data().toString(), "A");  // the code column
        // Clicking row 2 makes C current. Both shown labels and the returned code follow it.
        clickRow(LookupWidgets(lookup).DBGrid1, 2);
        shownCode = LookupWidgets(lookup).CodeShown->text();
        shownName = LookupWidgets(lookup).NameShown->text();
        LookupWidgets(lookup).CmdOk->click();
        return d.result();
    });
    EXPECT_EQ(LookupDialog::Show(c.lookup), std::optional<QString>("C"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message.title, c.caption);
    EXPECT_EQ(captions, c.gridCaptions);
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(shownCode, "C");
    EXPECT_EQ(shownName, "名稱C");
    // Show leaves the connection open, unlike the settings window, which closes it.
    EXPECT_TRUE(Module1::session.DbOpen);  // left open for the caller
}

// Both ways out give no code, even though row 1 (B) was made current first.
TEST_P(EveryLookup, CancelOrCloseBoxKeepsTheVariable)
{
    fillThreeRows();
    dialogs.modal.push_back([](QDialog& d) {
        clickRow(LookupWidgets(asLookup(d)).DBGrid1, 1);
        LookupWidgets(asLookup(d)).CmdCancel->click();
        return d.result();
    });
    dialogs.modal.push_back([](QDialog& d) {
        clickRow(LookupWidgets(asLookup(d)).DBGrid1, 1);
        // QDialog::close on a modal dialog rejects it.
        d.close();  // the close box
        return d.result();
    });
    EXPECT_EQ(LookupDialog::Show(GetParam().lookup), std::nullopt);
    EXPECT_EQ(LookupDialog::Show(GetParam().lookup), std::nullopt);
}

TEST_P(EveryLookup, EnterOnARowOrADoubleClickChoosesIt)
{
    fillThreeRows();
    dialogs.modal.push_back([](QDialog& d) {
        Grid* grid = LookupWidgets(asLookup(d)).DBGrid1;
        // The dialog is shown first so the grid has geometry for visualRect and can take keyboard
        // focus.
        d.show();
        clickRow(grid, 1);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        return d.result();
    });
    dialogs.modal.push_back([](QDialog& d) {
        Grid* grid = LookupWidgets(asLookup(d)).DBGrid1;
        d.show();
        // The double-click is on column 1, the name column, so a double-click anywhere on a row
        // chooses that row.
        const QPoint third = grid->visualRect(grid->model()->index(2, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, third);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, third);
        return d.result();
    });
    EXPECT_EQ(LookupDialog::Show(GetParam().lookup), std::optional<QString>("B"));
    EXPECT_EQ(LookupDialog::Show(GetParam().lookup), std::optional<QString>("C"));
}

TEST_P(EveryLookup, OpensWithTheKeysOnTheRowsOrTheCodeSearch)
{
    fillThreeRows();
    QString focusAtOpen = "(none)";
    dialogs.modal.push_back([&](QDialog& d) {
        d.show();
        d.activateWindow();
        // If the window never becomes active, the script returns without acting. focusAtOpen then
        // stays "(none)" and the expectations fail.
        if (!QTest::qWaitForWindowActive(&d)) return d.result();
        QWidget* focused = QApplication::focusWidget();
        if (focused) focusAtOpen = focused->objectName();
        // Down then Enter, as a clerk picks the second row without the mouse.
        if (focused == LookupWidgets(asLookup(d)).DBGrid1) {
            QTest::keyClick(focused, Qt::Key_Down);
            QTest::keyClick(focused, Qt::Key_Return);
        }
        return d.result();
    });
    const std::optional<QString> chosen = LookupDialog::Show(GetParam().lookup);
    // The employee lookup opens with focus on the code search box. Every other lookup opens on the
    // grid at row 0, so Down and then Return choose B.
    if (GetParam().lookup == Lookup::EmpNo) {
        EXPECT_EQ(focusAtOpen, "CodeSearch");
    } else {
        EXPECT_EQ(focusAtOpen, "DBGrid1");
        EXPECT_EQ(chosen, std::optional<QString>("B"));
    }
}

TEST_P(EveryLookup, AnEmptyTableReturnsTheEmptyCode)
{
    dialogs.modal.push_back([](QDialog& d) {
        LookupWidgets(asLookup(d)).CmdOk->click();
        return d.result();
    });
    // With no rows, 確定 returns an empty string rather than nullopt. This keeps a confirmed empty
    // choice apart from a cancel.
    EXPECT_EQ(LookupDialog::Show(GetParam().lookup), std::optional<QString>(""));
}

const QStringList kTwoLabels(const char16_t* code, const char16_t* name)
{
    return {QString::fromUtf16(code), QString::fromUtf16(name)};
}

// Each case name becomes the test's name suffix. The labels are compared exactly, including
// TitleNo's 職務名稱, which differs from its header 職稱, and the padded 姓       名.
INSTANTIATE_TEST_SUITE_P(
    Cases, EveryLookup,
    ::testing::Values(
        LookupCase{"HoliNo", Lookup::HoliNo, "假別查詢", kTwoLabels(u"假別代碼", u"假別名稱"), kTwoLabels(u"假別代碼：", u"假別名稱：")},
        LookupCase{"TimeNo", Lookup::TimeNo, "時段代碼查詢", kTwoLabels(u"時段代碼", u"時段名稱"), kTwoLabels(u"時段代碼：", u"時段名稱：")},
        LookupCase{"UnitNo", Lookup::UnitNo, "單位代碼查詢", kTwoLabels(u"單位代碼", u"單位名稱"), kTwoLabels(u"單位代碼：", u"單位名稱：")},
        LookupCase{"ClsNo", Lookup::ClsNo, "班別代碼查詢", kTwoLabels(u"班別代碼", u"班別名稱"), kTwoLabels(u"班別代碼：", u"班別名稱：")},
        LookupCase{"TitleNo", Lookup::TitleNo, "職稱代碼查詢", kTwoLabels(u"職稱代碼", u"職稱"), kTwoLabels(u"職稱代碼：", u"職務名稱：")},
        LookupCase{"WorkNo", Lookup::WorkNo, "聘僱類別查詢", kTwoLabels(u"聘雇代碼", u"聘雇類別"), kTwoLabels(u"聘僱別碼：", u"聘僱類別：")},
        LookupCase{"SuitNo", Lookup::SuitNo, "適用辦法查詢", kTwoLabels(u"適用代碼", u"適用辦法"), kTwoLabels(u"適用代碼：", u"適用辦法：")},
        LookupCase{"EmpNo", Lookup::EmpNo, "員工代碼查詢", kTwoLabels(u"員工代碼", u"姓名"), kTwoLabels(u"員工代碼：", u"姓       名：")},
        LookupCase{"CnlNo", Lookup::CnlNo, "註銷原因查詢", kTwoLabels(u"註銷代碼", u"註銷原因"), kTwoLabels(u"註銷代碼：", u"註銷原因：")}),
    [](const auto& info) { return std::string(info.param.name); });

// Employees in an order where a pattern reading of '*', '%' or '_' would pick an earlier row.
class EmployeeSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        // Eight employees are inserted in this order, and only A01 has a leaving date.
        const char* rows[][3] = {{"B01", "陳一", nullptr},     {"A01", "林二", "2025-06-30"}, {"AB1", "王三", nullptr},
                                 {"A'1", "張四", nullptr},     {"AX2", "李五", nullptr},       {"A*2", "黃六", nullptr},
                                 {"A%3", "吳七", nullptr},     {"A_4", "劉八", nullptr}};
        for (const auto& r : rows)
            ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, EmpName, LeaveDate) VALUES (?, ?, ?)",
                                 {r[0], QString::fromUtf8(r[1]), r[2] ? QVariant(r[2]) : QVariant()}));
    }
    TestDatabase tdb;
    ScriptedDialogs dialogs;
};

// Each step replaces the whole text of the code search box, then reads the code shown for the
// current row.
TEST_F(EmployeeSearch, EachChangeMakesTheFirstLiteralPrefixMatchCurrent)
{
    struct Step {
        const char* typed;  // the whole text of the code box after the change
        const char* current;
    };
    const Step steps[] = {
        {"A", "A01"},    // first code beginning with A
        {"AB", "AB1"},   // B typed after it
        {"ABZ", "AB1"},  // no code begins with ABZ: the row stays
        {"A'", "A'1"},   // a quote is an ordinary character
        {"A*", "A*2"},   // not a wildcard for A01
        {"A%", "A%3"},
        {"A_", "A_4"},   // not a one-character wildcard for A01
        {"a", "A01"},    // letter case does not matter, as in a plain lookup
    };
    QStringList currents;
    QString leftOn;
    QStringList firstLeavingDate;
    dialogs.modal.push_back([&](QDialog& d) {
        LookupDialog& lookup = asLookup(d);
        for (const Step& step : steps) {
            LookupWidgets(lookup).CodeSearch->setText(QString::fromUtf8(step.typed));
            currents.append(LookupWidgets(lookup).CodeShown->text());
        }
        // A name search also moves the current row. 王 matches 王三, so AB1 becomes current again
        // after the "a" step left A01.
        LookupWidgets(lookup).NameSearch->setText(QStringLiteral("王"));
        leftOn = LookupWidgets(lookup).CodeShown->text();
        firstLeavingDate.append(LookupWidgets(lookup).DBGrid1->Columns(2).Caption());
        // Row 1 is A01, the second row inserted, and its stored date 2025-06-30 is shown as
        // 2025/06/30 under 離職.
        firstLeavingDate.append(LookupWidgets(lookup).DBGrid1->model()->index(1, 2).data().toString());
        LookupWidgets(lookup).CmdOk->click();
        return d.result();
    });
    EXPECT_EQ(LookupDialog::Show(Lookup::EmpNo), std::optional<QString>("AB1"));
    QStringList expected;
    for (const Step& step : steps) expected.append(QString::fromUtf8(step.current));
    EXPECT_EQ(currents, expected);
    EXPECT_EQ(leftOn, "AB1");
    // Those who left are listed with their leaving date.
    EXPECT_EQ(firstLeavingDate, (QStringList{"離職", "2025/06/30"}));
}

// The code search box shows whole the longest code of an employee in the widest letter.
TEST_F(EmployeeSearch, TheCodeSearchShowsAWholeCodeOfTheWidestLetters)
{
    int room = 0, needed = 1;
    dialogs.modal.push_back([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        QLineEdit* search = LookupWidgets(asLookup(d)).CodeSearch;
        search->setText(QStringLiteral("WWWWWWWWWW"));
        // room is the width minus the frame on both sides and 2 pixels of inner margin per side.
        // needed is the advance of ten W's.
        room = search->width() - 2 * search->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, search) - 2 * 2;
        needed = search->fontMetrics().horizontalAdvance(search->text());
        // The dialog is rejected and its result ignored. Only the two widths matter here.
        d.reject();
        return d.result();
    });
    LookupDialog::Show(Lookup::EmpNo);
    EXPECT_LE(needed, room);
}

TEST_F(EmployeeSearch, EnterInASearchBoxMovesOnAndOnAButtonPressesIt)
{
    // Where the focus went after each Enter in a box, while the dialog stayed open.
    QStringList focusAfterEnter;
    dialogs.modal.push_back([&](QDialog& d) {
        LookupDialog& lookup = asLookup(d);
        LookupWidgets(lookup).CodeSearch->setFocus();
        LookupWidgets(lookup).CodeSearch->setText("AB");
        // Enter in CodeSearch must move focus to NameSearch, and Enter there must move it to
        // CmdOk. Neither Enter may close the dialog.
        for (QLineEdit* box : {LookupWidgets(lookup).CodeSearch, LookupWidgets(lookup).NameSearch}) {
            QTest::keyClick(box, Qt::Key_Return);
            QApplication::processEvents();
            const QWidget* focus = lookup.focusWidget();
            const QString name = focus == LookupWidgets(lookup).CmdOk ? QStringLiteral("CmdOk")
                                 : focus              ? focus->objectName()
                                                      : QStringLiteral("(none)");
            // " (closed)" is appended if the dialog was hidden or already confirmed, which would
            // mean the Enter pressed a button.
            focusAfterEnter.append(name +
                                   (lookup.isVisible() && !lookup.confirmed() ? "" : " (closed)"));
        }
        QTest::keyClick(LookupWidgets(lookup).CmdOk, Qt::Key_Return);
        return d.result();
    });
    // The typed "AB" made AB1 current, so Return on CmdOk returns it.
    EXPECT_EQ(LookupDialog::Show(Lookup::EmpNo), std::optional<QString>("AB1"));
    EXPECT_EQ(focusAfterEnter, (QStringList{"NameSearch", "CmdOk"}));
}

TEST(LookupLoadFailure, ShowsTheFailureAndReturnsTheEmptyCodeOnOk)
{
    TestDatabase tdb;
    ScriptedDialogs dialogs;
    // Pointing DbPath at a missing folder makes the table load fail. The dialog still opens and
    // still answers 確定 with an empty code.
    Module1::DbPath = tdb.programFolder() + "/missing/";
    dialogs.modal.push_back([](QDialog& d) {
        LookupWidgets(asLookup(d)).CmdOk->click();
        return d.result();
    });
    EXPECT_EQ(LookupDialog::Show(Lookup::UnitNo), std::optional<QString>(""));
    EXPECT_EQ(dialogs.lastMessageText(), Module1::kDbFailureText);
    EXPECT_TRUE(Module1::LoadFailed);
}

}  // namespace
