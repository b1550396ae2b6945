#pragma once
// Working window 6 (overtime), in its placeholder form: its tabs and its exit and jump commands.
#include "shell/PlaceholderWindow.h"

class Form6 : public PlaceholderWindow {
    Q_OBJECT
public:
    explicit Form6(QWidget* parent);
};
