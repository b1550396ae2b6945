// The program's font, as the tests' start sets it like the program's: the system's default
// sans-serif face first, so that digits and Latin letters are drawn in it, and Noto Sans CJK TC
// after it for the ideographs. An alias standing first ("Sans Serif") would be passed over, and
// every digit drawn in the ideographic face.
#include "platform/controls/ApplicationFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The faces `text` is drawn in with the application's font, in the order of its runs.
QStringList facesOf(const QString& text)
{
    QTextLayout layout(text, QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) faces.append(run.rawFont().familyName());
    return faces;
}

}  // namespace

TEST(ApplicationFont, DrawsLatinInTheSystemsFaceAndIdeographsInTheTraditionalOne)
{
    const QString traditional = QString::fromLatin1(ApplicationFont::kTraditionalFamily);
    ASSERT_TRUE(QFontDatabase::families().contains(traditional));  // the setup installs it
    const QStringList families = QApplication::font().families();
    ASSERT_EQ(families.size(), 2);
    EXPECT_TRUE(QFontDatabase::families().contains(families.first())) << families.first().toStdString();
    EXPECT_EQ(families.last(), traditional);
    // The face the system's default resolves to, whatever it is on this machine.
    const QString system = QFontInfo(QFont(QStringLiteral("Sans Serif"))).family();
    EXPECT_EQ(families.first(), system);
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), system);
    EXPECT_EQ(facesOf(QStringLiteral("2026/12/16 E0001")), QStringList{system});
    EXPECT_EQ(facesOf(QStringLiteral("員工代碼")), QStringList{traditional});
}
