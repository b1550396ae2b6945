#pragma once
// Working window 5 (cancellations), in its placeholder form: its tabs and its exit and jump commands.
#include "shell/PlaceholderWindow.h"

class Form5 : public PlaceholderWindow {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent);
};
