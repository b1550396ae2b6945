/*
 * Builds the row of record command buttons and the free functions that run a record tab with them.
 * RecordCommandBar makes one tool button per command, spaced into groups, and emits Click with the
 * button's index. RunRecordCommand carries out the data commands on a DataControl and reports
 * whether the state needs refreshing, the command was refused, or the window must handle it.
 * FinishRecordCommand acts on that result, and ShowRecordState turns the data's mode and position
 * into counter texts, enabled buttons and tab locks.
 */
#include "kit/RecordCommandBar.h"

#include "kit/RecordCommandIcons.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TabControl.h"
#include "services/Module1.h"
#include "services/WorkingWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

constexpr int kButtonSide = 25;  // 375 twips
constexpr int kGroupGap = 8;

// The first command of each group after the first: 0-2, 3-4, 5, 6-9, 10, 11, 12.
bool startsGroup(int index)
{
    using namespace RecordCommand;
    // Extra commands come after kCount; only kCount itself starts a group, so all extra commands
    // share one group after Exit.
    return index == Cancel || index == Query || index == First || index == Refresh || index == Print || index == Exit
        || index == kCount;
}

}  // namespace

RecordCommandBar::RecordCommandBar(QWidget* parent, int extraCommands) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < RecordCommand::kCount + extraCommands; ++i) {
        // Index 0 never starts a group, so the bar has no leading gap.
        if (startsGroup(i)) layout->addSpacing(kGroupGap);
        auto* button = new QToolButton(this);
        button->setFixedSize(kButtonSide, kButtonSide);
        button->setIconSize(QSize(18, 18));
        button->setIcon(RecordCommandIcons::icon(i));
        button->setToolTip(RecordCommand::toolTip(i));
        // Tab focus only: a click does not take the focus away from the field being edited.
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QToolButton::clicked, this, [this, i] { emit Click(i); });
        layout->addWidget(button);
        m_buttons.append(button);
    }
    layout->addStretch();
    // Once the window names the bar, its buttons are that name's array: "CtrlCmd2_4" is button 4
    // of the bar CtrlCmd2, so that two bars of one window never share a button name.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        // Each rename names every button again, so the button names always follow the current bar
        // name.
        for (int i = 0; i < m_buttons.size(); ++i) m_buttons.at(i)->setObjectName(name + QLatin1Char('_') + QString::number(i));
    });
}

QToolButton* RecordCommandBar::CtrlCmd(int index) const
{
    // An index outside the bar gives nullptr.
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void RecordCommandBar::showEnabled(const QList<bool>& on)
{
    // Only buttons covered by both lists change; buttons beyond a shorter list keep their state.
    for (int i = 0; i < on.size() && i < m_buttons.size(); ++i) m_buttons.at(i)->setEnabled(on.at(i));
}

void ShowRecordState(const RecordTab& tab, int tabIndex, TabControl* tabs, RecordStatusBar* status)
{
    // A tab turned to shows what other tabs and windows wrote to its table.
    tab.data->followTable();
    const DataControl& data = *tab.data;
    // A tab without a command bar passes no table and zero commands, and its buttons are then left
    // untouched.
    const RecordCommandTable* table = tab.commands ? tab.table : nullptr;
    const RecordCommandState state = RecordCommandState::of(table, tab.commands ? tab.commands->count() : 0,
                                                            data.EditMode(), data.AbsolutePosition(), data.RecordCount());
    status->Panels(RecordStatusBar::kCounterPanel)->setText(state.counter);
    status->Panels(RecordStatusBar::kEditModePanel)->setText(state.editMode);
    if (table) tab.commands->showEnabled(state.commands);
    if (tab.editFrame) tab.editFrame->setEnabled(state.frameEnabled);
    // The first field gets the focus only when the state asks for it, for example when a new row
    // begins.
    if (state.focusFirstField && tab.firstField) tab.firstField->setFocus(Qt::OtherFocusReason);
    // While a row is pending the user cannot leave its tab.
    for (int i = 0; i < tabs->Tabs(); ++i) tabs->setTabEnabled(i, !state.otherTabsLocked || i == tabIndex);
    status->setExitRaised(state.exitRaised);
}

RecordCommandResult RunRecordCommand(int index, DataControl& data, QWidget* parent, RocDatePairs* dates,
                                     const QString& storeRefusalTitle)
{
    using namespace RecordCommand;
    switch (index) {
    case AddNew: data.AddNew(); break;
    case Edit: data.Edit(); break;
    case Delete: {
        const Dialogs::Answer answer = Dialogs::MsgBox(QStringLiteral("確定刪除這筆資料?"), Dialogs::Buttons::YesNo,
                                                       Dialogs::Icon::Question, QStringLiteral("確認刪除"), parent);
        if (answer != Dialogs::Answer::Yes) break;
        QApplication::beep();
        if (!data.Delete()) {
            QApplication::beep();
            Dialogs::showError(parent, QStringLiteral("無法刪除資料!"));
            return RecordCommandResult::Refused;
        }
        // The last row becomes current, not the row after the deleted one.
        if (data.RecordCount() == 0)
            data.Refresh();
        else
            data.MoveLast();
        break;
    }
    case Cancel: data.CancelUpdate(); break;
    case Store: {
        // The date pairs are checked before Update, so a refused date never reaches the table;
        // without pairs this check is skipped.
        if (dates && !dates->AcceptDates(parent)) return RecordCommandResult::Refused;
        QString failure;
        if (!data.Update(&failure)) {
            Dialogs::MsgBox(failure, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, storeRefusalTitle, parent);
            return RecordCommandResult::Refused;
        }
        // Bookmarking the row just written keeps it current after the update.
        data.SetBookmark(data.LastModified());
        break;
    }
    // Query changes no data here; it only leads to a state refresh.
    case Query: break;
    case First: data.MoveFirst(); break;
    case Previous:
        data.MovePrevious();
        // Moving back from the first row sets Bof; stepping to the first row again keeps a row
        // current, so Previous at the top stays on the first row.
        if (data.Bof()) data.MoveFirst();
        break;
    case Next:
        data.MoveNext();
        if (data.Eof()) data.MoveLast();
        break;
    case Last: data.MoveLast(); break;
    case Refresh:
        if (!data.Refresh()) {
            Module1::ShowDbLoadFailure();
            return RecordCommandResult::Refused;
        }
        break;
    // Print, Exit and any extra command are left to the window through FinishRecordCommand.
    default: return RecordCommandResult::WindowCommand;
    }
    return RecordCommandResult::RefreshState;
}

void FinishRecordCommand(RecordCommandResult result, int index, WorkingWindow& window,
                         const std::function<void()>& updateCommandState)
{
    // A refused command does nothing more here; its message has already been shown.
    if (result == RecordCommandResult::RefreshState) {
        updateCommandState();
    } else if (result == RecordCommandResult::WindowCommand) {
        if (index == RecordCommand::Print) window.jump(QStringLiteral("列印"));
        if (index == RecordCommand::Exit) window.close();
    }
}
