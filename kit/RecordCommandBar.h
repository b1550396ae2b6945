#pragma once
// The record command bar shared by the working windows whose tabs keep the rows of one table:
// thirteen picture buttons (0 "新增資料" to 12 "離開", tool tips as their only text, named after
// the bar as a control array's members are: "CtrlCmd2_4"), the state refresh that brings the
// buttons, the edit frame, the tabs and the status bar in line with the tab's record source, and
// the commands that act on the record source alone.
//
// What a window provides for each record tab (a RecordTab):
// - the tab's DataControl, bound to its table before the state refresh runs;
// - the tab's RecordCommandBar, whose Click(index) the window handles: it runs
//   RunRecordCommand for the record commands, then ShowRecordState (its UpdateCommandState) when
//   the result asks for it, and does "列印" (a window jump) and "離開" (close()) itself;
// - the edit frame holding the tab's input fields (enabled only while a row is pending) and the
//   first field, which receives the focus when adding or changing starts;
// - the command table of the tab's bar (RecordCommandTables), which says which of its commands,
//   the window's own after index 12 included, each state enables.
// And once per window: its TabControl (the other tabs are disabled while a row is pending) and a
// RecordStatusBar (record counter, edit-mode panel, exit panel inset while a row is pending);
// the window closes itself when RecordStatusBar::exitClicked fires.
#include "kit/engine/RecordCommandState.h"
#include "kit/RecordStatusBar.h"
#include "platform/controls/Dialogs.h"

#include <QList>
#include <functional>
#include <QWidget>

class DataControl;
class QToolButton;
class RocDatePairs;
class TabControl;
class WorkingWindow;

class RecordCommandBar : public QWidget {
    Q_OBJECT
public:
    // extraCommands: buttons after index 12 that the window adds (their icons and tool tips set
    // by the window through CtrlCmd). Once the window names the bar ("CtrlCmd0"), its buttons
    // carry that name with their index ("CtrlCmd0_3").
    explicit RecordCommandBar(QWidget* parent = nullptr, int extraCommands = 0);

    QToolButton* CtrlCmd(int index) const;
    int count() const { return static_cast<int>(m_buttons.size()); }
    // Enables button i as on[i] says, for each i of both.
    void showEnabled(const QList<bool>& on);

signals:
    void Click(int index);

private:
    QList<QToolButton*> m_buttons;
};

struct RecordTab {
    DataControl* data = nullptr;
    RecordCommandBar* commands = nullptr;  // null on a tab that only lists its rows
    QWidget* editFrame = nullptr;
    QWidget* firstField = nullptr;
    const RecordCommandTable* table = nullptr;  // that of `commands`
};

// The state refresh of a bound tab: counter, edit-mode panel, commands, edit frame and focus,
// tabs and exit panel, all by the record source's edit mode and row count (RecordCommandState),
// once the record source holds what was written to its table since it was read.
void ShowRecordState(const RecordTab& tab, int tabIndex, TabControl* tabs, RecordStatusBar* status);

enum class RecordCommandResult {
    RefreshState,  // the command ran: the window runs its state refresh
    Refused,       // a refused store or delete was reported; the tab stays as it is
    WindowCommand  // "列印" and "離開": the window's own
};

// Runs record command `index` on the tab's record source, asking and reporting through the
// dialog seam: the delete's confirmation "確定刪除這筆資料?" and its refusal "無法刪除資料!", a
// refused store's engine description titled "錯誤訊息" (the row stays pending with the typed
// values); moves stay on the first or last row; a stored row becomes current; "更新" reads the
// rows again with the first row current; "查詢" does nothing here.
// dates: the tab's ROC date pairs, when it has any: "存檔" is refused while one of them holds no
// usable date (the pairs warn and put the focus into that field), never stored as no date.
// storeRefusalTitle: the title of a refused store's message, for windows whose refusal carries
// another one.
RecordCommandResult RunRecordCommand(int index, DataControl& data, QWidget* parent, RocDatePairs* dates = nullptr,
                                     const QString& storeRefusalTitle = Dialogs::kErrorTitle);

// What a window does after RunRecordCommand: its state refresh after a command that ran, and the
// window's own "列印" (the jump) and "離開" (close).
void FinishRecordCommand(RecordCommandResult result, int index, WorkingWindow& window,
                         const std::function<void()>& updateCommandState);
