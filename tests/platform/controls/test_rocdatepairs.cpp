/*
 * Drives RocDatePairs through real widgets. Each test builds a DateWindow whose two
 * MaskedField/DatePicker pairs are registered with one RocDatePairs, acts as a user would by
 * typing digits, pressing keys or clicking, and then checks picker values, field text, the shared
 * checkCode integer and the warnings captured by ScriptedDialogs. Dates are typed as seven digits:
 * a three-digit year counted from 1911, then month, then day, so "1151214" is 115 + 1911 = 2026,
 * December 14. The Variation given to the constructor decides which behaviours apply, such as
 * moving on by itself, what an emptied field means, focus return after a warning and the leave
 * window's signals. Tests call QApplication::processEvents after focus changes so that reactions
 * posted to the event loop have run before the checks.
 */
#include "platform/controls/DatePicker.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using Variation = RocDatePairs::Variation;

// A window with two date pairs followed by an ordinary field, in that tab order.
class DateWindow {
public:
    // pairs is declared last, so it is built after checkCode and the window exist, and it is
    // destroyed before the window deletes the fields and pickers it was given; reordering the
    // members would break both.
    explicit DateWindow(Variation variation) : pairs(variation, &checkCode)
    {
        auto* layout = new QVBoxLayout(&window);
        // Each pair is registered right after its widgets are made, and field, picker, field,
        // picker, next is also the creation order, which gives the default tab chain the focus
        // tests walk.
        for (int k = 0; k < 2; ++k) {
            fields[k] = new MaskedField(&window);
            pickers[k] = new DatePicker(&window);
            layout->addWidget(fields[k]);
            layout->addWidget(pickers[k]);
            pairs.addPair(k, fields[k], pickers[k]);
        }
        next = new QLineEdit(&window);
        layout->addWidget(next);
        window.show();
        // Waiting until the window is active lets setFocus and the simulated keys reach the
        // fields; an inactive window does not take the focus.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void type(int k, const QString& digits)
    {
        // The focus goes first so the keys reach this field, and selectAll makes the typed digits
        // replace whatever date the field held.
        fields[k]->setFocus();
        fields[k]->selectAll();
        // typing over the selection, so the field is never empty on the way
        if (digits.isEmpty())
            QTest::keyClick(fields[k], Qt::Key_Delete);
        else
            QTest::keyClicks(fields[k], digits);
    }
    void leave(int k)
    {
        // Focusing the field first guarantees a real focus-out when the focus moves to next, even
        // if the focus was elsewhere; processEvents then lets the leave handling and any warning
        // run before the caller counts.
        fields[k]->setFocus();
        next->setFocus();
        QApplication::processEvents();
    }
    int warnings() const
    {
        // Only the invalid-date text under the warning title is counted, so other messages the
        // dialogs record do not change the results.
        int count = 0;
        for (const auto& m : dialogs.messages())
            if (m.text == RocDatePairs::kInvalidDateText && m.title == MessageTexts::kWarningTitle) ++count;
        return count;
    }

    ScriptedDialogs dialogs;
    // RocDatePairs is given this integer's address and writes the code of a pair holding a
    // rejected date into it; 0 means no pair is marked.
    int checkCode = 0;
    QWidget window;
    MaskedField* fields[2] = {};
    DatePicker* pickers[2] = {};
    QLineEdit* next = nullptr;
    RocDatePairs pairs;
};

struct TypedCase {
    const char* name;
    const char* typed;
    QDate expected;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedRocDate : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedRocDate, SetsThePickerAndKeepsTheTypedText)
{
    DateWindow w(Variation::CalendarWindow);
    // The picker gets the converted date while the field's Value keeps the bare digits, and an
    // accepted date leaves checkCode at 0.
    w.type(1, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(w.pickers[1]->Value(), GetParam().expected);
    EXPECT_EQ(w.fields[1]->Value(), QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(w.checkCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedRocDate,
                         ::testing::Values(TypedCase{"year2001", "0901031", QDate(2001, 10, 31)},
                                           TypedCase{"year2026", "1151214", QDate(2026, 12, 14)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RejectedCase {
    const char* name;
    Variation variation;
    const char* typed;
    int expectedCheckCode;  // pair 1 plus the window's base
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class RejectedRocDate : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedRocDate, MarksCheckCodeKeepsThePickerAndWarnsOnEveryLeaving)
{
    const RejectedCase& c = GetParam();
    DateWindow w(c.variation);
    // A good date is set first so the test can see that a rejected entry leaves the picker's last
    // good value rather than changing it.
    w.pickers[1]->setValue(QDate(2001, 10, 31));
    w.type(1, QString::fromLatin1(c.typed));
    EXPECT_EQ(w.checkCode, c.expectedCheckCode);
    EXPECT_EQ(w.pickers[1]->Value(), QDate(2001, 10, 31));
    EXPECT_EQ(w.fields[1]->Value(), QString::fromLatin1(c.typed));  // the typed text stays
    w.leave(1);
    EXPECT_EQ(w.warnings(), 1);
    w.leave(1);  // leaving again without a change warns again
    EXPECT_EQ(w.warnings(), 2);
}

// Worked codes: the calendar window and the employee dates use a base of 10, so pair 1 gives 11,
// and the date dialog uses 100, giving 101; the typed texts are month 13, February 30, five digits
// only and an emptied field.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedRocDate,
    ::testing::Values(RejectedCase{"month13", Variation::CalendarWindow, "1151314", 11},
                      RejectedCase{"february30", Variation::EmployeeDates, "1150230", 11},
                      RejectedCase{"shortEntry", Variation::CalendarWindow, "11512", 11},
                      RejectedCase{"dialogBase", Variation::DateDialog, "1151314", 101},
                      // in the date dialog an emptied field is an invalid entry like any other
                      RejectedCase{"dialogEmpty", Variation::DateDialog, "", 101}),
    [](const auto& info) { return std::string(info.param.name); });

// A day clicked in the calendar is written as slashed digits, with 2026 − 1911 = 115 as the year;
// each side fires Change once, so writing the field did not echo back into the picker, and
// DateSyncGuard is back at 0 once the click is handled.
TEST(RocDatePairs, PickingADateWritesTheThreeDigitYearOnceWithoutEcho)
{
    DateWindow w(Variation::EmployeeDates);
    QSignalSpy pickerChanges(w.pickers[0], &DatePicker::Change);
    QSignalSpy fieldChanges(w.fields[0], &MaskedField::Change);
    w.pickers[0]->showCalendar();
    emit w.pickers[0]->calendar()->clicked(QDate(2026, 12, 14));
    EXPECT_EQ(w.fields[0]->Text(), "115/12/14");
    EXPECT_EQ(w.pickers[0]->Value(), QDate(2026, 12, 14));
    EXPECT_EQ(pickerChanges.count(), 1);
    EXPECT_EQ(fieldChanges.count(), 1);
    EXPECT_EQ(w.pairs.DateSyncGuard(), 0);
}

TEST(RocDatePairs, OnlyTheOwnPairWarnsOutsideTheDateDialog)
{
    DateWindow w(Variation::EmployeeDates);  // pair 0 of the calendar window would move on by itself
    w.type(0, "1151314");
    // 3 is not pair 0's code (10 + 0), so with checkCode marking something else, leaving pair 0
    // raises no warning outside the date dialog.
    w.checkCode = 3;  // a code check of the window marked a code field since
    w.leave(0);
    EXPECT_EQ(w.warnings(), 0);
}

TEST(RocDatePairs, EmployeeDatesEmptyThePickerWithAnEmptyFieldAndTheFieldWithAnEmptyPicker)
{
    DateWindow w(Variation::EmployeeDates);
    w.type(0, "1151214");
    ASSERT_EQ(w.pickers[0]->Value(), QDate(2026, 12, 14));
    w.type(0, "");
    EXPECT_TRUE(w.pickers[0]->isNull());
    EXPECT_EQ(w.checkCode, 0);
    w.leave(0);
    EXPECT_EQ(w.warnings(), 0);

    // Setting the picker fills the field with bare digits (2001 − 1911 = 90); in the employee
    // dates, emptying either side empties the other.
    w.pickers[1]->setValue(QDate(2001, 10, 31));
    EXPECT_EQ(w.fields[1]->Value(), "0901031");
    w.pickers[1]->setNull();
    EXPECT_EQ(w.fields[1]->Value(), "");
}

TEST(RocDatePairs, AnEmptyPickerLeavesTheFieldOutsideTheEmployeeDates)
{
    DateWindow w(Variation::CalendarWindow);
    // setDate writes both sides, and in this variation the picker going null leaves the field's
    // digits as they were.
    w.pairs.setDate(0, QDate(2001, 10, 31));
    w.pickers[0]->setNull();
    EXPECT_EQ(w.fields[0]->Value(), "0901031");
}

TEST(RocDatePairs, TheDateDialogPutsTheFocusBackAfterTheWarning)
{
    DateWindow w(Variation::DateDialog);
    // Five digits are an incomplete date that is rejected on leaving; after the warning, the
    // dialog puts the focus back so the user can correct the date.
    w.type(0, "11512");
    w.leave(0);
    ASSERT_EQ(w.warnings(), 1);
    EXPECT_TRUE(w.fields[0]->hasFocus());
}

// Typed as a user types: the digits, then Enter; waits for the queued Tab of Enter-to-Tab.
void typeAndEnter(QWidget* field, const QString& digits)
{
    QTest::keyClicks(field, digits);
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
}

TEST(RocDatePairs, EnterGoesFromFieldToFieldPastThePickers)
{
    DateWindow w(Variation::EmployeeDates);
    w.fields[0]->setFocus();
    typeAndEnter(w.fields[0], "1151201");
    ASSERT_TRUE(w.fields[1]->hasFocus());  // not the picker's drop-down button
    typeAndEnter(w.fields[1], "1151231");
    EXPECT_TRUE(w.next->hasFocus());
    EXPECT_EQ(w.pickers[0]->Value(), QDate(2026, 12, 1));
    EXPECT_EQ(w.pickers[1]->Value(), QDate(2026, 12, 31));

    // Shift+Tab and Tab skip the pickers too.
    QTest::keyClick(w.next, Qt::Key_Backtab);
    EXPECT_TRUE(w.fields[1]->hasFocus());
    QTest::keyClick(w.fields[1], Qt::Key_Backtab);
    EXPECT_TRUE(w.fields[0]->hasFocus());
    // The pickers take no focus at all, which is why Tab, Shift+Tab and the Enter-to-Tab move step
    // over them.
    EXPECT_EQ(w.pickers[0]->focusPolicy(), Qt::NoFocus);
}

TEST(RocDatePairs, AFullDateEnteredByTabIsTypedOver)
{
    DateWindow w(Variation::EmployeeDates);
    w.pickers[0]->setValue(QDate(2026, 12, 14));
    w.pickers[1]->setValue(QDate(2026, 12, 15));
    w.fields[0]->setFocus();
    QTest::keyClick(w.fields[0], Qt::Key_Tab);
    ASSERT_TRUE(w.fields[1]->hasFocus());
    // Entering by Tab selects the whole shown text, so the digits typed next replace the date: 116
    // + 1911 = 2027.
    EXPECT_EQ(w.fields[1]->selectedText(), "115/12/15");
    typeAndEnter(w.fields[1], "1160101");
    EXPECT_EQ(w.fields[1]->Text(), "116/01/01");
    EXPECT_EQ(w.pickers[1]->Value(), QDate(2027, 1, 1));
    EXPECT_TRUE(w.next->hasFocus());
}

TEST(RocDatePairs, F4InAFieldOpensItsCalendar)
{
    DateWindow w(Variation::EmployeeDates);
    w.fields[0]->setFocus();
    QTest::keyClick(w.fields[0], Qt::Key_F4);
    EXPECT_TRUE(w.pickers[0]->calendar()->isVisible());
    // The calendar popup is hidden so that it does not outlive the test's window.
    w.pickers[0]->calendar()->window()->hide();
}

TEST(RocDatePairs, CalendarWindowPairZeroMovesOnWhenItsSeventhDigitIsTyped)
{
    DateWindow w(Variation::CalendarWindow);
    w.fields[0]->setFocus();
    // Six digits do not complete the date, so the focus stays.
    QTest::keyClicks(w.fields[0], "115121");
    ASSERT_TRUE(w.fields[0]->hasFocus());
    QTest::keyClicks(w.fields[0], "4");
    EXPECT_EQ(w.pickers[0]->Value(), QDate(2026, 12, 14));
    EXPECT_TRUE(w.fields[1]->hasFocus());  // at once, past the picker

    // The user's Enter after the date confirms it: it does not move on a second time.
    QTest::keyClick(w.fields[1], Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(w.fields[1]->hasFocus());
    typeAndEnter(w.fields[1], "1151231");
    EXPECT_EQ(w.pickers[1]->Value(), QDate(2026, 12, 31));
    EXPECT_TRUE(w.next->hasFocus());

    // Back in the full field: keys that type nothing stay, and a date typed over the selection
    // moves on only with its seventh digit.
    QTest::keyClick(w.next, Qt::Key_Backtab);
    QTest::keyClick(w.fields[1], Qt::Key_Backtab);
    ASSERT_TRUE(w.fields[0]->hasFocus());
    EXPECT_EQ(w.fields[0]->selectedText(), "115/12/14");
    // End, Left and End only move the cursor, and a 9 at the end of a full field types nothing, so
    // none of these keys moves on.
    QTest::keyClick(w.fields[0], Qt::Key_End);
    QTest::keyClick(w.fields[0], Qt::Key_Left);
    QTest::keyClick(w.fields[0], Qt::Key_End);
    QTest::keyClicks(w.fields[0], "9");
    QApplication::processEvents();
    EXPECT_TRUE(w.fields[0]->hasFocus());
    w.fields[0]->selectAll();
    // Six digits over the selection still wait; the seventh completes 116/01/01, which is
    // 2027-01-01, and moves on.
    QTest::keyClicks(w.fields[0], "116010");
    EXPECT_TRUE(w.fields[0]->hasFocus());
    QTest::keyClicks(w.fields[0], "1");
    EXPECT_TRUE(w.fields[1]->hasFocus());
    EXPECT_EQ(w.pickers[0]->Value(), QDate(2027, 1, 1));

    // Pair 1 does not move on by itself.
    w.type(1, "1151214");
    QApplication::processEvents();
    EXPECT_TRUE(w.fields[1]->hasFocus());
}

TEST(RocDatePairs, TheLeaveWindowIsToldOfEachDateTakenAndOfLeavingWithADate)
{
    DateWindow w(Variation::LeaveWindow);
    QSignalSpy taken(&w.pairs, &RocDatePairs::DateTaken);
    QSignalSpy fieldLeft(&w.pairs, &RocDatePairs::FieldLeftWithDate);
    // Six digits give no date, so DateTaken stays silent; the seventh digit emits it with the pair
    // index 1 as its first argument.
    w.type(1, "115121");
    EXPECT_EQ(taken.count(), 0);
    QTest::keyClicks(w.fields[1], "4");
    EXPECT_EQ(w.pickers[1]->Value(), QDate(2026, 12, 14));
    ASSERT_GE(taken.count(), 1);
    EXPECT_EQ(taken.last().at(0).toInt(), 1);
    // Every key re-checks a complete date, as in the calendar window.
    const int before = taken.count();
    // Right only moves the cursor, yet the complete date is reported again.
    QTest::keyClick(w.fields[1], Qt::Key_Right);
    EXPECT_EQ(taken.count(), before + 1);
    w.leave(1);
    ASSERT_EQ(fieldLeft.count(), 1);
    EXPECT_EQ(fieldLeft.first().at(0).toInt(), 1);

    // Leaving with a rejected date warns and tells nothing more.
    w.type(1, "1150230");
    // February 30 is rejected on leaving: there is a warning and no second FieldLeftWithDate.
    w.leave(1);
    EXPECT_EQ(fieldLeft.count(), 1);
    EXPECT_EQ(w.warnings(), 1);
}

struct AcceptCase {
    const char* name;
    Variation variation;
    const char* typed;  // into pair 1; pair 0 holds a good date
    bool accepted;
};

void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }

class AcceptDates : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptDates, RefusesACommandWhileAFieldHoldsNoUsableDate)
{
    const AcceptCase& c = GetParam();
    DateWindow w(c.variation);
    w.pickers[0]->setValue(QDate(2026, 12, 14));
    w.pickers[1]->setValue(QDate(2026, 12, 15));
    w.fields[1]->setFocus();
    w.fields[1]->selectAll();
    // An empty typed text stands for deleting the selected date.
    if (*c.typed)
        QTest::keyClicks(w.fields[1], c.typed);
    else
        QTest::keyClick(w.fields[1], Qt::Key_Delete);
    // The field is left first so that any warning from leaving it comes up, and clearing the
    // dialogs afterwards makes the checks below cover only what AcceptDates does.
    w.next->setFocus();
    QApplication::processEvents();
    w.dialogs.clear();

    // On refusal, AcceptDates warns once and puts the focus back into the refused field; on
    // acceptance it shows nothing and the focus stays on next.
    EXPECT_EQ(w.pairs.AcceptDates(&w.window), c.accepted);
    if (c.accepted) {
        EXPECT_TRUE(w.dialogs.shown.empty());
        EXPECT_TRUE(w.next->hasFocus());
    } else {
        EXPECT_EQ(w.warnings(), 1);
        EXPECT_TRUE(w.fields[1]->hasFocus());
    }
    // Pair 0 holds a good date in every case, so asking firstRefusedPair about pair 0 alone gives
    // -1.
    EXPECT_EQ(w.pairs.firstRefusedPair({0}), -1);
}

// An emptied field is accepted in the employee dates but refused in the calendar window; month 13,
// February 30 and six digits are refused like any unusable date.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptDates,
    ::testing::Values(AcceptCase{"GoodDate", Variation::EmployeeDates, "1151231", true},
                      AcceptCase{"NoThirtiethOfFebruary", Variation::EmployeeDates, "1150230", false},
                      AcceptCase{"SixDigits", Variation::EmployeeDates, "115123", false},
                      AcceptCase{"EmptiedEmployeeDate", Variation::EmployeeDates, "", true},
                      AcceptCase{"EmptiedCalendarDate", Variation::CalendarWindow, "", false},
                      AcceptCase{"BadCalendarDate", Variation::CalendarWindow, "1151399", false}),
    [](const ::testing::TestParamInfo<AcceptCase>& info) { return std::string(info.param.name); });

}  // namespace
