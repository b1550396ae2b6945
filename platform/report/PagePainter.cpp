#include "platform/report/PagePainter.h"

#include "platform/report/TextFitter.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace Report {

void paintPage(QPainter& painter, const Page& page, double dotsPerMm)
{
    QHash<int, QFont> fonts;
    int currentFont = -1;
    // Texts are drawn with the pen; a widget's painter starts with its palette's.
    QPen pen(Qt::black);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text: {
            const int key = int(item.fontSize * 100) * 2 + (item.bold ? 1 : 0);
            if (key != currentFont) {
                auto it = fonts.find(key);
                if (it == fonts.end()) it = fonts.insert(key, TextFitter::font(item.fontSize, item.bold));
                painter.setFont(*it);
                currentFont = key;
            }
            painter.drawText(item.origin * dotsPerMm, item.text);
            break;
        }
        case PageItem::Kind::Line:
            pen.setWidthF(item.lineWidth * dotsPerMm);
            painter.setPen(pen);
            painter.drawLine(item.rect.topLeft() * dotsPerMm, item.rect.bottomRight() * dotsPerMm);
            break;
        case PageItem::Kind::Box:
            pen.setWidthF(item.lineWidth * dotsPerMm);
            painter.setPen(pen);
            painter.drawRect(QRectF(item.rect.topLeft() * dotsPerMm, item.rect.size() * dotsPerMm));
            break;
        }
    }
}

void preparePageLayout(QPagedPaintDevice& device, const PageModel& model)
{
    const QPageLayout::Orientation orientation = model.width > model.height ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // A printer refuses margins below its own minimum except in full-page mode.
    layout.setMode(QPageLayout::FullPageMode);
    if (!device.setPageLayout(layout)) {
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(orientation);
    }
}

QString writePdf(const PageModel& model, const QString& pdfPath)
{
    // Written beside the target first, so that a failed run never leaves a half-written file there.
    const QString partial = pdfPath + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        preparePageLayout(writer, model);
        writer.setResolution(1200);
        writer.setTitle(model.title);
        writer.setCreator(QStringLiteral("Quorin"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            QFile::remove(partial);
            return QStringLiteral("無法寫入 PDF 檔 '%1'。").arg(pdfPath);
        }
        const double dotsPerMm = writer.resolution() / 25.4;
        for (size_t p = 0; p < model.pages.size(); ++p) {
            if (p > 0) writer.newPage();
            paintPage(painter, model.pages[p], dotsPerMm);
        }
        if (!painter.end()) {
            QFile::remove(partial);
            return QStringLiteral("無法寫入 PDF 檔 '%1'。").arg(pdfPath);
        }
    }
    if (QFileInfo::exists(pdfPath) && !QFile::remove(pdfPath)) {
        QFile::remove(partial);
        return QStringLiteral("無法取代 PDF 檔 '%1'，檔案可能正被開啟。").arg(pdfPath);
    }
    if (!QFile::rename(partial, pdfPath)) {
        QFile::remove(partial);
        return QStringLiteral("無法寫入 PDF 檔 '%1'。").arg(pdfPath);
    }
    return {};
}

}  // namespace Report
