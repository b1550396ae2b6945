#pragma once
// Completes the text maps (ToUnicode) of the fonts of a PDF that Qt wrote with the glyphs its
// painter drew for characters Qt's writer gives them no text or another text for (DrawnGlyphLog).
// The pages of the log are read from the file: their text blocks, taken in order, are the glyph runs
// the painter handed over that Qt writes as text, each matching its run exactly; a glyph's code in
// its font is read where the log says it was drawn. A page whose blocks do not match its runs gives
// its glyphs no text (and does not fail the file). Missing entries are added, and an entry giving
// another text than the glyph was drawn for is replaced, as an incremental update: new versions of
// the maps, appended to the file with a cross-reference section of their own, so that nothing the
// file holds is rewritten. The glyphs of
// the log's spans are marked in their page's contents with their text (/ActualText): a new version
// of the page's content stream, in the same update. The file is
// read with qpdf, in a module of its own (quorin_pdftextmaps beside the program) that is loaded the
// first time a file needs it: qpdf brings a TLS library whose loading every start would pay. While a
// long export paints, the module reads each page of the log as soon as Qt has written it
// (PagesReadAhead), so that at the file's end most pages need only be found and checked.
#include "platform/report/DrawnGlyphLog.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>

namespace Report {

struct TextMapUpdate {
    QByteArray append;  // to write at the file's end; empty when no map misses an entry
    QString failure;    // "" when the update is whole
    QStringList unpaired;  // for each page of the log whose glyphs got no text, why
    qsizetype pagesReadAhead = 0;  // pages of the log taken as they were read while the file was written
};

// Reads the pages of the log on threads of its own while later pages are painted. A page is read from
// what Qt wrote when it ended the page; the completion takes that reading only where the finished file
// holds those very bytes as the page's contents, and reads any other page itself.
class PagesReadAhead {
public:
    virtual ~PagesReadAhead() = default;
    // `logged`: the page's place in the log's pages; `drawn`: the page as the log has it, ended;
    // `written`: every byte Qt wrote while it ended the page, from `writtenAt` in the file on.
    virtual void pageWritten(size_t logged, const DrawnGlyphLog::PageGlyphs& drawn, QByteArray written, qint64 writtenAt) = 0;
};

// Starts loading the module on a thread of its own, once: a long export that needs it does not wait
// for it at its end. textMapUpdate waits for a load under way.
void loadTextMapModuleAhead();
// A reader of pages ahead once the module is loaded; null while it is loading, or where it cannot be.
std::unique_ptr<PagesReadAhead> pagesReadAheadIfLoaded();

// The whole PDF as it is in the file; `ahead`, where given, was handed the log's pages as Qt wrote them.
// On a failure (a file that cannot be read as the PDF painted, or no usable module) nothing is to be
// appended and the reason says why.
TextMapUpdate textMapUpdate(QByteArrayView pdf, const DrawnGlyphLog& log, PagesReadAhead* ahead = nullptr);

// Where the module is looked for, in order: beside the program; a program of the build tree (a test
// or benchmark) also takes the build's own. A program elsewhere never loads code from the build's
// folder, which need not exist on its machine and could be made by anyone there.
QStringList textMapModuleFolders(const QString& programFolder, const QString& buildFolder);

// `ahead` was made by the module's own PagesReadAheadEntry, or is null.
using TextMapUpdateEntry = void (*)(QByteArrayView pdf, const DrawnGlyphLog& log, PagesReadAhead* ahead, TextMapUpdate& update);
using PagesReadAheadEntry = PagesReadAhead* (*)();  // the caller owns what it makes
struct TextMapModule {
    TextMapUpdateEntry entry = nullptr;
    PagesReadAheadEntry readAhead = nullptr;  // where the module has it
    QString failure;  // naming the module file, where no entry was found
};
// The first module of the folders that holds the entry.
TextMapModule loadTextMapModule(const QStringList& folders);

inline QString textMapFailure(const QString& reason) { return QStringLiteral("無法補上字型的文字對照表：") + reason; }

// The module's entries, with C linkage so that they are found by their names.
inline constexpr char kTextMapUpdateEntry[] = "quorinTextMapUpdate";
inline constexpr char kPagesReadAheadEntry[] = "quorinPagesReadAhead";

}  // namespace Report
