#pragma once
// Shows one page of the page model on screen at a zoom factor; only the page shown is painted,
// so that a report of thousands of pages opens as fast as a short one.
#include "platform/report/model/PageModel.h"

#include <QWidget>

namespace Report {

class PageView : public QWidget {
    Q_OBJECT
public:
    PageView(double pageWidthMm, double pageHeightMm, QWidget* parent = nullptr);

    void setPage(const Page* page);
    const Page* page() const { return m_page; }
    void setZoom(double zoom);  // 1.0 is the paper's real size on the screen
    double zoom() const { return m_zoom; }
    // The zoom at which a page fills the given width, or the whole of the given size.
    double zoomForWidth(int width) const;
    double zoomForSize(const QSize& size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double dotsPerMm() const;

    double m_widthMm, m_heightMm;
    const Page* m_page = nullptr;
    double m_zoom = 1.0;
};

}  // namespace Report
