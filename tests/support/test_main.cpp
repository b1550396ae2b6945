// Entry point of every test program: a QApplication on the offscreen platform in the program's
// Traditional Chinese locale and with the program's font, then GoogleTest. Qt's warnings of fonts
// without the OpenType tables of a script are left out of the output, as the program leaves them.
#include "platform/controls/ApplicationFont.h"
#include "platform/values/ChineseLocale.h"
#include "platform/values/FontWarnings.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    FontWarnings::install();
    QApplication app(argc, argv);
    ChineseLocale::install(app);
    ApplicationFont::install();
    return RUN_ALL_TESTS();
}
