#pragma once
// Completes the text maps (ToUnicode) of the fonts of a PDF that Qt wrote with the glyphs its
// painter drew for characters beyond the basic plane (DrawnGlyphLog), which Qt's writer leaves out.
// The pages of the log are read from the file: their text blocks, taken in order, are the glyph runs
// the painter handed over, and each run's glyph count must be the block's; a glyph's code in its
// font is read where the log says it was drawn. Entries a map has are kept as they are. The missing
// ones are added as an incremental update: new versions of the maps, appended to the file with a
// cross-reference section of their own, so that nothing the file holds is rewritten. The file is
// read with qpdf, in a module of its own (quorin_pdftextmaps beside the program) that is loaded the
// first time a file needs it: qpdf brings a TLS library whose loading every start would pay.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Report {

class DrawnGlyphLog;

struct TextMapUpdate {
    QByteArray append;  // to write at the file's end; empty when no map misses an entry
    QString failure;    // "" when the update is whole
};

// The whole PDF as it is in the file. On a failure nothing is to be appended and the reason says why.
TextMapUpdate textMapUpdate(QByteArrayView pdf, const DrawnGlyphLog& log);

inline QString textMapFailure(const QString& reason) { return QStringLiteral("無法補上字型的文字對照表：") + reason; }

// The module's entry, with C linkage so that it is found by its name.
using TextMapUpdateEntry = void (*)(QByteArrayView pdf, const DrawnGlyphLog& log, TextMapUpdate& update);
inline constexpr char kTextMapUpdateEntry[] = "quorinTextMapUpdate";

}  // namespace Report
