/*
 * Wraps given byte ranges of decoded page contents in /ActualText marked content, then
 * zlib-compresses the result with libdeflate, keeping one compressor for each thread.
 */
#include "platform/report/qpdf/MarkedContents.h"

#include "platform/report/qpdf/Utf16Hex.h"

#include <libdeflate.h>

#include <stdexcept>
#include <string>

namespace Report {

namespace {

// One compressor a thread and level, kept: making one takes more than compressing a page.
libdeflate_compressor* compressor(int level)
{
    struct Kept {
        int level = -1;
        libdeflate_compressor* compressor = nullptr;
        ~Kept() { libdeflate_free_compressor(compressor); }
    };
    // thread_local gives each thread its own compressor, which Kept's destructor frees when the
    // thread ends; asking for a new level replaces it.
    thread_local Kept kept;
    if (kept.level != level) {
        libdeflate_free_compressor(kept.compressor);
        kept.compressor = libdeflate_alloc_compressor(level);
        kept.level = level;
    }
    if (!kept.compressor) throw std::runtime_error("無法壓縮頁面內容");
    return kept.compressor;
}

}  // namespace

QByteArray deflatedMarkedContents(std::string_view contents, const std::vector<ActualText>& marks, int level)
{
    std::vector<QByteArray> opening;
    opening.reserve(marks.size());
    size_t added = 0;
    for (const ActualText& mark : marks) {
        // FEFF is the UTF-16BE byte-order mark a PDF text string begins with. The newline at the
        // end keeps the mark apart from the glyph's first number.
        opening.push_back("/Span <</ActualText <FEFF" + utf16Hex(mark.text) + ">>> BDC\n");
        added += size_t(opening.back().size());
    }
    constexpr std::string_view closing = " EMC";
    std::string marked;
    marked.reserve(contents.size() + added + marks.size() * closing.size());
    size_t at = 0;
    // Marks must come in order of start and must not overlap, since each copy starts at the
    // previous end. The leading space of " EMC" parts it from the Tj that ends a place.
    for (size_t m = 0; m < marks.size(); ++m) {
        marked.append(contents.substr(at, marks[m].start - at));
        marked.append(opening[m].constData(), size_t(opening[m].size()));
        marked.append(contents.substr(marks[m].start, marks[m].end - marks[m].start));
        marked.append(closing);
        at = marks[m].end;
    }
    marked.append(contents.substr(at));
    libdeflate_compressor* deflater = compressor(level);
    // The buffer is sized to libdeflate's largest possible output, so a result of 0 means the
    // compression failed, not that the space ran out.
    QByteArray deflated(qsizetype(libdeflate_zlib_compress_bound(deflater, marked.size())), Qt::Uninitialized);
    const size_t size = libdeflate_zlib_compress(deflater, marked.data(), marked.size(), deflated.data(), size_t(deflated.size()));
    if (size == 0) throw std::runtime_error("無法壓縮頁面內容");
    deflated.resize(qsizetype(size));
    return deflated;
}
}  // namespace Report
