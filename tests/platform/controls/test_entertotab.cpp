#include "platform/controls/EnterToTab.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(EnterToTab, EnterMovesToTheNextFieldAndOtherKeysTypeAsUsual)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* plain = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(plain);
    EnterToTab::install(first);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClicks(first, "A1");
    EXPECT_EQ(first->text(), "A1");
    QTest::keyClick(first, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Return);  // a field without Enter-to-Tab keeps the focus
    QApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
}

}  // namespace
