/*
 * Paints the toolbar icons at run time on transparent 32-pixel pixmaps. icon() picks one of eight
 * drawing routines by button number and hands it a painter with antialiasing and a thin dark pen
 * already set. Each routine draws in a 0 to 32 square and sets its own brushes and, where it needs
 * them, its own pens.
 */
#include "app/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace ToolbarIcons {

namespace {

// Side of the square pixmap; the toolbar shows the icon at 16 pixels.
constexpr int kSide = 32;

void card(QPainter& p)  // master data: an employee card
{
    p.setBrush(QColor(0xE8, 0xF0, 0xFA));
    p.drawRoundedRect(3, 7, 26, 18, 3, 3);
    p.setBrush(QColor(0x3A, 0x6E, 0xA5));
    p.drawEllipse(7, 10, 7, 7);
    p.drawRect(6, 18, 9, 4);
    p.drawLine(18, 12, 26, 12);
    p.drawLine(18, 16, 26, 16);
    p.drawLine(18, 20, 24, 20);
}

void calendar(QPainter& p)  // calendar and schedules
{
    p.setBrush(Qt::white);
    p.drawRect(4, 6, 24, 22);
    p.setBrush(QColor(0xC0, 0x39, 0x2B));
    p.drawRect(4, 6, 24, 6);
    p.setBrush(QColor(0x55, 0x55, 0x55));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) p.drawRect(7 + col * 5, 15 + row * 4, 2, 2);
}

void clock(QPainter& p)  // attendance
{
    p.setBrush(QColor(0xFD, 0xF6, 0xE3));
    p.drawEllipse(3, 3, 26, 26);
    // A thicker, round-capped pen for the hands, which are drawn after the face so they sit on top
    // of it.
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(16, 16, 16, 8);
    p.drawLine(16, 16, 22, 19);
}

void suitcase(QPainter& p)  // leave
{
    p.setBrush(QColor(0x8E, 0x5B, 0x2E));
    p.drawRoundedRect(4, 11, 24, 16, 3, 3);
    p.setBrush(Qt::NoBrush);
    // The handle is an outline only, because the brush is cleared before it is drawn.
    p.drawRoundedRect(11, 6, 10, 6, 2, 2);
    p.setPen(QPen(QColor(0xF2, 0xD0, 0x8A), 2));
    p.drawLine(4, 18, 28, 18);
}

void crossedSheet(QPainter& p)  // cancellations
{
    p.setBrush(Qt::white);
    p.drawRect(7, 3, 18, 26);
    p.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(11, 11, 21, 21);
    p.drawLine(21, 11, 11, 21);
}

void moon(QPainter& p)  // overtime
{
    QPainterPath disc;
    disc.addEllipse(4, 4, 24, 24);
    QPainterPath bite;
    // The bite circle sits up and to the right of the disc, so subtracting it leaves a crescent on
    // the lower left.
    bite.addEllipse(11, 1, 22, 22);
    p.setBrush(QColor(0xF1, 0xC4, 0x0F));
    p.drawPath(disc.subtracted(bite));
}

void printer(QPainter& p)  // reports
{
    p.setBrush(Qt::white);
    p.drawRect(9, 3, 14, 9);
    p.setBrush(QColor(0x7F, 0x8C, 0x8D));
    p.drawRoundedRect(3, 11, 26, 12, 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(9, 19, 14, 10);
    p.drawLine(12, 23, 20, 23);
    p.drawLine(12, 26, 20, 26);
}

void gear(QPainter& p)  // system management
{
    p.setBrush(QColor(0x5D, 0x6D, 0x7E));
    QPainterPath teeth;
    for (int i = 0; i < 8; ++i) {
        // Eight teeth at 45-degree steps, centred 11 pixels out: i = 2 gives a = π/2 and a tooth
        // centred at (16, 27).
        const double a = i * M_PI / 4;
        const QPointF c(16 + 11 * qCos(a), 16 + 11 * qSin(a));
        teeth.addEllipse(c, 3.5, 3.5);
    }
    teeth.addEllipse(QPointF(16, 16), 11, 11);
    QPainterPath hole;
    hole.addEllipse(QPointF(16, 16), 4, 4);
    // simplified() merges the overlapping circles into one outline before the hole is cut; without
    // it, the default odd-even fill would leave the overlaps of teeth and body empty.
    p.drawPath(teeth.simplified().subtracted(hole));
}

}  // namespace

QIcon icon(int button)
{
    using Draw = void (*)(QPainter&);
    static const Draw draws[] = {card, calendar, clock, suitcase, crossedSheet, moon, printer, gear};
    // Checked before the table is indexed, since 0 or 9 would read outside its eight entries.
    if (button < 1 || button > 8) return {};
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.2));
    // Button n uses entry n - 1, so button 1 gets the card and button 8 the gear.
    draws[button - 1](painter);
    // The painter is ended before the pixmap is copied into the icon, so the copy holds the
    // finished drawing.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace ToolbarIcons
