/*
 * Shows one page of the model. The widget's fixed size is the page's millimetres at the screen's
 * logical dots per millimetre, times the zoom. Painting scales the painter by that zoom, so
 * paintPage still works in unzoomed device units.
 */
#include "platform/report/PageView.h"

#include "platform/report/PagePainter.h"

#include <QPainter>

namespace Report {

PageView::PageView(double pageWidthMm, double pageHeightMm, QWidget* parent)
    : QWidget(parent), m_widthMm(pageWidthMm), m_heightMm(pageHeightMm)
{
    setZoom(1.0);
}

double PageView::dotsPerMm() const { return logicalDpiX() / 25.4; }

void PageView::setPage(const Page* page)
{
    m_page = page;
    update();
}

void PageView::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    // Rounded to whole pixels: at 96 logical dpi, an A4 width of 210 mm at zoom 1 gives int(793.7
    // + 0.5) = 794.
    setFixedSize(int(m_widthMm * dotsPerMm() * m_zoom + 0.5), int(m_heightMm * dotsPerMm() * m_zoom + 0.5));
    update();
}

double PageView::zoomForWidth(int width) const { return width / (m_widthMm * dotsPerMm()); }

double PageView::zoomForSize(const QSize& size) const
{
    return std::min(size.width() / (m_widthMm * dotsPerMm()), size.height() / (m_heightMm * dotsPerMm()));
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_page) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(m_zoom, m_zoom);
    paintPage(painter, *m_page, dotsPerMm());
}

}  // namespace Report
