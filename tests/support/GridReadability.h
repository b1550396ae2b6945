#pragma once
// What a user of a grid cannot read whole: the captions and the cells of the rows in view that are
// wider than their column, each as "caption: text". Empty when every value shows in full.
#include <QStringList>

class Grid;
class TabControl;
class QWidget;

QStringList cutShortCells(Grid* grid);
// Every shown grid of a window, each with its cut-short cells, prefixed with the grid's name.
QStringList cutShortCellsOfWindow(class QWidget* window);
// The shown labels narrower or lower than their text (a word-wrapped label: lower than its lines
// at its width), the text fields narrower than their text and the captioned buttons narrower than
// their caption (picture buttons carry no text), each as its object name and its text, a field
// also with the caption on its left.
QStringList cutShortTexts(QWidget* page);
// A text of `length` characters as wide as any a column of that length holds: a label or field
// that shows it whole shows every value of the column whole.
QString longestText(int length);
// The shown child widgets of `parent` that cover one another or reach past its edges, each as
// "name / name" or "name: past the edge", by object name (class name when it has none).
QStringList overlappingChildren(QWidget* parent);
// overlappingChildren of `page` and of every shown panel inside it that places widgets of its own
// (frames, group boxes, plain and the system's own widgets), each prefixed with the panel's name;
// the parts of the toolkit's composed controls (grids, lists, combo boxes, tabs) are theirs.
QStringList overlappingChildrenWithin(QWidget* page);
// Shows each tab of `tabs` in turn and fails the test for every cut-short grid cell of `window`
// and, with `texts`, every cut-short label or button of the tab; keeps a picture of each tab as
// <picture>_tab<n>.png in the working folder.
void expectEveryTabWhole(QWidget* window, TabControl* tabs, const QString& picture, bool texts = false);
