/*
 * Swaps the application's font for as long as a DefaultFace lives: the constructor keeps the font
 * in place and the destructor sets it back.
 */
#include "support/DefaultFace.h"

#include "platform/controls/ApplicationFont.h"

#include <QApplication>
#include <QFontInfo>

void PrintTo(Face face, std::ostream* os) { *os << familyOf(face).toStdString(); }

QString familyOf(Face face)
{
    return face == Face::NotoSans ? QStringLiteral("Noto Sans") : QStringLiteral("DejaVu Sans");
}

DefaultFace::DefaultFace(Face face) : m_before(QApplication::font())
{
    QFont font = m_before;
    // Qt tries the families in list order, so characters the first face lacks are drawn from the
    // Traditional Chinese family.
    font.setFamilies({familyOf(face), QString::fromLatin1(ApplicationFont::kTraditionalFamily)});
    QApplication::setFont(font);
}

DefaultFace::~DefaultFace() { QApplication::setFont(m_before); }

QString DefaultFace::resolved() { return QFontInfo(QApplication::font()).family(); }
