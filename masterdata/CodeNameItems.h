#pragma once
// Code-name items of an editable chooser: each entry reads code "-" name, and choosing one leaves
// only the code (the text before the first "-") in the box, so the box always holds a code or
// whatever the user typed. Enter in the box moves on to the next field.
#include <QList>
#include <QPair>
#include <QString>

class QComboBox;

namespace CodeNameItems {

// Makes the box an editable chooser with these entries; the box keeps the text it shows.
void setUp(QComboBox* box, const QList<QPair<QString, QString>>& codesAndNames);
// What choosing an entry does to the box's text.
void Chosen(QComboBox* box);

}  // namespace CodeNameItems
