#include "platform/controls/EnterToTab.h"

#include "support/CaseName.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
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

// Three boxes with Enter-to-Tab and a label; the first moves on by itself once it holds three
// characters, as the leave window's code boxes do.
class AdvancingBoxes : public ::testing::Test {
public:  // the cases' steps reach the widgets

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit*& box : boxes) {
            box = new QLineEdit(&window);
            layout->addWidget(box);
            EnterToTab::install(box);
        }
        boxes[0]->setMaxLength(3);
        QObject::connect(boxes[0], &QLineEdit::textEdited, boxes[0], [this](const QString& text) {
            if (text.size() == boxes[0]->maxLength()) EnterToTab::advance(boxes[0]);
        });
        layout->addWidget(label = new QLabel(QStringLiteral("說明"), &window));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        boxes[0]->setFocus(Qt::TabFocusReason);
    }
    // Fills the first box and lets its queued move land in the second.
    void fillFirst()
    {
        QTest::keyClicks(boxes[0], "A01");
        QApplication::processEvents();
        ASSERT_TRUE(boxes[1]->hasFocus());
    }
    void pressEnter()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    int focusedBox() const
    {
        for (int i = 0; i < 3; ++i)
            if (boxes[i]->hasFocus()) return i;
        return -1;
    }

    QWidget window;
    QLineEdit* boxes[3] = {};
    QLabel* label = nullptr;
};

TEST_F(AdvancingBoxes, TheEnterAfterTheMoveIsTheMoveAlreadyMadeAndOnlyOneIsTaken)
{
    fillFirst();
    pressEnter();
    EXPECT_EQ(focusedBox(), 1);
    pressEnter();  // the clerk presses again: this one moves on
    EXPECT_EQ(focusedBox(), 2);

    // The move made by advanceNow is remembered as well.
    boxes[0]->setFocus(Qt::TabFocusReason);
    EnterToTab::advanceNow(boxes[0]);
    ASSERT_EQ(focusedBox(), 1);
    pressEnter();
    EXPECT_EQ(focusedBox(), 1);
}

struct BetweenCase {
    const char* name;
    std::function<void(AdvancingBoxes&)> between;  // what the clerk does after the move, before Enter
    int focusAfterEnter;
};

class AfterTheMove : public AdvancingBoxes, public ::testing::WithParamInterface<BetweenCase> {};

TEST_P(AfterTheMove, AnythingElseDoneThereFirstLetsEnterMoveOnAgain)
{
    fillFirst();
    GetParam().between(*this);
    pressEnter();
    EXPECT_EQ(focusedBox(), GetParam().focusAfterEnter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterTheMove,
    ::testing::Values(
        // Tab keeps its meaning: it skips the box the move landed in; the Enter then moves as usual.
        BetweenCase{"Tab", [](AdvancingBoxes&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, 0},
        BetweenCase{"ACharacterTyped", [](AdvancingBoxes& t) { QTest::keyClicks(t.boxes[1], "B"); }, 2},
        BetweenCase{"AKeyThatTypesNothing", [](AdvancingBoxes& t) { QTest::keyClick(t.boxes[1], Qt::Key_Home); }, 2},
        BetweenCase{"AClickElsewhere", [](AdvancingBoxes& t) { QTest::mouseClick(t.label, Qt::LeftButton); }, 2},
        BetweenCase{"AClickInTheBox", [](AdvancingBoxes& t) { QTest::mouseClick(t.boxes[1], Qt::LeftButton); }, 2},
        BetweenCase{"TheFocusLeavingAndComingBack",
                    [](AdvancingBoxes& t) {
                        t.boxes[2]->setFocus(Qt::OtherFocusReason);
                        t.boxes[1]->setFocus(Qt::OtherFocusReason);
                    },
                    2}),
    CaseName());

}  // namespace
