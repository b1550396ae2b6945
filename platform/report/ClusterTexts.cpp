#include "platform/report/ClusterTexts.h"

#include "platform/report/FontCharacterMap.h"

namespace Report {

namespace {

// Qt's writer gives a glyph the first character of the basic plane, counting from U+0000, that the
// face's character map leads to it.
std::vector<char16_t> textsQtGives(const QRawFont& face)
{
    std::vector<char16_t> texts;
    forEachMappedCharacter(face.fontTable("cmap"), [&](char32_t c, quint32 glyph) {
        if (c >= 0x10000 || (c >= 0xD800 && c <= 0xDFFF) || glyph > 0xFFFF) return;
        if (glyph >= texts.size()) texts.resize(glyph + 1, 0);
        if (texts[glyph] == 0 || c < texts[glyph]) texts[glyph] = char16_t(c);
    });
    return texts;
}

// Fonts give their space glyph to the controls before it too (a return, a tab): a reader takes such
// a glyph for the space it shows.
bool readAsTheSpace(const QString& has, const QString& character)
{
    return character == QStringLiteral(" ") && has.size() == 1 && (has[0].category() == QChar::Other_Control || has[0] == u' ');
}

}  // namespace

ClusterTexts::ClusterTexts() = default;
ClusterTexts::~ClusterTexts() = default;

QString ClusterTexts::Face::textOf(quint32 glyph) const
{
    if (glyph < qtText.size() && qtText[glyph] != 0) return QString(QChar(qtText[glyph]));
    return given.value(glyph);
}

ClusterTexts::Face& ClusterTexts::face(const QRawFont& font)
{
    for (const std::unique_ptr<Face>& f : m_faces)
        if (f->raw == font) return *f;
    m_faces.push_back(std::make_unique<Face>(Face{font, textsQtGives(font), {}}));
    return *m_faces.back();
}

ClusterTexts::Plan ClusterTexts::plan(const QGlyphRun& run, const QList<GlyphCluster>& clusters, QStringView text)
{
    Face& f = face(run.rawFont());
    const QList<quint32> glyphs = run.glyphIndexes();
    Plan plan;
    for (const GlyphCluster& cluster : clusters) {
        const QStringView characters = text.sliced(cluster.firstChar, cluster.charCount);
        const QList<uint> codes = characters.toUcs4();
        // One glyph a character, in order.
        QList<GlyphText> given;
        bool inOrder = cluster.glyphCount == codes.size();
        for (qsizetype i = 0; inOrder && i < cluster.glyphCount; ++i) {
            const qsizetype index = cluster.firstGlyph + i;
            const char32_t code = codes[i];
            const QString character = QString::fromUcs4(&code, 1);
            const QString has = f.textOf(glyphs[index]);
            const auto earlier = std::find_if(given.cbegin(), given.cend(), [&](const GlyphText& g) { return g.glyph == glyphs[index]; });
            if (earlier != given.cend()) inOrder = earlier->text == character;
            else if (has.isEmpty()) given.append({index, glyphs[index], character});
            else inOrder = has == character || readAsTheSpace(has, character);
        }
        // One glyph for them all.
        if (!inOrder && cluster.glyphCount == 1) {
            const QString has = f.textOf(glyphs[cluster.firstGlyph]);
            given = {};
            inOrder = has.isEmpty() || has == characters;
            if (has.isEmpty()) given.append({cluster.firstGlyph, glyphs[cluster.firstGlyph], characters.toString()});
        }
        if (!inOrder) {
            plan.spans.append({cluster.firstGlyph, cluster.glyphCount, characters.toString()});
            continue;
        }
        for (const GlyphText& g : given) f.given.insert(g.glyph, g.text);
        plan.glyphs += given;
    }
    return plan;
}

}  // namespace Report
