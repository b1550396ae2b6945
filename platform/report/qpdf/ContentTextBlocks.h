#pragma once
// The text blocks (BT ... ET) of a page's content stream, read straight from its decoded bytes. A
// page of a long report shows thousands of glyphs, one operator each as Qt writes them; reading
// them here rather than through a general tokenizer that makes an object of every token is what
// keeps the completion of the text maps a small part of an export.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Report {

// Where a glyph is shown in the contents: from the start of Qt's "x y Td <code> Tj" to the end of
// its Tj. A glyph shown otherwise (several codes in one string, an array), or cut by the end of a
// piece of the contents (placedTextBlocks reads them whole), has no place of its own.
struct GlyphPlace {
    static constexpr size_t kNone = size_t(-1);
    size_t start = kNone;
    size_t end = kNone;

    bool isOwn() const { return start != kNone; }
};

// A text block: its font's resource name and the glyph codes it shows, two bytes each as
// Identity-H gives them. Glyphs in marked content that carries a text of its own (/ActualText, as
// Qt's second drawing of a bold it makes up) are not the block's text.
struct TextBlock {
    std::string font;  // as the resources name it, with its slash: /F5
    bool oneFont = true;
    std::vector<unsigned> codes;
    std::vector<GlyphPlace> places;  // one for each code, where they were asked for
};

// The contents are not what a page of text blocks is made of; the reason in UTF-8.
class UnreadableContents : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the first `wanted` text blocks of contents that arrive a piece at a time (as they are
// inflated), so that no more of a page is inflated than its blocks need.
class ContentTextBlocks {
public:
    // `placed`: each glyph's place is kept too (TextBlock::places), for contents to be written again.
    explicit ContentTextBlocks(size_t wanted, bool placed = false);
    ~ContentTextBlocks();
    ContentTextBlocks(const ContentTextBlocks&) = delete;
    ContentTextBlocks& operator=(const ContentTextBlocks&) = delete;

    // `contents` is all of the contents so far, from their start (it may have moved since the last
    // call); `complete` when nothing follows. True once the wanted blocks are read, or the contents
    // are complete; a token cut by the end of the piece is read with the next.
    bool read(std::string_view contents, bool complete);
    // The blocks read, fewer than wanted when the contents ended before.
    std::vector<TextBlock> take();

private:
    class Reader;
    std::unique_ptr<Reader> m_reader;
};

// A content stream as the file holds it: deflated (its only filter FlateDecode), or already decoded.
struct ContentStream {
    std::string_view bytes;
    bool deflated;
};

// The first `wanted` text blocks of a page's content streams, the deflated ones inflated only as far
// as the blocks need: a report's name is as often at the top of a page as at its foot.
std::vector<TextBlock> textBlocks(const std::vector<ContentStream>& streams, size_t wanted);

// A content stream decoded whole, and its first `wanted` text blocks with the place of each glyph.
struct PlacedTextBlocks {
    std::string contents;
    std::vector<TextBlock> blocks;
};
PlacedTextBlocks placedTextBlocks(const ContentStream& stream, size_t wanted);

}  // namespace Report
