#include "platform/controls/TabControl.h"

TabControl::TabControl(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int current) {
        const int previous = m_current;
        m_current = current;
        if (previous >= 0 && current >= 0 && previous != current) emit Click(previous);
    });
}
