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

bool isModifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
           || key == Qt::Key_AltGr;
}

// The field an advance moved to, until the Enter it awaits or anything else the clerk does there.
// It watches the whole application while armed, so that a click anywhere is seen, and ahead of
// the field's own key handlers, so that the swallowed Enter reaches none of them.
class AdvanceMemory : public QObject {
public:
    static AdvanceMemory& instance()
    {
        static QPointer<AdvanceMemory> memory;
        if (!memory) memory = new AdvanceMemory(QCoreApplication::instance());
        return *memory;
    }

    void arm(QWidget* target)
    {
        disarm();
        if (!target) return;
        m_target = target;
        QCoreApplication::instance()->installEventFilter(this);
        m_watching = true;
    }

    void disarm()
    {
        if (!m_watching) return;
        m_target = nullptr;
        QCoreApplication::instance()->removeEventFilter(this);
        m_watching = false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_target) {
            disarm();
            return false;
        }
        // A key reaches the window's native window before the focus widget: only the widget's
        // delivery tells which field it is typed in.
        if (!watched->isWidgetType()) return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (isModifierOnly(key)) return false;
            const bool confirmsAdvance = watched == m_target && EnterToTab::isEnter(key);
            disarm();
            return confirmsAdvance;
        }
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            disarm();
            return false;
        case QEvent::FocusOut:
            if (watched == m_target) disarm();
            return false;
        case QEvent::FocusIn:
            if (watched != m_target) disarm();
            return false;
        default:
            return false;
        }
    }

private:
    using QObject::QObject;
    QPointer<QWidget> m_target;
    bool m_watching = false;
};

// Runs a move once the key being handled has been handled, unless the field is gone by then.
void afterThisEvent(QWidget* from, void (*move)(QWidget*))
{
    if (!from) return;
    QPointer<QWidget> guard(from);
    QTimer::singleShot(0, from, [guard, move] {
        if (guard) move(guard);
    });
}

}  // namespace

namespace EnterToTab {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void sendTab(QWidget* from) { afterThisEvent(from, &tabNow); }

void tabNow(QWidget* from)
{
    if (!from) return;
    QWidget* target = from->window()->focusWidget();
    if (!target) target = from;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &tab);
}

void advance(QWidget* from) { afterThisEvent(from, &advanceNow); }

void advanceNow(QWidget* from)
{
    if (!from) return;
    AdvanceMemory::instance().disarm();
    tabNow(from);
    QWidget* landed = from->window()->focusWidget();
    if (landed && landed != from) AdvanceMemory::instance().arm(landed);
}

void install(QWidget* field)
{
    if (field) field->installEventFilter(new EnterFilter(field));
}

}  // namespace EnterToTab
