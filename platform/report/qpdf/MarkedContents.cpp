#include "platform/report/qpdf/MarkedContents.h"

#include "platform/report/qpdf/Utf16Hex.h"

#include <zlib.h>

#include <stdexcept>

namespace Report {

namespace {

class Deflater {
public:
    Deflater(size_t size, int level)
    {
        if (deflateInit(&m_z, level) != Z_OK) throw std::runtime_error("無法壓縮頁面內容");
        m_out.resize(qsizetype(deflateBound(&m_z, uLong(size))));
        m_z.next_out = reinterpret_cast<Bytef*>(m_out.data());
        m_z.avail_out = uInt(m_out.size());
    }
    ~Deflater() { deflateEnd(&m_z); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void add(std::string_view bytes) { deflateFrom(bytes, Z_NO_FLUSH); }

    QByteArray finish()
    {
        deflateFrom({}, Z_FINISH);
        m_out.resize(qsizetype(m_z.total_out));
        return std::move(m_out);
    }

private:
    void deflateFrom(std::string_view bytes, int flush)
    {
        m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        m_z.avail_in = uInt(bytes.size());
        for (;;) {
            const int result = deflate(&m_z, flush);
            if (result == Z_STREAM_ERROR) throw std::runtime_error("無法壓縮頁面內容");
            if (flush == Z_FINISH ? result == Z_STREAM_END : m_z.avail_in == 0) return;
            if (m_z.avail_out > 0 && result == Z_BUF_ERROR) throw std::runtime_error("無法壓縮頁面內容");
            if (m_z.avail_out == 0) grow();  // beyond deflateBound: not expected, but never cut short
        }
    }

    void grow()
    {
        const qsizetype used = m_out.size();
        m_out.resize(2 * used);
        m_z.next_out = reinterpret_cast<Bytef*>(m_out.data() + used);
        m_z.avail_out = uInt(m_out.size() - used);
    }

    z_stream m_z{};
    QByteArray m_out;
};

}  // namespace

QByteArray deflatedMarkedContents(std::string_view contents, const std::vector<ActualText>& marks, int level)
{
    std::vector<QByteArray> opening;
    opening.reserve(marks.size());
    size_t added = 0;
    for (const ActualText& mark : marks) {
        opening.push_back("/Span <</ActualText <FEFF" + utf16Hex(mark.text) + ">>> BDC\n");
        added += size_t(opening.back().size());
    }
    constexpr std::string_view closing = " EMC";
    Deflater deflater(contents.size() + added + marks.size() * closing.size(), level);
    size_t at = 0;
    for (size_t m = 0; m < marks.size(); ++m) {
        deflater.add(contents.substr(at, marks[m].start - at));
        deflater.add(std::string_view(opening[m].constData(), size_t(opening[m].size())));
        deflater.add(contents.substr(marks[m].start, marks[m].end - marks[m].start));
        deflater.add(closing);
        at = marks[m].end;
    }
    deflater.add(contents.substr(at));
    return deflater.finish();
}

}  // namespace Report
