#pragma once
// A page's contents written again with glyphs marked by the text they stand for: marked content
// carrying /ActualText, which a reader of the file takes instead of the glyphs' own texts (a
// vowel drawn before its consonant, a vowel drawn in two parts, a glyph whose text another
// character took). The marks are inserted as the contents are deflated, without a copy of them.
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

// The best of zlib's fast levels (1 to 3 find matches without looking ahead): a page of 40 KB with
// 190 marks deflates in about 0.2 ms to 5.0 KB; level 1 gives 5.6 KB in 10% less time, level 6
// (Qt's) 4.1 KB in twice the time.
inline constexpr int kMarkedContentsLevel = 3;

// The contents with each mark (ascending, none overlapping another, within the contents) inserted,
// as a zlib stream (FlateDecode).
QByteArray deflatedMarkedContents(std::string_view contents, const std::vector<ActualText>& marks, int level = kMarkedContentsLevel);

}  // namespace Report
