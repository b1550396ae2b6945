/*
 * Gives a page's text items in reading order, for tests.
 */
#include "platform/report/model/PageModel.h"

#include <algorithm>

namespace Report {

QStringList Page::texts() const
{
    std::vector<const PageItem*> texts;
    for (const PageItem& item : items)
        if (item.kind == PageItem::Kind::Text) texts.push_back(&item);
    std::stable_sort(texts.begin(), texts.end(), [](const PageItem* a, const PageItem* b) {
        // Baselines within 0.01 mm of each other count as one line and are ordered by x;
        // stable_sort keeps item order for equal origins.
        if (std::abs(a->origin.y() - b->origin.y()) > 0.01) return a->origin.y() < b->origin.y();
        return a->origin.x() < b->origin.x();
    });
    QStringList out;
    for (const PageItem* item : texts) out.append(item->text);
    return out;
}

}  // namespace Report
