#pragma once
// Small steps of the window tests that drive a working window by its keys and read it back: Enter
// in a field (with the queued moves and checks it sets off), typing from a field's first position,
// the messages shown, a grid column's texts and a command bar's enabled commands.
#include "kit/RecordCommandBar.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Grid.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace WindowDriving {

inline void pressEnter(QWidget* field)
{
    QTest::keyClick(field, Qt::Key_Return);
    // Enter's Tab and the checks that follow a focus change are queued.
    QApplication::processEvents();
    QApplication::processEvents();
}

// Types as a user does after entering the field: from its first position.
inline void typeFromStart(QLineEdit* field, const char* text)
{
    field->setFocus();
    field->setCursorPosition(0);
    QTest::keyClicks(field, text);
}

// "title:text" of every message shown, in order.
inline QStringList messageTexts(const ScriptedDialogs& dialogs)
{
    QStringList texts;
    for (const Dialogs::Message& m : dialogs.messages()) texts.append(m.title + ":" + m.text);
    return texts;
}

// The shown text of one column in every row (the grid's source is moved through its rows).
inline QStringList columnTexts(Grid* grid, int index)
{
    QStringList texts;
    DataControl* data = grid->dataSource();
    for (int row = 0; row < data->RecordCount(); ++row) {
        data->SetAbsolutePosition(row);
        texts.append(grid->Columns(index).Text());
    }
    return texts;
}

inline QList<int> enabledCommands(RecordCommandBar* bar)
{
    QList<int> on;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->CtrlCmd(i)->isEnabled()) on.append(i);
    return on;
}

}  // namespace WindowDriving
