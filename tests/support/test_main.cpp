// Entry point of every test program: a QApplication on the offscreen platform in the program's
// Traditional Chinese locale, then GoogleTest.
#include "platform/values/ChineseLocale.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ChineseLocale::install(app);
    return RUN_ALL_TESTS();
}
