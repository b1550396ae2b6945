#pragma once
// The main window: a frame of fixed size holding the toolbar Tb of eight buttons and a client
// area in which the backdrop Form0 or one working window stands. Its close box and close
// requests follow its system menu (no Close item, no closing); it never offers Maximize.
// The switching between windows lives in Module1; this class only shows what it is told.
#include "app/SystemMenu.h"

#include <QMainWindow>

class Form0;
class QAction;
class QScrollArea;
class QToolBar;

class MDI : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString kHomeTitle = QStringLiteral("Quorin V1.1 - Dravimo");
    static const QStringList& buttonCaptions();  // buttons 1 to 8

    MDI();
    ~MDI() override;

    QToolBar* Tb() const { return m_tb; }
    QAction* button(int index) const;  // 1 to 8; nullptr otherwise
    QString buttonCaption(int index) const;
    // The toolbar's own enabled state: while it is off a click on any button does nothing, yet
    // the buttons keep their own enabled look so that the open window's button stays marked.
    void setToolbarEnabled(bool enabled) { m_toolbarEnabled = enabled; }
    bool toolbarEnabled() const { return m_toolbarEnabled; }

    QWidget* clientArea() const { return m_client; }
    Form0* backdrop() const { return m_backdrop; }
    SystemMenu& systemMenu() { return m_systemMenu; }

    // Brings the frame in line with the system menu: the close box is there exactly when Close is.
    void DrawMenuBar();

    void Tb_ButtonClick(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void MDIForm_Resize();

private:
    QToolBar* m_tb = nullptr;
    QList<QAction*> m_buttons;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_client = nullptr;
    Form0* m_backdrop = nullptr;
    SystemMenu m_systemMenu;
    bool m_toolbarEnabled = true;
};
