// The work of PdfTextMaps.h, in a module of its own: qpdf, and the TLS library it brings with it,
// is loaded only when a PDF needs it.
#include "platform/report/DrawnGlyphLog.h"
#include "platform/report/PdfTextMaps.h"

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Report {

namespace {

constexpr int kEntriesPerBlock = 100;  // the most one bfchar block of a CMap may hold
constexpr int kMaxPageTreeDepth = 64;
constexpr qsizetype kTailRead = 1024;  // where the file's last startxref is looked for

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

// A text block (BT ... ET) of a page's contents: its font's resource name and the glyph codes it
// shows, two bytes each as Identity-H gives them. Glyphs in marked content that carries a text of
// its own (/ActualText, as Qt's second drawing of a bold it makes up) are not the block's text.
struct TextBlock {
    std::string font;
    bool oneFont = true;
    std::vector<unsigned> codes;
};

void addCodes(TextBlock& block, const std::string& font, const std::string& shown)
{
    if (shown.size() % 2 != 0) throw Refused(QStringLiteral("文字的字碼不是兩個位元組"));
    if (block.codes.empty()) block.font = font;
    else if (block.font != font) block.oneFont = false;
    for (size_t i = 0; i < shown.size(); i += 2)
        block.codes.push_back(unsigned(static_cast<unsigned char>(shown[i])) << 8 | static_cast<unsigned char>(shown[i + 1]));
}

// The first `wanted` text blocks of the contents, fewer when the contents end before.
std::vector<TextBlock> textBlocks(Buffer& contents, size_t wanted)
{
    auto input = std::make_shared<BufferInputSource>("page contents", &contents);
    QPDFTokenizer tokenizer;
    tokenizer.allowEOF();
    std::vector<TextBlock> blocks;
    std::vector<QPDFTokenizer::Token> operands;
    std::vector<std::string> fonts{std::string()};  // the text font of each saved graphics state
    std::vector<bool> actualText;                    // each open marked-content sequence: has /ActualText
    bool inBlock = false;
    while (blocks.size() < wanted || inBlock) {
        const QPDFTokenizer::Token token = tokenizer.readToken(input, "page contents", true);
        if (token.getType() == QPDFTokenizer::tt_eof) break;
        if (token.getType() == QPDFTokenizer::tt_bad) throw Refused(QString::fromStdString(token.getErrorMessage()));
        if (token.getType() != QPDFTokenizer::tt_word) {
            operands.push_back(token);
            continue;
        }
        const std::string& op = token.getValue();
        const bool replaced = std::find(actualText.begin(), actualText.end(), true) != actualText.end();
        auto show = [&](const QPDFTokenizer::Token& operand) {
            if (operand.getType() != QPDFTokenizer::tt_string || replaced) return;
            if (!inBlock) throw Refused(QStringLiteral("文字在文字段落之外"));
            addCodes(blocks.back(), fonts.back(), operand.getValue());
        };
        if (op == "BT") {
            blocks.emplace_back();
            inBlock = true;
        } else if (op == "ET") {
            inBlock = false;
        } else if (op == "q") {
            fonts.push_back(fonts.back());
        } else if (op == "Q") {
            if (fonts.size() > 1) fonts.pop_back();
        } else if (op == "Tf") {
            if (operands.size() < 2 || operands[operands.size() - 2].getType() != QPDFTokenizer::tt_name)
                throw Refused(QStringLiteral("Tf 沒有字型名稱"));
            fonts.back() = operands[operands.size() - 2].getValue();
        } else if (op == "Tj" || op == "'" || op == "\"" ) {
            if (!operands.empty()) show(operands.back());
        } else if (op == "TJ") {
            for (const QPDFTokenizer::Token& operand : operands) show(operand);
        } else if (op == "BDC") {
            actualText.push_back(std::any_of(operands.begin(), operands.end(), [](const QPDFTokenizer::Token& t) {
                return t.getType() == QPDFTokenizer::tt_name && t.getValue() == "/ActualText";
            }));
        } else if (op == "BMC") {
            actualText.push_back(false);
        } else if (op == "EMC") {
            if (!actualText.empty()) actualText.pop_back();
        } else if (op == "ID") {
            char skipped;
            input->read(&skipped, 1);
            tokenizer.expectInlineImage(input);
            tokenizer.readToken(input, "page contents", true);
        }
        operands.clear();
    }
    return blocks;
}

// The entries a text map needs, by glyph code: the character the glyph was first found drawn for.
using Needed = std::map<unsigned, char32_t>;

QString pageAt(int page) { return QStringLiteral("第 %1 頁").arg(page + 1); }

void findGlyphs(QPDFObjectHandle page, const DrawnGlyphLog::PageGlyphs& drawn, std::map<QPDFObjGen, Needed>& needed)
{
    QPDFPageObjectHelper helper(page);
    Pl_Buffer buffer("page contents");
    helper.pipeContents(&buffer);
    const std::shared_ptr<Buffer> contents = buffer.getBufferSharedPointer();
    const size_t runs = size_t(drawn.blockGlyphs.size());
    const std::vector<TextBlock> blocks = textBlocks(*contents, runs);
    if (blocks.size() < runs)
        throw Refused(QStringLiteral("%1的文字段落有 %2 段，繪製時至少 %3 段").arg(pageAt(drawn.page)).arg(blocks.size()).arg(runs));
    for (size_t b = 0; b < runs; ++b)
        if (blocks[b].codes.size() != size_t(drawn.blockGlyphs[qsizetype(b)]))
            throw Refused(QStringLiteral("%1第 %2 段文字有 %3 個字形，繪製時是 %4 個")
                              .arg(pageAt(drawn.page))
                              .arg(b + 1)
                              .arg(blocks[b].codes.size())
                              .arg(drawn.blockGlyphs[qsizetype(b)]));
    QPDFObjectHandle fonts = helper.getAttribute("/Resources", false);
    if (fonts.isDictionary()) fonts = fonts.getKey("/Font");
    for (const DrawnGlyphLog::Glyph& glyph : drawn.glyphs) {
        if (glyph.block < 0 || size_t(glyph.block) >= runs || glyph.index < 0 || glyph.index >= drawn.blockGlyphs[glyph.block])
            throw Refused(QStringLiteral("%1的字形不在繪製的文字中").arg(pageAt(drawn.page)));
        const TextBlock& block = blocks[size_t(glyph.block)];
        if (!block.oneFont) throw Refused(QStringLiteral("%1第 %2 段文字用了不只一個字型").arg(pageAt(drawn.page)).arg(glyph.block + 1));
        QPDFObjectHandle font = fonts.isDictionary() ? fonts.getKey(block.font) : QPDFObjectHandle::newNull();
        if (!font.isDictionary() || !font.getKey("/Subtype").isNameAndEquals("/Type0") ||
            !font.getKey("/Encoding").isNameAndEquals("/Identity-H"))
            throw Refused(QStringLiteral("%1的字型 %2 不是 Identity-H 編碼的 Type0 字型").arg(pageAt(drawn.page), QString::fromStdString(block.font)));
        QPDFObjectHandle map = font.getKey("/ToUnicode");
        if (!map.isStream() || !map.isIndirect())
            throw Refused(QStringLiteral("%1的字型 %2 沒有文字對照表").arg(pageAt(drawn.page), QString::fromStdString(block.font)));
        needed[map.getObjGen()].emplace(block.codes[size_t(glyph.index)], glyph.character);
    }
}

// The codes a text map (a ToUnicode CMap) gives a text, as ranges, and where it ends.
struct MappedCodes {
    std::vector<std::pair<unsigned, unsigned>> ranges;
    qpdf_offset_t endcmap = -1;

    bool has(unsigned code) const
    {
        return std::any_of(ranges.begin(), ranges.end(), [&](const auto& r) { return r.first <= code && code <= r.second; });
    }
};

unsigned codeOf(const QPDFTokenizer::Token& token)
{
    const std::string& bytes = token.getValue();
    if (token.getType() != QPDFTokenizer::tt_string || bytes.empty() || bytes.size() > 4)
        throw Refused(QStringLiteral("文字對照表的字碼不對"));
    unsigned code = 0;
    for (const char c : bytes) code = code << 8 | static_cast<unsigned char>(c);
    return code;
}

MappedCodes mappedCodes(const std::string& cmap)
{
    auto input = std::make_shared<BufferInputSource>("text map", cmap);
    QPDFTokenizer tokenizer;
    tokenizer.allowEOF();
    MappedCodes mapped;
    enum class Section { None, Char, Range } section = Section::None;
    std::vector<QPDFTokenizer::Token> items;  // of the section; an array is one item, its opening token
    int arrayDepth = 0;
    for (;;) {
        const QPDFTokenizer::Token token = tokenizer.readToken(input, "text map", true);
        const auto type = token.getType();
        if (type == QPDFTokenizer::tt_eof) break;
        if (type == QPDFTokenizer::tt_bad) throw Refused(QString::fromStdString(token.getErrorMessage()));
        if (type == QPDFTokenizer::tt_array_open && arrayDepth++ == 0) items.push_back(token);
        if (type == QPDFTokenizer::tt_array_close && arrayDepth > 0) --arrayDepth;
        if (arrayDepth > 0 || type == QPDFTokenizer::tt_array_close || type == QPDFTokenizer::tt_array_open) continue;
        if (type != QPDFTokenizer::tt_word) {
            if (section != Section::None) items.push_back(token);
            continue;
        }
        const std::string& word = token.getValue();
        if (word == "beginbfchar" || word == "beginbfrange") {
            section = word == "beginbfchar" ? Section::Char : Section::Range;
            items.clear();
        } else if (word == "endbfchar" && section == Section::Char) {
            if (items.size() % 2 != 0) throw Refused(QStringLiteral("文字對照表的 bfchar 不成對"));
            for (size_t i = 0; i < items.size(); i += 2) mapped.ranges.emplace_back(codeOf(items[i]), codeOf(items[i]));
            section = Section::None;
        } else if (word == "endbfrange" && section == Section::Range) {
            if (items.size() % 3 != 0) throw Refused(QStringLiteral("文字對照表的 bfrange 不完整"));
            for (size_t i = 0; i < items.size(); i += 3) mapped.ranges.emplace_back(codeOf(items[i]), codeOf(items[i + 1]));
            section = Section::None;
        } else if (word == "endcmap") {
            mapped.endcmap = input->getLastOffset();
        }
    }
    if (mapped.endcmap < 0) throw Refused(QStringLiteral("文字對照表沒有 endcmap"));
    return mapped;
}

QByteArray hex4(unsigned value) { return QByteArray::number(value, 16).toUpper().rightJustified(4, '0'); }

QByteArray utf16Hex(char32_t character)
{
    if (character < 0x10000) return hex4(character);
    const unsigned offset = character - 0x10000;
    return hex4(0xD800 + (offset >> 10)) + hex4(0xDC00 + (offset & 0x3FF));
}

// The map with bfchar blocks of the missing entries before its end; "" when none is missing.
QByteArray completedMap(const std::string& cmap, const Needed& needed)
{
    const MappedCodes mapped = mappedCodes(cmap);
    std::vector<std::pair<unsigned, char32_t>> missing;
    for (const auto& [code, character] : needed)
        if (!mapped.has(code)) missing.emplace_back(code, character);
    if (missing.empty()) return {};
    QByteArray blocks;
    for (size_t first = 0; first < missing.size(); first += kEntriesPerBlock) {
        const size_t last = std::min(missing.size(), first + kEntriesPerBlock);
        blocks += QByteArray::number(qulonglong(last - first)) + " beginbfchar\n";
        for (size_t i = first; i < last; ++i) blocks += '<' + hex4(missing[i].first) + "> <" + utf16Hex(missing[i].second) + ">\n";
        blocks += "endbfchar\n";
    }
    QByteArray completed = QByteArray::fromStdString(cmap);
    completed.insert(qsizetype(mapped.endcmap), blocks);
    return completed;
}

QByteArray xrefEntry(qint64 offset, int generation)
{
    return QByteArray::number(qlonglong(offset)).rightJustified(10, '0') + ' ' +
           QByteArray::number(generation).rightJustified(5, '0') + " n \n";
}

TextMapUpdate qpdfTextMapUpdate(QByteArrayView pdf, const DrawnGlyphLog& log)
{
    try {
        const FileEnd end = fileEnd(pdf);
        QPDF qpdf;
        qpdf.setSuppressWarnings(true);
        qpdf.setAttemptRecovery(false);
        qpdf.processMemoryFile("PDF", pdf.data(), size_t(pdf.size()));
        QPDFObjectHandle trailer = qpdf.getTrailer();
        if (trailer.hasKey("/Encrypt")) throw Refused(QStringLiteral("檔案已加密"));
        if (!trailer.getKey("/Size").isInteger() || !trailer.getKey("/Root").isIndirect())
            throw Refused(QStringLiteral("檔案的 trailer 不完整"));

        std::vector<int> numbers;
        for (const DrawnGlyphLog::PageGlyphs& page : log.pages()) numbers.push_back(page.page);
        std::vector<QPDFObjectHandle> pages;
        int next = 0;
        walkPages(qpdf.getRoot().getKey("/Pages"), 0, numbers, next, pages);
        if (pages.size() < numbers.size()) throw Refused(QStringLiteral("檔案的頁數比繪製的少"));

        std::map<QPDFObjGen, Needed> needed;
        for (size_t i = 0; i < pages.size(); ++i) findGlyphs(pages[i], log.pages()[i], needed);

        std::vector<std::pair<QPDFObjGen, QByteArray>> maps;
        for (const auto& [objGen, entries] : needed) {
            const std::shared_ptr<Buffer> data = qpdf.getObjectByObjGen(objGen).getStreamData();
            const std::string cmap(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
            QByteArray completed = completedMap(cmap, entries);
            if (!completed.isEmpty()) maps.emplace_back(objGen, std::move(completed));
        }
        if (maps.empty()) return {};

        TextMapUpdate update;
        QByteArray& out = update.append;
        if (!end.endsWithNewline) out += '\n';
        std::vector<std::pair<QPDFObjGen, qint64>> offsets;
        for (const auto& [objGen, data] : maps) {
            offsets.emplace_back(objGen, end.size + out.size());
            out += QByteArray::number(objGen.getObj()) + ' ' + QByteArray::number(objGen.getGen()) + " obj\n<< /Length " +
                   QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream\nendobj\n";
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
        return {{}, textMapFailure(QString::fromStdString(e.what()))};
    }
}

}  // namespace

}  // namespace Report

extern "C" Q_DECL_EXPORT void quorinTextMapUpdate(QByteArrayView pdf, const Report::DrawnGlyphLog& log, Report::TextMapUpdate& update)
{
    static_assert(std::is_same_v<decltype(&quorinTextMapUpdate), Report::TextMapUpdateEntry>);
    update = Report::qpdfTextMapUpdate(pdf, log);
}
