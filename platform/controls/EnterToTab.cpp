#include "platform/controls/EnterToTab.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class EnterFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && EnterToTab::isEnter(static_cast<QKeyEvent*>(event)->key()))
            EnterToTab::sendTab(qobject_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

namespace EnterToTab {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void sendTab(QWidget* from)
{
    if (!from) return;
    QPointer<QWidget> guard(from);
    QTimer::singleShot(0, from, [guard] {
        if (guard) tabNow(guard);
    });
}

void tabNow(QWidget* from)
{
    if (!from) return;
    QWidget* target = from->window()->focusWidget();
    if (!target) target = from;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &tab);
}

void install(QWidget* field)
{
    if (field) field->installEventFilter(new EnterFilter(field));
}

}  // namespace EnterToTab
