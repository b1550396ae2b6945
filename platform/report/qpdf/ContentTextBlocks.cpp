/*
 * Reads the text blocks of PDF page contents that may arrive a piece at a time. The Reader walks
 * the bytes once and keeps three things: operands as offsets into the current contents, a font
 * stack for q and Q, and a count of open /ActualText spans. It takes Qt's one-glyph pattern in a
 * single step and falls back to tokens otherwise. A token cut by the end of an unfinished piece
 * throws CutToken, and the Reader rewinds so that the next, longer contents read it again.
 * textBlocks inflates in pieces and stops early, while placedTextBlocks inflates one stream whole.
 */
#include "platform/report/qpdf/ContentTextBlocks.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace Report {

namespace {

// What each byte is to the content syntax: white space, a delimiter, or part of a token.
enum CharClass : unsigned char { kRegular = 0, kWhite = 1, kDelimiter = 2 };

// NUL, tab, line feed, form feed, carriage return and space are white; the length 6 keeps the
// leading NUL in the view. Every byte that is neither white nor one of the ten delimiters is
// regular.
constexpr std::array<unsigned char, 256> kCharClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (const char c : std::string_view("\0\t\n\f\r ", 6)) classes[static_cast<unsigned char>(c)] = kWhite;
    for (const char c : std::string_view("()<>[]{}/%")) classes[static_cast<unsigned char>(c)] = kDelimiter;
    return classes;
}();

inline unsigned char classOf(char c) { return kCharClasses[static_cast<unsigned char>(c)]; }
inline bool isWhite(char c) { return classOf(c) == kWhite; }
inline bool isDelimiter(char c) { return classOf(c) == kDelimiter; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class Kind { Number, Name, LiteralString, HexString, Other };

// An operand as it stands in the contents: a name without its slash, a string without its
// delimiters; where, since the contents may move between pieces.
struct Operand {
    Kind kind;
    // This is an offset, not a pointer, so an operand stays usable when the caller's buffer grows
    // and moves between calls. It is zero, with length zero, for Other.
    size_t at;
    size_t length;
};

std::string nameOf(std::string_view raw)
{
    // Puts back the slash and decodes #xx escapes, so the raw name F#35 gives /F5, the spelling
    // TextBlock::font uses.
    std::string name("/");
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '#' && i + 2 < raw.size() && hexValue(raw[i + 1]) >= 0 && hexValue(raw[i + 2]) >= 0) {
            name += char(hexValue(raw[i + 1]) * 16 + hexValue(raw[i + 2]));
            i += 2;
        } else {
            name += raw[i];
        }
    }
    return name;
}

std::string hexBytes(std::string_view raw)
{
    std::string bytes;
    int high = -1;
    for (const char c : raw) {
        if (isWhite(c)) continue;
        const int value = hexValue(c);
        if (value < 0) throw UnreadableContents("文字的十六進位字串不對");
        if (high < 0) {
            high = value;
        } else {
            bytes += char(high * 16 + value);
            high = -1;
        }
    }
    // An odd last digit gets a zero low half: the digits A, 4, 1 give the bytes 0xA4 and 0x10.
    if (high >= 0) bytes += char(high * 16);
    return bytes;
}

std::string literalBytes(std::string_view raw)
{
    std::string bytes;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            bytes += raw[i];
            continue;
        }
        if (++i >= raw.size()) break;
        const char c = raw[i];
        switch (c) {
        case 'n': bytes += '\n'; break;
        case 'r': bytes += '\r'; break;
        case 't': bytes += '\t'; break;
        case 'b': bytes += '\b'; break;
        case 'f': bytes += '\f'; break;
        // A backslash before a line end joins the lines: the backslash and the CR, LF or CR LF are
        // dropped.
        case '\r':
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
            break;
        case '\n': break;
        default:
            // Up to three octal digits are read, so \101 gives 65 and \777 keeps the low byte of
            // 511, which is 0xFF. The digit loop stops one past the last digit, and --i undoes
            // that step because the outer loop advances too.
            if (c >= '0' && c <= '7') {
                int value = 0;
                for (int digits = 0; digits < 3 && i < raw.size() && raw[i] >= '0' && raw[i] <= '7'; ++digits, ++i)
                    value = value * 8 + (raw[i] - '0');
                --i;
                bytes += char(value & 0xFF);
            } else {
                bytes += c;
            }
        }
    }
    return bytes;
}

// A token cut by the end of the contents so far.
struct CutToken {};

}  // namespace

class ContentTextBlocks::Reader {
public:
    Reader(size_t wanted, bool placed) : m_wanted(wanted), m_placed(placed) { m_operands.reserve(16); }

    bool read(std::string_view contents, bool complete)
    {
        m_in = contents;
        m_complete = complete;
        // Reading goes on past the wanted count while a block is open, so the last wanted block
        // gets every glyph up to its ET.
        while (m_blocks.size() < m_wanted || m_inBlock) {
            if (m_at >= m_in.size()) return complete;
            const size_t start = m_at;
            const size_t operands = m_operands.size();
            try {
                readToken();
            } catch (const CutToken&) {
                // Drops any operand the cut token pushed, so the next call reads the token whole.
                m_at = start;
                m_operands.resize(operands);
                return false;
            }
        }
        return true;
    }

    std::vector<TextBlock> take() { return std::move(m_blocks); }

private:
    std::string_view raw(const Operand& operand) const { return m_in.substr(operand.at, operand.length); }

    // The end of the contents so far, inside a token: the token goes on in the next piece.
    size_t cutAt(size_t at) const
    {
        if (at >= m_in.size() && !m_complete) throw CutToken();
        return at;
    }

    void readToken()
    {
        const char c = m_in[m_at];
        // The fast path is tried only at an operator boundary inside a block, and never inside an
        // /ActualText span, whose glyphs must be skipped.
        if (m_inBlock && m_operands.empty() && m_replacedText == 0 && readQtGlyph()) return;
        if (isWhite(c)) {
            ++m_at;
        } else if (c == '%') {
            while (m_at < m_in.size() && m_in[m_at] != '\n' && m_in[m_at] != '\r') ++m_at;
            cutAt(m_at);
        } else if (c == '/') {
            const size_t start = ++m_at;
            skipRegular();
            m_operands.push_back({Kind::Name, start, m_at - start});
        } else if (c == '(') {
            readLiteralString();
        } else if (c == '<' && cutAt(m_at + 1) < m_in.size() && m_in[m_at + 1] == '<') {
            m_at += 2;
            m_operands.push_back({Kind::Other, 0, 0});
        } else if (c == '<') {
            const size_t end = m_in.find('>', m_at + 1);
            if (end == std::string_view::npos) {
                cutAt(m_in.size());
                throw UnreadableContents("十六進位字串沒有結尾");
            }
            m_operands.push_back({Kind::HexString, m_at + 1, end - m_at - 1});
            m_at = end + 1;
        } else if (c == '>') {
            if (cutAt(m_at + 1) >= m_in.size() || m_in[m_at + 1] != '>') throw UnreadableContents("內容有多餘的 >");
            m_at += 2;
            m_operands.push_back({Kind::Other, 0, 0});
        } else if (isDelimiter(c)) {
            ++m_at;
            m_operands.push_back({Kind::Other, 0, 0});
        } else {
            const size_t start = m_at;
            skipRegular();
            const std::string_view word = m_in.substr(start, m_at - start);
            // Numbers, true, false and null are operands; any other word is an operator and
            // consumes the operands gathered since the last one.
            if (isOperand(word)) m_operands.push_back({Kind::Number, start, m_at - start});
            else {
                apply(word);
                m_operands.clear();
            }
        }
    }

    // Qt writes each glyph of a block as "x y Td <code> Tj": such a glyph is read at once. Anything
    // else, or a glyph cut by the end of the piece, is left to the tokens.
    bool readQtGlyph()
    {
        size_t i = m_at;
        const size_t end = m_in.size();
        auto number = [&] {
            if (i < end && (m_in[i] == '-' || m_in[i] == '+')) ++i;
            const size_t digits = i;
            while (i < end && ((m_in[i] >= '0' && m_in[i] <= '9') || m_in[i] == '.')) ++i;
            return i > digits;
        };
        auto white = [&] {
            const size_t start = i;
            while (i < end && isWhite(m_in[i])) ++i;
            return i > start;
        };
        auto word = [&](char first, char second) {
            if (i + 2 > end || m_in[i] != first || m_in[i + 1] != second) return false;
            i += 2;
            return true;
        };
        // Example: "12.5 700 Td <0041> Tj" followed by white space adds code 0x0041. Input that
        // does not fit returns false with m_at unmoved, and the tokens read it instead.
        if (!number() || !white() || !number() || !white() || !word('T', 'd') || !white()) return false;
        if (i + 6 > end || m_in[i] != '<' || m_in[i + 5] != '>') return false;
        const int a = hexValue(m_in[i + 1]), b = hexValue(m_in[i + 2]), c = hexValue(m_in[i + 3]), d = hexValue(m_in[i + 4]);
        if ((a | b | c | d) < 0) return false;
        i += 6;
        // White space after Tj is required, so Tj is a whole word; a glyph that ends at the end of
        // the contents is left to the tokens.
        if (!white() || !word('T', 'j') || i >= end || !isWhite(m_in[i])) return false;
        addCodeOfFont().push_back(unsigned(a << 12 | b << 8 | c << 4 | d));
        // The place runs from the glyph's first byte to just past Tj.
        if (m_placed) m_blocks.back().places.push_back({m_at, i});
        m_at = i;
        return true;
    }

    // The codes of the block, which shows them in the font in use.
    std::vector<unsigned>& addCodeOfFont()
    {
        TextBlock& block = m_blocks.back();
        // The first code fixes the block's font. A later code shown under another font, say /F2
        // after /F1, clears oneFont, and font stays /F1.
        if (block.codes.empty()) block.font = m_fonts.back();
        else if (block.font != m_fonts.back()) block.oneFont = false;
        return block.codes;
    }

    // To the end of a name, number or operator, which may go on in the next piece.
    void skipRegular()
    {
        while (m_at < m_in.size() && classOf(m_in[m_at]) == kRegular) ++m_at;
        // The word is cut when it reaches the end of an unfinished piece, so a Tj split into T and
        // j is never read as T.
        cutAt(m_at);
    }

    void readLiteralString()
    {
        const size_t start = ++m_at;
        int depth = 1;
        while (m_at < m_in.size()) {
            const char c = m_in[m_at++];
            if (c == '\\') ++m_at;
            else if (c == '(') ++depth;
            else if (c == ')' && --depth == 0) break;
        }
        // Parentheses nest, so (a(b)c) is one string, a(b)c. The escape skip above may step past
        // the end, which this check also catches.
        if (depth != 0 || m_at > m_in.size()) {
            cutAt(m_in.size());
            throw UnreadableContents("字串沒有結尾");
        }
        m_operands.push_back({Kind::LiteralString, start, m_at - 1 - start});
    }

    static bool isOperand(std::string_view word)
    {
        const char c = word.front();
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || word == "true" || word == "false" || word == "null";
    }

    void apply(std::string_view op)
    {
        // Most operators of a page place a glyph (Td) or draw one (Tj): those are looked at first.
        if (op.size() == 2 && op[0] == 'T') {
            switch (op[1]) {
            case 'j':
                if (!m_operands.empty()) show(m_operands.back());
                return;
            case 'J':
                // TJ's array lies flat among the operands: its strings are shown in turn, and show
                // skips the brackets and kerning numbers.
                for (const Operand& operand : m_operands) show(operand);
                return;
            case 'f':
                // Tf takes a name and a size, so the name is the second operand from the end.
                if (m_operands.size() < 2 || m_operands[m_operands.size() - 2].kind != Kind::Name)
                    throw UnreadableContents("Tf 沒有字型名稱");
                m_fonts.back() = nameOf(raw(m_operands[m_operands.size() - 2]));
                return;
            default:
                return;
            }
        }
        if (op == "'" || op == "\"") {
            if (!m_operands.empty()) show(m_operands.back());
        } else if (op == "BT") {
            // Each block is pushed at BT, so m_blocks.back() is the open block until ET.
            if (m_inBlock) throw UnreadableContents("文字段落中又有文字段落");
            m_blocks.emplace_back();
            m_inBlock = true;
        } else if (op == "ET") {
            m_inBlock = false;
        } else if (op == "q") {
            // q saves the font with the graphics state and Q restores it. The first entry is never
            // popped, so an unmatched Q keeps the current font.
            m_fonts.push_back(m_fonts.back());
        } else if (op == "Q") {
            if (m_fonts.size() > 1) m_fonts.pop_back();
        } else if (op == "BDC") {
            // A span counts as replaced when any Name operand is ActualText, as in the "/Span
            // <</ActualText <...>>> BDC" that MarkedContents.cpp writes.
            const bool replaced = std::any_of(m_operands.begin(), m_operands.end(), [this](const Operand& o) {
                return o.kind == Kind::Name && raw(o) == "ActualText";
            });
            m_actualText.push_back(replaced);
            m_replacedText += replaced ? 1 : 0;
        } else if (op == "BMC") {
            // BMC pushes false so that each EMC pops its own sequence.
            m_actualText.push_back(false);
        } else if (op == "EMC") {
            if (!m_actualText.empty()) {
                m_replacedText -= m_actualText.back() ? 1 : 0;
                m_actualText.pop_back();
            }
        } else if (op == "BI" || op == "ID") {
            // Inline image data is raw bytes, which this tokenizer cannot step over.
            throw UnreadableContents("內容有行內圖像");
        }
    }

    void show(const Operand& operand)
    {
        if (operand.kind != Kind::LiteralString && operand.kind != Kind::HexString) return;
        if (m_replacedText > 0) return;
        if (!m_inBlock) throw UnreadableContents("文字在文字段落之外");
        std::vector<unsigned>& codes = addCodeOfFont();
        if (operand.kind == Kind::HexString) addHexCodes(raw(operand), codes);
        else addCodes(literalBytes(raw(operand)), codes);
        // Codes shown by this path get no place of their own. The resize pads places with kNone
        // entries, so there is still one per code.
        if (m_placed) m_blocks.back().places.resize(codes.size());
    }

    static void addCodes(const std::string& shown, std::vector<unsigned>& codes)
    {
        // Each code is two bytes, high byte first: 0x00 0x41 gives 0x0041.
        if (shown.size() % 2 != 0) throw UnreadableContents("文字的字碼不是兩個位元組");
        for (size_t i = 0; i < shown.size(); i += 2)
            codes.push_back(unsigned(static_cast<unsigned char>(shown[i])) << 8 | static_cast<unsigned char>(shown[i + 1]));
    }

    // Four hex digits a code, as Qt writes them; anything else is read byte by byte.
    static void addHexCodes(std::string_view raw, std::vector<unsigned>& codes)
    {
        // Exactly four hex digits make one code directly. Other strings, such as 00410042 or
        // digits with white space, go through hexBytes and addCodes.
        if (raw.size() == 4) {
            const int a = hexValue(raw[0]), b = hexValue(raw[1]), c = hexValue(raw[2]), d = hexValue(raw[3]);
            if ((a | b | c | d) >= 0) {
                codes.push_back(unsigned(a << 12 | b << 8 | c << 4 | d));
                return;
            }
        }
        addCodes(hexBytes(raw), codes);
    }

    std::string_view m_in;
    bool m_complete = false;
    size_t m_at = 0;
    size_t m_wanted;
    bool m_placed;
    std::vector<TextBlock> m_blocks;
    std::vector<Operand> m_operands;
    std::vector<std::string> m_fonts{std::string()};  // the text font of each saved graphics state
    std::vector<bool> m_actualText;                    // each open marked-content sequence: has /ActualText
    int m_replacedText = 0;                            // of them, how many have
    bool m_inBlock = false;
};

ContentTextBlocks::ContentTextBlocks(size_t wanted, bool placed) : m_reader(std::make_unique<Reader>(wanted, placed)) {}

ContentTextBlocks::~ContentTextBlocks() = default;

bool ContentTextBlocks::read(std::string_view contents, bool complete) { return m_reader->read(contents, complete); }

std::vector<TextBlock> ContentTextBlocks::take() { return m_reader->take(); }

namespace {

constexpr size_t kInflatedPiece = 16 * 1024;

// A deflated content stream inflated raw, past its zlib header: the checksum at the end, a tenth of
// the work, is not needed to read contents whose every block is checked against what was drawn.
class Inflater {
public:
    explicit Inflater(std::string_view deflated)
    {
        const auto* data = reinterpret_cast<const unsigned char*>(deflated.data());
        const size_t size = deflated.size();
        // The header must name method 8 (deflate), form a big-endian number divisible by 31, and
        // not set the preset-dictionary bit 0x20. Example: 0x78 0x9C passes, since 0x789C is
        // 30876, which is 31 × 996.
        const bool zlibHeader = size >= 2 && (data[0] & 0x0F) == 8 && (data[0] << 8 | data[1]) % 31 == 0 && !(data[1] & 0x20);
        if (!zlibHeader) throw UnreadableContents("頁面內容不是 zlib 壓縮的資料");
        // Window bits of -15 select raw deflate, so the two header bytes are skipped by hand and
        // the trailing Adler-32 is never read.
        if (inflateInit2(&m_z, -15) != Z_OK) throw UnreadableContents("無法解壓縮頁面內容");
        m_z.next_in = const_cast<unsigned char*>(data) + 2;
        m_z.avail_in = uInt(size - 2);
    }
    ~Inflater() { inflateEnd(&m_z); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Appends at most `piece` more bytes to `contents`; false once the stream has ended.
    bool inflateInto(std::string& contents, size_t piece)
    {
        const size_t before = contents.size();
        // The string grows by the whole piece for zlib to write into, then is trimmed to what was
        // written.
        contents.resize(before + piece);
        m_z.next_out = reinterpret_cast<Bytef*>(contents.data() + before);
        m_z.avail_out = uInt(piece);
        const int result = inflate(&m_z, Z_NO_FLUSH);
        contents.resize(before + piece - m_z.avail_out);
        if (result != Z_OK && result != Z_STREAM_END) throw UnreadableContents("無法解壓縮頁面內容");
        return result != Z_STREAM_END;
    }

private:
    z_stream m_z{};
};

}  // namespace

std::vector<TextBlock> textBlocks(const std::vector<ContentStream>& streams, size_t wanted)
{
    ContentTextBlocks reader(wanted);
    std::string contents;
    for (const ContentStream& stream : streams) {
        // The newline keeps the last token of one stream from running into the first token of the
        // next.
        if (!contents.empty()) contents += '\n';
        if (!stream.deflated) {
            contents.append(stream.bytes);
            // All of the contents so far are passed each time, since appending may move them; the
            // reader keeps only offsets and resumes where it stopped.
            if (reader.read(contents, false)) return reader.take();
            continue;
        }
        Inflater inflater(stream.bytes);
        for (bool more = true; more;) {
            more = inflater.inflateInto(contents, kInflatedPiece);
            if (reader.read(contents, false)) return reader.take();
        }
    }
    // With nothing to follow, a token cut at the very end is now either read or reported
    // unreadable.
    reader.read(contents, true);
    return reader.take();
}

PlacedTextBlocks placedTextBlocks(const ContentStream& stream, size_t wanted)
{
    PlacedTextBlocks placed;
    if (stream.deflated) {
        // Qt's contents deflate to about a sixth: most pages inflate in one step.
        const size_t piece = std::max(kInflatedPiece, stream.bytes.size() * 8);
        placed.contents.reserve(piece);
        Inflater inflater(stream.bytes);
        while (inflater.inflateInto(placed.contents, piece)) {}
    } else {
        placed.contents.assign(stream.bytes);
    }
    ContentTextBlocks reader(wanted, true);
    // The read is done once, as complete, so no glyph is cut by a piece's end; places count bytes
    // of placed.contents, which is returned with the blocks.
    reader.read(placed.contents, true);
    placed.blocks = reader.take();
    return placed;
}

}  // namespace Report
