#pragma once
// Pictures of windows saved in the build tree for a person to look at, and what a test can
// check of one at the moment it is taken: the captions that show, and that they were painted.
#include <QImage>
#include <QStringList>

class QWidget;

namespace Screenshot {

// Where a picture named `fileName` is saved: the folder QUORIN_SCREENSHOT_DIR names, otherwise
// screenshots/ in the build tree; the folder is made when missing.
QString path(const QString& fileName);

// The captions a user sees inside `widget`: texts of its visible labels, buttons, group boxes and
// tabs, mnemonic marks removed.
QStringList visibleTexts(QWidget* widget);

// The visible labels of `widget` holding a text whose area of `shot` (a grab of `widget`) is all
// one colour: their text was not painted.
QStringList unpaintedLabels(QWidget* widget, const QImage& shot);

// Saves the picture of `widget` as `fileName` and describes the first thing wrong with it at that
// moment: not saved, a caption of `captions` not shown, or a label whose text was not painted.
// "" when the picture is as it should be.
QString check(QWidget* widget, const QString& fileName, const QStringList& captions);

}  // namespace Screenshot
