#pragma once
// The code check on one text box of a window. Every change of the box's text (typing, a row
// shown, a lookup result) sets the window's CheckCode to 0 and looks the code up on the shared
// connection: a known code shows its name in the name label, an unknown one sets CheckCode to the
// box's number; the label keeps what it showed while the user types, and is emptied when the
// unknown code came from a row shown or a value set by the window. Leaving the box while CheckCode holds its number
// shows the box's warning titled "警告訊息" and puts the focus back into the box; the warning
// comes once the focus has settled, so that the message box never opens inside a focus change.
#include "masterdata/CodeCheck.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QLineEdit;

class CodeCheckField : public QObject {
    Q_OBJECT
public:
    // checkCode: the window's CheckCode, which outlives this object (both belong to the window).
    CodeCheckField(QLineEdit* field, QLabel* nameLabel, CodeTable table, int number, const QString& warning,
                   int* checkCode);

    QLineEdit* field() const { return m_field; }
    int number() const { return m_number; }
    QString warning() const { return m_warning; }

    // The change lookup and the leaving check, also for windows that call them themselves.
    void Change();
    void LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLineEdit> m_field;
    QPointer<QLabel> m_nameLabel;
    CodeTable m_table;
    int m_number;
    QString m_warning;
    int* m_checkCode;
    bool m_typed = false;  // the change being looked up came from the user's typing
};
