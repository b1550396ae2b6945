#pragma once
// The backdrop of the home state: an empty child of the main window's client area in the
// window colour, placed and sized like a working window.
#include <QWidget>

class Form0 : public QWidget {
    Q_OBJECT
public:
    explicit Form0(QWidget* parent);
};
