#pragma once
// Pictures of windows saved beside the test program for a person to look at, and what a test can
// check of one at the moment it is taken: the captions that show, and that they were painted.
#include <QImage>
#include <QStringList>

class QWidget;

namespace Screenshot {

// Grabs `widget` and saves it as `fileName` in the current folder; a null image when either failed.
QImage save(QWidget* widget, const QString& fileName);

// True when every pixel has one colour: nothing was drawn.
bool isBlank(const QImage& image);

// The captions a user sees inside `widget`: texts of its visible labels, buttons, group boxes and
// tabs, mnemonic marks removed.
QStringList visibleTexts(QWidget* widget);

// The visible labels of `widget` holding a text whose area of `shot` (a grab of `widget`) is all
// one colour: their text was not painted.
QStringList unpaintedLabels(QWidget* widget, const QImage& shot);

}  // namespace Screenshot
