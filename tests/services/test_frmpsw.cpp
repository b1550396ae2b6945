// The accounts window: button states, stores refused before they reach the table, passwords kept
// only as fresh salted hashes and never shown, moves, deletes and a pending row given up on close.
#include "app/MainWindowState.h"
#include "platform/controls/DataControl.h"
#include "platform/data/PasswordHash.h"
#include "services/Form8.h"
#include "services/FrmPsw.h"
#include "services/Module1.h"
#include "support/ScriptedDialogs.h"
#include "support/ShellHarness.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Indices of the ten "CtrlCmd" buttons, as enabled() reports them: "09" is Add and Leave, "349" is
// Cancel, Store and Leave, and "01256789" is every button except Cancel and Store.
enum Cmd { Add, Change, Remove, Cancel, Store, First, Previous, Next, Last, Leave };

class FrmPswTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString(); }
    // The QPointer is null once the window has closed itself, as Leave does, so only a window that
    // is still alive gets closed.
    void TearDown() override
    {
        if (window) window->close();
    }
    void open()
    {
        // WA_DeleteOnClose makes a close delete the window, which nulls the QPointer; Form_Load is
        // called explicitly before show.
        window = new FrmPsw(nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->Form_Load();
        window->show();
    }
    // The buttons share the name "CtrlCmd" and are found by the Cmd value as index.
    void click(Cmd cmd) { Widgets::child<QToolButton>(window, "CtrlCmd", cmd)->click(); }
    // The enabled commands, as their indices.
    QString enabled() const
    {
        QString s;
        for (int i = 0; i < 10; ++i)
            if (Widgets::child<QToolButton>(window, "CtrlCmd", i)->isEnabled()) s += QString::number(i);
        return s;
    }
    // The account of the current row of Data1.
    QString current() const { return window->Data1->Text("account"); }
    // Adds and stores one account with Check1 index 2 ticked, the box that ends up in f3.
    void addAccount(const QString& name, const QString& password)
    {
        click(Add);
        Widgets::child<QLineEdit>(window, "Text1", 0)->setText(name);
        Widgets::child<QLineEdit>(window, "Text1", 1)->setText(password);
        Widgets::child<QCheckBox>(window, "Check1", 2)->setChecked(true);
        click(Store);
    }

    TestDatabase tdb;
    ScriptedDialogs dialogs;
    QPointer<FrmPsw> window;
};

TEST_F(FrmPswTest, ButtonStatesFollowTheEditModeAndTheRows)
{
    ASSERT_TRUE(tdb.exec("DELETE FROM syst02"));
    open();
    EXPECT_EQ(window->windowTitle(), "權限管理");
    // The frame holding the fields stays disabled until a row is added or changed.
    EXPECT_EQ(enabled(), "09");  // empty table: only 新增資料 and 離開
    EXPECT_FALSE(Widgets::child<QGroupBox>(window, "Frame1")->isEnabled());

    click(Add);
    // While a row is pending, only Cancel, Store and Leave are enabled.
    EXPECT_EQ(enabled(), "349");
    EXPECT_TRUE(Widgets::child<QGroupBox>(window, "Frame1")->isEnabled());
    EXPECT_TRUE(Widgets::child<QLineEdit>(window, "Text1", 0)->isEnabled());
    click(Cancel);
    EXPECT_EQ(enabled(), "09");

    addAccount("clerk", "pw");
    // With stored rows and none pending, every button except Cancel and Store is enabled, and the
    // name field is locked.
    EXPECT_EQ(enabled(), "01256789");
    EXPECT_FALSE(Widgets::child<QLineEdit>(window, "Text1", 0)->isEnabled());
    click(Change);
    EXPECT_EQ(enabled(), "349");
}

TEST_F(FrmPswTest, TheSamePasswordStoredTwiceGivesTwoHashesNeitherHoldingIt)
{
    open();
    const QString secret = "Tr0ub4dor";
    addAccount("clerk", secret);
    EXPECT_EQ(current(), "clerk");  // the stored row is current
    EXPECT_EQ(Widgets::child<QLineEdit>(window, "Text1", 1)->text(), "");  // never shown
    const QString first = tdb.scalar("SELECT password FROM syst02 WHERE account = 'clerk'").toString();

    click(Change);
    EXPECT_EQ(Widgets::child<QLineEdit>(window, "Text1", 1)->text(), "");
    Widgets::child<QLineEdit>(window, "Text1", 1)->setText(secret);
    // The password field masks input with one asterisk per character.
    EXPECT_EQ(Widgets::child<QLineEdit>(window, "Text1", 1)->displayText(), QString(secret.size(), '*'));
    click(Store);
    const QString second = tdb.scalar("SELECT password FROM syst02 WHERE account = 'clerk'").toString();

    // The same password stored twice gives different hashes, so each store salts afresh.
    EXPECT_NE(first, second);
    for (const QString& stored : {first, second}) {
        EXPECT_FALSE(stored.contains(secret));
        EXPECT_TRUE(PasswordHash::matches(stored, secret));
        EXPECT_FALSE(PasswordHash::matches(stored, "wrong"));
    }
    // Check1 index 2 from addAccount is stored as 1 in f3.
    EXPECT_EQ(tdb.scalar("SELECT f3 FROM syst02 WHERE account = 'clerk'").toInt(), 1);

    // Changed with the field left empty, the stored hash stays.
    click(Change);
    Widgets::child<QCheckBox>(window, "Check1", 7)->setChecked(true);
    click(Store);
    // An empty password field on Change keeps the stored hash, while the new right in f8 is still
    // saved.
    EXPECT_EQ(tdb.scalar("SELECT password FROM syst02 WHERE account = 'clerk'").toString(), second);
    EXPECT_EQ(tdb.scalar("SELECT f8 FROM syst02 WHERE account = 'clerk'").toInt(), 1);
}

TEST_F(FrmPswTest, AnEmptyNameOrAnEmptyNewPasswordIsRefused)
{
    open();
    // A dump of the whole table, compared at the end to show that no refused store reached it.
    const QStringList before = tdb.dump("syst02");
    struct Case {
        const char* name;
        Cmd start;
        const char* account;
        const char* password;
        QString message;
    };
    // A name of blanks counts as empty; an empty password is refused only for a new account, since
    // on Change it means keep the hash, so the last case fails on the name.
    const Case cases[] = {
        {"new account without a name", Add, "", "pw", FrmPsw::kEmptyNameText},
        {"new account named by blanks", Add, "   ", "pw", FrmPsw::kEmptyNameText},
        {"new account without a password", Add, "clerk", "", FrmPsw::kEmptyPasswordText},
        {"changed account losing its name", Change, "", "", FrmPsw::kEmptyNameText},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        click(c.start);
        Widgets::child<QLineEdit>(window, "Text1", 0)->setText(c.account);
        Widgets::child<QLineEdit>(window, "Text1", 1)->setText(c.password);
        click(Store);
        ASSERT_EQ(dialogs.messages().size(), 1u) << c.name;
        EXPECT_EQ(dialogs.messages()[0].text, c.message) << c.name;
        EXPECT_EQ(dialogs.messages()[0].title, "錯誤訊息") << c.name;
        // The row stays pending with the typed values, so the user can correct them and store
        // again.
        EXPECT_EQ(enabled(), "349") << c.name;  // still pending, typed values kept
        EXPECT_EQ(Widgets::child<QLineEdit>(window, "Text1", 0)->text(), c.account) << c.name;
        click(Cancel);
    }
    // No refused store changed the table.
    EXPECT_EQ(tdb.dump("syst02"), before);
}

TEST_F(FrmPswTest, MovesStopAtTheEnds)
{
    open();
    addAccount("b", "pw");
    addAccount("c", "pw");
    click(First);
    // The first row is the account the test database starts with, followed by "b" and "c".
    EXPECT_EQ(current(), TestDatabase::kAccount);
    click(Previous);
    EXPECT_EQ(current(), TestDatabase::kAccount);
    click(Next);
    EXPECT_EQ(current(), "b");
    click(Last);
    click(Next);
    EXPECT_EQ(current(), "c");
    // Reaching either end leaves every move button enabled.
    EXPECT_EQ(enabled(), "01256789");
}

TEST_F(FrmPswTest, DeleteAsksThenMakesTheLastRowCurrent)
{
    open();
    addAccount("b", "pw");
    addAccount("c", "pw");
    click(First);

    // Only the first confirmation is answered No; the later Remove clicks are confirmed.
    dialogs.answers.push_back(Dialogs::Answer::No);
    click(Remove);
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM syst02").toInt(), 3);
    EXPECT_EQ(dialogs.messages().back().text, "確定刪除這筆資料?");
    EXPECT_EQ(dialogs.messages().back().title, "確認刪除");

    click(Remove);  // Yes
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM syst02").toInt(), 2);
    // After the first row is deleted, the last row "c" becomes current, not the following "b".
    EXPECT_EQ(current(), "c");

    click(Remove);
    click(Remove);
    // With the table empty, the buttons return to Add and Leave.
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM syst02").toInt(), 0);
    EXPECT_EQ(enabled(), "09");
}

TEST_F(FrmPswTest, ClosingWithARowPendingDiscardsIt)
{
    open();
    const QStringList before = tdb.dump("syst02");
    click(Add);
    Widgets::child<QLineEdit>(window, "Text1", 0)->setText("clerk");
    Widgets::child<QLineEdit>(window, "Text1", 1)->setText("pw");
    // Leave stays enabled while a row is pending.
    EXPECT_TRUE(Widgets::child<QToolButton>(window, "CtrlCmd", Leave)->isEnabled());
    click(Leave);
    // Leaving drops the pending row without storing it and gives the connection back.
    EXPECT_EQ(tdb.dump("syst02"), before);
    EXPECT_FALSE(Module1::session.DbOpen);
}

TEST(FrmPswFromForm8, TheRightsButtonOpensIt)
{
    ShellHarness shell;
    shell.clickButton(8);
    auto* form = qobject_cast<Form8*>(Module1::CurrentWindow());
    ASSERT_NE(form, nullptr);
    Widgets::child<QPushButton>(form, "CmdSet", 1)->click();
    auto* accounts = qobject_cast<FrmPsw*>(form->accountsWindow());
    ASSERT_NE(accounts, nullptr);
    // The window opens on the test database's own account, with the password field blank.
    EXPECT_EQ(Widgets::child<QLineEdit>(accounts, "Text1", 0)->text(), TestDatabase::kAccount);
    EXPECT_EQ(Widgets::child<QLineEdit>(accounts, "Text1", 1)->text(), "");
    // Leaving Form8 also takes the accounts window away and returns the shell to its home state.
    Widgets::child<QPushButton>(form, "CmdSet", 3)->click();
    EXPECT_EQ(shell.homeStateDifference(), "");
}

}  // namespace
