/*
 * Gives each button its own event filter that turns an Enter key press on an enabled button into
 * one click. The filter is parented to the button, so it is deleted with it.
 */
#include "shell/EnterPresses.h"

#include "platform/EnterToTab.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

class EnterPressFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !EnterToTab::isEnter(static_cast<QKeyEvent*>(event)->key()))
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // A disabled button, or a watched object that is not a button, lets the key through
        // unchanged.
        if (!button || !button->isEnabled()) return false;
        button->click();
        return true;  // pressed once, whatever the button would do with the key itself
    }
};

}  // namespace

namespace EnterPresses {

void install(QAbstractButton* button)
{
    if (button) button->installEventFilter(new EnterPressFilter(button));
}

}  // namespace EnterPresses
