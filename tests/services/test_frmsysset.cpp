// The settings window: button states through 修改, 取消 and 存檔, refused entries, the folder
// chooser behind 瀏覽, and a pending change given up with the window.
#include "app/MainWindowState.h"
#include "platform/controls/DataControl.h"
#include "services/Form8.h"
#include "services/FrmBrower.h"
#include "services/FrmSysSet.h"
#include "services/Module1.h"
#include "support/ScriptedDialogs.h"
#include "support/ShellHarness.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// FrmSysSetTest gives each test a fresh test database (tdb) and a scripted dialog stub, then
// builds, loads and shows the settings window before the test body runs.
class FrmSysSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp ends the test before any window is built, so the test body
        // never runs against a missing database.
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        window = new FrmSysSet(nullptr);
        // With WA_DeleteOnClose, closing the window deletes it, and the QPointer member then reads
        // as null. TearDown and the 離開 check both rely on that.
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Form_Load is called directly before show. It fills the Text1 fields from Syst01 and sets
        // the first button states that every test reads.
        window->Form_Load();
        window->show();
    }
    void TearDown() override
    {
        // The guard skips windows that a test has already closed, and so deleted.
        if (window) window->close();
    }
    // The enabled state of 修改, 取消, 存檔, 離開 and of the frame, as "1001/0".
    QString state() const
    {
        // The four CtrlCmd buttons are read by index 0 to 3 in order, one character each, and the
        // frame's state follows the slash. For example, "1001/0" is browsing: only 修改 and 離開 are
        // on and the fields are locked. "0110/1" is editing.
        QString s;
        for (int i = 0; i < 4; ++i) s += Widgets::child<QToolButton>(window, "CtrlCmd", i)->isEnabled() ? '1' : '0';
        return s + '/' + (Widgets::child<QFrame>(window, "Frame1")->isEnabled() ? '1' : '0');
    }
    // Reads the settings row straight from the database rather than from the window. This lets a
    // test tell what was saved apart from what is only shown.
    QString stored(const char* column) { return tdb.scalar(QStringLiteral("SELECT %1 FROM Syst01").arg(column)).toString(); }

    TestDatabase tdb;
    ScriptedDialogs dialogs;
    QPointer<FrmSysSet> window;
};

TEST_F(FrmSysSetTest, ButtonStatesThroughChangeCancelAndStore)
{
    EXPECT_EQ(window->windowTitle(), "系統設定");
    // The expected values are those of the Syst01 row seeded in the test database. Field 0 is the
    // punch folder and field 9 the organisation name.
    EXPECT_EQ(Widgets::child<QLineEdit>(window, "Text1", 0)->text(), "/var/lib/quorin/punch");
    EXPECT_EQ(Widgets::child<QLineEdit>(window, "Text1", 9)->text(), "範例機關");
    EXPECT_EQ(state(), "1001/0");

    Widgets::child<QToolButton>(window, "CtrlCmd", 0)->click();  // 修改
    EXPECT_EQ(state(), "0110/1");
    Widgets::child<QLineEdit>(window, "Text1", 2)->setText("30");
    Widgets::child<QToolButton>(window, "CtrlCmd", 1)->click();  // 取消: the stored value shows again
    EXPECT_EQ(state(), "1001/0");
    // After 取消 the field shows "10" again, read back from the stored row rather than kept from the
    // typing.
    EXPECT_EQ(Widgets::child<QLineEdit>(window, "Text1", 2)->text(), "10");
    EXPECT_EQ(stored("IntervalSec"), "10");

    Widgets::child<QToolButton>(window, "CtrlCmd", 0)->click();
    Widgets::child<QLineEdit>(window, "Text1", 2)->setText("30");
    Widgets::child<QLineEdit>(window, "Text1", 9)->setText("新機關");
    Widgets::child<QToolButton>(window, "CtrlCmd", 2)->click();  // 存檔
    EXPECT_EQ(state(), "1001/0");
    EXPECT_EQ(stored("IntervalSec"), "30");
    // typeof proves that the typed text "30" was stored as an SQLite integer, not as a string.
    EXPECT_EQ(tdb.scalar("SELECT typeof(IntervalSec) FROM Syst01").toString(), "integer");
    EXPECT_EQ(stored("CmpName"), "新機關");
    // A successful save shows no message box at all.
    EXPECT_TRUE(dialogs.messages().empty());

    Widgets::child<QToolButton>(window, "CtrlCmd", 3)->click();  // 離開
    // Either outcome is accepted, deleted through WA_DeleteOnClose or only hidden. The shared
    // connection in Module1::session must be closed by then.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_FALSE(Module1::session.DbOpen);
}

TEST_F(FrmSysSetTest, ARefusedEntryIsReportedAndStaysPending)
{
    struct Case {
        const char* name;
        // field is the Text1 index the bad text is typed into.
        int field;
        const char* typed;
        const char* message;
    };
    // The first three entries are refused by the window's own range checks. The fourth passes
    // those checks and is refused by the database, yet it is still reported in the same one
    // message box.
    const Case cases[] = {
        {"employee-number length 13", 1, "13", "員工代碼長度必須是 1 到 10 的整數。"},
        {"interval 256", 2, "256", "間隔秒數必須是 0 到 255 的整數。"},
        {"leave code of three", 7, "003", "事假的假別代碼不可超過兩個字元。"},
        {"text in a number column, refused by the database", 3, "六十", "欄位 'holimin' 的資料類型不符,須為整數。"},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        // Each case starts from browsing, because the previous case ended with 取消.
        Widgets::child<QToolButton>(window, "CtrlCmd", 0)->click();
        Widgets::child<QLineEdit>(window, "Text1", c.field)->setText(QString::fromUtf8(c.typed));
        Widgets::child<QToolButton>(window, "CtrlCmd", 2)->click();
        // ASSERT stops the loop here, since reading messages()[0] on an empty list would be
        // invalid.
        ASSERT_EQ(dialogs.messages().size(), 1u) << c.name;
        EXPECT_EQ(dialogs.messages()[0].title, "錯誤訊息") << c.name;
        EXPECT_EQ(dialogs.messages()[0].text, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(state(), "0110/1") << c.name;  // still changing, the typed text kept
        EXPECT_EQ(Widgets::child<QLineEdit>(window, "Text1", c.field)->text(), QString::fromUtf8(c.typed)) << c.name;
        // 取消 restores the stored values, so the next case begins from the unchanged row.
        Widgets::child<QToolButton>(window, "CtrlCmd", 1)->click();
    }
    // The row dump, its columns in table order joined by "|", must still equal the seeded row
    // after all four refusals.
    EXPECT_EQ(tdb.dump("Syst01"), QStringList{"1|/var/lib/quorin/punch|5|10|60|60|01|02|03|04|範例機關"});
}

TEST_F(FrmSysSetTest, BrowseFillsTheFolderFieldOnlyWhenConfirmed)
{
    Widgets::child<QToolButton>(window, "CtrlCmd", 0)->click();
    // dialogs.modal holds one script for each modal dialog, run in order. This one types a folder
    // and then cancels, so the typed folder must not reach field 0.
    dialogs.modal.push_back([](QDialog& d) {
        Widgets::child<QLineEdit>(&dynamic_cast<FrmBrower&>(d), "FolderPath")->setText("/srv/other");
        Widgets::child<QPushButton>(&dynamic_cast<FrmBrower&>(d), "CmdCancel")->click();
        return d.result();
    });
    Widgets::child<QPushButton>(window, "CmdBrow")->click();
    EXPECT_EQ(Widgets::child<QLineEdit>(window, "Text1", 0)->text(), "/var/lib/quorin/punch");

    QString offered;
    dialogs.modal.push_back([&offered](QDialog& d) {
        // Captures what the chooser opens with, to show that the current folder is offered as the
        // starting point.
        offered = Widgets::child<QLineEdit>(&dynamic_cast<FrmBrower&>(d), "FolderPath")->text();
        Widgets::child<QLineEdit>(&dynamic_cast<FrmBrower&>(d), "FolderPath")->setText("/srv/打卡");
        Widgets::child<QPushButton>(&dynamic_cast<FrmBrower&>(d), "CmdOk")->click();
        return d.result();
    });
    Widgets::child<QPushButton>(window, "CmdBrow")->click();
    EXPECT_EQ(offered, "/var/lib/quorin/punch");
    EXPECT_EQ(Widgets::child<QLineEdit>(window, "Text1", 0)->text(), "/srv/打卡");
    // The chosen folder only fills the field. It reaches the database only through 存檔.
    Widgets::child<QToolButton>(window, "CtrlCmd", 2)->click();
    EXPECT_EQ(stored("HandPath"), "/srv/打卡");
}

TEST_F(FrmSysSetTest, ClosingWhileChangingDiscardsTheChange)
{
    Widgets::child<QToolButton>(window, "CtrlCmd", 0)->click();
    Widgets::child<QLineEdit>(window, "Text1", 1)->setText("8");
    // Closing in the middle of a change saves nothing: LenEmpNo keeps its seeded 5, and the
    // connection is closed.
    window->close();
    EXPECT_EQ(stored("LenEmpNo"), "5");
    EXPECT_FALSE(Module1::session.DbOpen);
}

// This test has no fixture, so the window lives on the stack, is never shown and has no
// WA_DeleteOnClose.
TEST(FrmSysSetEmpty, WithoutTheSettingsRowChangeIsOff)
{
    TestDatabase tdb;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(tdb.exec("DELETE FROM Syst01"));
    FrmSysSet window(nullptr);
    window.Form_Load();
    EXPECT_FALSE(Widgets::child<QToolButton>(&window, "CtrlCmd", 0)->isEnabled());
    EXPECT_TRUE(Widgets::child<QToolButton>(&window, "CtrlCmd", 3)->isEnabled());
    // The click does nothing because the button is disabled, so the frame stays locked.
    Widgets::child<QToolButton>(&window, "CtrlCmd", 0)->click();
    EXPECT_FALSE(Widgets::child<QFrame>(&window, "Frame1")->isEnabled());
}

TEST(FrmSysSetFromForm8, TheSystemManagementButtonOpensIt)
{
    ShellHarness shell;
    // Button 8 of the shell opens Form8, and CmdSet index 0 opens the settings window, which shows
    // the seeded LenEmpNo of 5.
    shell.clickButton(8);
    auto* form = qobject_cast<Form8*>(Module1::CurrentWindow());
    ASSERT_NE(form, nullptr);
    Widgets::child<QPushButton>(form, "CmdSet", 0)->click();
    auto* settings = qobject_cast<FrmSysSet*>(form->settingsWindow());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(Widgets::child<QLineEdit>(settings, "Text1", 1)->text(), "5");
    Widgets::child<QPushButton>(form, "CmdSet", 3)->click();
    // After CmdSet index 3, the shell's home state must show no difference from how it began.
    EXPECT_EQ(shell.homeStateDifference(), "");
}

}  // namespace
