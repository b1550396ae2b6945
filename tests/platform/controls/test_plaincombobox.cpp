#include "platform/controls/PlainComboBox.h"

#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QStringListModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(PlainComboBox, TypedTextIsNeitherAddedNorCompleted)
{
    QComboBox box;
    box.addItems({"A01 早班", "A02 晚班"});
    PlainComboBox::makeEditable(&box);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), "A0");
    EXPECT_EQ(box.currentText(), "A0");  // no completion to "A01 早班"
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentText(), "A0");
}

// Counts the texts read of its items.
class CountingModel : public QStringListModel {
public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole) ++reads;
        return QStringListModel::data(index, role);
    }
    mutable int reads = 0;
};

// A box of every employee asks for the room of its characters without reading its items, and a
// long item does not widen it.
TEST(PlainComboBox, ABoxSizedByCharactersNeverMeasuresItsItems)
{
    QStringList employees;
    for (int i = 0; i < 2000; ++i) employees.append(QStringLiteral("E%1-員工").arg(i));
    employees.append(QStringLiteral("E9-") + QString(40, QChar(0x570B)));
    QComboBox box;
    PlainComboBox::makeEditable(&box);
    PlainComboBox::sizeByCharacters(&box, 10);
    auto* model = new CountingModel(&box);
    box.setModel(model);
    model->setStringList(employees);  // filled after it was sized, as the windows fill theirs
    box.setFont(QFont(box.font().family(), box.font().pointSize() + 1));  // the box sizes itself again
    model->reads = 0;
    const QSize hint = box.sizeHint(), minimum = box.minimumSizeHint();
    EXPECT_EQ(model->reads, 0);
    EXPECT_GE(minimum.width(), box.fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    EXPECT_LT(hint.width(), box.fontMetrics().horizontalAdvance(employees.last()));
}

}  // namespace
