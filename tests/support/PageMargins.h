#pragma once
// A check for the report definitions' tests: every text cell, line and box of a laid-out report
// stays between the page's left and right margins, so nothing is cut at the paper's edge or runs
// past the rules and boxes that close a band.
#include "platform/report/model/PageModel.h"

namespace ReportPages {

// The first item that reaches past a side margin ("page 2: 遲到早退計 ends at 204.0 mm"), or "".
inline QString itemBeyondMargins(const Report::PageModel& model, double margin = 10)
{
    constexpr double kTolerance = 0.01;
    for (size_t p = 0; p < model.pages.size(); ++p) {
        for (const Report::PageItem& item : model.pages[p].items) {
            const QRectF r = item.rect.normalized();
            if (r.left() >= margin - kTolerance && r.right() <= model.width - margin + kTolerance) continue;
            const QString what = item.kind == Report::PageItem::Kind::Text ? item.text
                                 : item.kind == Report::PageItem::Kind::Line ? QStringLiteral("a line")
                                                                             : QStringLiteral("a box");
            return QStringLiteral("page %1: %2 spans %3 to %4 mm")
                .arg(p + 1)
                .arg(what)
                .arg(r.left(), 0, 'f', 1)
                .arg(r.right(), 0, 'f', 1);
        }
    }
    return {};
}

}  // namespace ReportPages
