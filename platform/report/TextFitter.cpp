#include "platform/report/TextFitter.h"

#include "platform/report/ReportFontSegments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

namespace Report {

namespace {
constexpr double kDotsPerInch = 1200;
constexpr double kMmPerDot = 25.4 / kDotsPerInch;

// The report font is Noto Sans CJK TC rewritten by scripts/make_report_font.py, so that the text
// of an exported PDF extracts exactly as printed; it lies in fonts/ beside the program (in the
// build tree while developing). Without it the system's Noto Sans CJK TC draws the same glyphs.
QString reportFontFamily()
{
    static const QString family = [] {
        const QStringList folders = {QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"),
                                     QStringLiteral(QUORIN_BUILD_FONT_DIR)};
        for (const QString& folder : folders) {
            const QDir dir(folder);
            const QStringList files = dir.entryList({QStringLiteral("QuorinReportTC-*.otf")}, QDir::Files);
            QString loaded;
            for (const QString& file : files) {
                const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
                if (id >= 0 && loaded.isEmpty()) loaded = QFontDatabase::applicationFontFamilies(id).value(0);
            }
            if (!loaded.isEmpty()) return loaded;
        }
        return QStringLiteral("Noto Sans CJK TC");
    }();
    return family;
}
// The characters after which Unicode's line breaking must start a new line (classes BK, CR, LF
// and NL): vertical tab, form feed, line and paragraph separators, newline, return, next line.
bool breaksTheLine(QChar c)
{
    static constexpr char16_t kLineBreaks[] = u"\n\v\f\r\x85\u2028\u2029";
    return QStringView(kLineBreaks).contains(c);
}

// The text's lines as its line breaks end them, a return with its newline ending one line, each
// tab a space.
QStringList paragraphsOf(const QString& text)
{
    QStringList paragraphs(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!breaksTheLine(c)) {
            paragraphs.last().append(c == u'\t' ? QChar(u' ') : c);
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        paragraphs.append(QString());
    }
    return paragraphs;
}
}  // namespace

struct TextFitter::Metrics {
    QFont font;
    QFontMetricsF fm;
    double em;  // no character of the report font is wider than this, in dots
    // Kept: each question to the font metrics takes the font database's lock, which the thread
    // painting the pages holds as often.
    double height;
    double ascent;
    QHash<QString, double> widths;
    // Of the faces that letters with their marks are drawn in, by family.
    QHash<QString, std::shared_ptr<QFontMetricsF>> faces;
    QPaintDevice* device;
    Metrics(const QFont& f, QPaintDevice* d) : font(f, d), fm(font, d), device(d)
    {
        em = fm.horizontalAdvance(QChar(0x6C38)) * 1.05;  // 永, a full-width character
        height = fm.height();
        ascent = fm.ascent();
    }
};

TextFitter::TextFitter() : m_device(1, 1, QImage::Format_RGB32)
{
    const int dotsPerMeter = int(kDotsPerInch / 0.0254 + 0.5);
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

TextFitter::~TextFitter() = default;

QFont TextFitter::font(double pointSize, bool bold)
{
    QFont f(reportFontFamily());
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

TextFitter::Metrics& TextFitter::metrics(double pointSize, bool bold)
{
    const int key = int(pointSize * 100) * 2 + (bold ? 1 : 0);
    auto it = m_metrics.find(key);
    if (it == m_metrics.end()) it = m_metrics.insert(key, std::make_shared<Metrics>(font(pointSize, bold), &m_device));
    return **it;
}

double TextFitter::width(const QString& text, double pointSize, bool bold)
{
    Metrics& m = metrics(pointSize, bold);
    auto it = m.widths.constFind(text);
    if (it != m.widths.cend()) return *it;
    // Laid out in the segments the painter draws (ReportFontSegments.h).
    double dots = 0;
    const QList<TextSegment> segments = reportFontSegments(text);
    if (drawnAsOneText(segments)) dots = m.fm.horizontalAdvance(text);
    else
        for (const TextSegment& segment : segments) dots += advance(m, text.mid(segment.start, segment.length), segment);
    const double w = dots * kMmPerDot;
    if (m.widths.size() < 200000) m.widths.insert(text, w);
    return w;
}

double TextFitter::advance(Metrics& m, const QString& segmentText, const TextSegment& segment)
{
    const QString drawn = drawnCharacters(segmentText, segment);
    if (segment.marks != TextSegment::Marks::OneFace) return m.fm.horizontalAdvance(drawn);
    const QFont font = drawingFont(m.font, segmentText, segment);
    const QString family = font.families().join(u',');
    auto face = m.faces.find(family);
    if (face == m.faces.end()) face = m.faces.insert(family, std::make_shared<QFontMetricsF>(font, m.device));
    return (*face)->horizontalAdvance(drawn);
}

double TextFitter::lineHeight(double pointSize, bool bold) { return metrics(pointSize, bold).height * kMmPerDot; }

double TextFitter::ascent(double pointSize, bool bold) { return metrics(pointSize, bold).ascent * kMmPerDot; }

QString TextFitter::elide(const QString& text, double widthMm, double pointSize, bool bold)
{
    Metrics& m = metrics(pointSize, bold);
    if (text.size() * m.em * kMmPerDot <= widthMm) return text;  // fits without measuring
    if (width(text, pointSize, bold) <= widthMm) return text;
    if (drawnAsOneText(reportFontSegments(text))) return m.fm.elidedText(text, Qt::ElideRight, std::max(0.0, widthMm / kMmPerDot));
    // Laid out in segments: the longest start, cut between grapheme clusters, that fits with the "…".
    const QString ellipsis(QChar(0x2026));
    const QList<qsizetype> cuts = syllableBoundaries(text);
    qsizetype low = 0, high = cuts.size() - 1;  // cuts[low] fits; cuts[high + 1] does not
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (width(text.left(cuts[middle]) + ellipsis, pointSize, bold) <= widthMm) low = middle;
        else high = middle - 1;
    }
    return text.left(cuts[low]) + ellipsis;
}

double TextFitter::shrunkSize(const QString& text, double widthMm, double pointSize, double smallest, bool bold)
{
    const double natural = width(text, pointSize, bold);
    if (natural <= widthMm || pointSize <= smallest) return pointSize;
    // Widths grow almost in proportion to the size: start from the proportional guess and step
    // down where rounding of the glyph advances still leaves it too wide.
    double size = std::max(smallest, std::floor(pointSize * widthMm / natural * 4) / 4);
    while (size > smallest && width(text, size, bold) > widthMm) size = std::max(smallest, size - 0.25);
    return size;
}

QString TextFitter::oneLine(const QString& text)
{
    for (const QChar c : text)
        if (c == u'\t' || breaksTheLine(c)) return paragraphsOf(text).join(u' ');
    return text;
}

QStringList TextFitter::wrap(const QString& text, double widthMm, double pointSize, bool bold)
{
    Metrics& m = metrics(pointSize, bold);
    QStringList lines;
    for (const QString& paragraph : paragraphsOf(text)) {
        if (paragraph.isEmpty() || width(paragraph, pointSize, bold) <= widthMm) {
            lines.append(paragraph);
            continue;
        }
        if (!drawnAsOneText(reportFontSegments(paragraph))) {
            lines += wrapSegments(paragraph, widthMm, pointSize, bold);
            continue;
        }
        QTextLayout layout(paragraph, m.font, &m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1.0, widthMm / kMmPerDot));
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return lines;
}

QStringList TextFitter::wrapSegments(const QString& paragraph, double widthMm, double pointSize, bool bold)
{
    // Where a line may end, as Qt's line breaking says; a word longer than a line is cut between
    // grapheme clusters.
    QList<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) breaks.append(at);
    const QList<qsizetype> clusters = syllableBoundaries(paragraph);
    auto fits = [&](qsizetype from, qsizetype to) {
        return width(paragraph.mid(from, to - from).trimmed(), pointSize, bold) <= widthMm;
    };
    QStringList lines;
    qsizetype start = 0;
    while (start < paragraph.size()) {
        qsizetype end = -1;
        for (const qsizetype at : breaks) {
            if (at <= start) continue;
            if (!fits(start, at)) break;
            end = at;
        }
        if (end < 0) {
            for (const qsizetype at : clusters) {
                if (at <= start) continue;
                if (end >= 0 && !fits(start, at)) break;
                end = at;  // at least one cluster a line, however narrow the cell
            }
        }
        const QString line = paragraph.mid(start, end - start).trimmed();
        if (!line.isEmpty() || lines.isEmpty()) lines.append(line);
        start = end;
    }
    return lines;
}

}  // namespace Report
