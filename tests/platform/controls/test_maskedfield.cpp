#include "platform/controls/MaskedField.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "support/CaseName.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(MaskedField, ValueIsTheTypedDigitsAndTextKeepsTheLiterals)
{
    MaskedField field;
    QSignalSpy changes(&field, &MaskedField::Change);
    EXPECT_EQ(field.Value(), "");
    EXPECT_EQ(field.Text(), "___/__/__");
    QTest::keyClicks(&field, "1151");
    EXPECT_EQ(field.Value(), "1151");
    EXPECT_EQ(field.Text(), "115/1_/__");
    EXPECT_EQ(changes.count(), 4);  // one per typed digit
    field.setValue("0901031");
    EXPECT_EQ(field.Text(), "090/10/31");
    EXPECT_EQ(changes.count(), 5);
    field.setValue("0901031");  // the same value: no Change, so paired fields cannot loop
    EXPECT_EQ(changes.count(), 5);
    field.setValue("");
    EXPECT_EQ(field.Value(), "");
    EXPECT_EQ(changes.count(), 6);
}

TEST(MaskedField, ReportsKeysBeforeHandlingThem)
{
    MaskedField field;
    QString valueAtKeyDown = "(none)";
    QObject::connect(&field, &MaskedField::KeyDown, [&](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_5) valueAtKeyDown = field.Value();
    });
    QSignalSpy presses(&field, &MaskedField::KeyPress);
    QTest::keyClicks(&field, "115");
    EXPECT_EQ(valueAtKeyDown, "11");
    EXPECT_EQ(presses.count(), 3);
}

TEST(MaskedField, AClickOnItsBlankPartTypesFromTheFirstEmptyPosition)
{
    MaskedField field;
    field.resize(120, 24);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const QPoint nearRightEdge(field.width() - 6, field.height() / 2);
    QTest::mouseClick(&field, Qt::LeftButton, {}, nearRightEdge);
    QTest::keyClicks(&field, "1151214");
    EXPECT_EQ(field.Text(), "115/12/14");

    field.setValue("115");
    QTest::mouseClick(&field, Qt::LeftButton, {}, nearRightEdge);
    QTest::keyClicks(&field, "1214");
    EXPECT_EQ(field.Text(), "115/12/14");

    // A click among the typed digits leaves the cursor where it was put, to type one over.
    QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(3, field.height() / 2));
    EXPECT_EQ(field.cursorPosition(), 0);
}

// A filled date field and another field to come from, in an active window.
class ClickedDateField : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field = new MaskedField(&window));
        layout->addWidget(other = new QLineEdit(&window));
        field->setFixedWidth(120);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    MaskedField* field = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(ClickedDateField, SevenDigitsTypedAfterTheClickThatGaveItTheFocusAreTheDateWhereverItLanded)
{
    for (int x = 0; x < field->width(); ++x) {
        SCOPED_TRACE(x);
        field->setValue("1151201");
        other->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(other->hasFocus());
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClicks(field, "1151203");
        EXPECT_EQ(field->Text(), "115/12/03");
    }
}

TEST_F(ClickedDateField, AClickIntoTheFieldThatHasTheFocusPlacesTheCursor)
{
    field->setValue("1151201");
    other->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->height() / 2));
    ASSERT_EQ(field->selectedText(), "115/12/01");
    // The second click puts the cursor before the first digit, to type one over.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->height() / 2));
    EXPECT_EQ(field->selectedText(), "");
    EXPECT_EQ(field->cursorPosition(), 0);
    QTest::keyClicks(field, "2");
    EXPECT_EQ(field->Text(), "215/12/01");

    // A hand moving while the focusing click is held keeps the whole entry selected.
    other->setFocus(Qt::TabFocusReason);
    const QPoint start(3, field->height() / 2);
    QTest::mousePress(field, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(40, 0)), field->mapToGlobal(QPointF(start + QPoint(40, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QTest::mouseRelease(field, Qt::LeftButton, {}, start + QPoint(40, 0));
    EXPECT_EQ(field->selectedText(), "215/12/01");
}

struct TimeCase {
    const char* name;
    const char* typed;
    const char* shown;
    QTime expected;  // invalid: Null
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimeFieldEntry : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeFieldEntry, TakesOnlyDigitsThatMakeATimeOfDay)
{
    TimeField field;
    QTest::keyClicks(&field, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(field.Text(), QString::fromLatin1(GetParam().shown));
    EXPECT_EQ(field.Value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeFieldEntry,
    ::testing::Values(TimeCase{"morning", "083000", "08:30:00", QTime(8, 30, 0)},
                      TimeCase{"lastSecond", "235959", "23:59:59", QTime(23, 59, 59)},
                      // the 4 of hour 24 is not taken, so the digits after it move up one place
                      TimeCase{"hour24", "240000", "20:00:0_", QTime()},
                      TimeCase{"hour25Minute61", "2561001", "21:00:1_", QTime()},
                      TimeCase{"hourTensAbove2", "9083000", "08:30:00", QTime(8, 30, 0)},
                      TimeCase{"minuteTensAbove5", "1270300", "12:03:00", QTime(12, 3, 0)},
                      TimeCase{"secondTensAbove5", "1230905", "12:30:05", QTime(12, 30, 5)},
                      TimeCase{"incomplete", "0830", "08:30:__", QTime()},
                      TimeCase{"empty", "", "__:__:__", QTime()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeField, AHourIsTypedOverItsTensAndUnits)
{
    TimeField field;
    field.setValue(QTime(9, 30, 0));
    field.setCursorPosition(0);
    QTest::keyClick(&field, Qt::Key_2);  // 29 is no hour: its units wait for the next digit
    EXPECT_EQ(field.Text(), "2_:30:00");
    QTest::keyClick(&field, Qt::Key_1);
    EXPECT_EQ(field.Value(), QTime(21, 30, 0));
    field.setCursorPosition(1);
    QTest::keyClick(&field, Qt::Key_7);  // 27 is refused where the units are typed
    EXPECT_EQ(field.Value(), QTime(21, 30, 0));

    TimeField minutes(nullptr, TimeField::Precision::Minutes);
    QTest::keyClicks(&minutes, "18601");
    EXPECT_EQ(minutes.Value(), QTime(18, 1));
}

TEST(TimeField, SetsAndEmptiesByCode)
{
    TimeField field;
    field.setValue(QTime(17, 5, 0));
    EXPECT_EQ(field.Text(), "17:05:00");
    field.setValue(QTime());
    EXPECT_TRUE(field.isNull());
    EXPECT_FALSE(field.hasEntry());
}

TEST(TimeField, AMinutesFieldGivesBackTheSecondsOfTheTimeSetWhileItShowsItsMinutes)
{
    TimeField field(nullptr, TimeField::Precision::Minutes);
    const auto value = [&field] { return field.isNull() ? QString("<null>") : field.Value().toString("HH:mm:ss"); };
    const auto typed = [&field, &value](const char* digits) {
        field.setCursorPosition(0);
        QTest::keyClicks(&field, digits);
        return value();
    };
    for (const char* stored : {"18:03:27", "00:00:00", "23:59:59"}) {
        field.setValue(QTime::fromString(stored, "HH:mm:ss"));
        EXPECT_EQ(field.Text(), QString(stored).left(5));
        EXPECT_EQ(value(), stored);
    }
    field.setValue(QTime(18, 3, 27));
    EXPECT_EQ(typed("1900"), "19:00:00");  // typed: on the minute
    EXPECT_EQ(typed("1803"), "18:03:27");  // back to what it showed: the time set
    field.setValue(QTime());
    EXPECT_EQ(value(), "<null>");
    EXPECT_EQ(typed("1803"), "18:03:00");  // an emptied field has no seconds to give
}

// A stored time typed over from the field's first position: any digit that differs from what the
// field shows is a change and gives the typed time; only what shows unchanged gives back the time
// set, and only a minutes field has seconds to keep that it cannot show.
TEST(TimeField, ATimeTypedOverTheStoredOneDiffersInAnyOfItsDigits)
{
    using P = TimeField::Precision;
    const struct {
        const char* name;
        P precision;
        const char* stored;
        const char* typed;
        const char* value;
    } cases[] = {
        {"minutes: the minute within the hour", P::Minutes, "18:03:27", "1830", "18:30:00"},
        {"minutes: the minute's units", P::Minutes, "18:03:27", "1804", "18:04:00"},
        {"minutes: the hour with the same minute", P::Minutes, "18:03:27", "1903", "19:03:00"},
        {"minutes: unchanged", P::Minutes, "18:03:27", "1803", "18:03:27"},
        {"seconds: the seconds alone", P::Seconds, "08:00:00", "080030", "08:00:30"},
        {"seconds: the seconds' units", P::Seconds, "08:00:00", "080001", "08:00:01"},
        {"seconds: the minute alone", P::Seconds, "08:00:00", "080100", "08:01:00"},
        {"seconds: unchanged", P::Seconds, "08:00:00", "080000", "08:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimeField field(nullptr, c.precision);
        field.setValue(QTime::fromString(c.stored, "HH:mm:ss"));
        field.setCursorPosition(0);
        QTest::keyClicks(&field, c.typed);
        EXPECT_EQ(field.Value().toString("HH:mm:ss"), c.value);
    }
}

// A date field on the second tab of a tab control, between a field before it (with Enter-to-Tab)
// and one after it, and a field on the first tab. The tab strip stands outside the Tab chain, so
// that the field before leads straight into the date, which is also its tab's first field.
class DateFieldWayIn : public ::testing::Test {
public:  // the cases' steps reach the widgets

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before = new QLineEdit(&window));
        EnterToTab::install(before);
        layout->addWidget(tabs = new TabControl(&window));
        tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
        auto* first = new QWidget;
        (new QVBoxLayout(first))->addWidget(elsewhere = new QLineEdit(first));
        auto* second = new QWidget;
        auto* secondLayout = new QVBoxLayout(second);
        secondLayout->addWidget(field = new MaskedField(second));
        secondLayout->addWidget(after = new QLineEdit(second));
        field->setFixedWidth(120);
        tabs->addTab(first, QStringLiteral("一般"));
        tabs->addTab(second, QStringLiteral("請假"));
        window.resize(400, 200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    bool focusComesTo(QWidget* widget)
    {
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == widget; }, 2000);
    }
    void clickTab(int tab)
    {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
    // Shows the field's tab with the focus outside it and clicks into it.
    void clickField(double across)
    {
        tabs->setTab(1);
        before->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(int(across * (field->width() - 1)), field->height() / 2));
    }

    QWidget window;
    QLineEdit* before = nullptr;
    TabControl* tabs = nullptr;
    QLineEdit* elsewhere = nullptr;
    MaskedField* field = nullptr;
    QLineEdit* after = nullptr;
};

struct WayIn {
    const char* name;
    std::function<void(DateFieldWayIn&)> enter;  // from a field on the other tab
};

const WayIn kWaysIn[] = {
    {"ClickOnItsTab", [](DateFieldWayIn& t) { t.clickTab(1); }},
    {"ClickAtItsStart", [](DateFieldWayIn& t) { t.clickField(0.0); }},
    {"ClickInItsMiddle", [](DateFieldWayIn& t) { t.clickField(0.5); }},
    {"ClickAtItsEnd", [](DateFieldWayIn& t) { t.clickField(1.0); }},
    {"Tab",
     [](DateFieldWayIn& t) {
         t.tabs->setTab(1);
         t.before->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(t.before, Qt::Key_Tab);
     }},
    {"ShiftTab",
     [](DateFieldWayIn& t) {
         t.tabs->setTab(1);
         t.after->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(t.after, Qt::Key_Backtab);
     }},
    {"EnterInTheFieldBefore",
     [](DateFieldWayIn& t) {
         t.tabs->setTab(1);
         t.before->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(t.before, Qt::Key_Return);
     }},
    // A jump that selects the tab while the focus is on the tab going away.
    {"JumpToItsTab", [](DateFieldWayIn& t) { t.tabs->setTab(1); }},
    {"SetFocusByCode",
     [](DateFieldWayIn& t) {
         t.tabs->setTab(1);
         t.before->setFocus(Qt::OtherFocusReason);
         t.field->setFocus();
     }},
};

struct WayInCase {
    std::string name;
    const char* heldBefore;  // "" for a field emptied as a new record empties it
    std::function<void(DateFieldWayIn&)> enter;
};

std::vector<WayInCase> waysIn()
{
    std::vector<WayInCase> cases;
    for (const char* held : {"", "1151214"})
        for (const WayIn& way : kWaysIn)
            cases.push_back(WayInCase{std::string(way.name) + (*held ? "_Filled" : "_Empty"), held, way.enter});
    return cases;
}

void PrintTo(const WayInCase& c, std::ostream* os) { *os << c.name; }

class DateFieldEntered : public DateFieldWayIn, public ::testing::WithParamInterface<WayInCase> {};

TEST_P(DateFieldEntered, TakesTheSevenDigitsTypedNextAsTheDate)
{
    // The field showed a date before and was emptied or given another, which leaves the cursor
    // after the last position, as setting a text does.
    field->setValue("1151201");
    field->setValue(QString::fromLatin1(GetParam().heldBefore));
    tabs->setTab(0);
    elsewhere->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(focusComesTo(elsewhere));
    GetParam().enter(*this);
    ASSERT_TRUE(focusComesTo(field));
    QTest::keyClicks(field, "1100301");
    EXPECT_EQ(field->Text(), "110/03/01");
}

INSTANTIATE_TEST_SUITE_P(WaysIn, DateFieldEntered, ::testing::ValuesIn(waysIn()), CaseName());

// Entered by a click on its tab, the field has taken some digits when the clerk clicks into it to
// put one right or to go on: that click is into a field that has the focus, and the next digit
// goes where it lands, never over the whole entry.
struct ClickAfterTyping {
    const char* name;
    double across;      // where the click lands, as a share of the field's width
    const char* typed;  // after the click
    const char* shown;
};

void PrintTo(const ClickAfterTyping& c, std::ostream* os) { *os << c.name; }

class DateFieldClickedAfterTyping : public DateFieldWayIn, public ::testing::WithParamInterface<ClickAfterTyping> {};

TEST_P(DateFieldClickedAfterTyping, TheNextDigitGoesWhereTheClickLanded)
{
    // From a field outside the tabs it is the click on the tab that gives the date field the
    // focus; from one on the other tab, the change of tab does, before the click is answered.
    const struct {
        const char* name;
        QWidget* field;
    } startingPoints[] = {{"from the field before the tabs", before}, {"from the other tab", elsewhere}};
    for (const auto& from : startingPoints) {
        for (const char* held : {"", "1151214"}) {
            SCOPED_TRACE(std::string(from.name) + (*held ? ", filled" : ", empty"));
            field->setValue(QString::fromLatin1(held));
            tabs->setTab(0);
            from.field->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(focusComesTo(from.field));
            clickTab(1);
            ASSERT_TRUE(focusComesTo(field));
            QTest::keyClicks(field, "1100");
            ASSERT_EQ(field->Text(), "110/0_/__");
            const QPoint spot(int(GetParam().across * (field->width() - 1)), field->height() / 2);
            QTest::mouseClick(field, Qt::LeftButton, {}, spot);
            EXPECT_EQ(field->selectedText(), "");
            QTest::keyClicks(field, GetParam().typed);
            EXPECT_EQ(field->Text(), QString::fromLatin1(GetParam().shown));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spots, DateFieldClickedAfterTyping,
    ::testing::Values(
        // Before the first digit: the digit typed replaces it.
        ClickAfterTyping{"OnTheFirstDigit", 0.0, "2", "210/0_/__"},
        // On the blank part: the entry goes on from its first empty position.
        ClickAfterTyping{"OnTheBlankPart", 1.0, "301", "110/03/01"}),
    CaseName());

}  // namespace
