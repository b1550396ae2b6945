#pragma once
// Where a text's characters that the report font has meet characters it lacks. Qt gives the
// characters common to every script (digits, spaces, punctuation) the script of the word beside
// them and lays a segment of one script out in one face: "1000000001　राम" was one Devanagari segment,
// its code drawn in the Devanagari face, or all of it as boxes where no font has the script. Laid
// out in segments, the report font's characters are drawn in the report font, whatever stands
// beside them; the fitter measures and the painter draws the same segments.
#include "platform/report/model/TextSegment.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringView>

namespace Report {

// 0, each end of a syllable of the text, and its size: where a text may be cut. Qt's grapheme
// clusters part a consonant from the vowel signs written after it in some scripts and from a
// consonant stacked onto it with a virama; a syllable keeps them. A virama or joiner ends its
// syllable before a letter of another script.
QList<qsizetype> syllableBoundaries(QStringView text);

// Whether the report font has every character of the text (joiners and the like aside) and none is
// a combining mark: such a text is one segment, drawn as typed in the report font.
bool reportFontHasAll(QStringView text);

// The text's segments in order. A segment ends only between syllables (a letter with its marks
// stays whole); characters common to every script that stand between two segments the report font
// lacks belong to them, so that a name keeps its spaces and punctuation in its own face and its
// words in their order. A text the report font has whole is one segment. A letter of the report
// font with combining marks is a segment of its own, drawn in one face: composed in the report font
// where it has the composed letter, or where the marks compose (the shaping composes them there
// too), else whole in a face that has all of it (FamilyWithAllOf.h), else as typed.
QList<TextSegment> reportFontSegments(QStringView text);

// Whether a text in these segments is laid out whole as typed: one segment, drawn as typed.
bool drawnAsOneText(const QList<TextSegment>& segments);

// What a segment's text is drawn as: composed where the segment is and the report font has the
// result, else the text itself. The PDF gives back the text itself (ShapedTexts.h).
QString drawnCharacters(const QString& segmentText, const TextSegment& segment);

// The font a segment is drawn in, from the report font at the size and weight wanted: for a letter
// and its marks drawn in another face, that face alone at the same size and weight.
QFont drawingFont(const QFont& reportFont, QStringView segmentText, const TextSegment& segment);

}  // namespace Report
