/*
 * Takes a field's helper button out of keyboard focus and lets F4, or Alt+Down, typed in that
 * field press the button instead. The field owns the key filter, and the filter holds the button
 * through a QPointer.
 */
#include "platform/controls/FieldButton.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>

namespace {

class DropDownKey : public QObject {
public:
    DropDownKey(QAbstractButton* button, QWidget* field) : QObject(field), m_button(button) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool dropDown = (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier) ||
                              (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier);
        // The key passes on to the field as usual when the button is gone, disabled or hidden.
        if (!dropDown || !m_button || !m_button->isEnabled() || !m_button->isVisibleTo(m_button->window())) return false;
        m_button->click();
        // Consumed, so the field itself never sees the F4 or Alt+Down that pressed its button.
        return true;
    }

private:
    QPointer<QAbstractButton> m_button;
};

}  // namespace

namespace FieldButton {

void attach(QAbstractButton* button, QWidget* field)
{
    if (!button) return;
    button->setFocusPolicy(Qt::NoFocus);
    if (field) field->installEventFilter(new DropDownKey(button, field));
}

}  // namespace FieldButton
