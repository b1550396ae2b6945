#pragma once
// Completes the text maps (ToUnicode) of the fonts of a PDF that Qt wrote with the glyphs its
// painter drew for characters beyond the basic plane (DrawnGlyphLog), which Qt's writer leaves out.
// The pages of the log are read from the file: their text blocks, taken in order, are the glyph runs
// the painter handed over that Qt writes as text, each matching its run exactly; a glyph's code in
// its font is read where the log says it was drawn. A page whose blocks do not match its runs gives
// its glyphs no text (and does not fail the file). Entries a map has are kept as they are. The missing
// ones are added as an incremental update: new versions of the maps, appended to the file with a
// cross-reference section of their own, so that nothing the file holds is rewritten. The glyphs of
// the log's spans are marked in their page's contents with their text (/ActualText): a new version
// of the page's content stream, in the same update. The file is
// read with qpdf, in a module of its own (quorin_pdftextmaps beside the program) that is loaded the
// first time a file needs it: qpdf brings a TLS library whose loading every start would pay.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace Report {

class DrawnGlyphLog;

struct TextMapUpdate {
    QByteArray append;  // to write at the file's end; empty when no map misses an entry
    QString failure;    // "" when the update is whole
    QStringList unpaired;  // for each page of the log whose glyphs got no text, why
};

// Starts loading the module on a thread of its own, once: a long export that needs it does not wait
// for it at its end. textMapUpdate waits for a load under way.
void loadTextMapModuleAhead();

// The whole PDF as it is in the file. On a failure (a file that cannot be read as the PDF painted,
// or no usable module) nothing is to be appended and the reason says why.
TextMapUpdate textMapUpdate(QByteArrayView pdf, const DrawnGlyphLog& log);

// Where the module is looked for, in order: beside the program; a program of the build tree (a test
// or benchmark) also takes the build's own. A program elsewhere never loads code from the build's
// folder, which need not exist on its machine and could be made by anyone there.
QStringList textMapModuleFolders(const QString& programFolder, const QString& buildFolder);

using TextMapUpdateEntry = void (*)(QByteArrayView pdf, const DrawnGlyphLog& log, TextMapUpdate& update);
struct TextMapModule {
    TextMapUpdateEntry entry = nullptr;
    QString failure;  // naming the module file, where no entry was found
};
// The first module of the folders that holds the entry.
TextMapModule loadTextMapModule(const QStringList& folders);

inline QString textMapFailure(const QString& reason) { return QStringLiteral("無法補上字型的文字對照表：") + reason; }

// The module's entry, with C linkage so that it is found by its name.
inline constexpr char kTextMapUpdateEntry[] = "quorinTextMapUpdate";

}  // namespace Report
