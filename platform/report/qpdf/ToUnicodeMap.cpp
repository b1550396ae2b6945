/*
 * Reads a ToUnicode CMap with qpdf's tokenizer into a code-to-text map. While reading it records
 * the byte span of each bfchar and bfrange section, starting at its count, and the offset of
 * endcmap; writing the map again uses those spans. readMap is the one reader: textMapEntries
 * returns its texts, and mapWithEntries compares them with the texts needed. It then either
 * inserts bfchar blocks for the missing codes at endcmap, or cuts out every section and inserts
 * blocks of the whole merged map there. Any malformed input throws UnreadableTextMap, and a later
 * entry for a code overwrites an earlier one.
 */
#include "platform/report/qpdf/ToUnicodeMap.h"

#include "platform/report/qpdf/Utf16Hex.h"

#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Report {

namespace {

// bfcharBlocks splits its entries into blocks of this size: 250 entries become blocks of 100, 100
// and 50.
constexpr size_t kEntriesPerBlock = 100;  // the most one bfchar block of a CMap may hold
// addRange refuses a range of 256 or more codes: <00> <FF> passes with a difference of 255, <00>
// <0100> throws.
constexpr unsigned kMostCodesInARange = 0x100;  // a range changes only the last byte of its codes

using Token = QPDFTokenizer::Token;

// Reads a string token of one to four bytes as a big-endian code, so <0102> gives 0x0102. An
// integer, a name, an empty string or five bytes throws.
unsigned codeOf(const Token& token)
{
    const std::string& bytes = token.getValue();
    if (token.getType() != QPDFTokenizer::tt_string || bytes.empty() || bytes.size() > 4)
        throw UnreadableTextMap("文字對照表的字碼不對");
    unsigned code = 0;
    for (const char c : bytes) code = code << 8 | static_cast<unsigned char>(c);
    return code;
}

// Each two bytes form one UTF-16 code unit, high byte first, so 00 41 gives "A". A surrogate pair
// comes through as two units, and an odd byte count throws.
QString textOf(const std::string& utf16)
{
    if (utf16.size() % 2 != 0) throw UnreadableTextMap("文字對照表的文字不是 UTF-16");
    QString text;
    for (size_t i = 0; i < utf16.size(); i += 2)
        text += QChar(char16_t(static_cast<unsigned char>(utf16[i]) << 8 | static_cast<unsigned char>(utf16[i + 1])));
    return text;
}

// A destination must be a string token. A name or number in its place throws rather than being
// read as text.
const std::string& textBytesOf(const Token& token)
{
    if (token.getType() != QPDFTokenizer::tt_string) throw UnreadableTextMap("文字對照表的文字不是字串");
    return token.getValue();
}

// A section's entries: a bfchar's pairs, a bfrange's triples; an array of a range is one item.
struct Item {
    // The entry's own token; for an array it is the tt_array_open token, which addRange checks
    // for.
    Token token;
    // The tokens between the array's brackets, filled only when token opens an array.
    std::vector<Token> array;
};

// Adds one bfrange triple. For example, <20> <22> <0041> maps 0x20, 0x21 and 0x22 to "A", "B" and
// "C"; an array destination gives each code its own string instead.
void addRange(const Item& low, const Item& high, const Item& destination, CodeTexts& texts)
{
    const unsigned first = codeOf(low.token);
    const unsigned last = codeOf(high.token);
    if (last < first || last - first >= kMostCodesInARange) throw UnreadableTextMap("文字對照表的 bfrange 不對");
    if (destination.token.getType() == QPDFTokenizer::tt_array_open) {
        // The array must hold exactly one string per code: <20> <22> needs three.
        if (destination.array.size() != last - first + 1) throw UnreadableTextMap("文字對照表的 bfrange 陣列長度不對");
        for (unsigned code = first; code <= last; ++code)
            texts.insert_or_assign(code, textOf(textBytesOf(destination.array[code - first])));
        return;
    }
    // The text is copied because its last byte is stepped once per code. Only that byte changes,
    // so the low byte carries no further.
    std::string bytes = textBytesOf(destination.token);
    if (bytes.empty()) throw UnreadableTextMap("文字對照表的 bfrange 沒有文字");
    for (unsigned code = first; code <= last; ++code) {
        texts.insert_or_assign(code, textOf(bytes));
        bytes.back() = char(static_cast<unsigned char>(bytes.back()) + 1);
    }
}

// The map read: each code's text, where its entry sections are (each from its count on), and
// where it ends.
struct ReadMap {
    // Every code's text from all sections, a later entry overwriting an earlier one.
    CodeTexts texts;
    // Byte spans [start, end) in the CMap text, in file order, each from the section's count (or
    // its begin word) to just past its end word.
    std::vector<std::pair<size_t, size_t>> sections;
    // Offset of the first byte of the endcmap word, where new blocks are inserted.
    size_t endcmap = 0;
};

ReadMap readMap(const std::string& cmap)
{
    auto input = std::make_shared<BufferInputSource>("text map", cmap);
    QPDFTokenizer tokenizer;
    // Makes the end of input come back as tt_eof, which ends the loop, instead of as an error.
    tokenizer.allowEOF();
    ReadMap read;
    bool ended = false;
    enum class Section { None, Char, Range } section = Section::None;
    size_t sectionStart = 0;
    std::vector<Item> items;
    bool inArray = false;
    qpdf_offset_t previous = -1;  // where the token before this one starts
    bool previousIsCount = false;
    for (;;) {
        const Token token = tokenizer.readToken(input, "text map", true);
        const qpdf_offset_t at = input->getLastOffset();
        const auto type = token.getType();
        if (type == QPDFTokenizer::tt_eof) break;
        if (type == QPDFTokenizer::tt_bad) throw UnreadableTextMap(token.getErrorMessage());
        const bool isCount = type == QPDFTokenizer::tt_integer;
        // When the token before a begin word is an integer, the section starts at that integer, so
        // "2 beginbfchar" is cut out together with its count.
        const qpdf_offset_t countAt = previousIsCount ? previous : at;
        previous = at;
        previousIsCount = isCount;
        // Inside a section, array contents go to the last item and every other non-word token
        // becomes an item. Words fall through to the checks below.
        if (section != Section::None) {
            if (inArray) {
                if (type == QPDFTokenizer::tt_array_close) inArray = false;
                else if (type == QPDFTokenizer::tt_array_open) throw UnreadableTextMap("文字對照表的陣列中又有陣列");
                else items.back().array.push_back(token);
                continue;
            }
            // The opening bracket itself is also pushed as an item (it is not a word), so the
            // array's tokens land on it.
            if (type == QPDFTokenizer::tt_array_open) inArray = true;
            if (type != QPDFTokenizer::tt_word) {
                items.push_back({token, {}});
                continue;
            }
        }
        // Outside a section only words matter; numbers, names and dictionaries of the CMap header
        // are skipped.
        if (type != QPDFTokenizer::tt_word) continue;
        const std::string& word = token.getValue();
        // One past the word's last byte, so a section's span ends with its end word and leaves the
        // following newline in place.
        const size_t end = size_t(at) + word.size();
        // A begin word after endcmap is ignored. A begin word inside an open section reaches the
        // throw below.
        if ((word == "beginbfchar" || word == "beginbfrange") && section == Section::None && !ended) {
            section = word == "beginbfchar" ? Section::Char : Section::Range;
            sectionStart = size_t(countAt);
            items.clear();
        } else if (word == "endbfchar" && section == Section::Char) {
            // An odd item count means a code without its text.
            if (items.size() % 2 != 0) throw UnreadableTextMap("文字對照表的 bfchar 不成對");
            for (size_t i = 0; i < items.size(); i += 2)
                read.texts.insert_or_assign(codeOf(items[i].token), textOf(textBytesOf(items[i + 1].token)));
            read.sections.emplace_back(sectionStart, end);
            section = Section::None;
        } else if (word == "endbfrange" && section == Section::Range) {
            if (items.size() % 3 != 0) throw UnreadableTextMap("文字對照表的 bfrange 不完整");
            for (size_t i = 0; i < items.size(); i += 3) addRange(items[i], items[i + 1], items[i + 2], read.texts);
            read.sections.emplace_back(sectionStart, end);
            section = Section::None;
        } else if (section != Section::None) {
            // Any other word inside a section, including a second begin word or the other
            // section's end word, throws.
            throw UnreadableTextMap("文字對照表的段落沒有結尾");
        } else if (word == "endcmap") {
            read.endcmap = size_t(at);
            ended = true;
        }
    }
    // Input without endcmap, or ending inside a section, is refused.
    if (!ended || section != Section::None) throw UnreadableTextMap("文字對照表沒有 endcmap");
    return read;
}

// Writes lines such as "<0041> <00410042>" with hex4 for the code and utf16Hex for the text, each
// block headed by its count. No entries give an empty array.
QByteArray bfcharBlocks(const std::vector<std::pair<unsigned, QString>>& entries)
{
    QByteArray blocks;
    for (size_t first = 0; first < entries.size(); first += kEntriesPerBlock) {
        const size_t last = std::min(entries.size(), first + kEntriesPerBlock);
        blocks += QByteArray::number(qulonglong(last - first)) + " beginbfchar\n";
        for (size_t i = first; i < last; ++i) blocks += '<' + hex4(entries[i].first) + "> <" + utf16Hex(entries[i].second) + ">\n";
        blocks += "endbfchar\n";
    }
    return blocks;
}

}  // namespace

CodeTexts textMapEntries(const std::string& cmap) { return readMap(cmap).texts; }

// Returns an empty array when the map already gives each needed text. Otherwise it appends only
// the missing codes, or rewrites every entry when one needed text differs from the map's.
QByteArray mapWithEntries(const std::string& cmap, const CodeTexts& needed)
{
    const ReadMap read = readMap(cmap);
    std::vector<std::pair<unsigned, QString>> missing;
    // A needed code already mapped to the same text is neither missing nor replacing.
    bool replaces = false;
    for (const auto& [code, text] : needed) {
        const auto has = read.texts.find(code);
        if (has == read.texts.end()) missing.emplace_back(code, text);
        else replaces = replaces || has->second != text;
    }
    // An empty `needed` also ends here with an empty result.
    if (!replaces && missing.empty()) return {};
    const QByteArray whole = QByteArray::fromStdString(cmap);
    if (!replaces) {
        QByteArray completed = whole;
        // Everything else in the original bytes stays as it was; the new blocks go just before the
        // endcmap word.
        completed.insert(qsizetype(read.endcmap), bfcharBlocks(missing));
        return completed;
    }
    CodeTexts texts = read.texts;
    // Needed texts win over the map's own, so each code appears once in the rewritten blocks.
    for (const auto& [code, text] : needed) texts.insert_or_assign(code, text);
    QByteArray rewritten;
    size_t at = 0;
    // Copies the gaps between sections and drops the sections. All spans lie before endcmap
    // because begin words after it are ignored.
    for (const auto& [start, end] : read.sections) {
        rewritten += whole.sliced(qsizetype(at), qsizetype(start - at));
        at = end;
    }
    // Taken before the tail is appended: the output so far plus the distance from the last
    // section's end to endcmap in the original.
    const qsizetype endcmap = rewritten.size() + qsizetype(read.endcmap - at);
    rewritten += whole.sliced(qsizetype(at));
    // std::map iterates in ascending code order, so the blocks list codes sorted.
    rewritten.insert(endcmap, bfcharBlocks({texts.begin(), texts.end()}));
    return rewritten;
}

}  // namespace Report
