#pragma once
// Working window 1 (master data), in its placeholder form: its tabs and its exit and jump commands.
#include "shell/PlaceholderWindow.h"

class Form1 : public PlaceholderWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent);
};
