#pragma once
// A font family of the machine that has every character of a letter and its combining marks, found
// through fontconfig and kept. The report font has letters but few marks: Qt draws each mark it
// lacks in whatever face has that mark, beside the letter rather than over it.
#include <QString>
#include <QStringView>

namespace Report {

// The first family, in fontconfig's order for sans-serif text, that maps every character of the
// text and that Qt draws it in alone; empty where none does.
QString familyWithAllOf(QStringView characters);

}  // namespace Report
