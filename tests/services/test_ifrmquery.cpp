// The query-options dialog: the dialogs each option asks through, and a cancel at any step that
// leaves the shared values as they were (a window's list under a cancel: test_form3.cpp).
#include "platform/controls/MaskedField.h"
#include "services/FrmI1Date.h"
#include "services/IFrmQuery.h"
#include "services/LookupDialog.h"
#include "support/DialogScripts.h"
#include "support/LookupWidgets.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using DialogScripts::Script;
using DialogScripts::chooseCode;
using DialogScripts::typeDate;

// Returns a script for the options dialog. It clicks radio Option1[option] and then CmdOk. A
// negative option clicks OK with nothing chosen, which the cancel test expects to give no result.
Script chooseOption(int option)
{
    return [option](QDialog& d) {
        auto& query = dynamic_cast<IFrmQuery&>(d);
        if (option >= 0) Widgets::child<QRadioButton>(&query, "Option1", option)->click();
        Widgets::child<QPushButton>(&query, "CmdOk")->click();
        return d.result();
    };
}
// Option 2 is picked before cancelling, so the test shows that a real choice is dropped, not just
// an empty one.
Script cancelQuery()
{
    return [](QDialog& d) {
        auto& query = dynamic_cast<IFrmQuery&>(d);
        Widgets::child<QRadioButton>(&query, "Option1", 2)->click();
        Widgets::child<QPushButton>(&query, "CmdCancel")->click();
        return d.result();
    };
}
Script cancelDate()
{
    return [](QDialog& d) {
        Widgets::child<QPushButton>(&dynamic_cast<FrmI1Date&>(d), "CmdCancel")->click();
        return d.result();
    };
}
// The whole cancel path goes through LookupWidgets, because the same LookupDialog serves both the
// employee lookup and the unit lookup.
Script cancelLookup()
{
    return [](QDialog& d) {
        LookupWidgets(dynamic_cast<LookupDialog&>(d)).CmdCancel->click();
        return d.result();
    };
}

class IFrmQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        // Seeds two employees in two units, three Atte03 rows on 2001-10-31 (E2, then E1 twice)
        // and one E1 row on 2001-10-30.
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, UnitNo) VALUES ('E1', 'U1'), ('E2', 'U2')"));
        ASSERT_TRUE(tdb.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '總務'), ('U2', '人事')"));
        for (const char* emp : {"E2", "E1", "E1"})
            ASSERT_TRUE(tdb.exec("INSERT INTO Atte03 (EmpNo, UseDate) VALUES (?, '2001-10-31')", {emp}));
        ASSERT_TRUE(tdb.exec("INSERT INTO Atte03 (EmpNo, UseDate) VALUES ('E1', '2001-10-30')"));
    }
    // Gathers the titles of the modal dialogs in the order they were shown, leaving out message
    // boxes.
    QStringList titlesShown() const
    {
        QStringList titles;
        for (const auto& s : dialogs.shown)
            if (s.kind == "modal") titles.append(s.message.title);
        return titles;
    }
    TestDatabase tdb;
    ScriptedDialogs dialogs;
};

TEST_F(IFrmQueryTest, EachOptionAsksForWhatItNeedsInOrder)
{
    struct Case {
        const char* name;
        std::vector<Script> scripts;
        QStringList titles;
        QueryChoice expected;
    };
    // The title strings are those each dialog shows. The typed date "0901031" is expected back as
    // QDate(2001, 10, 31).
    const QString q = "查詢選項", date = "輸入日期", emp = "員工代碼查詢", unit = "單位代碼查詢";
    // expected fills QueryChoice in field order: option, date, empNo, unitNo. Any fields left out
    // stay empty.
    const Case cases[] = {
        {"all", {chooseOption(0)}, {q}, {0}},
        {"date", {chooseOption(1), typeDate("0901031")}, {q, date}, {1, QDate(2001, 10, 31)}},
        {"date and employee", {chooseOption(2), typeDate("0901031"), chooseCode("E1")}, {q, date, emp}, {2, QDate(2001, 10, 31), "E1"}},
        {"employee", {chooseOption(3), chooseCode("E2")}, {q, emp}, {3, {}, "E2"}},
        {"date and unit", {chooseOption(4), typeDate("0901031"), chooseCode("U2")}, {q, date, unit}, {4, QDate(2001, 10, 31), {}, "U2"}},
    };
    for (const Case& c : cases) {
        dialogs.shown.clear();
        for (const Script& s : c.scripts) dialogs.modal.push_back(s);
        const std::optional<QueryChoice> choice = IFrmQuery::Show();
        ASSERT_TRUE(choice.has_value()) << c.name;
        EXPECT_EQ(choice->option, c.expected.option) << c.name;
        EXPECT_EQ(choice->date, c.expected.date) << c.name;
        EXPECT_EQ(choice->empNo, c.expected.empNo) << c.name;
        EXPECT_EQ(choice->unitNo, c.expected.unitNo) << c.name;
        EXPECT_EQ(titlesShown(), c.titles) << c.name;
        // An empty queue proves that every queued script ran, so no expected dialog was skipped.
        EXPECT_TRUE(dialogs.modal.empty()) << c.name;
    }
}

TEST_F(IFrmQueryTest, ACancelAtAnyStepChangesNothing)
{
    struct Case {
        const char* name;
        std::vector<Script> scripts;
    };
    const Case cases[] = {
        {"the options dialog", {cancelQuery()}},
        {"no option chosen", {chooseOption(-1)}},
        {"the date of option 1", {chooseOption(1), cancelDate()}},
        {"the date of option 2", {chooseOption(2), cancelDate()}},
        {"the employee of option 2", {chooseOption(2), typeDate("0901031"), cancelLookup()}},
        {"the employee of option 3", {chooseOption(3), cancelLookup()}},
        {"the unit of option 4", {chooseOption(4), typeDate("0901031"), cancelLookup()}},
    };
    for (const Case& c : cases) {
        dialogs.shown.clear();
        for (const Script& s : c.scripts) dialogs.modal.push_back(s);
        EXPECT_EQ(IFrmQuery::Show(), std::nullopt) << c.name;
        // Equal counts mean the dialog that cancelled was the last one shown. For example,
        // cancelling the date of option 2 shows two dialogs, not three.
        EXPECT_EQ(titlesShown().size(), c.scripts.size()) << c.name;  // nothing asked after the cancel
    }
}

// Return on the options dialog's OK and keypad Enter on the date dialog's OK each advance exactly
// one step. The two titles show that no extra dialog opened.
TEST_F(IFrmQueryTest, EnterOnOkPressesItOnce)
{
    dialogs.modal.push_back([](QDialog& d) {
        auto& query = dynamic_cast<IFrmQuery&>(d);
        Widgets::child<QRadioButton>(&query, "Option1", 1)->click();
        QTest::keyClick(Widgets::child<QPushButton>(&query, "CmdOk"), Qt::Key_Return);
        return d.result();
    });
    dialogs.modal.push_back([](QDialog& d) {
        auto& dialog = dynamic_cast<FrmI1Date&>(d);
        QTest::keyClicks(Widgets::child<MaskedField>(&dialog, "TDBMask1"), "0901031");
        QTest::keyClick(Widgets::child<QPushButton>(&dialog, "CmdOk"), Qt::Key_Enter);  // the keypad's Enter
        return d.result();
    });
    const std::optional<QueryChoice> choice = IFrmQuery::Show();
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->date, QDate(2001, 10, 31));
    EXPECT_EQ(titlesShown(), (QStringList{"查詢選項", "輸入日期"}));
}

}  // namespace
