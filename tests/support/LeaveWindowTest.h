#pragma once
// The leave window opened through the shell on a fresh database, with what its tests read off it:
// its widgets by name (Form4Widgets), commands and tabs enabled, status-bar panels, grid columns,
// and waits for the focus.
#include "app/MainWindowState.h"
#include "services/Module1.h"
#include "support/Form4Widgets.h"
#include "support/RecordWindowProbes.h"
#include "support/ShellHarness.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

class LeaveWindowTest : public ::testing::Test, public Form4Widgets {
protected:
    ShellHarness shell;

    void SetUp() override { ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString(); }

    void open()
    {
        shell.clickButton(4);
        form = qobject_cast<Form4*>(Module1::CurrentWindow());
        ASSERT_NE(form, nullptr);
        form->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    }
    void exec(const QString& sql, const QVariantList& params = {}) { ASSERT_TRUE(shell.tdb.exec(sql, params)) << sql.toStdString(); }
    void click(int tab, int command) { CtrlCmd(tab)->CtrlCmd(command)->click(); }
    QList<int> enabledCommands(int tab) { return RecordWindowProbes::enabledCommands(*CtrlCmd(tab)); }
    QList<int> enabledTabs() { return RecordWindowProbes::enabledTabs(*SSTab1()); }
    QString panel(int index) { return StbTool()->Panels(index)->Text(); }
    static QStringList column(Grid* grid, int c)
    {
        QStringList shown;
        for (int r = 0; r < grid->model()->rowCount(); ++r) shown.append(grid->model()->index(r, c).data().toString());
        return shown;
    }
    // The Tab that Enter sends is queued: wait for the focus to move.
    bool focusComesTo(QWidget* field)
    {
        return QTest::qWaitFor([&] { return form->focusWidget() == field; }, 2000);
    }
    bool focusLeaves(QWidget* field)
    {
        return QTest::qWaitFor([&] { return form->focusWidget() != field; }, 2000);
    }
    // Leaves a field the way the user does, and lets the deferred warnings run.
    static void leave(QWidget* field)
    {
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents();
    }
};
