#pragma once
// Working window 3 (punches and attendance), in its placeholder form: its tabs and its exit and jump commands.
#include "shell/PlaceholderWindow.h"

class Form3 : public PlaceholderWindow {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent);
};
