#include "platform/report/ReportLayout.h"

#include "platform/report/model/ReportGrouping.h"
#include "platform/report/ReportFontSegments.h"
#include "platform/report/TextFitter.h"
#include "platform/values/RocDate.h"

#include <deque>

namespace Report {

namespace {

constexpr double kTitleSize = 14;
constexpr double kNameSize = 12;
constexpr double kCellPadding = 0.3;  // kept free at the right of every text, so neighbours never touch
constexpr double kSmallestShrunkSize = 6;  // a shrinking text goes no smaller; beyond it, it is elided

// The page count as printed; 0 while it is not known yet (a preview still laying out).
QString pageCountText(int count) { return count > 0 ? QString::number(count) : QStringLiteral("…"); }

// What a band's placeholders read: the row for fields, the run of rows for summaries.
struct BandContext {
    RowRef row;
    int first = 0;
    int end = 0;
    int pageNumber = 0;
    int pageCount = 0;
    int recordNumber = 0;       // the detail row's place in the report, from 1
    int groupRecordNumber = 0;  // its place in the innermost group, from 1
};

// A band resolved for one context, with its items relative to the band's top.
struct PreparedBand {
    double height = 0;
    std::vector<PageItem> items;
};

// Whether a band reads a summary, whose run of rows must then be read whole.
bool readsSummaries(const CompiledBand& band)
{
    for (const CompiledItem& item : band.items)
        for (const TemplatePart& part : item.parts)
            if (part.kind == TemplatePart::Kind::Summary
                || (part.kind == TemplatePart::Kind::Expression && part.expression.readsSummaries()))
                return true;
    return false;
}

}  // namespace

bool layoutNeedsEveryRow(const CompiledReport& report)
{
    // These read summaries over the whole report; the detail does too when there are no groups.
    return (report.reportHeader.printed() && readsSummaries(report.reportHeader))
           || (report.pageHeader.printed() && readsSummaries(report.pageHeader))
           || (report.pageFooter.printed() && readsSummaries(report.pageFooter))
           || (report.groupKeys.empty() && report.detail.printed() && readsSummaries(report.detail));
}

namespace {

// For every group level, where the run of equal group keys containing each position starts and
// ends, extended as rows are read: a run's end is known once a row of other keys follows it or
// every row is read.
struct GroupRuns {
    std::vector<std::vector<int>> start, end;
    std::vector<Value> lastKeys;  // per level, of the last position
    std::vector<int> open;        // per level, where the run going on starts
    int closed = 0;               // the positions whose runs have all ended
    bool allRead = false;

    void extend(const CompiledReport& report, const RowSet& rows, const std::vector<int>& order, bool everyRow)
    {
        const int n = int(order.size());
        const int levels = int(report.groupKeys.size());
        allRead = everyRow;
        if (!levels) {
            closed = n;
            return;
        }
        if (start.empty()) {
            start.resize(levels);
            end.resize(levels);
            lastKeys.resize(levels);
            open.assign(levels, 0);
        }
        const int from = int(start[0].size());
        std::vector<Value> keys(levels);
        for (int level = 0; level < levels; ++level) {
            start[level].resize(n);
            end[level].resize(n, n);
        }
        for (int i = from; i < n; ++i) {
            for (int level = 0; level < levels; ++level) keys[level] = report.groupKeys[level].evaluate(rows.row(order[i]));
            for (int level = 0; level < levels; ++level) {
                bool changed = i == 0;
                for (int outer = 0; outer <= level && !changed; ++outer) changed = !sameValue(keys[outer], lastKeys[outer]);
                if (changed) {
                    for (int j = open[level]; j < i; ++j) end[level][j] = i;
                    open[level] = i;
                }
                start[level][i] = open[level];
            }
            lastKeys = keys;
        }
        if (allRead)
            for (int level = 0; level < levels; ++level)
                for (int j = open[level]; j < n; ++j) end[level][j] = n;
        closed = allRead ? n : open[0];
    }
};

// What a step of the layout starts from: enough to lay the steps out again from there.
struct StepState {
    int step = 0;
    int pageNumber = 0;  // pages begun before the step
    double y = 0;
    bool pageHasBody = false;
    RowRef currentRow;
    RowRef pageFirstRow;
    std::vector<BandContext> active;
};

// A page complete, with the row its page header reads.
struct DonePage {
    Page page;
    int number = 0;
    RowRef firstRow;
};

class Layouter {
public:
    Layouter(const CompiledReport& report, const RowSet& rows, const std::vector<int>& order, const LayoutOptions& options,
             std::shared_ptr<const GroupRuns> runs)
        : m_report(report), m_def(report.definition), m_rows(rows), m_order(order), m_options(options),
          m_noRow(rows.reportRow.empty() ? std::vector<Value>(size_t(std::max(1, rows.width))) : rows.reportRow), m_lastSummary(report.summaries.size())
    {
        m_runs = std::move(runs);
        m_active.assign(report.groupKeys.size(), {});
        m_model.width = m_def.pageWidth();
        m_model.height = m_def.pageHeight();
        m_model.title = m_def.name;
        m_defaultHeight = m_fitter.lineHeight(m_def.fontSize, false) + 1.0;
        m_headingHeight = m_def.heading ? m_fitter.lineHeight(kTitleSize, true) + m_fitter.lineHeight(kNameSize, true)
                                              + m_fitter.lineHeight(m_def.fontSize, false) + 2.0
                                        : 0;
        m_pageHeaderHeight = bandHeight(m_report.pageHeader);
        m_pageFooterHeight = bandHeight(m_report.pageFooter);
        m_bodyTop = m_def.marginTop + m_headingHeight + m_pageHeaderHeight;
        m_bodyBottom = m_def.pageHeight() - m_def.marginBottom - m_pageFooterHeight;
    }

    // The page's size and title, without pages.
    const PageModel& model() const { return m_model; }

    // Lays out until the next page is complete; false after the last one. The page's heading,
    // page header and page footer come with finishPage, once the page count is known.
    bool nextPage(Page* page)
    {
        while (m_done.empty() && m_step < stepsReady()) step();
        if (m_done.empty()) return false;
        *page = std::move(m_done.front().page);
        m_done.pop_front();
        ++m_pagesHandedOut;
        return true;
    }

    // Finds where the next page starts and ends without keeping its texts; false after the last.
    bool findNextPage()
    {
        m_countOnly = true;
        Page page;
        return nextPage(&page);
    }

    // The pages complete so far.
    int pagesFound() const { return m_pagesHandedOut; }

    // Where the step on which a page begins starts; the page must have been begun.
    const StepState& startOf(int pageNumber) const { return m_pageStarts[size_t(pageNumber - 1)]; }

    // Lays page `number` out again alone, from the start of the step on which it begins: the
    // steps are deterministic, so the page is the one laid out in order.
    DonePage layOutAgain(const StepState& start, int number)
    {
        m_replaying = true;
        m_countOnly = false;
        m_step = start.step;
        m_pageNumber = start.pageNumber;
        m_y = start.y;
        m_pageHasBody = start.pageHasBody;
        m_currentRow = start.currentRow;
        m_pageFirstRowNow = start.pageFirstRow;
        m_active = start.active;
        m_page = Page();
        m_done.clear();
        for (;;) {
            while (!m_done.empty() && m_done.front().number < number) m_done.pop_front();
            if (!m_done.empty() || m_step >= stepCount()) break;
            step();
        }
        if (m_done.empty() || m_done.front().number != number) return {};
        DonePage page = std::move(m_done.front());
        m_done.clear();
        return page;
    }

    // Counts the pages without keeping their texts; -1 when the progress asks to cancel.
    int countPages(const std::function<bool(double)>& progress)
    {
        m_countOnly = true;
        int count = 0;
        Page page;
        while (nextPage(&page))
            if (++count % 64 == 0 && progress && !progress(this->progress())) return -1;
        return count;
    }

    // How far the layout has come through the rows, 0 to 1.
    double progress() const { return double(m_step) / stepCount(); }

    // The heading, page header and page footer of a page, now that the page count is known.
    void finishPage(Page& page, int pageNumber, int pageCount)
    {
        finishPage(page, pageNumber, pageCount, m_pageFirstRow[size_t(pageNumber - 1)]);
    }

    void finishPage(Page& page, int pageNumber, int pageCount, RowRef firstRow)
    {
        if (!m_periodResolved) {
            bool periodHasValue = false;
            m_period = TextFitter::oneLine(resolve(m_report.period, {m_noRow.data(), 0, 0}, &periodHasValue));
            if (!periodHasValue) m_period.clear();
            m_periodResolved = true;
        }
        const RowRef row = firstRow.isSet() ? firstRow : RowRef(m_noRow.data());
        BandContext context{row, 0, int(m_order.size())};
        context.pageNumber = pageNumber;
        context.pageCount = pageCount;
        if (m_def.heading) placeAt(page, heading(context, m_period), m_def.marginTop);
        if (m_report.pageHeader.printed())
            placeAt(page, prepare(m_report.pageHeader, context), m_def.marginTop + m_headingHeight);
        if (m_report.pageFooter.printed()) placeAt(page, prepare(m_report.pageFooter, context), m_bodyBottom);
    }

private:
    // The report header, each row, then the report footer; every step places its bands.
    int stepCount() const { return int(m_order.size()) + 1; }
    // The steps whose rows are read, with every row any of their bands reads: the rows of groups
    // that have ended; the report footer once every row is read.
    int stepsReady() const
    {
        return m_runs->allRead ? stepCount() : m_runs->closed;
    }

    void step()
    {
        const int n = int(m_order.size());
        const int levels = int(m_report.groupKeys.size());
        if (!m_replaying) {
            m_stepStart.step = m_step;
            m_stepStart.pageNumber = m_pageNumber;
            m_stepStart.y = m_y;
            m_stepStart.pageHasBody = m_pageHasBody;
            m_stepStart.currentRow = m_currentRow;
            m_stepStart.pageFirstRow = m_pageFirstRowNow;
            m_stepStart.active = m_active;
        }
        if (m_step == 0) {
            newPage();
            const RowRef firstRow = n ? m_rows.row(m_order[0]) : RowRef(m_noRow.data());
            placeBand(m_report.reportHeader, {firstRow, 0, n});
        }
        if (m_step < n) {
            const int i = m_step;
            const RowRef row = m_rows.row(m_order[i]);
            m_currentRow = row;
            startGroups(i, row);
            BandContext detail{row, levels ? m_active[levels - 1].first : 0, levels ? m_active[levels - 1].end : n};
            detail.recordNumber = i + 1;
            detail.groupRecordNumber = i - detail.first + 1;
            placeBand(m_report.detail, detail);
            for (int level = levels - 1; level >= 0; --level) {
                if (m_runs->end[level][i] != i + 1) continue;
                const BandContext footerContext{m_active[level].row, m_active[level].first, m_active[level].end};
                placeBand(m_report.groupFooters[level], footerContext);
                m_active[level] = {};
            }
        } else {
            const RowRef lastRow = n ? m_rows.row(m_order[n - 1]) : RowRef(m_noRow.data());
            placeBand(m_report.reportFooter, {lastRow, 0, n});
            completePage();
        }
        ++m_step;
    }

    // The headers of the groups that start at position i, kept together with the first row: one
    // page break before the outermost of them when any asks for one or when they do not fit.
    void startGroups(int i, RowRef row)
    {
        struct Start {
            int level;
            BandContext group;
            PreparedBand header;
            bool printed;
        };
        std::vector<Start> starts;
        bool pageBreak = false;
        double height = 0;
        for (int level = 0; level < int(m_report.groupKeys.size()); ++level) {
            if (m_runs->start[level][i] != i) continue;
            const BandContext group{row, i, m_runs->end[level][i]};
            const CompiledBand& header = m_report.groupHeaders[level];
            starts.push_back({level, group, header.printed() ? prepare(header, group) : PreparedBand(), header.printed()});
            height += starts.back().header.height;
            pageBreak = pageBreak || m_def.groups[level].pageBreak;
        }
        if (starts.empty()) return;
        if (pageBreak && i > 0 && m_pageHasBody) newPage();
        keepWithNext(height);
        // A group becomes active after its header, so that a page break before the header does
        // not repeat it.
        for (Start& start : starts) {
            if (start.printed) place(std::move(start.header));
            m_active[start.level] = start.group;
        }
    }

    double bandHeight(const CompiledBand& band) const
    {
        if (!band.printed()) return 0;
        return band.definition.height > 0 ? band.definition.height : m_defaultHeight;
    }

    // Bands of one group ask for the same run again and again; the last answer per summary is kept.
    Value summaryValue(int index, int first, int end)
    {
        SummaryAnswer& last = m_lastSummary[index];
        if (last.first != first || last.end != end) last = {first, end, summarise(m_report.summaries[index], m_rows, m_order, first, end)};
        return last.value;
    }

    // Every summary over the context's run of rows, for a value that reads summaries.
    std::vector<Value> summaryValues(const BandContext& context)
    {
        std::vector<Value> values(m_report.summaries.size());
        for (size_t i = 0; i < values.size(); ++i) values[i] = summaryValue(int(i), context.first, context.end);
        return values;
    }

    QString resolve(const std::vector<TemplatePart>& parts, const BandContext& context, bool* anyValue = nullptr)
    {
        QString out;
        for (const TemplatePart& p : parts) {
            QString piece;
            switch (p.kind) {
            case TemplatePart::Kind::Literal: out += p.text; continue;
            case TemplatePart::Kind::Expression:
                piece = formatValue(p.expression.readsSummaries() ? p.expression.evaluate(context.row, summaryValues(context).data())
                                                                  : p.expression.evaluate(context.row),
                                    p.format);
                break;
            case TemplatePart::Kind::Summary: piece = formatValue(summaryValue(p.summary, context.first, context.end), p.format); break;
            case TemplatePart::Kind::PageNumber: piece = QString::number(context.pageNumber); break;
            case TemplatePart::Kind::PageCount: piece = pageCountText(context.pageCount); break;
            case TemplatePart::Kind::PrintDate: piece = RocDate::textOf(m_options.printDate); break;
            case TemplatePart::Kind::ReportName: piece = m_def.name; break;
            case TemplatePart::Kind::RecordNumber: piece = QString::number(context.recordNumber); break;
            case TemplatePart::Kind::GroupRecordNumber: piece = QString::number(context.groupRecordNumber); break;
            }
            if (anyValue && !piece.isEmpty()) *anyValue = true;
            out += piece;
        }
        return out;
    }

    // One line of text placed in a cell of the band, aligned as asked. Its baseline is that of a
    // line of baselineSize, so that a text set smaller stays on the line of its neighbours.
    void addText(PreparedBand& band, const QString& line, double x, double y, double width, double height,
                 Qt::Alignment align, double size, bool bold, double baselineSize = 0)
    {
        if (baselineSize <= 0) baselineSize = size;
        if (line.isEmpty()) return;
        PageItem item;
        item.kind = PageItem::Kind::Text;
        item.text = line;
        // Found here, on the thread that lays the pages out ahead, rather than where they are painted.
        if (!m_countOnly && !reportFontHasAll(line)) item.segments = reportFontSegments(line);
        item.fontSize = size;
        item.bold = bold;
        item.rect = QRectF(x, y, width, height);
        double offset = 0;
        if (align & (Qt::AlignRight | Qt::AlignHCenter)) {
            const double free = std::max(0.0, width - kCellPadding - m_fitter.width(line, size, bold));
            offset = (align & Qt::AlignRight) ? free : free / 2;
        }
        const double lineHeight = m_fitter.lineHeight(baselineSize, bold);
        item.origin = QPointF(x + offset, y + (height - lineHeight) / 2 + m_fitter.ascent(baselineSize, bold));
        band.items.push_back(std::move(item));
    }

    PreparedBand prepare(const CompiledBand& band, const BandContext& context)
    {
        PreparedBand prepared;
        prepared.height = bandHeight(band);
        const double left = m_def.marginLeft;
        for (const CompiledItem& item : band.items) {
            const ItemDefinition& d = item.definition;
            const double width = d.width >= 0 ? d.width : std::max(0.0, m_def.contentWidth() - d.x);
            const double height = d.height >= 0 ? d.height : std::max(0.0, prepared.height - d.y);
            if (d.type == ItemDefinition::Type::Line || d.type == ItemDefinition::Type::Box) {
                PageItem shape;
                shape.kind = d.type == ItemDefinition::Type::Line ? PageItem::Kind::Line : PageItem::Kind::Box;
                shape.rect = QRectF(left + d.x, d.y, width, height);
                shape.lineWidth = d.lineWidth;
                prepared.items.push_back(shape);
                continue;
            }
            // Counting pages needs only what can make a band taller.
            if (m_countOnly && !d.wrap) continue;
            const QString text = resolve(item.parts, context);
            if (text.isEmpty()) continue;
            const double size = d.fontSize > 0 ? d.fontSize : m_def.fontSize;
            const double room = std::max(0.0, width - kCellPadding);
            if (!d.wrap) {
                const QString line = TextFitter::oneLine(text);
                const double fitted =
                    d.shrink ? m_fitter.shrunkSize(line, room, size, kSmallestShrunkSize, d.bold) : size;
                addText(prepared, m_fitter.elide(line, room, fitted, d.bold), left + d.x, d.y, width, height, d.align,
                        fitted, d.bold, size);
                continue;
            }
            const QStringList lines = m_fitter.wrap(text, room, size, d.bold);
            const double lineHeight = m_fitter.lineHeight(size, d.bold);
            if (lines.size() == 1) {
                addText(prepared, lines.first(), left + d.x, d.y, width, height, d.align, size, d.bold);
                continue;
            }
            for (int i = 0; i < lines.size(); ++i)
                addText(prepared, lines.at(i), left + d.x, d.y + 0.5 + i * lineHeight, width, lineHeight, d.align, size, d.bold);
            prepared.height = std::max(prepared.height, d.y + 1.0 + lines.size() * lineHeight);
        }
        return prepared;
    }

    void completePage()
    {
        m_done.push_back({std::move(m_page), m_pageNumber, m_pageFirstRowNow});
        if (!m_replaying) m_pageFirstRow.push_back(m_pageFirstRowNow);
    }

    void newPage()
    {
        if (m_pageNumber > 0) completePage();
        m_page = Page();
        ++m_pageNumber;
        if (!m_replaying) m_pageStarts.push_back(m_stepStart);
        m_pageFirstRowNow = m_currentRow;
        m_y = m_bodyTop;
        m_pageHasBody = false;
        // A group that goes on over the page break shows its header again where asked.
        for (size_t level = 0; level < m_active.size(); ++level) {
            if (!m_active[level].row.isSet() || !m_def.groups[level].repeatHeader) continue;
            const CompiledBand& header = m_report.groupHeaders[level];
            if (header.printed()) place(prepare(header, m_active[level]));
        }
        m_pageHasBody = false;
    }

    void keepWithNext(double height)
    {
        const double next = bandHeight(m_report.detail);
        if (m_pageHasBody && m_y + height + next > m_bodyBottom + 1e-6) newPage();
    }

    void place(PreparedBand band)
    {
        if (m_pageHasBody && m_y + band.height > m_bodyBottom + 1e-6) newPage();
        if (!m_pageHasBody && m_currentRow.isSet()) m_pageFirstRowNow = m_currentRow;
        if (!m_countOnly) placeAt(m_page, std::move(band), m_y);
        m_y += band.height;
        m_pageHasBody = true;
    }

    void placeBand(const CompiledBand& band, const BandContext& context)
    {
        if (!band.printed()) return;
        place(prepare(band, context));
    }

    void placeAt(Page& page, PreparedBand band, double top)
    {
        for (PageItem& item : band.items) {
            item.rect.translate(0, top);
            item.origin += QPointF(0, top);
            page.items.push_back(std::move(item));
        }
    }

    PreparedBand heading(const BandContext& context, const QString& period)
    {
        PreparedBand band;
        const double left = m_def.marginLeft;
        const double width = m_def.contentWidth();
        const double titleHeight = m_fitter.lineHeight(kTitleSize, true);
        const double nameHeight = m_fitter.lineHeight(kNameSize, true);
        const double infoHeight = m_fitter.lineHeight(m_def.fontSize, false);
        const QString title = TextFitter::oneLine(m_options.formulaValues.value(QStringLiteral("Title")));
        addText(band, m_fitter.elide(title, width, kTitleSize, true), left, 0, width, titleHeight, Qt::AlignHCenter,
                kTitleSize, true);
        addText(band, m_fitter.elide(TextFitter::oneLine(m_def.name), width, kNameSize, true), left, titleHeight, width,
                nameHeight, Qt::AlignHCenter, kNameSize, true);
        const double infoTop = titleHeight + nameHeight;
        const QString pages = QStringLiteral("列印日期：%1　第 %2 頁／共 %3 頁")
                                  .arg(RocDate::textOf(m_options.printDate))
                                  .arg(context.pageNumber)
                                  .arg(pageCountText(context.pageCount));
        const double pagesWidth = m_fitter.width(pages, m_def.fontSize, false) + kCellPadding;
        addText(band, pages, left + width - pagesWidth, infoTop, pagesWidth, infoHeight, Qt::AlignRight, m_def.fontSize, false);
        if (!period.isEmpty())
            addText(band, m_fitter.elide(QStringLiteral("期間：") + period, width - pagesWidth - 2, m_def.fontSize, false),
                    left, infoTop, width - pagesWidth - 2, infoHeight, Qt::AlignLeft, m_def.fontSize, false);
        band.height = m_headingHeight;
        return band;
    }

    const CompiledReport& m_report;
    const ReportDefinition& m_def;
    const RowSet& m_rows;
    const std::vector<int>& m_order;
    const LayoutOptions& m_options;
    std::vector<Value> m_noRow;  // what bands read where no row is: the per-report lookups only
    TextFitter m_fitter;
    PageModel m_model;

    double m_defaultHeight = 5;
    double m_headingHeight = 0, m_pageHeaderHeight = 0, m_pageFooterHeight = 0;
    double m_bodyTop = 0, m_bodyBottom = 0;
    double m_y = 0;
    bool m_pageHasBody = false;
    RowRef m_currentRow;
    std::vector<RowRef> m_pageFirstRow;  // per page complete: the row its page header reads
    RowRef m_pageFirstRowNow;  // the page being filled's
    std::vector<StepState> m_pageStarts;       // per page begun: the start of the step it begins on
    StepState m_stepStart;                     // the step under way's
    Page m_page;                   // the page being filled
    int m_pageNumber = 0;          // pages begun
    int m_pagesHandedOut = 0;
    std::deque<DonePage> m_done;   // complete pages not yet handed out
    int m_step = 0;
    bool m_countOnly = false;
    bool m_replaying = false;  // lays pages out again from a page start found before
    bool m_periodResolved = false;
    QString m_period;
    std::shared_ptr<const GroupRuns> m_runs;
    std::vector<BandContext> m_active;
    struct SummaryAnswer {
        int first = -1;
        int end = -1;
        Value value;
    };
    std::vector<SummaryAnswer> m_lastSummary;
};

}  // namespace

PageModel layOutReport(const CompiledReport& report, const RowSet& rows, const std::vector<int>& order,
                       const LayoutOptions& options)
{
    return PageLayouter(report, rows, order, options).allPages();
}

struct PageLayouter::Private {
    std::shared_ptr<GroupRuns> runs;
    Layouter layouter;
    std::unique_ptr<Layouter> again;  // lays found pages out again
    const CompiledReport& report;
    const RowSet& rows;
    const std::vector<int>& order;
    const LayoutOptions& options;
};

namespace {
std::shared_ptr<GroupRuns> runsOver(const CompiledReport& report, const RowSet& rows, const std::vector<int>& order, bool everyRow)
{
    auto runs = std::make_shared<GroupRuns>();
    runs->extend(report, rows, order, everyRow);
    return runs;
}
}  // namespace

PageLayouter::PageLayouter(const CompiledReport& report, const RowSet& rows, const std::vector<int>& order,
                           const LayoutOptions& options, bool everyRowRead)
{
    Q_ASSERT(everyRowRead || !layoutNeedsEveryRow(report));
    std::shared_ptr<GroupRuns> runs = runsOver(report, rows, order, everyRowRead);
    d.reset(new Private{runs, Layouter(report, rows, order, options, runs), nullptr, report, rows, order, options});
}

PageLayouter::~PageLayouter() = default;

const PageModel& PageLayouter::pageFormat() const { return d->layouter.model(); }
bool PageLayouter::nextPage(Page* page) { return d->layouter.nextPage(page); }
void PageLayouter::finishPage(Page& page, int pageNumber, int pageCount) { d->layouter.finishPage(page, pageNumber, pageCount); }
double PageLayouter::progress() const { return d->layouter.progress(); }
int PageLayouter::countPages(const std::function<bool(double)>& progress) { return d->layouter.countPages(progress); }
bool PageLayouter::findNextPage() { return d->layouter.findNextPage(); }
int PageLayouter::pagesFound() const { return d->layouter.pagesFound(); }
void PageLayouter::rowsAdded(bool everyRowRead) { d->runs->extend(d->report, d->rows, d->order, everyRowRead); }

Page PageLayouter::layOutPage(int number, int pageCount)
{
    if (number < 1 || number > pagesFound()) return {};
    if (!d->again) {
        d->again = std::make_unique<Layouter>(d->report, d->rows, d->order, d->options, d->runs);
    }
    DonePage done = d->again->layOutAgain(d->layouter.startOf(number), number);
    d->again->finishPage(done.page, number, pageCount, done.firstRow);
    return std::move(done.page);
}

PageModel PageLayouter::allPages()
{
    PageModel model = pageFormat();
    Page page;
    while (nextPage(&page)) model.pages.push_back(std::move(page));
    const int count = int(model.pages.size());
    for (int p = 0; p < count; ++p) finishPage(model.pages[size_t(p)], p + 1, count);
    return model;
}

}  // namespace Report
