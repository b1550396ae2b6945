// The folder chooser: a folder chosen in the tree fills the path, "確定" keeps the path exactly
// as it stands, "取消" changes nothing.
#include "services/FrmBrower.h"
#include "services/Module1.h"
#include "support/ScriptedDialogs.h"
#include "support/Widgets.h"

#include <QDir>
#include <QFileSystemModel>
#include <QTreeView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A scripted step receives the dialog only as a QDialog; the reference cast throws std::bad_cast
// if another dialog was shown, so the test fails instead of reading the wrong widgets.
FrmBrower& asBrower(QDialog& d) { return dynamic_cast<FrmBrower&>(d); }

TEST(FrmBrower, AFolderChosenInTheTreeFillsThePath)
{
    ScriptedDialogs dialogs;
    // The temporary folder and the "punch" folder inside it are removed when dir goes out of
    // scope.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("punch"));
    const QString punch = dir.path() + "/punch";
    QString shownFirst, afterChoice;
    // The scripted step acts as the user while the dialog runs modally: it records the path before
    // and after the tree choice, presses OK and returns the dialog's result for Show to report.
    dialogs.modal.push_back([&](QDialog& d) {
        FrmBrower& brower = asBrower(d);
        shownFirst = Widgets::child<QLineEdit>(&brower, "FolderPath")->text();
        // The tree's model is taken to be a QFileSystemModel, whose index(path) finds the row of
        // the folder just made.
        auto* folders = static_cast<QFileSystemModel*>(Widgets::child<QTreeView>(&brower, "FolderView1")->model());
        Widgets::child<QTreeView>(&brower, "FolderView1")->setCurrentIndex(folders->index(punch));  // chosen in the tree
        afterChoice = Widgets::child<QLineEdit>(&brower, "FolderPath")->text();
        Widgets::child<QPushButton>(&brower, "CmdOk")->click();
        return d.result();
    });
    // The second argument is the starting path, which the step expects to find in the path field
    // unchanged.
    EXPECT_TRUE(FrmBrower::Show(nullptr, dir.path()));
    EXPECT_EQ(dialogs.shown.front().message.title, "瀏覽資料夾");
    EXPECT_EQ(shownFirst, dir.path());
    // The path field shows native separators, so on Windows "/punch" appears with a backslash;
    // HandPath receives the same text.
    EXPECT_EQ(afterChoice, QDir::toNativeSeparators(punch));
    EXPECT_EQ(Module1::HandPath, QDir::toNativeSeparators(punch));
}

TEST(FrmBrower, OkKeepsTheTypedTextAndCancelKeepsHandPath)
{
    ScriptedDialogs dialogs;
    Module1::HandPath = "/before";
    dialogs.modal.push_back([](QDialog& d) {
        Widgets::child<QLineEdit>(&asBrower(d), "FolderPath")->setText("  D:\\打卡 資料\\ ");  // not checked, not trimmed
        Widgets::child<QPushButton>(&asBrower(d), "CmdOk")->click();
        return d.result();
    });
    // OK returns true and stores the field's text in HandPath with its spaces and backslashes
    // intact.
    EXPECT_TRUE(FrmBrower::Show());
    EXPECT_EQ(Module1::HandPath, "  D:\\打卡 資料\\ ");

    Module1::HandPath = "/before";
    dialogs.modal.push_back([](QDialog& d) {
        Widgets::child<QLineEdit>(&asBrower(d), "FolderPath")->setText("/elsewhere");
        Widgets::child<QPushButton>(&asBrower(d), "CmdCancel")->click();
        return d.result();
    });
    // Cancel returns false and HandPath keeps "/before" even though the field was edited.
    EXPECT_FALSE(FrmBrower::Show());
    EXPECT_EQ(Module1::HandPath, "/before");
}

}  // namespace
