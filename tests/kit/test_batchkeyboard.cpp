// The keyboard on the batch tabs of the leave, cancellation and overtime windows: Tab goes from the
// remaining list to the chosen list, through the batch's fields, then to the move buttons and the
// save button; Enter moves from field to field the same way.
#include "app/MainWindowState.h"
#include "cancellations/Form5.h"
#include "kit/EmployeeBatchFrame.h"
#include "kit/EmployeePickerLists.h"
#include "leave/Form4.h"
#include "overtime/Form6.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "services/Module1.h"
#include "support/Form4Widgets.h"
#include "support/GridReadability.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the tests need of one window's batch tab.
struct BatchTab {
    EmployeeBatchFrame* frame = nullptr;
    QList<QWidget*> fields;             // in the order the keyboard visits them
    std::array<QPushButton*, 2> batch{};  // "新增", "存檔／取消"
    TabControl* tabs = nullptr;
};

template <typename Window>
Window* windowAs(QWidget* window) { return qobject_cast<Window*>(window); }

struct KeyboardCase {
    const char* name;
    int toolbarButton;
    int tab;
    std::function<BatchTab(QWidget*)> probe;
    QStringList typed;   // typed into each field but the last before its Enter
    QStringList filled;  // every field filled in, each code naming an entry
    int namesShown;      // the names of those codes the tab shows beside them
};

const KeyboardCase kCases[] = {
    {"Leave", 4, Form4::kBatchTab,
     [](QWidget* w) {
         const Form4Widgets f{windowAs<Form4>(w)};
         return BatchTab{f.Batch(), {f.Text8(0), f.TDBMask1(2), f.TDBTime1(2), f.TDBTime1(3)}, {f.CmdBat(0), f.CmdBat(1)}, f.SSTab1()};
     },
     {"09", "1151214", ""},
     {"09", "1151214", "0800", "1700"},
     1},
    {"Cancellation", 5, Form5::kBatchTab,
     [](QWidget* w) {
         auto* f = windowAs<Form5>(w);
         return BatchTab{Widgets::child<EmployeeBatchFrame>(f, "Frame1", Form5::kBatchTab),
                         {Widgets::child<MaskedField>(f, "TDBMask1", 0), Widgets::child<QLineEdit>(f, "Text8", 0),
                          Widgets::child<QLineEdit>(f, "Text8", 1), Widgets::child<QLineEdit>(f, "Text8", 2),
                          Widgets::child<QLineEdit>(f, "Text8", 3)},
                         {Widgets::child<QPushButton>(f, "CmdBat", 0), Widgets::child<QPushButton>(f, "CmdBat", 1)},
                         Widgets::child<TabControl>(f, "SSTab1")};
     },
     {"1151214", "01", "", "02"},
     {"1151214", "01", "02", "02", "01"},
     4},
    {"Overtime", 6, Form6::kBatchTab,
     [](QWidget* w) {
         auto* f = windowAs<Form6>(w);
         return BatchTab{Widgets::child<EmployeeBatchFrame>(f, "Frame1", Form6::kBatchTab),
                         {Widgets::child<MaskedField>(f, "TDBMask1", 0), Widgets::child<TimeField>(f, "overTime", 2),
                          Widgets::child<TimeField>(f, "overTime", 3), Widgets::child<QLineEdit>(f, "Text8_1")},
                         {Widgets::child<QPushButton>(f, "CmdBat", 0), Widgets::child<QPushButton>(f, "CmdBat", 1)},
                         Widgets::child<TabControl>(f, "SSTab1")};
     },
     {"1151214", "1800", "2000"},
     {"1151214", "1800", "2000", "2"},
     0},
};

void PrintTo(const KeyboardCase& c, std::ostream* out) { *out << c.name; }

class BatchKeyboard : public ::testing::TestWithParam<KeyboardCase> {
protected:
    ShellHarness shell;
    QWidget* window = nullptr;
    BatchTab tab;

    void SetUp() override
    {
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        for (const char* sql : {
                 "INSERT INTO Base06 (EmpNo, EmpName, ArriveDate) VALUES ('E0002', '李小華', '2020-01-01'), ('E0001', '王小明', '2020-01-01')",
                 "INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct) VALUES ('09', '公假', 0)",
                 "INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('01', '公出'), ('02', '忘記打卡')",
             })
            ASSERT_TRUE(shell.tdb.exec(sql)) << sql;
        shell.clickButton(GetParam().toolbarButton);
        window = Module1::CurrentWindow();
        ASSERT_NE(window, nullptr);
        window->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
        tab = GetParam().probe(window);
        ASSERT_NE(tab.frame, nullptr);
        tab.tabs->setTab(GetParam().tab);
        tab.batch[0]->click();  // "新增": the focus in the remaining list
        ASSERT_TRUE(focusComesTo(tab.frame->List1));
        QTest::keyClick(tab.frame->List1, Qt::Key_Return);  // one employee chosen, one remaining
        ASSERT_EQ(tab.frame->List2->count(), 1);
        ASSERT_EQ(tab.frame->List1->count(), 1);
    }
    bool focusComesTo(QWidget* widget)
    {
        return QTest::qWaitFor([&] { return window->focusWidget() == widget; }, 2000);
    }
    static std::string nameOf(QWidget* widget)
    {
        if (!widget) return "(none)";
        return (widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName()).toStdString();
    }
};

TEST_P(BatchKeyboard, TabGoesFromTheListsThroughTheFieldsThenTheButtons)
{
    QList<QWidget*> expected{tab.frame->List2};
    expected += tab.fields;
    for (QPushButton* move : tab.frame->CMDCTRL) expected.append(move);
    expected.append(tab.batch[1]);  // the only batch button enabled while the batch runs

    std::vector<std::string> visited;
    std::vector<std::string> wanted;
    for (QWidget* next : expected) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        focusComesTo(next);
        visited.push_back(nameOf(window->focusWidget()));
        wanted.push_back(nameOf(next));
    }
    EXPECT_EQ(visited, wanted);
    EXPECT_TRUE(shell.dialogs.shown.empty());
}

TEST_P(BatchKeyboard, EnterMovesFromFieldToField)
{
    tab.fields.first()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(focusComesTo(tab.fields.first()));
    const QStringList& typed = GetParam().typed;
    ASSERT_EQ(typed.size(), tab.fields.size() - 1);
    for (qsizetype i = 0; i + 1 < tab.fields.size(); ++i) {
        QTest::keyClicks(tab.fields[i], typed[i]);
        QTest::keyClick(tab.fields[i], Qt::Key_Return);
        EXPECT_TRUE(focusComesTo(tab.fields[i + 1])) << nameOf(tab.fields[i]) << " went to " << nameOf(window->focusWidget());
    }
    EXPECT_TRUE(shell.dialogs.shown.empty());
}

// With the fields filled in and the names of their codes shown at the longest their columns hold,
// the lists, the move buttons, the captions, the fields and the names each keep their own place
// inside the frame and show whole.
TEST_P(BatchKeyboard, NothingOnTheBatchTabCoversAnything)
{
    ASSERT_TRUE(shell.tdb.exec("UPDATE Holi01 SET HoliType = ?", {longestText(10)}));  // HoliType: text(10)
    ASSERT_TRUE(shell.tdb.exec("UPDATE Canc01 SET CnlName = ?", {longestText(14)}));   // CnlName: text(14)
    const QStringList& filled = GetParam().filled;
    ASSERT_EQ(filled.size(), tab.fields.size());
    for (qsizetype i = 0; i < filled.size(); ++i) {
        tab.fields[i]->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(tab.fields[i], filled[i]);
    }
    tab.frame->Label16->setText(QStringLiteral("2026/12/14 18:30:00"));  // the stamp of a confirmed run
    QApplication::processEvents();  // the layouts take the new texts' sizes
    int namesShown = 0;
    for (QLabel* label : tab.frame->findChildren<QLabel*>()) namesShown += label->text().startsWith(longestText(10));
    EXPECT_EQ(namesShown, GetParam().namesShown);
    EXPECT_EQ(overlappingChildren(tab.frame), QStringList());
    EXPECT_EQ(overlappingChildren(tab.frame->parentWidget()), QStringList());  // the frame and the batch buttons
    EXPECT_EQ(cutShortTexts(tab.frame->parentWidget()), QStringList());
    EXPECT_TRUE(window->grab().save(Screenshot::path(QStringLiteral("quorin_batch_%1.png").arg(GetParam().name))));
}

// Both lists show an entry of a twelve-character name whole without scrolling across, beside the
// scroll bar of a list longer than its height.
TEST_P(BatchKeyboard, ListsShowATwelveCharacterNameWhole)
{
    ASSERT_TRUE(shell.tdb.exec("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 59) "
                               "INSERT INTO Base06 (EmpNo, EmpName, ArriveDate) "
                               "SELECT 'E00' || i, '歐陽龘龘龘龘龘龘龘龘龘龘', '2020-01-01' FROM n"));
    ASSERT_TRUE(tab.frame->start(shell.tdb.db(), QStringLiteral("admin")));
    QListWidget* remaining = tab.frame->List1;
    remaining->setCurrentItem(remaining->findItems(QStringLiteral("E0010"), Qt::MatchStartsWith).value(0));
    tab.frame->Pickers->CMDCTRL_Click(0);  // one of them goes to the chosen list
    QApplication::processEvents();
    for (QListWidget* list : {tab.frame->List1, tab.frame->List2}) {
        QListWidgetItem* entry = list->findItems(QStringLiteral("歐陽"), Qt::MatchContains).value(0);
        ASSERT_NE(entry, nullptr) << nameOf(list);
        EXPECT_LE(list->sizeHintForIndex(list->indexFromItem(entry)).width(), list->viewport()->width())
            << nameOf(list) << " " << entry->text().toStdString();
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << nameOf(list);
    }
    EXPECT_TRUE(tab.frame->List1->verticalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BatchTabs, BatchKeyboard, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeyboardCase>& info) { return std::string(info.param.name); });

}  // namespace
