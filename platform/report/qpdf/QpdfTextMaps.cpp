// The work of PdfTextMaps.h, in a module of its own: qpdf, and the TLS library it brings with it,
// is loaded only when a PDF needs it.
#include "platform/report/DrawnGlyphLog.h"
#include "platform/report/PdfTextMaps.h"
#include "platform/report/qpdf/ContentTextBlocks.h"
#include "platform/report/qpdf/PageReaders.h"
#include "platform/report/qpdf/PageReading.h"
#include "platform/report/qpdf/ToUnicodeMap.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <cctype>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

namespace Report {

namespace {

constexpr int kMaxPageTreeDepth = 64;
constexpr qsizetype kTailRead = 1024;  // where the file's last startxref is looked for
constexpr size_t kPagesForThreads = 32;  // a log of fewer pages is read on the calling thread alone
constexpr size_t kMostThreads = 4;

// A reason the maps are not completed, in UTF-8.
class Refused : public std::runtime_error {
public:
    explicit Refused(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

struct FileEnd {
    qint64 size;
    qint64 previousXref;
    bool endsWithNewline;
};

FileEnd fileEnd(QByteArrayView pdf)
{
    if (pdf.isEmpty()) throw Refused(QStringLiteral("檔案是空的"));
    const QByteArrayView tail = pdf.last(std::min(pdf.size(), kTailRead));
    const qsizetype at = tail.lastIndexOf(QByteArrayView("startxref"));
    if (at < 0) throw Refused(QStringLiteral("檔案的結尾沒有 startxref"));
    QByteArrayView number = tail.sliced(at + 9);
    while (!number.isEmpty() && std::isspace(static_cast<unsigned char>(number.front()))) number = number.sliced(1);
    qsizetype digits = 0;
    while (digits < number.size() && std::isdigit(static_cast<unsigned char>(number[digits]))) ++digits;
    bool ok = false;
    const qint64 previous = number.first(digits).toLongLong(&ok);
    if (!ok || previous <= 0 || previous >= pdf.size()) throw Refused(QStringLiteral("檔案的 startxref 不對"));
    return {pdf.size(), previous, pdf.back() == '\n' || pdf.back() == '\r'};
}

// The page objects of the given numbers (ascending, from 0): the page tree is walked in order only
// as far as the last of them, whole subtrees before a wanted page passed over by their count.
void walkPages(QPDFObjectHandle node, int depth, const std::vector<int>& numbers, int& next, std::vector<QPDFObjectHandle>& found)
{
    if (depth > kMaxPageTreeDepth) throw Refused(QStringLiteral("頁面樹太深"));
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (!kids.isArray()) throw Refused(QStringLiteral("頁面樹沒有 /Kids"));
    const int count = kids.getArrayNItems();
    // A node counting as many pages as it has kids has only pages for kids, as Qt writes the tree:
    // a wanted page is taken by its place, without reading the pages before it.
    if (QPDFObjectHandle total = node.getKey("/Count"); total.isInteger() && total.getIntValue() == count) {
        const size_t before = found.size();
        bool pages = true;
        while (pages && found.size() < numbers.size() && numbers[found.size()] < next + count) {
            QPDFObjectHandle kid = kids.getArrayItem(numbers[found.size()] - next);
            pages = kid.isDictionary() && kid.getKey("/Type").isNameAndEquals("/Page");
            if (pages) found.push_back(kid);
        }
        if (pages) {
            next += count;
            return;
        }
        found.resize(before);
    }
    for (int i = 0; i < count && found.size() < numbers.size(); ++i) {
        QPDFObjectHandle kid = kids.getArrayItem(i);
        if (!kid.isDictionary()) throw Refused(QStringLiteral("頁面樹有不是字典的節點"));
        if (kid.getKey("/Type").isNameAndEquals("/Pages")) {
            QPDFObjectHandle pages = kid.getKey("/Count");
            if (pages.isInteger() && next + pages.getIntValue() <= numbers[found.size()]) {
                next += int(pages.getIntValue());
                continue;
            }
            walkPages(kid, depth + 1, numbers, next, found);
            continue;
        }
        if (next == numbers[found.size()]) found.push_back(kid);
        ++next;
    }
}

// The entries a text map needs, by glyph code: the characters the glyph was first found drawn for.
using Needed = CodeTexts;

bool isFlateAlone(QPDFObjectHandle stream)
{
    QPDFObjectHandle filter = stream.getDict().getKey("/Filter");
    if (filter.isArray() && filter.getArrayNItems() == 1) filter = filter.getArrayItem(0);
    QPDFObjectHandle parameters = stream.getDict().getKey("/DecodeParms");
    return filter.isNameAndEquals("/FlateDecode") && (parameters.isNull() || (parameters.isArray() && parameters.getArrayNItems() == 0));
}

// A content stream as the file holds it, kept while its bytes are read.
struct HeldStream {
    std::shared_ptr<Buffer> buffer;
    ContentStream stream;
};

HeldStream heldStream(QPDFObjectHandle stream)
{
    const bool deflated = isFlateAlone(stream);
    HeldStream held{deflated ? stream.getRawStreamData() : stream.getStreamData(qpdf_dl_generalized), {}};
    held.stream = {std::string_view(reinterpret_cast<const char*>(held.buffer->getBuffer()), held.buffer->getSize()), deflated};
    return held;
}

// A stream of the update: its dictionary's keys besides /Length, unparsed, and its data as written.
struct UpdatedStream {
    QByteArray dictionary;
    QByteArray data;
};

// What a page of the log gives: its entries and its contents with the spans marked, or why it gives
// none of them (or no marks).
struct PageResult {
    std::map<QPDFObjGen, Needed> entries;
    std::optional<std::pair<QPDFObjGen, UpdatedStream>> marked;  // its content stream, the spans marked
    QString unpaired;
    bool readAhead = false;  // read while the file was written
};

QByteArray otherKeysOf(QPDFObjectHandle stream)
{
    QByteArray keys;
    QPDFObjectHandle dictionary = stream.getDict();
    for (const std::string& key : dictionary.getKeys())
        if (key != "/Length" && key != "/Filter" && key != "/DecodeParms")
            keys += ' ' + QByteArray::fromStdString(key) + ' ' + QByteArray::fromStdString(dictionary.getKey(key).unparse());
    return keys;
}

// Whether the page's contents in the file are the very bytes read ahead, where they were written.
bool holdsWhatWasRead(QByteArrayView pdf, const std::vector<QPDFObjectHandle>& streams, const PageReaders::ReadAhead& ahead)
{
    if (ahead.rawAt < 0 || ahead.rawLength > pdf.size() - ahead.rawAt) return false;
    if (streams.size() != 1) return false;
    QPDFObjectHandle stream = streams.front();
    if (stream.getObjGen() != QPDFObjGen(ahead.object, 0) || !isFlateAlone(stream)) return false;
    const std::shared_ptr<Buffer> raw = stream.getRawStreamData();
    return QByteArrayView(raw->getBuffer(), qsizetype(raw->getSize())) == pdf.sliced(ahead.rawAt, ahead.rawLength);
}

// The text maps' entries for the new glyphs of one page, and its contents with its spans marked
// (readPage), the page read ahead where the file holds what was read. Unpaired leaves `result` with
// no entries or marks.
void pageResult(QByteArrayView pdf, QPDFObjectHandle page, const DrawnGlyphLog::PageGlyphs& drawn, const PageReaders::ReadAhead* ahead,
                PageReadingTools& tools, PageResult& result)
{
    QPDFPageObjectHelper helper(page);
    const std::vector<QPDFObjectHandle> streams = helper.getPageContents();
    std::optional<PageReading> readNow;
    const PageReading* reading = nullptr;
    if (ahead && holdsWhatWasRead(pdf, streams, *ahead)) {
        result.readAhead = true;
        if (const QString* unpaired = std::get_if<QString>(&ahead->outcome)) throw Unpaired(*unpaired);
        reading = &std::get<PageReading>(ahead->outcome);
    } else {
        std::vector<HeldStream> held;
        for (QPDFObjectHandle stream : streams) held.push_back(heldStream(stream));
        std::vector<ContentStream> bytes;
        for (const HeldStream& stream : held) bytes.push_back(stream.stream);
        reading = &readNow.emplace(readPage(bytes, drawn, tools));
    }
    result.unpaired = reading->notMarked;

    QPDFObjectHandle fonts = page.getKey("/Resources");  // where Qt puts them; else inherited
    if (!fonts.isDictionary()) fonts = helper.getAttribute("/Resources", false);
    if (fonts.isDictionary()) fonts = fonts.getKey("/Font");
    for (const PageReading::GlyphCode& glyph : reading->glyphs) {
        QPDFObjectHandle font = fonts.isDictionary() ? fonts.getKey(glyph.font) : QPDFObjectHandle::newNull();
        if (!font.isDictionary() || !font.getKey("/Subtype").isNameAndEquals("/Type0") ||
            !font.getKey("/Encoding").isNameAndEquals("/Identity-H"))
            throw Unpaired(QStringLiteral("%1的字型 %2 不是 Identity-H 編碼的 Type0 字型").arg(pageAt(drawn.page), QString::fromStdString(glyph.font)));
        QPDFObjectHandle map = font.getKey("/ToUnicode");
        if (!map.isStream() || !map.isIndirect())
            throw Unpaired(QStringLiteral("%1的字型 %2 沒有文字對照表").arg(pageAt(drawn.page), QString::fromStdString(glyph.font)));
        result.entries[map.getObjGen()].emplace(glyph.code, drawn.glyphs[glyph.glyph].text);
    }
    if (reading->marked) {
        QPDFObjectHandle stream = streams.front();
        result.marked.emplace(stream.getObjGen(), UpdatedStream{" /Filter /FlateDecode" + otherKeysOf(stream), *reading->marked});
    }
}

QByteArray xrefEntry(qint64 offset, int generation)
{
    return QByteArray::number(qlonglong(offset)).rightJustified(10, '0') + ' ' +
           QByteArray::number(generation).rightJustified(5, '0') + " n \n";
}

void openPdf(QPDF& qpdf, QByteArrayView pdf)
{
    qpdf.setSuppressWarnings(true);
    qpdf.setAttemptRecovery(false);
    qpdf.processMemoryFile("PDF", pdf.data(), size_t(pdf.size()));
}

// The log's pages from `from` to before `to`, found and read in a QPDF of their own: separate QPDFs
// may work on separate threads, where the objects of one may not.
std::vector<PageResult> pageResults(QByteArrayView pdf, const DrawnGlyphLog& log, const PageReaders* ahead, size_t from, size_t to)
{
    QPDF qpdf;
    openPdf(qpdf, pdf);
    std::vector<int> numbers;
    for (size_t i = from; i < to; ++i) numbers.push_back(log.pages()[i].page);
    std::vector<QPDFObjectHandle> pages;
    int next = 0;
    walkPages(qpdf.getRoot().getKey("/Pages"), 0, numbers, next, pages);
    if (pages.size() < numbers.size()) throw Refused(QStringLiteral("檔案的頁數比繪製的少"));
    PageReadingTools tools;
    std::vector<PageResult> results(to - from);
    for (size_t k = 0; k < pages.size(); ++k) {
        const DrawnGlyphLog::PageGlyphs& drawn = log.pages()[from + k];
        PageResult& result = results[k];
        try {
            pageResult(pdf, pages[k], drawn, ahead ? ahead->readAhead(from + k) : nullptr, tools, result);
        } catch (const Unpaired& e) {
            result.entries.clear();
            result.unpaired = QString::fromUtf8(e.what());
        }
    }
    return results;
}

TextMapUpdate qpdfTextMapUpdate(QByteArrayView pdf, const DrawnGlyphLog& log, PageReaders* ahead)
{
    try {
        if (ahead) ahead->finish();
        const FileEnd end = fileEnd(pdf);
        // A long log is read in parts on threads of their own, each part's pages in order; the
        // parts are then taken in order, so that a glyph's text is the one it was first drawn for.
        const size_t count = log.pages().size();
        const size_t parts = count < kPagesForThreads ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
        auto partStart = [&](size_t part) { return count * part / parts; };
        std::vector<std::future<std::vector<PageResult>>> others;
        for (size_t part = 1; part < parts; ++part)
            others.push_back(std::async(std::launch::async, pageResults, pdf, std::cref(log), ahead, partStart(part), partStart(part + 1)));

        QPDF qpdf;
        openPdf(qpdf, pdf);
        QPDFObjectHandle trailer = qpdf.getTrailer();
        if (trailer.hasKey("/Encrypt")) throw Refused(QStringLiteral("檔案已加密"));
        if (!trailer.getKey("/Size").isInteger() || !trailer.getKey("/Root").isIndirect())
            throw Refused(QStringLiteral("檔案的 trailer 不完整"));
        std::vector<std::vector<PageResult>> results{pageResults(pdf, log, ahead, 0, partStart(1))};
        for (std::future<std::vector<PageResult>>& other : others) results.push_back(other.get());

        TextMapUpdate update;
        std::map<QPDFObjGen, Needed> needed;
        std::map<QPDFObjGen, UpdatedStream> updated;  // in the order of their numbers, for the xref
        size_t logged = 0;
        for (std::vector<PageResult>& part : results)
            for (PageResult& page : part) {
                const int number = log.pages()[logged++].page;
                update.pagesReadAhead += page.readAhead ? 1 : 0;
                if (page.marked && !updated.emplace(std::move(*page.marked)).second)
                    page.unpaired = QStringLiteral("%1的內容也是另一頁的內容，無法標出字形的文字").arg(pageAt(number));
                if (!page.unpaired.isEmpty()) update.unpaired.append(page.unpaired);
                for (const auto& [map, entries] : page.entries) needed[map].insert(entries.begin(), entries.end());
            }

        for (const auto& [objGen, entries] : needed) {
            const std::shared_ptr<Buffer> data = qpdf.getObjectByObjGen(objGen).getStreamData();
            const std::string cmap(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
            QByteArray completed = mapWithEntries(cmap, entries);
            if (!completed.isEmpty()) updated.emplace(objGen, UpdatedStream{{}, std::move(completed)});
        }
        if (updated.empty()) return update;

        QByteArray& out = update.append;
        qsizetype size = 1024;
        for (const auto& [objGen, stream] : updated) size += stream.dictionary.size() + stream.data.size() + 128;
        out.reserve(size);
        if (!end.endsWithNewline) out += '\n';
        std::vector<std::pair<QPDFObjGen, qint64>> offsets;
        for (const auto& [objGen, stream] : updated) {
            offsets.emplace_back(objGen, end.size + out.size());
            out += QByteArray::number(objGen.getObj()) + ' ' + QByteArray::number(objGen.getGen()) + " obj\n<< /Length " +
                   QByteArray::number(stream.data.size()) + stream.dictionary + " >>\nstream\n";
            out += stream.data;
            out += "\nendstream\nendobj\n";
        }
        const qint64 xref = end.size + out.size();
        out += "xref\n";
        for (size_t first = 0; first < offsets.size();) {
            size_t last = first + 1;  // a subsection of consecutive object numbers
            while (last < offsets.size() && offsets[last].first.getObj() == offsets[last - 1].first.getObj() + 1) ++last;
            out += QByteArray::number(offsets[first].first.getObj()) + ' ' + QByteArray::number(qulonglong(last - first)) + '\n';
            for (size_t i = first; i < last; ++i) out += xrefEntry(offsets[i].second, offsets[i].first.getGen());
            first = last;
        }
        out += "trailer\n<< /Size " + QByteArray::number(trailer.getKey("/Size").getIntValue()) + " /Root " +
               QByteArray::fromStdString(trailer.getKey("/Root").unparse());
        for (const char* key : {"/Info", "/ID"})
            if (trailer.hasKey(key)) out += ' ' + QByteArray(key) + ' ' + QByteArray::fromStdString(trailer.getKey(key).unparse());
        out += " /Prev " + QByteArray::number(qlonglong(end.previousXref)) + " >>\nstartxref\n" +
               QByteArray::number(qlonglong(xref)) + "\n%%EOF\n";
        return update;
    } catch (const std::exception& e) {
        return {{}, textMapFailure(QString::fromStdString(e.what())), {}, 0};
    }
}

}  // namespace

}  // namespace Report

extern "C" Q_DECL_EXPORT void quorinTextMapUpdate(QByteArrayView pdf, const Report::DrawnGlyphLog& log, Report::PagesReadAhead* ahead,
                                                  Report::TextMapUpdate& update)
{
    static_assert(std::is_same_v<decltype(&quorinTextMapUpdate), Report::TextMapUpdateEntry>);
    // Only this module makes the readers it is handed (quorinPagesReadAhead).
    update = Report::qpdfTextMapUpdate(pdf, log, static_cast<Report::PageReaders*>(ahead));
}

extern "C" Q_DECL_EXPORT Report::PagesReadAhead* quorinPagesReadAhead()
{
    static_assert(std::is_same_v<decltype(&quorinPagesReadAhead), Report::PagesReadAheadEntry>);
    return new Report::PageReaders;
}
