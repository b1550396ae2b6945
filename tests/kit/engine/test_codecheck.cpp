// The code check: looking typed codes up in their tables, the name shown, the warning on leaving.
#include "kit/CodeCheckField.h"
#include "kit/engine/CodeCheck.h"
#include "services/Module1.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class CodeCheckTest : public ::testing::Test {
protected:
    TestDatabase tdb;
    ScriptedDialogs dialogs;

    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        ASSERT_TRUE(tdb.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室'), ('U12', '會計室'), ('U1', '重複')"));
    }
};

TEST_F(CodeCheckTest, FindsTheFirstRowOfACodeAndNothingElse)
{
    struct Case {
        const char* typed;
        std::optional<QString> name;
    };
    const std::vector<Case> cases{
        {"U1", QString("人事室")},  // the first of two rows with the code
        {"U12", QString("會計室")},
        {"u1", std::nullopt},       // codes are compared exactly
        {"U", std::nullopt},        // a prefix is not a code
        {"", std::nullopt},         // the empty code is not in the table
        {"U1' OR '1'='1", std::nullopt},  // a quote is only a character
        {"U%", std::nullopt},
    };
    for (const Case& c : cases) {
        const ValueOutcome<std::optional<QString>> name = CodeCheck::nameOf(tdb.db(), CodeTable::Unit, QString::fromUtf8(c.typed));
        EXPECT_EQ(name.value, c.name) << c.typed;
        EXPECT_EQ(name.message, "") << c.typed;
    }
    EXPECT_EQ(CodeCheck::nameOf(tdb.db(), CodeTable::RuleSet, "2").value, QString("約聘僱人員休假規定"));
}

TEST_F(CodeCheckTest, ATableThatCannotBeReadIsAFailureNotAnUnknownCode)
{
    ASSERT_TRUE(tdb.exec("DROP TABLE Base02"));
    const ValueOutcome<std::optional<QString>> name = CodeCheck::nameOf(tdb.db(), CodeTable::Unit, "U1");
    EXPECT_FALSE(name);
    EXPECT_EQ(name.message, "no such table: Base02");
    EXPECT_EQ(name.value, std::nullopt);
}

class CodeCheckFieldTest : public CodeCheckTest {
protected:
    QWidget window;
    QLineEdit* unit = new QLineEdit(&window);
    QLabel* unitName = new QLabel(&window);
    QLineEdit* next = new QLineEdit(&window);
    int checkCode = 0;
    CodeCheckField* check = nullptr;

    void SetUp() override
    {
        CodeCheckTest::SetUp();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(unit);
        layout->addWidget(unitName);
        layout->addWidget(next);
        check = new CodeCheckField(unit, unitName, CodeTable::Unit, 1, "無此【單位代碼】,請重新輸入", &checkCode);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        unit->setFocus();
    }
    void leave()
    {
        next->setFocus();
        QCoreApplication::processEvents();
    }
};

TEST_F(CodeCheckFieldTest, TypingAKnownCodeShowsItsNameAndLeavesSilently)
{
    unitName->setText("舊名稱");
    QTest::keyClicks(unit, "U");
    EXPECT_EQ(checkCode, 1);  // "U" is not a code: the label keeps what it showed
    EXPECT_EQ(unitName->text(), "舊名稱");
    QTest::keyClicks(unit, "12");
    EXPECT_EQ(checkCode, 0);
    EXPECT_EQ(unitName->text(), "會計室");
    leave();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(window.focusWidget(), next);
}

TEST_F(CodeCheckFieldTest, LeavingAnUnknownCodeWarnsAndComesBack)
{
    QTest::keyClicks(unit, "U9");
    EXPECT_EQ(checkCode, 1);
    leave();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "無此【單位代碼】,請重新輸入");
    EXPECT_EQ(dialogs.messages()[0].title, "警告訊息");
    EXPECT_EQ(dialogs.messages()[0].buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(window.focusWidget(), unit);
    EXPECT_EQ(unit->text(), "U9");  // as typed

    // Enter moves on in the windows, and so leaves the box: the same warning.
    leave();
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(CodeCheckFieldTest, ACodeHoldingAQuoteIsSimplyNotFound)
{
    unit->setText("U1'");
    EXPECT_EQ(checkCode, 1);
    leave();
    EXPECT_EQ(dialogs.lastMessageText(), "無此【單位代碼】,請重新輸入");
    // A row shown by the window runs the same lookup and clears the mark.
    unit->setText("U1");
    EXPECT_EQ(checkCode, 0);
    EXPECT_EQ(unitName->text(), "人事室");
    // A row whose code is empty or unknown shows no name, not the name of the row before.
    unit->setText("");
    EXPECT_EQ(checkCode, 1);
    EXPECT_EQ(unitName->text(), "");
}

TEST_F(CodeCheckFieldTest, AnotherFieldsMarkIsNotWarnedHere)
{
    unit->setText("U1");
    checkCode = 12;  // a date field's mark
    leave();
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(CodeCheckFieldTest, ALookupThatFailsIsToldAsAFailureNotAsAnUnknownCode)
{
    ASSERT_TRUE(Module1::OpenDb());
    ASSERT_TRUE(tdb.exec("DROP TABLE Base02"));
    QTest::keyClicks(unit, "U1");
    EXPECT_EQ(checkCode, 1);  // the code could not be confirmed
    leave();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "no such table: Base02");
    EXPECT_EQ(dialogs.messages()[0].title, "錯誤訊息");
    EXPECT_EQ(window.focusWidget(), unit);
}

}  // namespace
