#include "platform/controls/MaskedField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace {
const QChar kPrompt = QLatin1Char('_');
const QString kInputCodes = QStringLiteral("90AaNnXxHhBbDd#");
}  // namespace

MaskedField::MaskedField(QWidget* parent, const QString& mask) : QLineEdit(parent)
{
    setMask(mask);
    connect(this, &QLineEdit::textChanged, this, &MaskedField::noteEdit);
}

void MaskedField::setMask(const QString& mask)
{
    m_mask = mask;
    setInputMask(mask + ';' + kPrompt);
    m_lastValue = Value();
}

bool MaskedField::isInputPosition(int maskIndex) const
{
    return maskIndex < m_mask.size() && kInputCodes.contains(m_mask.at(maskIndex));
}

int MaskedField::firstEmptyPosition() const
{
    const QString shown = displayText();
    for (int i = 0; i < shown.size(); ++i)
        if (isInputPosition(i) && (shown.at(i) == kPrompt || shown.at(i) == QLatin1Char(' '))) return i;
    return shown.size();
}

QString MaskedField::Value() const
{
    const QString shown = displayText();
    QString value;
    for (int i = 0; i < shown.size(); ++i)
        if (isInputPosition(i) && shown.at(i) != kPrompt && shown.at(i) != QLatin1Char(' ')) value += shown.at(i);
    return value;
}

void MaskedField::setValue(const QString& value)
{
    QString text;
    int next = 0;
    for (int i = 0; i < m_mask.size(); ++i) {
        if (!isInputPosition(i))
            text += m_mask.at(i);
        else if (next < value.size())
            text += value.at(next++);
        else
            break;
    }
    setText(text);
    noteEdit();  // setText of an unchanged text emits nothing; Change stays quiet then too
}

void MaskedField::noteEdit()
{
    const QString value = Value();
    if (value == m_lastValue) return;
    m_lastValue = value;
    emit Change();
}

void MaskedField::keyPressEvent(QKeyEvent* event)
{
    m_focusedByClick = false;  // a key before any press: the click that gave the focus was on its tab
    emit KeyDown(event->key(), event->modifiers());
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && typed.at(0).isPrint();
    if (character) emit KeyPress(typed.at(0));
    QLineEdit::keyPressEvent(event);
    if (character) emit Typed(typed.at(0));
}

void MaskedField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Only Tab and Shift+Tab move a masked line edit's cursor; entered otherwise (a click on its
    // tab, setFocus by code) the cursor stays where the last text set left it, often after the
    // mask's last position, where every digit is refused without a word.
    if (!hasSelectedText() && cursorPosition() > firstEmptyPosition()) setCursorPosition(firstEmptyPosition());
    // Coming back from another window or a popup, the clerk goes on where they were.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (Value().isEmpty()) return;
    // Entered by Tab the cursor sits on the first blank: in a full field that is the end, where a
    // typed digit goes nowhere. Selecting the entry lets it be typed over, however it was entered.
    // A click does the same: digits typed from where the mouse happened to land would overwrite
    // the middle of the entry and make another valid date.
    selectAll();
    // The press that gave the focus is delivered next and selects the entry then.
    m_focusedByClick = reason == Qt::MouseFocusReason;
}

void MaskedField::mousePressEvent(QMouseEvent* event)
{
    if (std::exchange(m_focusedByClick, false) && event->button() == Qt::LeftButton) {
        selectAll();
        m_holdSelection = true;
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
    // A click on the blank part of the field would leave the cursor there, and the digits typed
    // next would fill only the last positions and be lost beyond them.
    if (!hasSelectedText() && cursorPosition() > firstEmptyPosition()) setCursorPosition(firstEmptyPosition());
}

void MaskedField::mouseMoveEvent(QMouseEvent* event)
{
    // The hand moving while the button is down would drag the selection down to a part.
    if (m_holdSelection) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void MaskedField::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(m_holdSelection, false)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void MaskedField::focusOutEvent(QFocusEvent* event)
{
    m_focusedByClick = false;
    m_holdSelection = false;
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit LostFocus();
}
