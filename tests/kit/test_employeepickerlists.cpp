// The moves of the employee picker lists.
#include "kit/EmployeePickerLists.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Pickers {
    // The hidden window owns the lists, labels and buttons, and the buttons must exist before the
    // picker takes the array; four entries with codes of different lengths are filled in at once.
    Pickers()
    {
        for (auto& b : buttons) b = new QPushButton(&window);
        lists = new EmployeePickerLists(remaining, chosen, buttons, remainingCount, chosenCount, &window);
        lists->fill({{"A1", "A1-甲"}, {"B22", "B22-乙"}, {"C333", "C333-丙"}, {"D4", "D4-丁"}});
    }
    static QStringList texts(QListWidget* list)
    {
        QStringList t;
        // Only the text before the first '-' is kept, so "C333-丙" compares as "C333".
        for (int i = 0; i < list->count(); ++i) t << list->item(i)->text().section('-', 0, 0);
        return t;
    }
    QString state() const
    {
        // One string holds both lists and both counters, e.g. "A1 | C333,B22,D4 | 1/3".
        return texts(remaining).join(',') + " | " + texts(chosen).join(',') + " | " + remainingCount->text() + "/" +
               chosenCount->text();
    }

    QWidget window;
    QListWidget* remaining = new QListWidget(&window);
    QListWidget* chosen = new QListWidget(&window);
    std::array<QPushButton*, 4> buttons{};
    QLabel* remainingCount = new QLabel(&window);
    QLabel* chosenCount = new QLabel(&window);
    EmployeePickerLists* lists = nullptr;
};

TEST(EmployeePickerLists, MovesEntriesAndCountsThem)
{
    ScriptedDialogs dialogs;
    Pickers p;
    EXPECT_EQ(p.state(), "A1,B22,C333,D4 |  | 4/0");
    EXPECT_EQ(p.remaining->currentRow(), 0);

    // ">>" with the third entry current moves it first, then the others from the top.
    p.remaining->setCurrentRow(2);
    // Button 1 is ">>": the current entry goes first, so C333 leads the chosen list.
    p.buttons[1]->click();
    EXPECT_EQ(p.state(), " | C333,A1,B22,D4 | 0/4");
    EXPECT_EQ(p.lists->chosenCodes(), (QStringList{"C333", "A1", "B22", "D4"}));

    // "<" without a current entry: the message, nothing moves.
    p.buttons[2]->click();
    // The scripted dialogs record the message instead of showing it; it stays the only one through
    // the rest of the test.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "請選擇員工編號及姓名...");
    EXPECT_EQ(dialogs.messages()[0].title, "錯誤訊息");
    p.chosen->setCurrentRow(1);
    p.buttons[2]->click();
    // Row 1 of the chosen list was A1, so "<" returns it alone to the remaining list.
    EXPECT_EQ(p.state(), "A1 | C333,B22,D4 | 1/3");
    p.buttons[3]->click();
    // Button 3 is "<<": the chosen entries are appended after A1 in their chosen order.
    EXPECT_EQ(p.state(), "A1,C333,B22,D4 |  | 4/0");

    // Enter moves entry by entry; a double-click moves the clicked entry; ">" leaves nothing current.
    p.remaining->setCurrentRow(0);
    QTest::keyClick(p.remaining, Qt::Key_Return);
    QTest::keyClick(p.remaining, Qt::Key_Return);
    EXPECT_EQ(p.state(), "B22,D4 | A1,C333 | 2/2");
    emit p.remaining->itemDoubleClicked(p.remaining->item(1));
    EXPECT_EQ(p.state(), "B22 | A1,C333,D4 | 1/3");
    p.remaining->setCurrentRow(0);
    p.buttons[0]->click();
    EXPECT_EQ(p.state(), " | A1,C333,D4,B22 | 0/4");
    // Nothing moves on this Enter, which the check after the next double-click bears out.
    QTest::keyClick(p.remaining, Qt::Key_Return);  // nothing left: nothing happens
    emit p.chosen->itemDoubleClicked(p.chosen->item(0));
    EXPECT_EQ(p.state(), "A1 | C333,D4,B22 | 1/3");
    EXPECT_EQ(dialogs.messages().size(), 1u);

    // An empty fill clears both lists and both counters and leaves no current row.
    p.lists->fill({});
    EXPECT_EQ(p.state(), " |  | 0/0");
    EXPECT_EQ(p.remaining->currentRow(), -1);
}

}  // namespace
