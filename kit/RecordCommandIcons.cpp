/*
 * Draws each record command's picture into an 18-pixel square at run time. icon checks the command
 * number, clears a transparent pixmap and hands an antialiased painter to draw, which switches on
 * the command and paints with a fixed palette and two shared helpers (a page outline and a blue
 * triangle). Nothing is cached: each call paints a new pixmap.
 */
#include "kit/RecordCommandIcons.h"

#include "kit/engine/RecordCommandState.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace RecordCommandIcons {

namespace {

// Every coordinate in draw assumes an 18 by 18 canvas, so changing this alone leaves the pictures
// off-centre or clipped.
constexpr int kSide = 18;
const QColor kInk(0x33, 0x33, 0x33);
const QColor kBlue(0x2E, 0x5E, 0x9E);
const QColor kGreen(0x2E, 0x8B, 0x3E);
const QColor kRed(0xC0, 0x39, 0x2B);

void page(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 14);
}

// The tip sits at (tipX, 9) and the base runs from y 3 to 15 at baseX. A tip left of its base
// points left (Previous: tip 4, base 14); a tip right of it points right (Next: tip 14, base 4).
// The pen is off, so the edges get no outline.
void triangle(QPainter& p, qreal tipX, qreal baseX)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF{{tipX, 9}, {baseX, 3}, {baseX, 15}});
}

void draw(QPainter& p, int command)
{
    using namespace RecordCommand;
    switch (command) {
    case AddNew:
        page(p);
        p.setPen(QPen(kGreen, 2.5));
        p.drawLine(QPointF(12, 9), QPointF(12, 17));
        p.drawLine(QPointF(8, 13), QPointF(16, 13));
        break;
    case Edit:
        page(p);
        p.setPen(QPen(kBlue, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 15), QPointF(16, 5));
        break;
    case Delete:
        p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(14, 14));
        p.drawLine(QPointF(14, 4), QPointF(4, 14));
        break;
    // The braces are needed because this case declares a local QPainterPath.
    case Cancel: {
        p.setPen(QPen(kRed, 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(5, 8);
        path.cubicTo(7, 2, 16, 3, 15, 10);
        path.cubicTo(14, 15, 8, 16, 6, 14);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawPolygon(QPolygonF{{2, 4}, {8, 5}, {4, 10}});
        break;
    }
    case Store:
        p.setPen(kInk);
        p.setBrush(kBlue);
        p.drawRect(2, 2, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(5, 2, 8, 5);
        p.drawRect(5, 10, 8, 6);
        break;
    case Query:
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(0xDD, 0xEE, 0xFF));
        p.drawEllipse(QPointF(7.5, 7.5), 5, 5);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(16, 16));
        break;
    // A left-pointing triangle with a bar at x 2 to 3 in front of its tip. Last mirrors it with
    // its bar at x 14 to 15.
    case First:
        triangle(p, 5, 15);
        p.fillRect(2, 3, 2, 12, kBlue);
        break;
    case Previous: triangle(p, 4, 14); break;
    case Next: triangle(p, 14, 4); break;
    case Last:
        triangle(p, 13, 3);
        p.fillRect(14, 3, 2, 12, kBlue);
        break;
    case Refresh:
        p.setPen(QPen(kGreen, 2.2));
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree. The arc starts at 60° and sweeps 290°
        // counterclockwise, which leaves a 70° gap at the top where the arrowhead is drawn.
        p.drawArc(QRectF(3, 3, 12, 12), 60 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF{{9, 0}, {14, 3.5}, {9, 7}});
        break;
    case Print:
        p.setPen(kInk);
        p.setBrush(Qt::white);
        p.drawRect(5, 1, 8, 6);
        p.setBrush(QColor(0x99, 0x99, 0x99));
        p.drawRect(2, 7, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(5, 11, 8, 6);
        break;
    case Exit:
        p.setPen(kInk);
        p.setBrush(QColor(0xB5, 0x7A, 0x3C));
        p.drawRect(3, 1, 9, 16);
        p.setPen(QPen(kRed, 2));
        p.drawLine(QPointF(9, 9), QPointF(17, 9));
        p.drawLine(QPointF(14, 6), QPointF(17, 9));
        p.drawLine(QPointF(14, 12), QPointF(17, 9));
        break;
    // A number in range with no case here leaves the pixmap transparent.
    default: break;
    }
}

}  // namespace

QIcon icon(int command)
{
    // A negative number or one past the last command gives an empty icon, and nothing is painted.
    if (command < 0 || command >= RecordCommand::kCount) return {};
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, command);
    // Painting is ended before the pixmap is turned into an icon.
    p.end();
    return QIcon(pixmap);
}

}  // namespace RecordCommandIcons
