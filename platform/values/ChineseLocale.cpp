/*
 * Sets zh_TW Traditional Han as the default QLocale, then loads Qt's qtbase translation for that
 * locale from Qt's translations path, owned by the application. When loading fails, the translator
 * is deleted and the locale stays set.
 */
#include "platform/values/ChineseLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ChineseLocale {

bool install(QCoreApplication& app)
{
    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    QLocale::setDefault(taiwan);
    auto* translator = new QTranslator(&app);
    if (!translator->load(taiwan, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace ChineseLocale
