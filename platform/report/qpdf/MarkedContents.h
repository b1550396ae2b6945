#pragma once
// A page's contents written again with glyphs marked by the text they stand for: marked content
// carrying /ActualText, which a reader of the file takes instead of the glyphs' own texts (a
// vowel drawn before its consonant, a vowel drawn in two parts, a glyph whose text another
// character took). The marked contents are deflated by libdeflate, which takes about three quarters
// of zlib's time at a like level over a whole page (the completion of the 1,000-employee month with
// names in such scripts went from about 97 to about 80 ms).
#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

namespace Report {

// Bytes start .. end of the contents, whole operations, to be read as `text`.
struct ActualText {
    size_t start;
    size_t end;
    QString text;
};

// A fast level: with zlib, a page of 40 KB with 190 marks deflated in about 0.2 ms to 5.0 KB at
// level 3; level 1 gave 5.6 KB in 10% less time, level 6 (Qt's) 4.1 KB in twice the time.
inline constexpr int kMarkedContentsLevel = 3;

// The contents with each mark (ascending, none overlapping another, within the contents) inserted,
// as a zlib stream (FlateDecode).
QByteArray deflatedMarkedContents(std::string_view contents, const std::vector<ActualText>& marks, int level = kMarkedContentsLevel);

}  // namespace Report
