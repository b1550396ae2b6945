#include "app/MainWindowState.h"
#include "platform/values/ChineseLocale.h"
#include "services/Module1.h"

#include <QApplication>
#include <QFontDatabase>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorin"));
    ChineseLocale::install(app);
    // The texts are Traditional Chinese: prefer the Traditional forms of the CJK glyphs wherever
    // the system's font choice would fall back to another region's.
    const QString traditional = QStringLiteral("Noto Sans CJK TC");
    if (QFontDatabase::families().contains(traditional)) {
        QFont font = QApplication::font();
        font.setFamilies({font.family(), traditional});
        QApplication::setFont(font);
    }
    return Module1::Main();
}
