// Every working window opened from the toolbar over an organisation whose values are as wide as
// their columns let them be: on every tab and sub-tab each caption, field, name and grid cell
// shows whole and nothing covers anything. A window that a later change squeezes fails here,
// naming the window, the tab and the widget. Each window is swept three times: with codes typed
// at their full length; under the settings as delivered, where the employees' ten-character codes
// are longer than the settings' length and the texts are ideographs beyond the basic plane, so
// that no field may show a code cut to the settings' length, nor a text cut at half its
// characters; and with every text one word of wide Latin letters, which a label cannot wrap. Each
// sweep is made with either default face, Noto Sans and DejaVu Sans, and every box a clerk types
// into holds as many of the widest letters as it takes.
#include "app/MainWindowState.h"
#include "app/MDI.h"
#include "platform/controls/TabControl.h"
#include "services/Form8.h"
#include "services/WorkingWindow.h"
#include "platform/controls/CharacterLimit.h"
#include "support/DefaultFace.h"
#include "support/DialogScripts.h"
#include "support/GridReadability.h"
#include "support/LongestRows.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <tuple>

namespace {

using LongestRows::Settings;

// What a clerk does on a tab to bring the longest rows into view: types a code or a date into a
// field and presses Enter, or, without a text, clicks a button. An employee's code longer than
// the settings' length cannot be typed: the clerk picks it in the lookup beside the field.
struct Step {
    int tab;
    const char* widget;
    QString typed;
    const char* lookup = nullptr;
};

struct WindowCase {
    int index;
    const char* name;
    std::vector<Step> steps;
    // The lengths of the longest texts that show somewhere in the window once the steps are done:
    // the proof that the rows were in view when they were checked.
    std::vector<int> shownLengths;
    // Fields of free text longer than any line of the window, which scroll in their field.
    QStringList scrolling = {};
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

namespace LongestRows {
void PrintTo(Settings settings, std::ostream* os)
{
    switch (settings) {
    case Settings::CodesAtFullLength: *os << "codes at full length"; break;
    case Settings::AsDelivered: *os << "delivered settings"; break;
    case Settings::WideLatinTexts: *os << "texts in wide Latin letters"; break;
    }
}
}  // namespace LongestRows

namespace {

using SweepCase = std::tuple<WindowCase, Settings, Face>;

const QString kEmployee = LongestRows::kEmployee;

const WindowCase kWindows[] = {
    // Titles (20), units (30), employment types and classes (14), employees (12) and an address (60).
    {1, "Form1", {}, {12, 14, 20, 30, 60}, {"Text6_16"}},  // an address of sixty characters scrolls
    // The employees of the day in the day-change lists, all of them moved to the chosen list.
    {2, "Form2", {{2, "Mk2_4", "1151228"}, {2, "Command2", {}}, {2, "CMDCTRL_1", {}}}, {12}},
    // The punches, exceptions and attendance of the employee with leave (10) and reasons (14).
    {3, "Form3", {{1, "Text1", kEmployee, "Search"}}, {10, 12, 14}},
    {4, "Form4",
     {{4, "Text5", kEmployee, "Search_6"}, {5, "Text4", kEmployee, "Search_7"}, {5, "TDBMask1_3", "1151201"},
      {5, "TDBMask1_4", "1160131"}},
     {10, 12, 14, 20, 30}},
    {5, "Form5", {{3, "Text4", kEmployee, "Search_1"}}, {12, 14}},
    {6, "Form6", {{2, "Text5", kEmployee, "Search_1"}, {3, "Text4", kEmployee, "Search_2"}}, {12, 14, 20, 30}},
    // The leave types and reasons to check.
    {7, "Form7", {}, {10, 14}},
    {8, "Form8", {}, {}},
};

// Whether `text` holds a run of exactly `length` of the longest texts' ideographs.
bool holdsLongestText(const QString& text, int length, Settings settings)
{
    const QString mark = QStringLiteral("(?:%1)").arg(LongestRows::textOf(settings, 1));
    return text.contains(QRegularExpression(QStringLiteral("(?<!%1)%1{%2}(?!%1)").arg(mark).arg(length)));
}

// The fields of `page` that hold a value cut short: an employee's code cut to the characters it
// begins with, or a text of the rows cut to a length none of them has (a field that counts a
// character beyond the basic plane twice keeps half of it).
QStringList cutValues(QWidget* page, Settings settings)
{
    static const QList<qsizetype> kTextLengths{10, 12, 14, 20, 30, 60};
    const QString mark = LongestRows::textOf(settings, 1);
    QStringList cut;
    for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
        const QString shown = field->text();
        if (!field->isVisible() || shown.isEmpty()) continue;
        // The other tables' codes are of the same letter, shorter than any code cut short.
        static const QStringList kOtherCodes{LongestRows::kTitle, LongestRows::kUnit, LongestRows::kWorkType,
                                             LongestRows::kClass, LongestRows::kLeaveType, LongestRows::kReason};
        for (const QString& code : {LongestRows::kEmployee, LongestRows::kDeputy})
            if (code.startsWith(shown) && shown != code && !kOtherCodes.contains(shown))
                cut.append(field->objectName() + ": " + shown);
        // Latin texts are as long as the codes of their letter: only ideographs tell a text cut.
        if (settings == Settings::WideLatinTexts) continue;
        const qsizetype characters = shown.size() / mark.size();
        if (shown == mark.repeated(characters) && !kTextLengths.contains(characters))
            cut.append(QStringLiteral("%1: %2 characters").arg(field->objectName()).arg(characters));
    }
    return cut;
}

// The boxes of `page` a clerk types into that are narrower than as many of the widest letter as
// they take: a code typed at its length would scroll out of view as it is typed.
QStringList narrowerThanTheirLimit(QWidget* page)
{
    QStringList narrow;
    for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
        const int limit = CharacterLimit::of(field);
        if (!field->isVisible() || field->isReadOnly() || limit <= 0) continue;
        const QString widest(limit, QLatin1Char('W'));
        const QMargins margins = field->textMargins();
        const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
        const int room = field->width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
        if (field->fontMetrics().horizontalAdvance(widest) > room)
            narrow.append(QStringLiteral("%1: %2 of %3 px").arg(field->objectName()).arg(limit).arg(room));
    }
    return narrow;
}

class LongestValues : public ::testing::TestWithParam<SweepCase> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(DefaultFace::resolved(), familyOf(face()));
        ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
        ASSERT_TRUE(LongestRows::addEverything(shell.tdb, settings())) << shell.tdb.error().toStdString();
        shell.mdi().show();
    }

    const WindowCase& windowCase() const { return std::get<0>(GetParam()); }
    Settings settings() const { return std::get<1>(GetParam()); }
    Face face() const { return std::get<2>(GetParam()); }

    // The texts `page` shows in its labels, fields, grids and lists (an item view's every row).
    static QStringList shownTexts(QWidget* page)
    {
        QStringList texts;
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisible()) texts.append(label->text());
        for (QLineEdit* field : page->findChildren<QLineEdit*>())
            if (field->isVisible()) texts.append(field->displayText());
        for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible()) continue;
            const QAbstractItemModel* model = view->model();
            for (int r = 0; r < model->rowCount(); ++r)
                for (int c = 0; c < model->columnCount(); ++c) texts.append(model->index(r, c).data().toString());
        }
        return texts;
    }

    // Fails the test for each thing cut short or covered on `page`, and keeps its picture.
    void expectWhole(QWidget* window, QWidget* page, const QString& where, const QString& picture)
    {
        // Grids fit their columns once their rows arrive, then the page lays itself out again.
        for (int step = 0; step < 3; ++step) QApplication::processEvents();
        shown += shownTexts(page);
        const std::string at = where.toStdString();
        QStringList cut = cutShortTexts(page);
        const QStringList& scrolling = windowCase().scrolling;
        const auto scrolls = [&scrolling](const QString& entry) { return scrolling.contains(entry.section(' ', 0, 0)); };
        cut.removeIf(scrolls);
        EXPECT_EQ(cut, QStringList()) << at;
        QStringList narrow = narrowerThanTheirLimit(page);
        narrow.removeIf([&scrolling](const QString& entry) { return scrolling.contains(entry.section(':', 0, 0)); });
        EXPECT_EQ(narrow, QStringList()) << at;
        EXPECT_EQ(cutValues(page, settings()), QStringList()) << at;
        EXPECT_EQ(overlappingChildrenWithin(page), QStringList()) << at;
        EXPECT_EQ(cutShortCellsOfWindow(window), QStringList()) << at;
        EXPECT_TRUE(window->grab().save(Screenshot::path("quorin_longest_" + picture + ".png")));
    }

    void doSteps(QWidget* window, int tab, const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            if (step.tab != tab) continue;
            const QString name = QString::fromLatin1(step.widget);
            if (step.lookup && settings() == Settings::AsDelivered) {
                shell.dialogs.modal.push_back(DialogScripts::chooseCode(step.typed));
                Widgets::child<QToolButton>(window, QString::fromLatin1(step.lookup))->click();
                QApplication::processEvents();
                continue;
            }
            if (step.typed.isEmpty()) {
                Widgets::child<QAbstractButton>(window, name)->click();
                continue;
            }
            auto* field = Widgets::child<QLineEdit>(window, name);
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            QTest::keyClicks(field, step.typed);
            QTest::keyClick(field, Qt::Key_Return);
        }
    }

    // Each tab of `tabs` and each tab of a tab control on it ("tab 5 員工資料 / tab 2 通訊").
    void expectEveryTabWhole(QWidget* window, TabControl* tabs, const QString& where, const QString& picture,
                             const std::vector<Step>& steps = {})
    {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setTab(tab);
            QApplication::processEvents();
            doSteps(window, tab, steps);
            QWidget* page = tabs->widget(tab);
            const QString here = QStringLiteral("%1 / tab %2 %3").arg(where).arg(tab).arg(tabs->tabText(tab));
            const QString hereInPicture = QStringLiteral("%1_%2").arg(picture).arg(tab);
            expectWhole(window, page, here, hereInPicture);
            for (TabControl* inner : page->findChildren<TabControl*>())
                if (inner->isVisible()) expectEveryTabWhole(window, inner, here, hereInPicture);
        }
    }

    // The face is the default before the shell builds its first window.
    DefaultFace defaultFace{face()};
    ShellHarness shell;
    QStringList shown;
};

TEST_P(LongestValues, EveryTabShowsThemWholeWithoutCoveringAnything)
{
    const WindowCase& c = windowCase();
    shell.clickButton(c.index);
    WorkingWindow* window = Module1::OpenWindow(c.index);
    ASSERT_NE(window, nullptr);
    static const char* const kSettingsNames[] = {"", "_delivered", "_latin"};
    const QString name = QString::fromLatin1(c.name) + kSettingsNames[int(settings())]
        + (face() == Face::DejaVuSans ? "_dejavu" : "");
    const QString where = QStringLiteral("%1 %2").arg(name, shell.mdi().windowTitle());
    if (auto* tabs = window->findChild<TabControl*>("SSTab1")) {
        expectEveryTabWhole(window, tabs, where, name, c.steps);
    } else {
        expectWhole(window, window, name, name);
    }
    if (auto* system = qobject_cast<Form8*>(window)) {
        // The settings and accounts windows it shows beside it.
        system->CmdSet_Click(0);
        system->CmdSet_Click(1);
        for (QWidget* companion : {system->settingsWindow(), system->accountsWindow()}) {
            ASSERT_NE(companion, nullptr);
            expectWhole(companion, companion, companion->objectName(), name + "_" + companion->objectName());
        }
    }
    for (int length : c.shownLengths)
        EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(),
                                [this, length](const QString& t) { return holdsLongestText(t, length, settings()); }))
            << "no text of " << length << " characters in view";
}

std::string sweepName(const ::testing::TestParamInfo<SweepCase>& info)
{
    static const char* const kSettingsNames[] = {"", "_DeliveredSettings", "_WideLatinTexts"};
    return std::string(std::get<0>(info.param).name) + kSettingsNames[int(std::get<1>(info.param))]
        + (std::get<2>(info.param) == Face::DejaVuSans ? "_DejaVuSans" : "_NotoSans");
}

INSTANTIATE_TEST_SUITE_P(Windows, LongestValues,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::Values(Settings::CodesAtFullLength, Settings::AsDelivered,
                                                              Settings::WideLatinTexts),
                                            ::testing::Values(Face::NotoSans, Face::DejaVuSans)),
                         sweepName);

}  // namespace
