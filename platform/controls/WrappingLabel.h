#pragma once
// A label for a value that may be longer than the room beside it (a name, a unit's thirty
// characters): it wraps at the breaks between words and, where a word is wider than its line (a
// name of Latin letters without a blank, "WWWWWWWWWWWW"), anywhere inside the word, so that every
// character shows. A QLabel wraps only between words and cuts such a word off at its edge.
// Its lines stand at its left edge whatever the text's script: a name in a right-to-left script
// (Arabic, Hebrew) starts where any other name starts, beside the code before it. Plain text.
#include <QLabel>
#include <QStringList>

class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    // The lines the text is drawn in at a width of `width` pixels for the text, in order.
    QStringList linesAt(int width) const;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Lines {
        QStringList texts;
        qreal height = 0;
    };
    Lines layOut(int width) const;
    // The room around the text: the frame's and the label's own margins, across and down.
    int aroundText() const;
};
