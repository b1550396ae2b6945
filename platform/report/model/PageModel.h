#pragma once
// The laid-out report: pages of positioned texts, lines and boxes in millimetres from the page's
// top left corner. Layout produces it, painting only draws it, and tests read it.
#include "platform/report/model/TextSegment.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace Report {

struct PageItem {
    enum class Kind { Text, Line, Box };
    Kind kind = Kind::Text;
    QRectF rect;      // Text: the cell the line was fitted into; Line: from topLeft to bottomRight; Box
    QPointF origin;   // Text: start of the baseline
    QString text;     // Text: one line, already elided or wrapped to fit
    // Text: its segments as the layout found them, where the report font lacks any of its characters;
    // none where the report font has them all, or where whoever made the item did not look.
    QList<TextSegment> segments;
    double fontSize = 9;
    bool bold = false;
    double lineWidth = 0.2;  // Line, Box
};

struct Page {
    std::vector<PageItem> items;
    // The texts of the page in reading order (top to bottom, left to right), for tests.
    QStringList texts() const;
};

struct PageModel {
    double width = 210;
    double height = 297;
    QString title;  // the report's name, for the preview window
    std::vector<Page> pages;
};

}  // namespace Report
