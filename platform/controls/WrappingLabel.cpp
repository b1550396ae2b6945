#include "platform/controls/WrappingLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
}

int WrappingLabel::aroundText() const { return 2 * frameWidth() + 2 * margin(); }

WrappingLabel::Lines WrappingLabel::layOut(int width) const
{
    const QString shown = text();
    QTextLayout layout(shown, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    Lines lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        // Each line as tall as the faces drawn in it, the font's leading between two lines.
        if (!lines.texts.isEmpty()) lines.height += fontMetrics().leading();
        lines.height += line.height();
        lines.texts.append(shown.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

QStringList WrappingLabel::linesAt(int width) const { return layOut(width).texts; }

int WrappingLabel::heightForWidth(int width) const
{
    return qMax(qCeil(layOut(width - aroundText()).height), fontMetrics().height()) + aroundText();
}

QSize WrappingLabel::sizeHint() const
{
    // Its text on one line; the line it stands in gives it its width.
    return QSize(fontMetrics().horizontalAdvance(text()) + aroundText(), fontMetrics().height() + aroundText());
}

QSize WrappingLabel::minimumSizeHint() const { return QSize(aroundText(), fontMetrics().height() + aroundText()); }

void WrappingLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);  // the frame, when it has one
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // The lines as broken here, each drawn left to right from the left edge; the style draws them
    // as it draws any label's text, in the palette of the label's state.
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), linesAt(room.width()).join(u'\n'),
                          foregroundRole());
}
