#pragma once
// What a user of a grid cannot read whole: the captions and the cells of the rows in view that are
// wider than their column, each as "caption: text". Empty when every value shows in full.
#include <QStringList>

class Grid;

QStringList cutShortCells(Grid* grid);
// Every shown grid of a window, each with its cut-short cells, prefixed with the grid's name.
QStringList cutShortCellsOfWindow(class QWidget* window);
// The shown labels narrower than their text and the captioned buttons narrower than their caption
// (picture buttons carry no text), each by its text.
QStringList cutShortTexts(QWidget* page);
