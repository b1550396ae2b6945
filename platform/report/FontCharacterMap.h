#pragma once
// A font's character map read from its 'cmap' table: the full-repertoire subtable (format 12) where
// the font has one, as FreeType chooses it, else the basic-plane one (format 4).
#include <QByteArray>

#include <functional>

namespace Report {

// Calls `mapped` for each character that reaches a glyph other than 0, in ascending order.
void forEachMappedCharacter(const QByteArray& cmap, const std::function<void(char32_t character, quint32 glyph)>& mapped);

}  // namespace Report
