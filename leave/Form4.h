#pragma once
// Working window 4 (leave), in its placeholder form: its tabs and its exit and jump commands.
#include "shell/PlaceholderWindow.h"

class Form4 : public PlaceholderWindow {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent);
};
