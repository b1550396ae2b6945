#pragma once
// The code check on one text box of a window. Every change of the box's text (typing, a row
// shown, a lookup result) sets the window's CheckCode to 0 and looks the code up on the shared
// connection: a known code shows its name in the name label, an unknown one sets CheckCode to the
// box's number; the label keeps what it showed while the user types, and is emptied when the
// unknown code came from a row shown or a value set by the window. Leaving the box while CheckCode holds its number
// shows the box's warning titled "警告訊息" and puts the focus back into the box; the warning
// comes once the focus has settled, so that the message box never opens inside a focus change.
// A lookup that fails (the database cannot be read) also marks the box, and leaving it then tells
// the failure, titled "錯誤訊息", never that the code is unknown.
// Three variants, chosen once after construction:
// - lookUpOnLeaving(lookup): after the leaving warning the lookup dialog opens; a confirmed code
//   goes into the box, a cancelled lookup leaves the box as it was; the focus returns to the box.
// - warnOnlyOnLeaving(): leaving warns and nothing more; the focus stays where the user sent it.
// - warnOnEnter(): leaving never warns; Enter warns (the focus stays) while the marker holds the
//   box's number, and otherwise moves on to the next field as Tab would (or runs `accepted`,
//   when given, in place of the move).
#include "kit/engine/CodeCheck.h"
#include "services/LookupDialog.h"

#include <functional>
#include <optional>

#include <QLineEdit>
#include <QObject>
#include <QPointer>

class QLabel;

class CodeCheckField : public QObject {
    Q_OBJECT
public:
    // checkCode: the window's CheckCode, which outlives this object (both belong to the window).
    CodeCheckField(QLineEdit* field, QLabel* nameLabel, CodeTable table, int number, const QString& warning,
                   int* checkCode);

    QLineEdit* field() const { return m_field; }
    int number() const { return m_number; }
    QString warning() const { return m_warning; }

    void lookUpOnLeaving(Lookup lookup) { m_leavingLookup = lookup; }
    void warnOnlyOnLeaving() { m_focusBack = false; }
    // An empty box is then no unknown code: it leaves the marker at 0 and empties the name label.
    void setEmptyAllowed(bool allowed) { m_emptyAllowed = allowed; }
    void warnOnEnter(std::function<void()> accepted = {})
    {
        m_warnOnEnter = true;
        m_enterAccepted = std::move(accepted);
    }

    // The change lookup, the leaving check and the Enter check, also for windows that call them
    // themselves. KeyEnter returns whether the warning was shown.
    void Change();
    void LostFocus();
    bool KeyEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the unknown-code warning, or the failure of the lookup; false for a failure.
    bool showWarning();
    QPointer<QLineEdit> m_field;
    QPointer<QLabel> m_nameLabel;
    CodeTable m_table;
    int m_number;
    QString m_warning;
    QString m_lookupFailure;  // why the last lookup could not be made; empty when it was made
    int* m_checkCode;
    std::optional<Lookup> m_leavingLookup;
    bool m_warnOnEnter = false;
    bool m_emptyAllowed = false;
    bool m_focusBack = true;  // leaving with the marker set puts the focus back into the box
    std::function<void()> m_enterAccepted;
    bool m_typed = false;  // the change being looked up came from the user's typing
};
