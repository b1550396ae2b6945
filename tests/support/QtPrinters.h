#pragma once
// How GoogleTest shows Qt texts in a failed comparison: a QString as quoted UTF-8 text rather than
// its 16-bit code units, a QStringList one quoted text a line. tests/CMakeLists.txt puts these
// into every test program; a file that relies on them includes this header all the same.
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList& lines, std::ostream* os)
{
    if (lines.isEmpty()) {
        *os << "{}";
        return;
    }
    for (const QString& line : lines) {
        *os << "\n      ";
        PrintTo(line, os);
    }
}
