// Texts drawn from the painter's shaped glyphs land where the painter's own text drawing puts
// them: the first time, drawn again from the cache, in either face and mixed with Latin letters.
#include "platform/report/PagePainter.h"
#include "platform/report/TextFitter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// 300 dots per inch expressed per millimetre, about 11.81.
constexpr double kDotsPerMm = 300 / 25.4;

QImage blankPage()
{
    // A white page of 120 × 30 mm, which is 1417 × 354 dots; its dots per meter, 11811, give
    // painters the resolution.
    QImage image(int(120 * kDotsPerMm), int(30 * kDotsPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(kDotsPerMm * 1000 + 0.5));
    image.setDotsPerMeterY(int(kDotsPerMm * 1000 + 0.5));
    image.fill(Qt::white);
    return image;
}

// The smallest rectangle holding every dark dot.
QRect ink(const QImage& image)
{
    // The box starts empty and takes in each dot whose gray is below 128, so a blank image gives
    // an empty rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

struct InkCase {
    const char* name;
    const char* text;
    bool bold;
};

const InkCase kInk[] = {
    {"Chinese", "員工出勤狀況表", false},
    {"BoldMixed", "A001 王小明　單位：U1", true},
    {"Digits", "115/03/01 08:00", false},
};

class PagePainterInk : public ::testing::TestWithParam<InkCase> {};

TEST_P(PagePainterInk, LandsWhereDrawTextPutsIt)
{
    const QString text = QString::fromUtf8(GetParam().text);
    const QPointF origin(10, 15);

    // The reference is QPainter::drawText with the font TextFitter gives at 9 points, drawn at the
    // origin converted from millimetres to dots.
    QImage expected = blankPage();
    {
        QPainter painter(&expected);
        painter.setFont(Report::TextFitter::font(9, GetParam().bold));
        painter.setPen(Qt::black);
        painter.drawText(origin * kDotsPerMm, text);
    }

    Report::Page page;
    Report::PageItem item;
    item.text = text;
    item.origin = origin;
    item.bold = GetParam().bold;
    page.items.push_back(item);
    QImage first = blankPage();
    QImage again = blankPage();
    {
        QPainter painter(&first);
        Report::PagePainter pages(painter, kDotsPerMm);
        pages.paint(page);
        painter.end();
        // After end(), begin() on the second image reuses the same QPainter. The second image is
        // painted twice, and the repeat must neither move nor widen its ink.
        painter.begin(&again);  // the same painter object's cache, on another page
        Report::PagePainter cached(painter, kDotsPerMm);
        cached.paint(page);
        cached.paint(page);
    }
    // The reference must have ink, and each painted image's box must lie within one dot of it on
    // every side.
    const QRect box = ink(expected);
    ASSERT_FALSE(box.isEmpty());
    for (const QImage* drawn : {&first, &again}) {
        const QRect got = ink(*drawn);
        EXPECT_LE(std::abs(got.left() - box.left()), 1);
        EXPECT_LE(std::abs(got.top() - box.top()), 1);
        EXPECT_LE(std::abs(got.right() - box.right()), 1);
        EXPECT_LE(std::abs(got.bottom() - box.bottom()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, PagePainterInk, ::testing::ValuesIn(kInk),
                         [](const ::testing::TestParamInfo<InkCase>& info) { return std::string(info.param.name); });

}  // namespace
