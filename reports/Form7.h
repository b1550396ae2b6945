#pragma once
// Working window 7 (reports), in its placeholder form: its tabs and its exit command. It needs
// the shared connection only while it fills its criteria lists, and closes it again.
#include "shell/PlaceholderWindow.h"

class Form7 : public PlaceholderWindow {
    Q_OBJECT
public:
    explicit Form7(QWidget* parent);

    void Form_Load() override;
};
