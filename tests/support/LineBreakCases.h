#pragma once
// What the report tests put between two words of a stored text: each character that ends a line
// in Qt's text layout (Unicode's mandatory line breaks), a return with its newline, two breaks in
// a row, and a tab; with the lines a wrapping cell prints the two words on.
#include <QString>

#include <vector>

namespace LineBreakCases {

struct Case {
    const char* name;
    QString between;
    int lines;  // in a wrapping cell: the first word's, the empty ones, the second word's

    // On one line each break is a space, and so is the tab.
    int spacesOnOneLine() const { return std::max(1, lines - 1); }
};

inline const std::vector<Case>& all()
{
    static const std::vector<Case> cases{
        {"LineSeparator", QString(QChar(0x2028)), 2},
        {"ParagraphSeparator", QString(QChar(0x2029)), 2},
        {"Newline", QStringLiteral("\n"), 2},
        {"Return", QStringLiteral("\r"), 2},
        {"ReturnAndNewline", QStringLiteral("\r\n"), 2},
        {"VerticalTab", QStringLiteral("\v"), 2},
        {"FormFeed", QStringLiteral("\f"), 2},
        {"NextLine", QString(QChar(0x0085)), 2},
        {"TwoLineSeparators", QString(2, QChar(0x2028)), 3},
        {"Tab", QStringLiteral("\t"), 1},
    };
    return cases;
}

}  // namespace LineBreakCases
