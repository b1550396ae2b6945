/*
 * Sets up an editable combo box so that choosing an entry leaves only that entry's code, and
 * refills its entries without losing the text shown.
 */
#include "masterdata/CodeNameChooser.h"

#include "masterdata/CodeNameItems.h"
#include "platform/EnterToTab.h"
#include "platform/PlainComboBox.h"

#include <QComboBox>

namespace CodeNameChooser {

void attach(QComboBox* chooser)
{
    PlainComboBox::makeEditable(chooser);
    // activated comes from the user's choice, and the text is then cut to the code that
    // CodeNameItems::codeOf takes from the item.
    QObject::connect(chooser, &QComboBox::activated, chooser, [chooser](int) {
        chooser->setEditText(CodeNameItems::codeOf(chooser->currentText()));
    });
    // Keys reach the combo box before its line edit, so one filter serves both.
    EnterToTab::install(chooser);
}

void fill(QComboBox* chooser, const QList<QPair<QString, QString>>& codesAndNames)
{
    const QString text = chooser->currentText();
    chooser->clear();
    for (const auto& [code, name] : codesAndNames) chooser->addItem(CodeNameItems::item(code, name));
    // Adding the first item makes it current, so the index is cleared and the earlier text put
    // back.
    chooser->setCurrentIndex(-1);
    chooser->setEditText(text);
}

}  // namespace CodeNameChooser
