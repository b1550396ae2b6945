/*
 * Tests how CharacterLimit holds a QLineEdit to a number of characters, counted as code points
 * rather than UTF-16 units. Typed text and pastes that would pass the limit are refused. A value
 * set by code may be longer than the limit: it stays whole, can shrink, and can be typed over, but
 * cannot grow. A validator the field already had keeps deciding, and it is the field's only
 * validator again once the limit is set to 0. A fixture shows and focuses a real field and sends
 * keys one code point at a time.
 */
#include "platform/controls/CharacterLimit.h"
#include "platform/data/SqlValue.h"

#include "support/CaseName.h"

#include <QApplication>
#include <QClipboard>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kBeyond = QString::fromUtf8("𠀋");  // one character, two UTF-16 units

QString repeated(const QString& text, int times) { return text.repeated(times); }

class CharacterLimitField : public ::testing::Test {
protected:
    // The field must be the active, focused window, or the QTest key clicks for Return and
    // Backspace would not reach it; the ASSERT ends the test if activation never comes.
    void SetUp() override
    {
        field.show();
        field.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
        field.setFocus();
    }
    void limitTo(int characters) { CharacterLimit::set(&field, characters); }
    // Splitting by toUcs4 sends a surrogate pair as one key event carrying both units, as a real
    // keyboard does. Sending UTF-16 units one by one would offer half a character to the limit.
    // For example, "A" + kBeyond + "BC" becomes four events.
    void type(const QString& text)
    {
        for (const uint c : text.toUcs4()) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
            QApplication::sendEvent(&field, &press);
        }
    }
    QLineEdit field;
};

TEST_F(CharacterLimitField, TypingStopsAtTheLimitCountedInCharacters)
{
    struct Case {
        const char* name;
        int limit;
        QString typed;
        QString kept;
    };
    // The mixed case shows the count in code points: with limit 3, "A" + kBeyond + "B" is kept
    // although it is four UTF-16 units, and "C" is refused.
    const Case cases[] = {
        {"digits", 5, "1234567", "12345"},
        {"ideographs beyond the basic plane count once", 3, repeated(kBeyond, 5), repeated(kBeyond, 3)},
        {"mixed", 3, "A" + kBeyond + "BC", "A" + kBeyond + "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing before each new limit keeps the previous case's text from counting against it.
        field.clear();
        limitTo(c.limit);
        type(c.typed);
        EXPECT_EQ(field.text(), c.kept);
        EXPECT_EQ(CharacterLimit::of(&field), c.limit);
    }
}

TEST_F(CharacterLimitField, AValueSetIntoTheFieldShowsWholeAndIsStillEdited)
{
    limitTo(5);
    QSignalSpy entered(&field, &QLineEdit::returnPressed);
    field.setText("1000000001");  // a stored code longer than what is typed
    EXPECT_EQ(field.text(), "1000000001");
    // The limit does not make an over-long stored value unacceptable, so QLineEdit still emits
    // returnPressed for it.
    EXPECT_TRUE(field.hasAcceptableInput());
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 1);

    type("2");  // longer still: refused
    EXPECT_EQ(field.text(), "1000000001");
    QTest::keyClick(&field, Qt::Key_Backspace);  // shortening is always allowed
    EXPECT_EQ(field.text(), "100000000");
    type("7");  // growing again while above the limit: refused
    EXPECT_EQ(field.text(), "100000000");
    // Selects the ninth character, the trailing "0". Typing over it keeps the length at nine, so
    // the edit is allowed.
    field.setSelection(8, 1);
    type("7");  // typed over one of its own characters: no longer than it was
    EXPECT_EQ(field.text(), "100000007");
    field.selectAll();
    type("123456");  // typed over the whole value: held to the limit again
    EXPECT_EQ(field.text(), "12345");

    // The text is set before the limit, so twenty characters (forty UTF-16 units) must survive
    // limitTo(20). A twenty-first character is then refused, checked with
    // SqlValue::characterCount.
    field.setText(repeated(kBeyond, 20));  // a title of twenty such characters
    limitTo(20);
    EXPECT_EQ(field.text(), repeated(kBeyond, 20));
    type(kBeyond);
    EXPECT_EQ(SqlValue::characterCount(field.text()), 20);
}

TEST_F(CharacterLimitField, APasteThatWouldPassTheLimitIsRefusedWholeNeverCut)
{
    limitTo(4);
    field.setText("AB");
    field.end(false);
    // "AB" plus C, kBeyond and D is five characters against a limit of four, so nothing of the
    // paste is kept. The next paste makes exactly four.
    QApplication::clipboard()->setText("C" + kBeyond + "D");  // would make five
    field.paste();
    EXPECT_EQ(field.text(), "AB");
    QApplication::clipboard()->setText("C" + kBeyond);
    field.paste();
    EXPECT_EQ(field.text(), "ABC" + kBeyond);
}

TEST_F(CharacterLimitField, AValidatorTheFieldHadKeepsDecidingAndComesBackWithoutTheLimit)
{
    // The validator is parented to the field, so the field owns it. With the limit on top,
    // "1x2345" loses the x to the validator and the "45" to the limit, which leaves "123".
    auto* digits = new QIntValidator(0, 999999, &field);
    field.setValidator(digits);
    limitTo(3);
    type("1x2345");
    EXPECT_EQ(field.text(), "123");
    // A limit of 0 removes the limit: the original validator pointer is back, and "4x" grows past
    // three while the x is still refused.
    limitTo(0);
    EXPECT_EQ(field.validator(), digits);
    EXPECT_EQ(CharacterLimit::of(&field), 0);
    type("4x");
    EXPECT_EQ(field.text(), "1234");
}

// typingFills reports whether the key brings the text exactly to the limit. For example, "12" +
// kBeyond + "4" is four characters and kBeyond makes five, which fills. Over a selection, or with
// a control key, the count does not reach the limit.
TEST_F(CharacterLimitField, TypingFillsWhenTheKeyReachesTheLimit)
{
    struct Case {
        const char* name;
        QString text;
        bool selectAll;
        QString typed;
        bool fills;
    };
    const Case cases[] = {
        {"one short of the limit", "1234", false, "5", true},
        {"two short", "123", false, "4", false},
        {"over a selection", "12345", true, "1", false},
        {"a character beyond the basic plane counts once", "12" + kBeyond, false, kBeyond, false},
        {"the last one beyond the basic plane", "12" + kBeyond + "4", false, kBeyond, true},
        {"a control key", "1234", false, "\b", false},
    };
    limitTo(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.setText(c.text);
        if (c.selectAll) field.selectAll();
        EXPECT_EQ(CharacterLimit::typingFills(&field, c.typed), c.fills);
    }
}

}  // namespace
