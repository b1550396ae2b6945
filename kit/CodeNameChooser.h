#pragma once
// Makes an editable combo box a chooser of code-name items: its list holds the items (code, "-" and
// the name isolated, CodeNameItems) with their codes as item data, its text is independent of the
// list, choosing an entry leaves only the entry's code, and Enter moves the focus to the next
// field. It shows whole a code of its column's length in the widest letters, however many items it
// holds; its open list is as wide as its widest item, within the screen.
#include <QList>
#include <QPair>
#include <QString>

class QComboBox;

namespace CodeNameChooser {

// `codeLength`: the characters of the codes it takes (an employee's, a class's, ...).
void attach(QComboBox* chooser, int codeLength);
// Replaces the lists of choosers attached above by the items of (code, name) pairs; each chooser's
// text stays as it was.
// The choosers share one copy of the items' texts, so a list of every employee is built once.
void fill(const QList<QComboBox*>& choosers, const QList<QPair<QString, QString>>& codesAndNames);
inline void fill(QComboBox* chooser, const QList<QPair<QString, QString>>& codesAndNames)
{
    fill(QList<QComboBox*>{chooser}, codesAndNames);
}

}  // namespace CodeNameChooser
