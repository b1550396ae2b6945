#include "platform/controls/ApplicationFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace ApplicationFont {

void install()
{
    const QString traditional = QString::fromLatin1(kTraditionalFamily);
    if (!QFontDatabase::families().contains(traditional)) return;
    QFont font = QApplication::font();
    // The default names an alias ("Sans Serif") that the font database does not hold as a family:
    // in a list of families it would be passed over for the next one, and every Latin letter and
    // digit would be drawn in the ideographic face. The family it resolves to stands first.
    const QString system = QFontInfo(font).family();
    font.setFamilies(system == traditional ? QStringList{traditional} : QStringList{system, traditional});
    QApplication::setFont(font);
}

}  // namespace ApplicationFont
