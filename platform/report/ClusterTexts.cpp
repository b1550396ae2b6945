#include "platform/report/ClusterTexts.h"

#include "platform/report/FontCharacterMap.h"

#include <algorithm>

namespace Report {

namespace {

// Qt's writer gives a glyph the first character of the basic plane, counting from U+0001, that leads
// to it as Qt reads the face's character map, which leads a tab the map lacks to the space's glyph.
std::vector<char16_t> textsQtGives(const QRawFont& face)
{
    std::vector<char16_t> texts;
    bool mapsTheTab = false;
    quint32 space = 0;
    auto gives = [&](char16_t c, quint32 glyph) {
        if (glyph >= texts.size()) texts.resize(glyph + 1, 0);
        if (texts[glyph] == 0 || c < texts[glyph]) texts[glyph] = c;
    };
    forEachMappedCharacter(face.fontTable("cmap"), [&](char32_t c, quint32 glyph) {
        if (c == 0 || c >= 0x10000 || (c >= 0xD800 && c <= 0xDFFF) || glyph > 0xFFFF) return;
        mapsTheTab = mapsTheTab || c == u'\t';
        if (c == u' ') space = glyph;
        gives(char16_t(c), glyph);
    });
    if (!mapsTheTab && space != 0) gives(u'\t', space);
    return texts;
}

// The faces of one font file, which the PDF writes as one font: its names and its header, which
// holds the file's checksum, dates and style (the faces of a collection may share the header).
// Qt's bold made up of a regular face shares the file.
QByteArray fileIdentity(const QRawFont& face)
{
    const QByteArray head = face.fontTable("head");
    return QByteArray::number(head.size()) + ':' + head + face.fontTable("name");
}

// Whether a glyph whose text Qt gives as `qtGives` may have been drawn for `text` where it stands:
// a glyph no character leads to (a form of a letter, a conjunct), the glyph of the character itself
// (its text the lowest character leading to it: a tab for a space), or the presentation form of a
// letter (an Arabic letter joined to the next, a ligature of two) whose compatibility mapping is
// the text. A glyph whose text is another character of the script stands where that character's
// does: the cluster was reordered.
bool mayBeDrawnFor(const QRawFont& face, quint32 glyph, const QString& qtGives, const QString& text)
{
    if (qtGives.isEmpty()) return true;
    if (text.size() <= 2 && text.toUcs4().size() == 1 && face.glyphIndexesForString(text) == QList<quint32>{glyph}) return true;
    return qtGives.normalized(QString::NormalizationForm_KC) == text;
}

}  // namespace

ClusterTexts::ClusterTexts() = default;
ClusterTexts::~ClusterTexts() = default;

QString ClusterTexts::FontFile::textOf(quint32 glyph) const
{
    const auto found = settled.constFind(glyph);
    if (found != settled.cend()) return *found;
    if (glyph < qtText.size() && qtText[glyph] != 0) return QString(QChar(qtText[glyph]));
    return {};
}

ClusterTexts::FontFile& ClusterTexts::fileOf(const QRawFont& font)
{
    for (const Face& face : m_faces)
        if (face.raw == font) return *face.file;
    const QByteArray identity = fileIdentity(font);
    auto file = std::find_if(m_files.begin(), m_files.end(), [&](const auto& f) { return f->identity == identity; });
    if (file == m_files.end()) {
        m_files.push_back(std::make_unique<FontFile>(FontFile{identity, textsQtGives(font), {}}));
        file = m_files.end() - 1;
    }
    m_faces.push_back({font, file->get()});
    return **file;
}

ClusterTexts::Plan ClusterTexts::plan(const QGlyphRun& run, const QList<GlyphCluster>& clusters, QStringView text)
{
    FontFile& file = fileOf(run.rawFont());
    const QList<quint32> glyphs = run.glyphIndexes();
    Plan plan;
    for (const GlyphCluster& cluster : clusters) {
        const QStringView characters = text.sliced(cluster.firstChar, cluster.charCount);
        const QList<uint> codes = characters.toUcs4();
        // The texts this cluster settles: a glyph without a settled text takes its characters,
        // given in the map only where Qt's text is another.
        struct Settling {
            qsizetype index;
            quint32 glyph;
            QString text;
            bool asQtGives;
        };
        QList<Settling> settling;
        auto settles = [&](qsizetype index, const QString& text) {
            const quint32 glyph = glyphs[index];
            const auto earlier = std::find_if(settling.cbegin(), settling.cend(), [&](const Settling& s) { return s.glyph == glyph; });
            if (earlier != settling.cend()) return earlier->text == text;
            const auto found = file.settled.constFind(glyph);
            if (found != file.settled.cend()) return *found == text;
            const QString qtGives = file.textOf(glyph);
            if (qtGives != text && !mayBeDrawnFor(run.rawFont(), glyph, qtGives, text)) return false;
            settling.append({index, glyph, text, qtGives == text});
            return true;
        };
        // One glyph a character, in order.
        bool inOrder = cluster.glyphCount == codes.size();
        for (qsizetype i = 0; inOrder && i < cluster.glyphCount; ++i) {
            const char32_t code = codes[i];
            inOrder = settles(cluster.firstGlyph + i, QString::fromUcs4(&code, 1));
        }
        // One glyph for them all.
        if (!inOrder && cluster.glyphCount == 1) {
            settling = {};
            inOrder = settles(cluster.firstGlyph, characters.toString());
        }
        if (!inOrder) {
            plan.spans.append({cluster.firstGlyph, cluster.glyphCount, characters.toString()});
            continue;
        }
        for (const Settling& s : settling) {
            file.settled.insert(s.glyph, s.text);
            if (!s.asQtGives) plan.glyphs.append({s.index, s.glyph, s.text});
        }
    }
    return plan;
}

}  // namespace Report
