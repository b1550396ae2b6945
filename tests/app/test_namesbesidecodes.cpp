// A name in a right-to-left script (Arabic, Hebrew) beside its code stands where a name in any
// other script stands, and a list item joining a code, a number and such a name keeps its parts
// in their order.
// - Labels and fields: Qt sets a text at the edge its own direction starts from, so an Arabic name
//   in a label aligned left was drawn at the label's right edge, far from its code (in 輸入假單
//   beside the caption 代理人). Each label or field showing a name beside a code is checked on its
//   picture: the name's ink starts at the label's left edge, as a Latin name's does, a few pixels
//   after the code box's right edge.
// - Lists: in "A000000009-محمد علي-1" the number after an Arabic name belongs to the name's run
//   of text and is drawn left of it, glued to the code. Each item isolates the name: its text holds
//   the code, the name between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, then the rest, and
//   laid out as the list lays it out, the code, the name and the rest follow each other from left
//   to right; the item carries its code as item data.
#include "app/MDI.h"
#include "app/MainWindowState.h"
#include "kit/EmployeePickerLists.h"
#include "kit/RecordCommandBar.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "services/WorkingWindow.h"
#include "support/CaseName.h"
#include "support/IsolatedNames.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

const QString kEmployee = QStringLiteral("A000000009");
const QString kArabicName = QStringLiteral("محمد علي");
const QString kDeputy = QStringLiteral("A000000008");
const QString kHebrewName = QStringLiteral("דוד לוי");
const QString kLeaveType = QStringLiteral("77");
const QString kLeaveTypeName = QStringLiteral("إجازة");

class NamesBesideCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        const std::pair<const char*, QVariantList> rows[] = {
            {"UPDATE Syst01 SET LenEmpNo = 10", {}},
            {"INSERT INTO Base06 (EmpNo, EmpName) VALUES (?, ?), (?, ?)", {kEmployee, kArabicName, kDeputy, kHebrewName}},
            {"INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct) VALUES (?, ?, 0)", {kLeaveType, kLeaveTypeName}},
            {"INSERT INTO Holi03 (BusNo, EmpNo, RepEmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, "
             "HoliHours, Account, TransDate, TransType) VALUES ('202612280001', ?, ?, ?, '2026-12-28', '08:00:00', "
             "'2026-12-28', '17:00:00', 8, 'admin', '2026-12-28 08:00:00', 1)",
             {kEmployee, kDeputy, kLeaveType}},
            {"INSERT INTO Canc02 (EmpNo, CnlDate, Account, TransDate) VALUES (?, '2026-12-28', 'admin', "
             "'2026-12-28 08:00:00')",
             {kEmployee}},
            {"INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, Rest, Draw) VALUES "
             "(?, '2026-12-28', '18:00:00', '20:00:00', 2, 'admin', 0, 0)",
             {kEmployee}},
            {"INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, '2026-12-28', '1')", {kEmployee}},
        };
        for (const auto& [sql, values] : rows) ASSERT_TRUE(shell.tdb.exec(QString::fromUtf8(sql), values)) << sql;
        shell.mdi().show();
    }

    WorkingWindow* open(int window, int tab)
    {
        shell.clickButton(window);
        WorkingWindow* form = Module1::CurrentWindow();
        if (!form) return nullptr;
        if (auto* tabs = form->findChild<TabControl*>("SSTab1")) tabs->setTab(tab);
        QApplication::processEvents();
        return form;
    }

    ShellHarness shell;
};

// --- Labels and fields ------------------------------------------------------------------------

struct LabelCase {
    const char* name;
    int window;
    int tab;
    const char* code;   // the box of the code
    const char* shown;  // the label or field showing its name
    QString expected;
    // The code typed into the box; without it the tab's record shows the name (its first record
    // through this command bar).
    const char* typed = nullptr;
    const char* commands = nullptr;
    // The most pixels from the code box's right edge to the name: its lookup button between them,
    // or the name field's caption.
    int gap = 48;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

const LabelCase kLabels[] = {
    {"Form4_Application_Employee", 4, 2, "Text3_0", "Label4_2", kArabicName, nullptr, "CtrlCmd2"},
    {"Form4_Application_Deputy", 4, 2, "Text3_1", "Label4_7", kHebrewName, nullptr, "CtrlCmd2"},
    {"Form4_Application_LeaveType", 4, 2, "Text3_2", "Label4_8", kLeaveTypeName, nullptr, "CtrlCmd2"},
    {"Form4_Browse", 4, 4, "Text5", "Label4_96", kArabicName, "A000000009"},
    {"Form4_Hours", 4, 5, "Text4", "Label4_97", kArabicName, "A000000009"},
    {"Form5_Records", 5, 2, "Text5_0", "Label4_96", kArabicName, nullptr, "CtrlCmd2"},
    {"Form5_Counts", 5, 3, "Text4", "Label4_97", kArabicName, "A000000009"},
    {"Form6_Entry", 6, 0, "Text1_0", "Label2_0", kArabicName, nullptr, "CtrlCmd0"},
    {"Form6_Records", 6, 2, "Text5", "Label4_96", kArabicName, "A000000009"},
    {"Form6_Totals", 6, 3, "Text4", "Label4_97", kArabicName, "A000000009"},
    {"Form3_Punches", 3, 1, "Text1", "Label3", kArabicName, "A000000009"},
    {"Form1_EmployeePage", 1, 5, "Text6_0", "Text6_1", kArabicName, nullptr, nullptr, 96},
};

QString textOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text();
    return {};
}

void setTextOf(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    else if (auto* field = qobject_cast<QLineEdit*>(widget)) field->setText(text);
    QApplication::processEvents();
}

// The first and last columns of `widget`'s picture holding ink: pixels unlike the colour the left
// of its middle line has (its background). A field's frame is left out.
std::optional<std::pair<int, int>> inkColumns(QWidget* widget)
{
    const QImage shot = widget->grab().toImage();
    const int inset = qobject_cast<QLineEdit*>(widget) ? 3 : 0;
    const QRgb background = shot.pixel(inset + 1, shot.height() / 2);
    std::optional<std::pair<int, int>> ink;
    for (int x = inset; x < shot.width() - inset; ++x)
        for (int y = inset; y < shot.height() - inset; ++y) {
            if (std::abs(qGray(shot.pixel(x, y)) - qGray(background)) < 20) continue;  // a disabled label's grey too
            if (!ink) ink = std::pair{x, x};
            ink->second = x;
            break;
        }
    return ink;
}

class NameLabels : public NamesBesideCodes, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(NameLabels, ARightToLeftNameStandsBesideItsCodeAsALatinOneDoes)
{
    const LabelCase& c = GetParam();
    WorkingWindow* form = open(c.window, c.tab);
    ASSERT_NE(form, nullptr);
    if (c.commands) {
        Widgets::child<RecordCommandBar>(form, c.commands)->CtrlCmd(RecordCommand::First)->click();
        QApplication::processEvents();
    }
    auto* code = Widgets::child<QLineEdit>(form, c.code);
    if (c.typed) {
        code->setFocus(Qt::OtherFocusReason);
        code->selectAll();
        QTest::keyClicks(code, c.typed);
        QApplication::processEvents();
    }
    auto* shown = Widgets::child<QWidget>(form, c.shown);
    ASSERT_EQ(textOf(shown), c.expected);
    EXPECT_TRUE(form->grab().save(Screenshot::path(QStringLiteral("quorin_rtl_name_%1.png").arg(c.name))));
    const std::optional<std::pair<int, int>> rightToLeft = inkColumns(shown);
    ASSERT_TRUE(rightToLeft.has_value()) << "no ink in " << shown->width() << " x " << shown->height();

    // Where a Latin name of about the same width starts in the same place.
    const QString rtlName = textOf(shown);
    setTextOf(shown, QStringLiteral("Mohammad Ali"));
    const std::optional<std::pair<int, int>> latin = inkColumns(shown);
    setTextOf(shown, rtlName);
    ASSERT_TRUE(latin.has_value());
    EXPECT_LE(std::abs(rightToLeft->first - latin->first), 3)
        << "the name starts at " << rightToLeft->first << ", a Latin one at " << latin->first << " of " << shown->width();
    // At the left edge of the label or field, a few pixels after the code box.
    EXPECT_LE(rightToLeft->first, 8) << "the name starts at " << rightToLeft->first << " of " << shown->width();
    const int codeRight = code->mapTo(form, QPoint(code->width(), 0)).x();
    const int nameLeft = shown->mapTo(form, QPoint(rightToLeft->first, 0)).x();
    EXPECT_GT(nameLeft, codeRight);
    EXPECT_LT(nameLeft - codeRight, c.gap) << "code ends at " << codeRight << ", the name starts at " << nameLeft;
}

INSTANTIATE_TEST_SUITE_P(Windows, NameLabels, ::testing::ValuesIn(kLabels), CaseName());

// --- Lists --------------------------------------------------------------------------------------

// An item as it is listed: its display text, the code it carries, and the parts its text joins.
struct Item {
    QString text;
    QString code;
};

struct ListCase {
    const char* name;
    int window;
    int tab;
    std::function<Item(QWidget*)> item;  // fills the list as a clerk does and reads the item of the name
    QString code;
    QString separator;
    QString shownName;
    QString after = {};  // what follows the name: the time slot's "-1"
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

Item listItem(QListWidget* list, const QString& code, int role)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(role).toString() == code) return {list->item(row)->text(), code};
    return {};
}

Item comboItem(QComboBox* box, const QString& code)
{
    for (int row = 0; row < box->count(); ++row)
        if (box->itemData(row, Qt::UserRole).toString() == code) return {box->itemText(row), code};
    return {};
}

const ListCase kLists[] = {
    {"Form2_DayChangeList", 2, 2,
     [](QWidget* form) {
         Widgets::child<MaskedField>(form, "Mk2", 4)->setValue("1151228");
         Widgets::child<QPushButton>(form, "Command2")->click();
         return listItem(Widgets::child<QListWidget>(form, "List1"), kEmployee, EmployeePickerLists::kEmpNoRole);
     },
     kEmployee, "-", kArabicName, "-1"},
    {"Form2_EmployeeChooser", 2, 1,
     [](QWidget* form) { return comboItem(Widgets::child<QComboBox>(form, "Combo2", 0), kEmployee); }, kEmployee, "-",
     kArabicName},
    {"Form4_BatchPicker", 4, 3,
     [](QWidget* form) {
         Widgets::child<QPushButton>(form, "CmdBat", 0)->click();
         return listItem(Widgets::child<QListWidget>(form, "List1"), kEmployee, EmployeePickerLists::kEmpNoRole);
     },
     kEmployee, "  ", kArabicName},
    {"Form7_EmployeeRange", 7, 3,
     [](QWidget* form) { return comboItem(Widgets::child<QComboBox>(form, "Combo4", 0), kEmployee); }, kEmployee, "-",
     kArabicName},
    {"Form7_LeaveTypes", 7, 3,
     [](QWidget* form) { return listItem(Widgets::child<QListWidget>(form, "List1"), kLeaveType, Qt::UserRole); },
     kLeaveType, " ", kLeaveTypeName},
};

// The horizontal extent of the glyphs of characters [from, from + length) of `layout`'s line.
QRectF extentOf(QTextLayout& layout, int from, int length)
{
    QRectF extent;
    for (const QGlyphRun& run : layout.glyphRuns(from, length)) extent = extent.united(run.boundingRect());
    return extent;
}

class NameLists : public NamesBesideCodes, public ::testing::WithParamInterface<ListCase> {};

TEST_P(NameLists, AnItemKeepsItsCodeItsNameAndWhatFollowsInTheirOrder)
{
    const ListCase& c = GetParam();
    WorkingWindow* form = open(c.window, c.tab);
    ASSERT_NE(form, nullptr);
    const Item item = c.item(form);
    ASSERT_EQ(item.code, c.code) << "no item carries the code";
    const QString isolated = isolatedName(c.shownName);
    EXPECT_EQ(item.text, c.code + c.separator + isolated + c.after);

    // Laid out left to right as the list draws its items, in the list's font.
    QTextLayout layout(item.text, form->font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Each part where the text holds it, whatever stands around it.
    const int nameStart = int(item.text.indexOf(c.shownName));
    ASSERT_GE(nameStart, 0);
    const QRectF code = extentOf(layout, int(item.text.indexOf(c.code)), int(c.code.size()));
    const QRectF name = extentOf(layout, nameStart, int(c.shownName.size()));
    EXPECT_LE(code.right(), name.left() + 0.5) << "the code at " << code.left() << "-" << code.right()
                                               << ", the name at " << name.left() << "-" << name.right();
    if (!c.after.isEmpty()) {
        const QRectF after = extentOf(layout, int(item.text.lastIndexOf(c.after)), int(c.after.size()));
        EXPECT_LE(name.right(), after.left() + 0.5) << "the name ends at " << name.right() << ", \""
                                                    << c.after.toStdString() << "\" starts at " << after.left();
        EXPECT_GE(after.left(), code.right());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, NameLists, ::testing::ValuesIn(kLists), CaseName());

}  // namespace
