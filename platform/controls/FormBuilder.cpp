/*
 * Builds the captions, text fields and value labels of the windows' forms and sizes code fields to
 * their contents. Widths are measured as a QLineEdit lays out its text: the text's advance plus
 * frame, margins, padding and cursor. fitToCode and sizeToCode set the character limit and then
 * the width from the widest code character of the field's own font. addFieldRow puts a caption in
 * one grid cell and the row's widgets side by side in the next, where a wrapping label takes the
 * width left over.
 */
#include "platform/controls/FormBuilder.h"

#include "platform/controls/CharacterLimit.h"
#include "platform/controls/WrappingLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>

namespace FormBuilder {

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* plainCaption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

QLineEdit* lineEdit(QWidget* parent, const QString& name, int maxLength, int width)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    if (maxLength > 0) CharacterLimit::set(field, maxLength);
    if (width > 0) field->setFixedWidth(width);
    return field;
}

QString widestText(int characters) { return QString(characters, QChar(0x9F98)); }

int widthShowing(const QLineEdit* field, const QString& text)
{
    // As the field lays its text out: inside its frame and text margins, two pixels each side,
    // and one more for the cursor.
    const QMargins margins = field->textMargins();
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
    // For example, a text 100 px wide with a 2 px frame and no margins gives 100 + 4 + 0 + 4 + 1 =
    // 109 px.
    return field->fontMetrics().horizontalAdvance(text) + 2 * frame + margins.left() + margins.right() + 2 * 2 + 1;
}

QLineEdit* fitWidth(QLineEdit* field, const QString& widest)
{
    field->setFixedWidth(widthShowing(field, widest));
    return field;
}

QString widestCode(const QFont& font, int length)
{
    // Unrounded: in Noto Sans W, M and m round to the same whole pixels.
    const QFontMetricsF metrics(font);
    // Starting from the first character and replacing only on a strictly wider one, a tie keeps
    // the character that comes first.
    QChar widest = kCodeCharacters.front();
    for (QChar c : kCodeCharacters)
        if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest)) widest = c;
    // A length of zero or less gives an empty text, so the width is that of the frame alone.
    return QString(qMax(0, length), widest);
}

int codeWidth(const QLineEdit* field, int length) { return widthShowing(field, widestCode(field->font(), length)); }

void fitToCode(QLineEdit* field, int length, int shownLength)
{
    // At least one character, so a length of 0 never leaves a field that takes nothing.
    CharacterLimit::set(field, qMax(1, length));
    const int width = codeWidth(field, qMax(length, shownLength));
    // A field already at least this wide keeps its width, which can only grow here.
    if (field->minimumWidth() >= width) return;
    // A field whose width is fixed stays fixed at the new width; otherwise only its minimum grows.
    // For example, a fixed 60 px field needing 72 px becomes fixed at 72 px.
    if (field->minimumWidth() == field->maximumWidth()) field->setFixedWidth(width);
    else field->setMinimumWidth(width);
}

void sizeToCode(QLineEdit* field, int length)
{
    CharacterLimit::set(field, qMax(1, length));
    field->setFixedWidth(codeWidth(field, length));
}

QLineEdit* codeField(QWidget* parent, const QString& name, int length)
{
    QLineEdit* field = lineEdit(parent, name);
    sizeToCode(field, length);
    return field;
}

QLabel* valueLabel(QWidget* parent, const QString& name, int minWidth)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(kNameAlignment);
    if (minWidth > 0) label->setMinimumWidth(minWidth);
    return label;
}

QLabel* wrappingValueLabel(QWidget* parent, const QString& name, int minWidth)
{
    auto* label = new WrappingLabel(parent);
    label->setObjectName(name);
    if (minWidth > 0) label->setMinimumWidth(minWidth);
    // Its width is the line's to give; its height follows from the lines that width makes.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    label->setWordWrap(true);
    return label;
}

bool takesTheRestOfItsLine(const QWidget* widget) { return widget->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored; }

void addFieldRow(QGridLayout* form, int row, const QString& caption, std::initializer_list<QWidget*> widgets,
                 int column, int span)
{
    QWidget* frame = form->parentWidget();
    form->addWidget(FormBuilder::caption(caption, frame), row, column);
    auto* line = new QHBoxLayout;
    // A wrapping label gets stretch factor 1, so it alone takes the room the other widgets leave.
    for (QWidget* w : widgets) line->addWidget(w, takesTheRestOfItsLine(w) ? 1 : 0);
    // The trailing stretch keeps widgets of fixed width at the left of their cell when nothing on
    // the line stretches.
    line->addStretch();
    form->addLayout(line, row, column + 1, 1, span);
}

}  // namespace FormBuilder
