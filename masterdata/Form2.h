#pragma once
// Working window 2 (holiday calendar and schedules), in its placeholder form: its tabs and its exit and jump commands.
#include "shell/PlaceholderWindow.h"

class Form2 : public PlaceholderWindow {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent);
};
