#include "kit/CodeNameChooser.h"

#include "kit/engine/CodeNameItems.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/PlainComboBox.h"

#include <QAbstractListModel>
#include <QComboBox>

namespace {

constexpr int kCodeRole = Qt::UserRole;

// The entries' texts and, as their item data, their codes; replaced whole. Item by item, twelve
// lists of 20,000 employees took a second.
class CodeNameList : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(const QStringList& texts, const QStringList& codes)
    {
        beginResetModel();
        m_texts = texts;
        m_codes = codes;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_texts.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_texts.size()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return m_texts.at(index.row());
        if (role == kCodeRole) return m_codes.at(index.row());
        return {};
    }

    // An entry's text may be replaced (QComboBox::setItemText); its code stays.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || index.row() >= m_texts.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return false;
        m_texts[index.row()] = value.toString();
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

private:
    QStringList m_texts;
    QStringList m_codes;
};

}  // namespace

namespace CodeNameChooser {

void attach(QComboBox* chooser, int codeLength)
{
    PlainComboBox::makeEditable(chooser);
    // Its text is a code, of any letters; its list may hold every employee.
    PlainComboBox::sizeToShow(chooser, FormBuilder::widestCode(chooser->font(), codeLength));
    chooser->setModel(new CodeNameList(chooser));
    QObject::connect(chooser, &QComboBox::activated, chooser, [chooser](int index) {
        chooser->setEditText(chooser->itemData(index, kCodeRole).toString());
    });
    // Keys reach the combo box before its line edit, so one filter serves both.
    EnterToTab::install(chooser);
}

void fill(const QList<QComboBox*>& choosers, const QList<QPair<QString, QString>>& codesAndNames)
{
    QStringList items, codes;
    items.reserve(codesAndNames.size());
    codes.reserve(codesAndNames.size());
    for (const auto& [code, name] : codesAndNames) {
        items.append(CodeNameItems::item(code, name));
        codes.append(code);
    }
    for (QComboBox* chooser : choosers) {
        const QString text = chooser->currentText();
        if (auto* list = dynamic_cast<CodeNameList*>(chooser->model())) list->setEntries(items, codes);
        chooser->setCurrentIndex(-1);
        chooser->setEditText(text);
    }
    // The boxes are as wide as a code, but an open list shows its items whole.
    if (choosers.isEmpty()) return;
    const int width = PlainComboBox::listWidthFor(choosers.first(), items);
    for (QComboBox* chooser : choosers) PlainComboBox::widenList(chooser, width);
}

}  // namespace CodeNameChooser
