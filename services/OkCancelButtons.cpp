/*
 * Makes both dialog buttons through one helper that names them, turns auto-default off and gives
 * each an EnterPresses filter. The filter turns an Enter key press on an enabled button into a
 * single click and consumes the key. column stacks the two buttons with a stretch below them.
 */
#include "services/OkCancelButtons.h"

#include "platform/controls/EnterToTab.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class EnterPresses : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !EnterToTab::isEnter(static_cast<QKeyEvent*>(event)->key()))
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        // A disabled button, or an object that is not a push button, lets the key go on unhandled.
        if (!button || !button->isEnabled()) return false;
        button->click();
        return true;  // pressed once; a Tab after it would only move the focus of a closed dialog
    }
};

QPushButton* makeButton(QWidget* parent, const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // The filter is parented to the button, so Qt deletes it together with the button.
    button->installEventFilter(new EnterPresses(button));
    return button;
}

}  // namespace

OkCancelButtons makeOkCancelButtons(QWidget* parent)
{
    return {makeButton(parent, QStringLiteral("確定"), QStringLiteral("CmdOk")),
            makeButton(parent, QStringLiteral("取消"), QStringLiteral("CmdCancel"))};
}

QVBoxLayout* OkCancelButtons::column() const
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(ok);
    layout->addWidget(cancel);
    layout->addStretch();
    return layout;
}
