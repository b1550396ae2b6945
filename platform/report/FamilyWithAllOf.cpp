/*
 * Asks fontconfig for the fonts it sorts for sans-serif text that covers the given characters. It
 * returns the first family whose charset holds them all and whose Qt face, with font merging off,
 * has that family name and supports each character. Results, empty ones included, are cached per
 * text under a mutex, so each text is looked up once per process.
 */
#include "platform/report/FamilyWithAllOf.h"

#include <QFont>
#include <QHash>
#include <QMutex>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace Report {

namespace {

bool qtDrawsAllOf(const QString& family, const QList<uint>& characters)
{
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont face = QRawFont::fromFont(font);
    // Qt may resolve the name to another family; such a face is refused.
    if (!face.isValid() || face.familyName() != family) return false;
    for (const uint c : characters)
        if (!face.supportsCharacter(char32_t(c))) return false;
    return true;
}

QString lookUp(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> wanted(FcCharSetCreate(), FcCharSetDestroy);
    for (const uint c : characters) FcCharSetAddChar(wanted.get(), c);
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    if (!fonts) return {};
    for (int f = 0; f < fonts->nfont; ++f) {
        FcCharSet* has = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[f], FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetIsSubset(wanted.get(), has))
            continue;
        if (FcPatternGetString(fonts->fonts[f], FC_FAMILY, 0, &family) != FcResultMatch) continue;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
        if (qtDrawsAllOf(name, characters)) return name;
    }
    return {};
}

}  // namespace

QString familyWithAllOf(QStringView characters)
{
    static QMutex mutex;
    static QHash<QString, QString> found;
    const QMutexLocker lock(&mutex);
    auto it = found.constFind(characters.toString());
    // An empty result is stored too, so a text no family covers is not looked up again.
    if (it == found.cend()) it = found.insert(characters.toString(), lookUp(characters.toString()));
    return *it;
}

}  // namespace Report
