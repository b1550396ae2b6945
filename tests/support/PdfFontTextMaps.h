// The text maps (ToUnicode CMaps) of a PDF's fonts as its last update holds them, each read into its
// entries apart from the program's own reader: each code with every text an entry of the map gives
// it, in the map's order. A test including it links qpdf.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QMultiMap>
#include <QRegularExpression>
#include <QString>

#include <qpdf/QPDF.hh>

#include <vector>

namespace PdfFontTextMaps {

using Entries = QMultiMap<unsigned, QString>;

inline QString utf16Text(const QString& hex)
{
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

inline Entries entriesOf(const QByteArray& cmap)
{
    Entries entries;
    const QString map = QString::fromLatin1(cmap);
    const QRegularExpression section("beginbf(char|range)(.*?)endbf\\1", QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression pair("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]*)>");
    const QRegularExpression triple("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(<([0-9A-Fa-f]*)>|\\[([^\\]]*)\\])");
    const QRegularExpression text("<([0-9A-Fa-f]*)>");
    for (const QRegularExpressionMatch& s : section.globalMatch(map)) {
        if (s.captured(1) == "char") {
            for (const QRegularExpressionMatch& p : pair.globalMatch(s.captured(2)))
                entries.insert(p.captured(1).toUInt(nullptr, 16), utf16Text(p.captured(2)));
            continue;
        }
        for (const QRegularExpressionMatch& t : triple.globalMatch(s.captured(2))) {
            const unsigned first = t.captured(1).toUInt(nullptr, 16);
            const unsigned last = t.captured(2).toUInt(nullptr, 16);
            if (!t.captured(5).isNull() || t.captured(4).isNull()) {
                unsigned code = first;
                for (const QRegularExpressionMatch& item : text.globalMatch(t.captured(5))) entries.insert(code++, utf16Text(item.captured(1)));
                continue;
            }
            QString start = utf16Text(t.captured(4));
            for (unsigned code = first; code <= last && !start.isEmpty(); ++code) {
                entries.insert(code, start);
                start.back() = QChar(char16_t(start.back().unicode() + 1));
            }
        }
    }
    return entries;
}

// Each font's map, by the font's base name.
inline std::vector<std::pair<QString, Entries>> fontTextMaps(const QString& pdf)
{
    QPDF qpdf;
    const QByteArray name = QFile::encodeName(pdf);
    qpdf.processFile(name.constData());
    std::vector<std::pair<QString, Entries>> maps;
    for (QPDFObjectHandle object : qpdf.getAllObjects()) {
        if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font") || !object.getKey("/ToUnicode").isStream())
            continue;
        const std::shared_ptr<Buffer> data = object.getKey("/ToUnicode").getStreamData(qpdf_dl_generalized);
        const QByteArray cmap(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
        maps.emplace_back(QString::fromStdString(object.getKey("/BaseFont").getName()), entriesOf(cmap));
    }
    return maps;
}

}  // namespace PdfFontTextMaps
