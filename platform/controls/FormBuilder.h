#pragma once
// The fields and captions a window's forms are laid out from, built alike in every window.
#include <QString>
#include <QStringView>
#include <Qt>

#include <initializer_list>

class QFont;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace FormBuilder {

// A caption set against the field on its right (right-aligned).
QLabel* caption(const QString& text, QWidget* parent);
// A caption in a label's own left alignment: a heading, or a unit after a field.
QLabel* plainCaption(const QString& text, QWidget* parent);
// A text field named `name`; the characters it takes (CharacterLimit) and its fixed width are set
// when above 0.
QLineEdit* lineEdit(QWidget* parent, const QString& name, int maxLength = 0, int width = 0);
// A text as wide as any of `characters` characters: full-width ideographs, the widest characters
// the windows show. A field or label that shows it whole shows every value of that length whole.
QString widestText(int characters);
// The width at which `field` shows `text` whole: the text, the field's frame and text margins, and
// the cursor after the last character.
int widthShowing(const QLineEdit* field, const QString& text);
// Fixes the width of `field` at the one that shows `widest` whole; returns the field.
QLineEdit* fitWidth(QLineEdit* field, const QString& widest);
// The characters of the codes a clerk gives employees, titles, units, classes, leave types and
// reasons: digits and Latin letters of either case. Which is widest depends on the face (W in
// DejaVu Sans, m in Noto Sans).
inline constexpr QStringView kCodeCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// A code of `length` characters as wide as any in `font`: the widest of kCodeCharacters repeated.
QString widestCode(const QFont& font, int length);
// The width `field` needs to show whole any code of `length` characters, inside its frame and text
// margins.
int codeWidth(const QLineEdit* field, int length);
// `field` takes codes typed of at most `length` characters and is at least as wide as the widest
// code of `shownLength` (`length` when 0): a field showing stored codes that may be longer than
// what is typed (an employee's, when the settings give fewer than its column holds) shows them
// whole. A field the window made wider keeps its width.
void fitToCode(QLineEdit* field, int length, int shownLength = 0);
// `field` takes codes typed of at most `length` characters and is exactly as wide as the widest.
void sizeToCode(QLineEdit* field, int length);
// A text field named `name` for codes of `length` characters, as wide as the widest of them.
QLineEdit* codeField(QWidget* parent, const QString& name, int length);
// The alignment of a label or field showing a name: at its left edge whatever the name's script.
// Without AlignAbsolute, a text in a right-to-left script (Arabic, Hebrew) is set at the right
// edge, far from the code beside it.
inline constexpr Qt::Alignment kNameAlignment = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
// A label that shows a value (a name found for a code) at its left edge, named, at least
// `minWidth` wide when above 0.
QLabel* valueLabel(QWidget* parent, const QString& name, int minWidth = 0);
// A label for a value that may be longer than the room beside it (a unit's name runs to thirty
// characters, a name of Latin letters may be one long word): it takes the width its line leaves
// it, at least `minWidth`, and wraps onto as many lines as the value needs, inside a word too
// (WrappingLabel), never reaching into what stands next to it.
QLabel* wrappingValueLabel(QWidget* parent, const QString& name, int minWidth = 0);
// Whether `widget` takes the width its line leaves it (a wrapping value label): a line gives it
// the room its other widgets do not need.
bool takesTheRestOfItsLine(const QWidget* widget);
// One row of a form's grid: its caption in `column`, then the widgets side by side over the `span`
// columns after it; a wrapping value label takes what room the others leave.
void addFieldRow(QGridLayout* form, int row, const QString& caption, std::initializer_list<QWidget*> widgets,
                 int column = 0, int span = 1);

}  // namespace FormBuilder
