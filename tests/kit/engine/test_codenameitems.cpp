// Code-name items: the entries of a chooser and what choosing one leaves in it.
#include "kit/CodeNameChooser.h"
#include "kit/engine/CodeNameItems.h"
#include "support/DefaultFace.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const QChar kIsolate(0x2068), kPop(0x2069);

TEST(CodeNameItems, AnItemIsTheCodeAndTheNameIsolatedFromIt)
{
    EXPECT_EQ(CodeNameItems::item("1", "正常班"), QString("1-") + kIsolate + "正常班" + kPop);
    EXPECT_EQ(CodeNameItems::item("A-1", "محمد علي"), QString("A-1-") + kIsolate + "محمد علي" + kPop);
    EXPECT_EQ(CodeNameItems::isolated(""), QString(kIsolate) + kPop);
}

TEST(CodeNameChooser, KeepsTypedTextAndLeavesTheCodeOfAChosenEntry)
{
    QWidget window;
    auto* chooser = new QComboBox(&window);
    auto* next = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(chooser);
    layout->addWidget(next);
    CodeNameChooser::attach(chooser, 3);
    chooser->setEditText("A01");
    // A code holding "-" and a name in a right-to-left script: the code is the entry's own.
    CodeNameChooser::fill(chooser, {{"A01", "早班"}, {"B-2", "محمد"}});
    EXPECT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->itemText(1), QString("B-2-") + kIsolate + "محمد" + kPop);
    EXPECT_EQ(chooser->currentText(), "A01");  // filling leaves the text as it was

    chooser->setCurrentIndex(1);
    emit chooser->activated(1);
    EXPECT_EQ(chooser->currentText(), "B-2");
    EXPECT_EQ(chooser->count(), 2);  // nothing added to the list

    // An entry's text replaced keeps its code.
    chooser->setItemText(1, "whatever-it-reads");
    emit chooser->activated(1);
    EXPECT_EQ(chooser->currentText(), "B-2");

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.focusWidget(), next);
}

// A chooser at its least width shows whole a code of its length in any letters and digits, in
// either default face: the widest letter is W in DejaVu Sans and m in Noto Sans.
class ChooserWidth : public ::testing::TestWithParam<Face> {};

TEST_P(ChooserWidth, ShowsWholeEveryCodeOfItsLength)
{
    DefaultFace face(GetParam());
    ASSERT_EQ(DefaultFace::resolved(), familyOf(GetParam()));
    for (const int length : {1, 3, 10}) {
        QWidget window;
        auto* chooser = new QComboBox(&window);
        CodeNameChooser::attach(chooser, length);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(chooser);
        layout->addStretch();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.resize(window.minimumSizeHint());
        QCoreApplication::processEvents();
        ASSERT_EQ(chooser->width(), chooser->minimumWidth());
        QLineEdit* edit = chooser->lineEdit();
        const int room = edit->width() - 2 * 2;  // the edit lays its text two pixels in from each side
        const QString characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        for (const QChar c : characters) {
            const QString code(length, c);
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(code), room) << length << " of " << c.toLatin1();
        }
        // Not much wider either: the box takes no room a code never needs.
        EXPECT_LT(room - edit->fontMetrics().horizontalAdvance(QString(length, QLatin1Char('W'))), 8) << length;
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, ChooserWidth, ::testing::Values(Face::NotoSans, Face::DejaVuSans),
                         [](const ::testing::TestParamInfo<Face>& info) {
                             return info.param == Face::NotoSans ? std::string("NotoSans") : std::string("DejaVuSans");
                         });

}  // namespace
