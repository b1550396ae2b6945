/*
 * Finds a page's content stream in the PDF writer's output by matching its exact text layout
 * rather than parsing PDF. The single page dictionary's /Contents reference leads to the stream
 * object, whose dictionary must be exactly a /Length reference and /Filter /FlateDecode. The
 * length object that follows must then give a length that ends the data right at
 * "\nendstream\nendobj". Any mismatch gives none, and the returned raw is a view into `written`,
 * valid only while those bytes live.
 */
#include "platform/report/qpdf/WrittenContents.h"

#include <charconv>
#include <string>

namespace Report {

namespace {

// Caps the bytes from the object header to ">>\nstream\n"; a longer dictionary, or an opening
// found only further on, gives none.
constexpr size_t kMostDictionary = 256;  // Qt's contents dictionary holds a length and a filter

// The number written at `at`, followed by `after`; where it ends moves `at` past `after`.
std::optional<int> numberAt(std::string_view text, size_t& at, std::string_view after)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
    // Refuses text without digits, a number past int's range, and negatives such as "-3".
    if (error != std::errc() || number < 0 || end == text.data() + at) return std::nullopt;
    at = size_t(end - text.data());
    // `after` must follow the digits directly. On "12 0 R\n" `at` ends past the newline, but on a
    // mismatch it is left just past the digits.
    if (text.substr(at, after.size()) != after) return std::nullopt;
    at += after.size();
    return number;
}

}  // namespace

std::optional<WrittenContents> writtenContents(std::string_view written)
{
    // The page's dictionary comes first; its /Contents names the stream.
    const size_t page = written.find("/Type /Page\n");
    // A second page dictionary gives none; "/Type /Pages\n" does not match because the newline
    // must follow "Page".
    if (page == std::string_view::npos || written.find("/Type /Page\n", page + 1) != std::string_view::npos) return std::nullopt;
    constexpr std::string_view contentsKey = "/Contents ";
    size_t at = written.find(contentsKey, page);
    if (at == std::string_view::npos) return std::nullopt;
    at += contentsKey.size();
    const std::optional<int> object = numberAt(written, at, " 0 R\n");
    if (!object) return std::nullopt;

    // The leading newline anchors the header, so object 12 does not match "112 0 obj".
    const std::string header = '\n' + std::to_string(*object) + " 0 obj\n<<\n";
    const size_t start = written.find(header, at);
    if (start == std::string_view::npos) return std::nullopt;
    constexpr std::string_view opening = ">>\nstream\n";
    const size_t dictionaryEnd = written.find(opening, start + header.size());
    if (dictionaryEnd == std::string_view::npos || dictionaryEnd - start > kMostDictionary) return std::nullopt;
    const std::string_view dictionary = written.substr(start + header.size(), dictionaryEnd - start - header.size());
    constexpr std::string_view lengthKey = "/Length ";
    // The dictionary must be exactly "/Length M 0 R\n/Filter /FlateDecode\n", with nothing before,
    // between or after.
    if (!dictionary.starts_with(lengthKey)) return std::nullopt;
    size_t lengthAt = lengthKey.size();
    const std::optional<int> lengthObject = numberAt(dictionary, lengthAt, " 0 R\n");
    if (!lengthObject || dictionary.substr(lengthAt) != "/Filter /FlateDecode\n") return std::nullopt;
    const size_t data = dictionaryEnd + opening.size();

    // The length, an object of its own, follows the stream's end.
    const std::string lengthHeader = '\n' + std::to_string(*lengthObject) + " 0 obj\n";
    // Takes the last such header in the whole text; one lying before the stream data is refused.
    const size_t lengthStart = written.rfind(lengthHeader);
    if (lengthStart == std::string_view::npos || lengthStart < data) return std::nullopt;
    size_t valueAt = lengthStart + lengthHeader.size();
    const std::optional<int> length = numberAt(written, valueAt, "\nendobj\n");
    constexpr std::string_view closing = "\nendstream\nendobj";
    // With data at 1000 and length 500, the 17 bytes "\nendstream\nendobj" must fill 1500 to 1516
    // and lengthStart must be 1517, its leading newline ending the endobj line.
    if (!length || data + size_t(*length) + closing.size() != lengthStart || written.substr(data + size_t(*length), closing.size()) != closing)
        return std::nullopt;
    return WrittenContents{*object, written.substr(data, size_t(*length))};
}

}  // namespace Report
