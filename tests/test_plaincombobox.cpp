/*
 * makeEditable turns a combo box editable without completion or insertion: typing "A0" and
 * pressing Return leaves "A0" as the text and the list at its two items.
 */
#include "platform/PlainComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(PlainComboBox, TypedTextIsNeitherAddedNorCompleted)
{
    QComboBox box;
    box.addItems({"A01 早班", "A02 晚班"});
    PlainComboBox::makeEditable(&box);
    box.show();
    // Key clicks go to a shown line edit only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), "A0");
    EXPECT_EQ(box.currentText(), "A0");  // no completion to "A01 早班"
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentText(), "A0");
}

}  // namespace
