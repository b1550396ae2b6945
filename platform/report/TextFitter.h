#pragma once
// Measures report text in millimetres with the report font (Noto Sans CJK TC) independently of
// any screen, and fits it into a width: elided with "…", wrapped onto lines or set smaller.
#include "platform/report/model/TextSegment.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QFontMetricsF;

namespace Report {

class TextFitter {
public:
    TextFitter();
    ~TextFitter();

    // The report font at a size in points.
    static QFont font(double pointSize, bool bold);

    double width(const QString& text, double pointSize, bool bold);
    double lineHeight(double pointSize, bool bold);
    double ascent(double pointSize, bool bold);
    // The text cut with "…" so that it fits the width (unchanged when it fits).
    QString elide(const QString& text, double width, double pointSize, bool bold);
    // The largest size, in quarter points from pointSize down to smallest, at which the text fits
    // the width on one line; smallest when even that is too wide.
    double shrunkSize(const QString& text, double width, double pointSize, double smallest, bool bold);
    // The text broken into lines no wider than the width; every line break it holds starts a new line.
    QStringList wrap(const QString& text, double width, double pointSize, bool bold);
    // The text on one line: each line break it holds (a return with its newline as one) and each
    // tab becomes a space. Qt's line of text ends at a line separator and draws the other breaks
    // as nothing, as a stray glyph or as a gap to a tab stop; a report prints every character.
    static QString oneLine(const QString& text);

private:
    // A paragraph of segments in more than one face, broken so that each line's segments fit the width.
    QStringList wrapSegments(const QString& paragraph, double width, double pointSize, bool bold);

    struct Metrics;
    Metrics& metrics(double pointSize, bool bold);
    // A segment's width in dots, as the painter draws it.
    static double advance(Metrics& m, const QString& segmentText, const TextSegment& segment);

    QImage m_device;  // a fixed 1200 dpi surface, so that measures do not follow the screen
    QHash<int, std::shared_ptr<Metrics>> m_metrics;
};

}  // namespace Report
