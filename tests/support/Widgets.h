#pragma once
// How a test reaches a window's widgets: by their object names, the designer's names ("Text1"),
// and for a control array the name with its index ("Text1_0"). A missing widget fails the test
// with its name instead of crashing it.
#include <QObject>
#include <QString>
#include <stdexcept>

namespace Widgets {

template <class T>
T* child(const QObject* window, const QString& name)
{
    T* widget = window->findChild<T*>(name);
    if (!widget)
        throw std::logic_error("no widget " + name.toStdString() + " of type " + T::staticMetaObject.className());
    return widget;
}

template <class T>
T* child(const QObject* window, const QString& name, int index)
{
    return child<T>(window, name + QLatin1Char('_') + QString::number(index));
}

}  // namespace Widgets
