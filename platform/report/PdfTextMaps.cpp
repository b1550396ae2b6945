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

// Beside the program, or in the build tree while developing; loaded once and kept.
const Module& module()
{
    static const Module loaded = [] {
        Module module;
        const QStringList folders = {QCoreApplication::applicationDirPath(), QStringLiteral(QUORIN_BUILD_MODULE_DIR)};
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
