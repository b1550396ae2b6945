/*
 * Installs the font warnings before the application object exists, then the locale and font, and
 * returns Module1::Main's code as the exit code.
 */
#include "app/MainWindowState.h"
#include "platform/controls/ApplicationFont.h"
#include "platform/values/ChineseLocale.h"
#include "platform/values/FontWarnings.h"
#include "services/Module1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    FontWarnings::install();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorin"));
    ChineseLocale::install(app);
    ApplicationFont::install();
    return Module1::Main();
}
