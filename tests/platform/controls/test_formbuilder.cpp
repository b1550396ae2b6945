// The code boxes' shared sizing: a box for codes of a column's length shows whole any code of that
// length, written in any letters of either case and digits, in either default face.
#include "platform/controls/CharacterLimit.h"
#include "platform/controls/FormBuilder.h"
#include "support/DefaultFace.h"

#include <QLineEdit>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The room `field` lays its text out in: inside its frame and text margins, two pixels each side.
int roomOf(const QLineEdit* field)
{
    const QMargins margins = field->textMargins();
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    return field->width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
}

struct FaceCase {
    Face face;
    QChar widest;  // the widest letter or digit of the face
};

void PrintTo(const FaceCase& c, std::ostream* os) { PrintTo(c.face, os); }

class CodeBoxes : public ::testing::TestWithParam<FaceCase> {
protected:
    DefaultFace face{GetParam().face};
};

TEST_P(CodeBoxes, HoldEveryCodeOfTheirLengthInAnyLetters)
{
    ASSERT_EQ(DefaultFace::resolved(), familyOf(GetParam().face));
    QWidget window;
    EXPECT_EQ(FormBuilder::widestCode(window.font(), 3), QString(3, GetParam().widest));
    for (const int length : {1, 2, 3, 4, 10}) {
        QLineEdit* field = FormBuilder::codeField(&window, QStringLiteral("code"), length);
        EXPECT_EQ(CharacterLimit::of(field), length);
        for (const QChar c : FormBuilder::kCodeCharacters) {
            const QString code(length, c);
            EXPECT_LE(field->fontMetrics().horizontalAdvance(code), roomOf(field)) << length << " of " << c.toLatin1();
        }
        // No room a code never needs.
        EXPECT_LE(roomOf(field) - field->fontMetrics().horizontalAdvance(QString(length, GetParam().widest)), 2) << length;
    }
}

// A box typed at the settings' length shows whole a stored code as long as its column allows.
TEST_P(CodeBoxes, ShowWholeAStoredCodeLongerThanWhatIsTyped)
{
    QWidget window;
    QLineEdit* field = FormBuilder::codeField(&window, QStringLiteral("employee"), 10);
    FormBuilder::fitToCode(field, 5, 10);
    EXPECT_EQ(CharacterLimit::of(field), 5);
    EXPECT_LE(field->fontMetrics().horizontalAdvance(QString(10, GetParam().widest)), roomOf(field));
}

INSTANTIATE_TEST_SUITE_P(Faces, CodeBoxes,
                         ::testing::Values(FaceCase{Face::NotoSans, QLatin1Char('m')}, FaceCase{Face::DejaVuSans, QLatin1Char('W')}),
                         [](const ::testing::TestParamInfo<FaceCase>& info) {
                             return info.param.face == Face::NotoSans ? std::string("NotoSans") : std::string("DejaVuSans");
                         });

}  // namespace
