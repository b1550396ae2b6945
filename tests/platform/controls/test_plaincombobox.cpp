#include "platform/controls/PlainComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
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

// A box of every employee asks for the room of the text it is to show without reading its items,
// and a long item does not widen it: at its least width its edit field shows that text whole.
TEST(PlainComboBox, ABoxSizedToATextNeverMeasuresItsItems)
{
    QStringList employees;
    for (int i = 0; i < 2000; ++i) employees.append(QStringLiteral("E%1-員工").arg(i));
    employees.append(QStringLiteral("E9-") + QString(40, QChar(0x570B)));
    QWidget window;
    auto* box = new QComboBox(&window);
    PlainComboBox::makeEditable(box);
    const QString widest = QStringLiteral("WWWWWWWWWW");
    PlainComboBox::sizeToShow(box, widest);
    auto* model = new CountingModel(box);
    box->setModel(model);
    model->setStringList(employees);  // filled after it was sized, as the windows fill theirs
    model->reads = 0;
    const QSize hint = box->sizeHint(), minimum = box->minimumSizeHint();
    EXPECT_EQ(model->reads, 0);
    EXPECT_LT(qMax(hint.width(), minimum.width()), box->fontMetrics().horizontalAdvance(employees.last()));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->resize(box->minimumWidth(), box->height());
    box->setEditText(widest);
    QLineEdit* edit = box->lineEdit();
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(widest), edit->width() - 2 * 2);
    EXPECT_EQ(model->reads, 0);
}

struct ListCase {
    const char* name;
    QStringList items;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

QStringList manyWith(const QString& longest)
{
    QStringList items;
    for (int i = 0; i < 2000; ++i) items.append(QStringLiteral("E%1-員工").arg(i, 5, 10, QLatin1Char('0')));
    items.insert(1234, longest);
    return items;
}

const QString kIdeograph(QChar(0x9F98));
const QString kBeyondThePlane = QString::fromUcs4(U"\U00020B9F");  // a name's rare ideograph, a pair of halves

class OpenList : public ::testing::TestWithParam<ListCase> {};

// The open list shows every item whole, beside its scroll bar when it scrolls, and lies inside
// the screen; an item wider than the screen makes it as wide as the screen, no wider.
TEST_P(OpenList, ShowsItsWidestItemWholeWithinTheScreen)
{
    QWidget window;
    auto* box = new QComboBox(&window);
    box->move(600, 10);  // near the right edge: the list opens leftwards into the screen
    PlainComboBox::makeEditable(box);
    PlainComboBox::sizeToShow(box, QStringLiteral("0000000000"));
    const QStringList& items = GetParam().items;
    box->addItems(items);
    window.resize(800, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int closed = box->width();
    PlainComboBox::widenList(box, PlainComboBox::listWidthFor(box, items));
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    const QRect screen = box->screen()->availableGeometry();
    int widest = 0;
    for (int row = 0; row < box->count(); ++row) widest = qMax(widest, list->sizeHintForIndex(box->model()->index(row, 0)).width());
    if (list->window()->width() < screen.width()) EXPECT_GE(list->viewport()->width(), widest);
    else EXPECT_EQ(list->window()->width(), screen.width());
    EXPECT_TRUE(screen.contains(list->window()->geometry()));
    box->hidePopup();
    EXPECT_EQ(box->width(), closed);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OpenList,
    ::testing::Values(ListCase{"ShortItems", {"A01-早班", "B02-晚班"}},
                      ListCase{"ALongNameAmongThousands", manyWith("E09999-" + kIdeograph.repeated(30))},
                      // Six rare ideographs are narrower than eleven of the basic plane, though
                      // counted as two halves each they seem the wider: the eleven still show whole.
                      ListCase{"RareIdeographs", {"A-" + kBeyondThePlane.repeated(6), "B-" + kIdeograph.repeated(11)}},
                      ListCase{"WiderThanTheScreen", {"A01-早班", "Z99-" + kIdeograph.repeated(120)}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

}  // namespace
