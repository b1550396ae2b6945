// The login dialog and the account check behind it.
#include "platform/data/PasswordHash.h"
#include "services/frmLogin.h"
#include "services/Module1.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// One row for syst02; addAccount turns it into the ten column values.
struct Account {
    std::optional<QString> name;      // nullopt: Null
    std::optional<QString> password;  // stored as given (plain or hashed); nullopt: Null
    // Each character becomes one flag, '1' as 1 and any other as 0, so exactly eight characters
    // are needed to fill the ten placeholders.
    QString rights;                   // f1..f8 as "10100000"
};

// One login attempt: accounts to insert, what is typed, and the rights expected afterwards.
struct LoginCase {
    const char* name;
    std::vector<Account> accounts;
    QString typedName;
    QString typedPassword;
    std::optional<QString> rights;  // the rights taken, or nullopt when the login is refused
};

// Hashed once so rows hold a hash while the test types the plain password.
QString hashed(const QString& password) { return PasswordHash::hash(password); }

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stops the test at once when the test database could not be opened.
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        ASSERT_TRUE(tdb.exec("DELETE FROM syst02"));
        for (int i = 1; i <= 8; ++i) Module1::session.SetRight(i, true);  // a login must overwrite them all
    }
    // Module1::session is shared by every later test, so the rights and the logged-in account are
    // cleared here.
    void TearDown() override
    {
        for (int i = 1; i <= 8; ++i) Module1::session.SetRight(i, false);
        Module1::session.LoginAccount.clear();
    }

    void addAccount(const Account& a)
    {
        // Name and password come first, a null QVariant standing for SQL Null, followed by the
        // eight rights in f1..f8 order.
        QVariantList values{a.name ? QVariant(*a.name) : QVariant(), a.password ? QVariant(*a.password) : QVariant()};
        for (QChar c : a.rights) values.append(c == '1' ? 1 : 0);
        ASSERT_TRUE(tdb.exec("INSERT INTO syst02 (account, password, f1, f2, f3, f4, f5, f6, f7, f8) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             values))
            << tdb.error().toStdString();
    }

    // Types into the dialog and presses 確定; the dialog stays for the test to look at.
    void login(frmLogin& dialog, const QString& name, const QString& password)
    {
        // setText fills the fields without key events, so Enter handling plays no part in these
        // logins.
        Widgets::child<QLineEdit>(&dialog, "txtUserName")->setText(name);
        Widgets::child<QLineEdit>(&dialog, "txtPassword")->setText(password);
        Widgets::child<QPushButton>(&dialog, "CmdOk")->click();
    }

    // Reads Right(1..8) into the same "10100000" form as Account::rights, so expected and taken
    // rights compare as strings.
    QString rightsText() const
    {
        QString text;
        for (int i = 1; i <= 8; ++i) text += Module1::session.Right(i) ? '1' : '0';
        return text;
    }

    TestDatabase tdb;
    ScriptedDialogs dialogs;
};

TEST_F(LoginTest, TakesTheFirstExactlyMatchingAccount)
{
    const QString secret = hashed("s3cret");
    // Matching is exact: letter case and trailing blanks on either side count, an empty typed
    // password never gets in even against an empty or Null stored one, and among matching rows the
    // first gives the rights.
    const std::vector<LoginCase> cases{
        {"exact name and password", {{"Chen", secret, "10100001"}}, "Chen", "s3cret", "10100001"},
        {"wrong password", {{"Chen", secret, "10100001"}}, "Chen", "s3cre", std::nullopt},
        {"name in other letter case", {{"Chen", secret, "11111111"}}, "chen", "s3cret", std::nullopt},
        {"trailing blank in the typed name", {{"Chen", secret, "11111111"}}, "Chen ", "s3cret", std::nullopt},
        {"trailing blank in the stored name", {{"Chen ", secret, "11111111"}}, "Chen", "s3cret", std::nullopt},
        {"first of two equal rows gives the rights",
         {{"Chen", secret, "10000000"}, {"Chen", secret, "01000000"}}, "Chen", "s3cret", "10000000"},
        {"a non-matching first row is passed over",
         {{"Chen", hashed("other"), "10000000"}, {"Chen", secret, "00000010"}}, "Chen", "s3cret", "00000010"},
        {"account without rights", {{"Chen", secret, "00000000"}}, "Chen", "s3cret", "00000000"},
        {"empty table", {}, "Chen", "s3cret", std::nullopt},
        {"empty stored password, empty typed", {{"Chen", "", "11111111"}}, "Chen", "", std::nullopt},
        {"Null stored password, empty typed", {{"Chen", std::nullopt, "11111111"}}, "Chen", "", std::nullopt},
        {"empty typed name against a Null account", {{std::nullopt, secret, "11111111"}}, "", "s3cret", std::nullopt},
        {"empty typed name against an empty account", {{"", secret, "11111111"}}, "", "s3cret", std::nullopt},
    };
    // Each case resets the table, rights, account and recorded messages so nothing carries over
    // from the case before.
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tdb.exec("DELETE FROM syst02"));
        for (const Account& a : c.accounts) addAccount(a);
        // Rights are set to all true so an expected "00000000" proves the login cleared each one.
        for (int i = 1; i <= 8; ++i) Module1::session.SetRight(i, true);
        Module1::session.LoginAccount.clear();
        dialogs.clear();

        frmLogin dialog;
        dialog.show();
        login(dialog, c.typedName, c.typedPassword);
        if (c.rights) {
            EXPECT_TRUE(dialog.LoginSucceeded);
            // The logged-in account is the typed name, which the cases above make equal to the
            // stored one.
            EXPECT_EQ(Module1::session.LoginAccount, c.typedName);
            EXPECT_EQ(rightsText(), *c.rights);
            EXPECT_TRUE(dialogs.messages().empty());
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_FALSE(Module1::session.DbOpen);  // the dialog's unload gives the connection back
        } else {
            EXPECT_FALSE(dialog.LoginSucceeded);
            EXPECT_TRUE(Module1::session.LoginAccount.isEmpty());
            // A refused login shows exactly one message, with the text, title and single OK button
            // checked below.
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].text, "使用者名稱或密碼錯誤,請重新輸入");
            EXPECT_EQ(dialogs.messages()[0].title, "登入");
            EXPECT_EQ(dialogs.messages()[0].buttons, Dialogs::Buttons::Ok);
            // A refused login leaves the dialog open for another try.
            EXPECT_TRUE(dialog.isVisible());
        }
        // The dialog is hidden before it is destroyed at the end of the iteration.
        dialog.hide();
    }
}

TEST_F(LoginTest, ALegacyPlainPasswordLogsInOnceAndIsStoredHashed)
{
    // The password is stored plain, not through hashed(), as an account from before hashing would
    // be.
    addAccount({"Lin", "plain-pw", "11000000"});
    {
        // The first login runs in its own scope, so its dialog is destroyed before the stored
        // password is read.
        frmLogin dialog;
        dialog.show();
        login(dialog, "Lin", "plain-pw");
        ASSERT_TRUE(dialog.LoginSucceeded);
    }
    const QString stored = tdb.scalar("SELECT password FROM syst02").toString();
    EXPECT_TRUE(PasswordHash::isHashed(stored));
    EXPECT_NE(stored, "plain-pw");
    // The new hash still matches the old plain password, so the account keeps its secret.
    EXPECT_TRUE(PasswordHash::matches(stored, "plain-pw"));
    // The next login goes through the hash.
    frmLogin again;
    again.show();
    login(again, "Lin", "plain-pw");
    EXPECT_TRUE(again.LoginSucceeded);
    EXPECT_EQ(rightsText(), "11000000");
}

TEST_F(LoginTest, AWrongLoginKeepsTheNameAndSelectsThePassword)
{
    addAccount({"Chen", hashed("s3cret"), "11111111"});
    frmLogin dialog;
    dialog.show();
    // QApplication::focusWidget reports focus only for the active window, so the dialog is made
    // active before focus is checked.
    QApplication::setActiveWindow(&dialog);
    login(dialog, "Chen", "nope");
    EXPECT_EQ(Widgets::child<QLineEdit>(&dialog, "txtUserName")->text(), "Chen");
    // The whole wrong password is selected, so the next keystroke replaces it.
    EXPECT_EQ(Widgets::child<QLineEdit>(&dialog, "txtPassword")->selectedText(), "nope");
    EXPECT_EQ(QApplication::focusWidget(), Widgets::child<QLineEdit>(&dialog, "txtPassword"));
    // The password shows only asterisks and takes no input method.
    EXPECT_EQ(Widgets::child<QLineEdit>(&dialog, "txtPassword")->displayText(), "****");
    EXPECT_FALSE(Widgets::child<QLineEdit>(&dialog, "txtPassword")->testAttribute(Qt::WA_InputMethodEnabled));
    // Another try with the right password succeeds.
    Widgets::child<QLineEdit>(&dialog, "txtPassword")->setText("s3cret");
    Widgets::child<QPushButton>(&dialog, "CmdOk")->click();
    EXPECT_TRUE(dialog.LoginSucceeded);
}

TEST_F(LoginTest, EnterMovesOnAndEscapeCancels)
{
    addAccount({"Chen", hashed("s3cret"), "11111111"});
    frmLogin dialog;
    EXPECT_EQ(dialog.windowTitle(), "登入");
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_EQ(QApplication::focusWidget(), Widgets::child<QLineEdit>(&dialog, "txtUserName"));
    QTest::keyClicks(Widgets::child<QLineEdit>(&dialog, "txtUserName"), "Chen");
    // Return in the name field moves on to the password field without logging in.
    QTest::keyClick(Widgets::child<QLineEdit>(&dialog, "txtUserName"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Widgets::child<QLineEdit>(&dialog, "txtPassword"));
    QTest::keyClicks(Widgets::child<QLineEdit>(&dialog, "txtPassword"), "s3cret");
    // Keypad Enter behaves like Return and moves on to the OK button.
    QTest::keyClick(Widgets::child<QLineEdit>(&dialog, "txtPassword"), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), Widgets::child<QPushButton>(&dialog, "CmdOk"));
    EXPECT_FALSE(dialog.LoginSucceeded);  // Enter only moved the focus
    EXPECT_TRUE(dialogs.messages().empty());

    // Escape on the dialog rejects it without any login attempt.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.LoginSucceeded);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(LoginTest, EnterOnTheFocusedButtonPressesIt)
{
    addAccount({"Chen", hashed("s3cret"), "11111111"});
    {
        frmLogin dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QTest::keyClicks(Widgets::child<QLineEdit>(&dialog, "txtUserName"), "Chen");
        QTest::keyClick(Widgets::child<QLineEdit>(&dialog, "txtUserName"), Qt::Key_Return);
        QTest::keyClicks(Widgets::child<QLineEdit>(&dialog, "txtPassword"), "s3cret");
        QTest::keyClick(Widgets::child<QLineEdit>(&dialog, "txtPassword"), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), Widgets::child<QPushButton>(&dialog, "CmdOk"));
        // Return on the focused OK button presses it and logs in.
        QTest::keyClick(Widgets::child<QPushButton>(&dialog, "CmdOk"), Qt::Key_Return);
        EXPECT_TRUE(dialog.LoginSucceeded);
        EXPECT_FALSE(dialog.isVisible());
    }
    frmLogin dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Focus is moved to Cancel by hand, and keypad Enter on it rejects the dialog.
    Widgets::child<QPushButton>(&dialog, "CmdCancel")->setFocus();
    QTest::keyClick(Widgets::child<QPushButton>(&dialog, "CmdCancel"), Qt::Key_Enter);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.LoginSucceeded);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace

namespace {

TEST(LoginWithoutDatabase, ReportsTheFailureAndLetsNobodyIn)
{
    TestDatabase tdb;
    ScriptedDialogs dialogs;
    // DbPath points into a folder that does not exist, so every attempt to open the database
    // fails.
    Module1::DbPath = tdb.programFolder() + "/missing/";
    frmLogin dialog;
    dialog.show();  // its load tries the connection
    // Showing the dialog already reports the failed open once.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "資料庫開啟異常,請洽程式設計師");
    EXPECT_EQ(dialogs.messages()[0].title, "異常警告");
    EXPECT_TRUE(Module1::LoadFailed);

    Widgets::child<QLineEdit>(&dialog, "txtUserName")->setText(TestDatabase::kAccount);
    Widgets::child<QLineEdit>(&dialog, "txtPassword")->setText(TestDatabase::kPassword);
    Widgets::child<QPushButton>(&dialog, "CmdOk")->click();  // tries the connection again, and fails again
    // The second failed open adds one more message, making two.
    EXPECT_EQ(dialogs.messages().size(), 2u);
    EXPECT_FALSE(dialog.LoginSucceeded);
    EXPECT_TRUE(dialog.isVisible());
    // LoadFailed is shared state and is reset so later tests do not start with it set.
    Module1::LoadFailed = false;
}

}  // namespace
