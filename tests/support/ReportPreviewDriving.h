#pragma once
// Driving the report preview in tests: a preview over a report laid out in the smallest turns, and
// what its toolbar and page show.
#include "platform/report/PageView.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"

#include <QLabel>

#include <memory>

// A preview over the report whose first turn lays out one page and every later turn one more.
inline Report::ReportPreview* PreviewInSmallTurns(std::unique_ptr<Report::ReportPages> report)
{
    Report::ReportPreview::layoutSliceMs = 0;
    Report::ReportPreview::firstTurnPages = 1;
    auto* window = new Report::ReportPreview(std::move(report), nullptr);
    Report::ReportPreview::layoutSliceMs = 40;
    Report::ReportPreview::firstTurnPages = 20;
    return window;
}

// "第 n 頁／共 m 頁" as the toolbar shows it.
inline QString PreviewPageLabel(Report::ReportPreview* preview)
{
    for (QLabel* label : preview->findChildren<QLabel*>())
        if (label->text().startsWith("第 ")) return label->text();
    return {};
}

// The page shown, or none.
inline const Report::Page* PreviewShownPage(Report::ReportPreview* preview)
{
    return preview->findChild<Report::PageView*>()->page();
}
