/*
 * Makes a combo box a code-name chooser only once, then refills its entries. Choosing an entry
 * cuts the text to the part before its first dash.
 */
#include "masterdata/CodeNameItems.h"

#include "platform/EnterToTab.h"
#include "platform/PlainComboBox.h"

#include <QComboBox>
#include <QLineEdit>

namespace CodeNameItems {

void setUp(QComboBox* box, const QList<QPair<QString, QString>>& codesAndNames)
{
    const QString shown = box->currentText();
    // The editable test keeps a repeated setUp from installing a second Enter filter or a second
    // activated connection.
    if (!box->isEditable()) {
        PlainComboBox::makeEditable(box);
        EnterToTab::install(box->lineEdit());
        QObject::connect(box, &QComboBox::activated, box, [box](int) { Chosen(box); });
    }
    box->clear();
    for (const auto& [code, name] : codesAndNames) box->addItem(code + '-' + name);
    box->setCurrentIndex(-1);
    box->setEditText(shown);
}

void Chosen(QComboBox* box)
{
    const QString text = box->currentText();
    const qsizetype dash = text.indexOf('-');
    // For example, "A1-X" becomes "A1". Text without a dash, such as a typed code, stays as it is.
    if (!text.isEmpty() && dash >= 0) box->setEditText(text.left(dash));
}

}  // namespace CodeNameItems
