#pragma once
// Makes an editable combo box a chooser of code-name items: its list holds the items, its text
// is independent of the list, choosing an entry leaves only the entry's code, and Enter moves
// the focus to the next field.
#include <QList>
#include <QPair>
#include <QString>

class QComboBox;

namespace CodeNameChooser {

void attach(QComboBox* chooser);
// Replaces the list by the items of (code, name) pairs; the chooser's text stays as it was.
void fill(QComboBox* chooser, const QList<QPair<QString, QString>>& codesAndNames);

}  // namespace CodeNameChooser
