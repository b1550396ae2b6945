#pragma once
// The system's default sans-serif face a window is built with: Noto Sans on a machine set up by
// the setup script, DejaVu Sans where Noto Sans is absent. For as long as a DefaultFace lives, the
// application's font draws digits and Latin letters in the face chosen and ideographs in the
// Traditional Chinese face after it, as the program sets it on a machine of that default; the
// font before is set back after.
#include <QFont>
#include <QString>

#include <ostream>

enum class Face { NotoSans, DejaVuSans };

void PrintTo(Face face, std::ostream* os);
QString familyOf(Face face);

class DefaultFace {
public:
    explicit DefaultFace(Face face);
    ~DefaultFace();
    DefaultFace(const DefaultFace&) = delete;
    DefaultFace& operator=(const DefaultFace&) = delete;

    // The family the application's font resolves to: the face chosen, when the machine has it.
    static QString resolved();

private:
    QFont m_before;
};
