// Code-name items: the entries of a chooser and what choosing one leaves in it.
#include "kit/CodeNameChooser.h"
#include "kit/engine/CodeNameItems.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(CodeNameItems, ChoosingLeavesTheTextBeforeTheFirstDash)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"E0001-王小明", "E0001"},
        {"A-1-王小明", "A"},   // a code holding "-" is cut at that "-"
        {"E0001", "E0001"},    // typed text without "-" stays
        {"", ""},
        {"-無代碼", ""},
    };
    for (const auto& [text, code] : cases) EXPECT_EQ(CodeNameItems::codeOf(text), code) << text.toStdString();
    EXPECT_EQ(CodeNameItems::item("1", "正常班"), "1-正常班");
}

TEST(CodeNameChooser, KeepsTypedTextAndLeavesTheCodeOfAChosenEntry)
{
    QWidget window;
    auto* chooser = new QComboBox(&window);
    auto* next = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(chooser);
    layout->addWidget(next);
    CodeNameChooser::attach(chooser);
    chooser->setEditText("A01");
    CodeNameChooser::fill(chooser, {{"A01", "早班"}, {"B02", "晚班"}});
    EXPECT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->itemText(1), "B02-晚班");
    EXPECT_EQ(chooser->currentText(), "A01");  // filling leaves the text as it was

    chooser->setCurrentIndex(1);
    emit chooser->activated(1);
    EXPECT_EQ(chooser->currentText(), "B02");
    EXPECT_EQ(chooser->count(), 2);  // nothing added to the list

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.focusWidget(), next);
}

}  // namespace
