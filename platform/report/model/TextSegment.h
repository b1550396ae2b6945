#pragma once
// A stretch of a text laid out on its own, where the report font's characters meet others
// (ReportFontSegments.h finds them).
#include <QtGlobal>

namespace Report {

struct TextSegment {
    // How a segment that is one letter with combining marks is drawn, so that the letter and its
    // marks are in one face, placed as that face places them.
    enum class Marks : quint8 {
        AsTyped,   // no such letter: drawn as typed, in the report font or the faces Qt finds
        Composed,  // in the report font, composed where the font has the composed letter
        OneFace,   // in a face that has the letter and every mark of it
    };
    qsizetype start;
    qsizetype length;
    bool reportFont;  // drawn in the report font: it has every character of it (Composed: as drawn)
    Marks marks = Marks::AsTyped;
};

}  // namespace Report
