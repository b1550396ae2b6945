#pragma once
// Texts as a PDF writes them in hex strings: UTF-16BE, four upper-case hex digits a code unit.
#include <QByteArray>
#include <QString>

namespace Report {

inline QByteArray hex4(unsigned value) { return QByteArray::number(value, 16).toUpper().rightJustified(4, '0'); }

inline QByteArray utf16Hex(const QString& text)
{
    QByteArray hex;
    hex.reserve(4 * text.size());
    for (const QChar c : text) hex += hex4(c.unicode());
    return hex;
}

}  // namespace Report
