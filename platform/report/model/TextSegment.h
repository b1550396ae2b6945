#pragma once
// A stretch of a text laid out on its own, where the report font's characters meet others
// (ReportFontSegments.h finds them).
#include <QtGlobal>

namespace Report {

struct TextSegment {
    qsizetype start;
    qsizetype length;
    bool reportFont;  // the report font has every character of it
};

}  // namespace Report
