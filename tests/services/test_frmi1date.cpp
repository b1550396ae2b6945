// The date dialog: a valid date is returned, an invalid or empty one warns and keeps the dialog
// open, every way of cancelling leaves the placeholder date.
#include "platform/controls/DatePicker.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "services/FrmI1Date.h"
#include "support/ScriptedDialogs.h"
#include "support/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reference cast as in the other dialog tests: the wrong dialog throws std::bad_cast and fails the
// test.
FrmI1Date& asDate(QDialog& d) { return dynamic_cast<FrmI1Date&>(d); }

// Counts only messages carrying both the invalid-date text and the warning title, so any other
// message shown during a case is not counted.
int warnings(const ScriptedDialogs& dialogs)
{
    int count = 0;
    for (const auto& m : dialogs.messages())
        if (m.text == RocDatePairs::kInvalidDateText && m.title == MessageTexts::kWarningTitle) ++count;
    return count;
}

TEST(FrmI1Date, AValidDateIsReturnedUnderTheCallersLabel)
{
    ScriptedDialogs dialogs;
    QString label;
    dialogs.modal.push_back([&](QDialog& d) {
        FrmI1Date& dialog = asDate(d);
        label = Widgets::child<QLabel>(&dialog, "Label1")->text();
        Widgets::child<MaskedField>(&dialog, "TDBMask1")->setFocus();
        // "1151214" is typed as ROC year 115, month 12, day 14; 115 + 1911 gives the 2026-12-14
        // that Show is expected to return.
        QTest::keyClicks(Widgets::child<MaskedField>(&dialog, "TDBMask1"), "1151214");
        Widgets::child<QPushButton>(&dialog, "CmdOk")->click();
        return d.result();
    });
    // The second argument becomes Label1's caption, checked below through the recorded label.
    EXPECT_EQ(FrmI1Date::Show(nullptr, "重算日期"), QDate(2026, 12, 14));
    EXPECT_EQ(label, "重算日期");
    EXPECT_EQ(dialogs.shown.front().message.title, "輸入日期");
    EXPECT_EQ(warnings(dialogs), 0);
}

TEST(FrmI1Date, OkWithoutAValidDateWarnsOnceAndStaysOpen)
{
    struct Entry {
        const char* name;
        const char* typed;
    };
    // "1150230" has every digit but names 30 February, which does not exist; "11512" stops before
    // the day digits.
    const Entry entries[] = {{"empty, as opened", ""}, {"30 February", "1150230"}, {"too short", "11512"}};
    for (const Entry& entry : entries) {
        ScriptedDialogs dialogs;
        bool stillOpen = false;
        bool focusBack = false;
        dialogs.modal.push_back([&](QDialog& d) {
            FrmI1Date& dialog = asDate(d);
            Widgets::child<MaskedField>(&dialog, "TDBMask1")->setFocus();
            QTest::keyClicks(Widgets::child<MaskedField>(&dialog, "TDBMask1"), entry.typed);
            Widgets::child<QPushButton>(&dialog, "CmdOk")->click();
            // Pending events are processed first so the visibility and focus read below reflect
            // the dialog after OK was handled.
            QApplication::processEvents();
            // Still open means visible and not yet confirmed; both must hold after a refused OK.
            stillOpen = dialog.isVisible() && !dialog.confirmed();
            focusBack = dialog.focusWidget() == Widgets::child<MaskedField>(&dialog, "TDBMask1");
            // Cancel ends the modal run so Show can return for the checks below.
            Widgets::child<QPushButton>(&dialog, "CmdCancel")->click();
            return d.result();
        });
        EXPECT_EQ(FrmI1Date::Show(), std::nullopt) << entry.name;
        EXPECT_TRUE(stillOpen) << entry.name;
        EXPECT_TRUE(focusBack) << entry.name;
        EXPECT_EQ(warnings(dialogs), 1) << entry.name;
    }
}

TEST(FrmI1Date, EveryWayOfCancellingReturnsNoDate)
{
    // Each way pairs a label for failure messages with the action that ends the dialog; the last
    // one returns from the script without touching it.
    const std::pair<const char*, std::function<void(FrmI1Date&)>> ways[] = {
        {"取消", [](FrmI1Date& d) { Widgets::child<QPushButton>(&d, "CmdCancel")->click(); }},
        {"close box", [](FrmI1Date& d) { d.close(); }},
        {"Esc", [](FrmI1Date& d) { QTest::keyClick(Widgets::child<MaskedField>(&d, "TDBMask1"), Qt::Key_Escape); }},
        {"script ends without a click", [](FrmI1Date&) {}},
    };
    for (const auto& [name, cancel] : ways) {
        ScriptedDialogs dialogs;
        // cancel is captured by reference; the step runs inside Show in the same loop iteration,
        // before the binding moves on.
        dialogs.modal.push_back([&cancel](QDialog& d) {
            FrmI1Date& dialog = asDate(d);
            // A valid date is typed first so each way of cancelling has to discard a date that OK
            // would have accepted.
            QTest::keyClicks(Widgets::child<MaskedField>(&dialog, "TDBMask1"), "0901031");  // a valid date typed, then given up
            cancel(dialog);
            return d.result();
        });
        EXPECT_EQ(FrmI1Date::Show(), std::nullopt) << name;
    }
}

}  // namespace
