#pragma once
// A font's text map (a ToUnicode CMap, as Qt's PDF writer writes it) read into the text of each
// code, and written again so that each code of a document's glyphs gives the text it was drawn for.
#include <QByteArray>
#include <QString>

#include <map>
#include <stdexcept>
#include <string>

namespace Report {

using CodeTexts = std::map<unsigned, QString>;  // by glyph code

// The map cannot be read as a CMap of bfchar and bfrange sections; the reason in UTF-8.
class UnreadableTextMap : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Each code's text as the map gives it.
CodeTexts textMapEntries(const std::string& cmap);

// The map with each code of `needed` giving its text, or "" where it does already. Missing entries
// are added in bfchar blocks (of at most 100) before the map's end. Where an entry gives another
// text, the map's entries are all written again in such blocks, each code once, the entries
// needed in place of the ones they replace: a map with two entries for one code is read
// differently by different readers.
QByteArray mapWithEntries(const std::string& cmap, const CodeTexts& needed);

}  // namespace Report
