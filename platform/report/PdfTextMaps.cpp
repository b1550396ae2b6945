#include "platform/report/PdfTextMaps.h"

#include "platform/report/DrawnGlyphLog.h"

#include <QCoreApplication>
#include <QLibrary>

namespace Report {

namespace {

struct Module {
    TextMapUpdateEntry entry = nullptr;
    QString failure;
};

// Beside the program; a test or benchmark of the build tree takes the build's own. A program
// elsewhere never loads code from the build's folder, which need not exist on its machine.
QStringList moduleFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    const QString build = QStringLiteral(QUORIN_BUILD_MODULE_DIR);
    const QString buildTree = build.section(u'/', 0, -2) + u'/';
    if (program == build || !(program + u'/').startsWith(buildTree)) return {program};
    return {program, build};
}

// Loaded once and kept.
const Module& module()
{
    static const Module loaded = [] {
        Module module;
        const QStringList folders = moduleFolders();
        for (const QString& folder : folders) {
            QLibrary library(folder + QStringLiteral("/quorin_pdftextmaps"));
            if (!library.load()) {
                if (module.failure.isEmpty()) module.failure = library.errorString();
                continue;
            }
            module.entry = reinterpret_cast<TextMapUpdateEntry>(library.resolve(kTextMapUpdateEntry));
            if (module.entry) break;
            module.failure = library.errorString();
        }
        return module;
    }();
    return loaded;
}

}  // namespace

TextMapUpdate textMapUpdate(QByteArrayView pdf, const DrawnGlyphLog& log)
{
    if (log.isEmpty()) return {};
    const Module& loaded = module();
    if (!loaded.entry) return {{}, textMapFailure(loaded.failure)};
    TextMapUpdate update;
    loaded.entry(pdf, log, update);
    return update;
}

}  // namespace Report
