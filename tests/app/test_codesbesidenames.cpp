// A list that shows an employee's code beside a name in another script draws the code's digits as
// digits: the batch picker of the leave window ("code  name") and the employee range list of the
// report window ("code-name"), each grabbed as the clerk sees it. Qt draws the code in the face it
// takes for the name's script (the digits belong to the name's run of text), so a machine without
// a face for that script, or with one without digits, would draw the code as boxes too.
//
// The code's part of the picture is checked two ways: it holds about the ink of a code of the same
// digits beside a Chinese name in the same list (the face of the name's script draws digits of its
// own, so not pixel for pixel), and it is unlike the same item with the code's characters replaced
// by ones no face has, which this machine's fonts draw as boxes. (Without a face for Khmer, Qt
// draws "1881811188  សុខា" all as boxes: its code is then exactly the boxes' picture.)
#include "app/MDI.h"
#include "app/MainWindowState.h"
#include "leave/Form4.h"
#include "platform/controls/TabControl.h"
#include "reports/Form7.h"
#include "services/Module1.h"
#include "support/IsolatedNames.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

struct ScriptCase {
    const char* label;
    const char* name;  // UTF-8
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.label; }

const ScriptCase kScripts[] = {
    {"Devanagari", "राम"},
    {"Devanagari_with_an_ideographic_space", "राम　शर्मा"},
    {"Tamil", "முருகன்"},
    {"Khmer", "សុខា"},
    {"Thai", "สมชาย"},
    {"Thai_with_an_ideographic_space", "สมชาย　ใจดี"},
    {"Sinhala", "සුනිල්"},
    {"Myanmar", "အောင်"},
    {"Ethiopic", "አበበ"},
};

// The code of the employee of the name and the one of the Chinese name: the same digits, five
// "1"s and five "8"s, in another order, so that both codes carry about the same ink.
const QString kCode = QStringLiteral("1881811188");
const QString kChineseCode = QStringLiteral("8118181811");
const QString kChineseName = QStringLiteral("王小明");
// A code of characters no face has, of private use: Qt draws a box for each.
const QString kBoxes = QString(10, QChar(0xE000));

double gray(QRgb pixel) { return qGray(pixel) / 255.0; }

// The code's part of item `row` of `view` as it is on the screen: how far each pixel is from the
// item's background (0 to 1), from the item's left edge to a little past the end of the code in the
// item's text layout (its font, after the style's text margin, which leaves the text a few pixels
// in), so that the whole code is in it.
QList<double> codePart(QAbstractItemView* view, int row, int codeLength)
{
    const QModelIndex index = view->model()->index(row, 0);
    const QImage shot = view->viewport()->grab().toImage();
    const QRect item = view->visualRect(index);
    QTextLayout layout(index.data().toString(), view->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int end = qMin(item.right(), item.left() + 2 * margin + int(std::ceil(line.cursorToX(codeLength))));
    const double background = gray(shot.pixel(item.right() - 2, item.center().y()));
    QList<double> part;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x < end; ++x) part.append(std::abs(gray(shot.pixel(x, y)) - background));
    return part;
}

double inkOf(const QList<double>& part) { return std::accumulate(part.cbegin(), part.cend(), 0.0); }

double differenceOf(const QList<double>& a, const QList<double>& b)
{
    double difference = 0;
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) difference += std::abs(a[i] - b[i]);
    return difference;
}

int rowOf(QAbstractItemView* view, const QString& code)
{
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->model()->index(row, 0).data().toString().startsWith(code)) return row;
    return -1;
}

// What is wrong with the code at the start of item `row` of `view`, each finding beginning with
// its kind ("ink", "boxes"); none when the code is drawn as digits.
QStringList codeDrawnAsDigits(QAbstractItemView* view, int row)
{
    // Every item drawn alike, none of them current or chosen.
    view->selectionModel()->clear();
    QAbstractItemModel* model = view->model();
    const int chineseRow = rowOf(view, kChineseCode);
    if (row < 0 || chineseRow < 0) return {QStringLiteral("a code is not listed")};
    const QModelIndex index = model->index(row, 0);
    const QString text = index.data().toString();
    const int length = int(kCode.size());
    QStringList wrong;
    const QList<double> code = codePart(view, row, length);
    const double ink = inkOf(code), chineseInk = inkOf(codePart(view, chineseRow, length));
    if (ink < 0.6 * chineseInk || ink > 1.6 * chineseInk)
        wrong.append(QStringLiteral("ink: the code of \"%1\" has ink %2, beside the Chinese name %3").arg(text).arg(ink).arg(chineseInk));
    // The same item with boxes in place of the code's characters (a sorted list moves it).
    const QPersistentModelIndex item(index);
    model->setData(item, kBoxes + text.mid(length));
    const QList<double> boxes = codePart(view, item.row(), length);
    model->setData(item, text);
    if (differenceOf(code, boxes) < 0.5 * ink)
        wrong.append(QStringLiteral("boxes: the code of \"%1\" differs from boxes by %2, its ink %3")
                         .arg(text)
                         .arg(differenceOf(code, boxes))
                         .arg(ink));
    return wrong;
}

// The kinds of the findings of `wrong`, in order.
QStringList kindsOf(const QStringList& wrong)
{
    QStringList kinds;
    for (const QString& finding : wrong) kinds.append(finding.section(QLatin1Char(':'), 0, 0));
    return kinds;
}

class CodesBesideNames : public ::testing::TestWithParam<ScriptCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        const QString name = QString::fromUtf8(GetParam().name);
        ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES (?, ?), (?, ?)",
                                   {kCode, name, kChineseCode, kChineseName}))
            << shell.tdb.error().toStdString();
        shell.mdi().show();
    }
    QString picture(const char* list) const { return QStringLiteral("quorin_code_beside_%1_%2.png").arg(GetParam().label, list); }

    ShellHarness shell;
};

TEST_P(CodesBesideNames, TheLeaveBatchPickerDrawsTheCodeAsDigits)
{
    shell.clickButton(4);
    auto* form = qobject_cast<Form4*>(Module1::CurrentWindow());
    ASSERT_NE(form, nullptr);
    Widgets::child<TabControl>(form, "SSTab1")->setTab(Form4::kBatchTab);
    Widgets::child<QPushButton>(form, "CmdBat", 0)->click();  // 新增: the picker lists every employee
    QApplication::processEvents();
    auto* list = Widgets::child<QListWidget>(form, "List1");
    ASSERT_EQ(list->count(), 2);
    ASSERT_EQ(list->item(rowOf(list, kCode))->text(), kCode + "  " + isolatedName(QString::fromUtf8(GetParam().name)));
    EXPECT_EQ(codeDrawnAsDigits(list, rowOf(list, kCode)), QStringList());
    EXPECT_TRUE(form->grab().save(Screenshot::path(picture("leave_batch"))));

    // The check finds boxes out: the same list with a code of characters no face has.
    list->item(rowOf(list, kCode))->setText(kBoxes + "  " + QString::fromUtf8(GetParam().name));
    EXPECT_TRUE(kindsOf(codeDrawnAsDigits(list, rowOf(list, kBoxes))).contains("boxes"));
}

TEST_P(CodesBesideNames, TheReportEmployeeRangeListDrawsTheCodeAsDigits)
{
    shell.clickButton(7);
    auto* form = qobject_cast<Form7*>(Module1::CurrentWindow());
    ASSERT_NE(form, nullptr);
    form->selectTab(3);  // the leave reports: their employee range is open to choose from
    QApplication::processEvents();
    auto* range = Widgets::child<QComboBox>(form, "Combo4", Form7::kEmployeeRange);
    ASSERT_TRUE(range->isEnabled());
    range->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = range->view();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->model()->index(rowOf(list, kCode), 0).data().toString(),
              kCode + "-" + isolatedName(QString::fromUtf8(GetParam().name)));
    EXPECT_EQ(codeDrawnAsDigits(list, rowOf(list, kCode)), QStringList());
    EXPECT_TRUE(list->window()->grab().save(Screenshot::path(picture("report_range"))));

    // The check finds boxes out here too.
    list->model()->setData(list->model()->index(rowOf(list, kCode), 0), kBoxes + "-" + QString::fromUtf8(GetParam().name));
    EXPECT_TRUE(kindsOf(codeDrawnAsDigits(list, rowOf(list, kBoxes))).contains("boxes"));
    range->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Scripts, CodesBesideNames, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.label); });

}  // namespace
