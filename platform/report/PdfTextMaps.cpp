/*
 * Finds, loads once and calls the module that completes a PDF's text maps. module() loads it on
 * first use from the folders that textMapModuleFolders chooses. loadTextMapModuleAhead makes that
 * first use on another thread, and moduleLoaded lets pagesReadAheadIfLoaded return null rather
 * than wait while the load runs. textMapUpdate waits for a load under way, then calls the module's
 * entry.
 */
#include "platform/report/PdfTextMaps.h"

#include "platform/report/DrawnGlyphLog.h"

#include <QCoreApplication>
#include <QLibrary>

#include <atomic>
#include <future>

namespace Report {

QStringList textMapModuleFolders(const QString& programFolder, const QString& buildFolder)
{
    // With a build folder of /b/build, the tree is /b/. A program in /b/tests takes both folders,
    // while one in /opt/app takes only its own.
    const QString buildTree = buildFolder.section(u'/', 0, -2) + u'/';
    if (programFolder == buildFolder || !(programFolder + u'/').startsWith(buildTree)) return {programFolder};
    return {programFolder, buildFolder};
}

TextMapModule loadTextMapModule(const QStringList& folders)
{
    TextMapModule module;
    for (const QString& folder : folders) {
        QLibrary library(folder + QStringLiteral("/quorin_pdftextmaps"));
        if (!library.load()) {
            // The first load error is kept, but a later folder whose module loads without the
            // entry replaces it with that reason.
            if (module.failure.isEmpty()) module.failure = QStringLiteral("無法載入模組：%1").arg(library.errorString());
            continue;
        }
        module.entry = reinterpret_cast<TextMapUpdateEntry>(library.resolve(kTextMapUpdateEntry));
        module.readAhead = reinterpret_cast<PagesReadAheadEntry>(library.resolve(kPagesReadAheadEntry));
        if (module.entry) return module;
        module.failure = QStringLiteral("模組 %1 沒有 %2").arg(library.fileName(), QLatin1String(kTextMapUpdateEntry));
    }
    return module;
}

namespace {

std::atomic<bool> moduleLoaded{false};

// Loaded once and kept.
const TextMapModule& module()
{
    static const TextMapModule loaded = [] {
        TextMapModule found =
            loadTextMapModule(textMapModuleFolders(QCoreApplication::applicationDirPath(), QStringLiteral(QUORIN_BUILD_MODULE_DIR)));
        moduleLoaded = true;
        return found;
    }();
    return loaded;
}

}  // namespace

void loadTextMapModuleAhead()
{
    // The future's end waits for the load, so that the program never ends in the middle of one.
    static const std::future<void> ahead = std::async(std::launch::async, [] { module(); });
}

std::unique_ptr<PagesReadAhead> pagesReadAheadIfLoaded()
{
    // Checked before module(), so that a load under way on the other thread is not waited for
    // here.
    if (!moduleLoaded) return nullptr;
    const TextMapModule& loaded = module();
    return loaded.entry && loaded.readAhead ? std::unique_ptr<PagesReadAhead>(loaded.readAhead()) : nullptr;
}

TextMapUpdate textMapUpdate(QByteArrayView pdf, const DrawnGlyphLog& log, PagesReadAhead* ahead)
{
    if (log.isEmpty()) return {};
    const TextMapModule& loaded = module();
    if (!loaded.entry) return {{}, textMapFailure(loaded.failure), {}, 0};
    TextMapUpdate update;
    loaded.entry(pdf, log, ahead, update);
    return update;
}

}  // namespace Report
