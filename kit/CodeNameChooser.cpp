#include "kit/CodeNameChooser.h"

#include "kit/engine/CodeNameItems.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/PlainComboBox.h"

#include <QComboBox>
#include <QStringListModel>

namespace CodeNameChooser {

void attach(QComboBox* chooser)
{
    PlainComboBox::makeEditable(chooser);
    // Its text is a code of at most ten characters; its list may hold every employee.
    PlainComboBox::sizeByCharacters(chooser, 10);
    // A list of texts, replaced whole: item by item, twelve lists of 20,000 employees took a second.
    chooser->setModel(new QStringListModel(chooser));
    QObject::connect(chooser, &QComboBox::activated, chooser, [chooser](int) {
        chooser->setEditText(CodeNameItems::codeOf(chooser->currentText()));
    });
    // Keys reach the combo box before its line edit, so one filter serves both.
    EnterToTab::install(chooser);
}

void fill(const QList<QComboBox*>& choosers, const QList<QPair<QString, QString>>& codesAndNames)
{
    QStringList items;
    items.reserve(codesAndNames.size());
    for (const auto& [code, name] : codesAndNames) items.append(CodeNameItems::item(code, name));
    for (QComboBox* chooser : choosers) {
        const QString text = chooser->currentText();
        if (auto* list = qobject_cast<QStringListModel*>(chooser->model())) {
            list->setStringList(items);
        } else {
            chooser->clear();
            chooser->addItems(items);
        }
        chooser->setCurrentIndex(-1);
        chooser->setEditText(text);
    }
    // The boxes are as wide as a code, but an open list shows its items whole.
    if (choosers.isEmpty()) return;
    const int width = PlainComboBox::listWidthFor(choosers.first(), items);
    for (QComboBox* chooser : choosers) PlainComboBox::widenList(chooser, width);
}

}  // namespace CodeNameChooser
