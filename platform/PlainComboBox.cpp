/*
 * Makes a combo box editable while keeping typed text as typed: it is never inserted into the list
 * and never completed from the items.
 */
#include "platform/PlainComboBox.h"

#include <QComboBox>

namespace PlainComboBox {

void makeEditable(QComboBox* box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setDuplicatesEnabled(true);
}

}  // namespace PlainComboBox
