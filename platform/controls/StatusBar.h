#pragma once
// The status bar of the working windows: a row of panels numbered from 1.
// What windows may rely on:
// - Panels(i) for i from 1 to PanelCount() (nullptr outside), each with Text/setText and
//   Bevel/setBevel: 1 inset, 2 raised (0 flat).
// - A panel of style Time or Date shows the current time ("HH:mm") or date ("yyyy/MM/dd") and
//   keeps it current.
// - reserveRoomFor(widest) widens a panel, never narrows it, so that the widest text it will show
//   fits whole (a counter's largest count, for one).
// - PanelClick(panel) fires when a panel is clicked, whatever its bevel; the window decides.
#include <QLabel>
#include <QList>

class QTimer;

class StatusPanel : public QLabel {
    Q_OBJECT
public:
    enum Style { TextStyle, TimeStyle, DateStyle };
    enum Bevels { Flat = 0, Inset = 1, Raised = 2 };

    StatusPanel(int index, QWidget* parent);
    int Index() const { return m_index; }
    QString Text() const { return text(); }
    void setBevel(int bevel);
    int Bevel() const { return m_bevel; }
    void setStyle(Style style);
    Style style() const { return m_style; }
    void showNow();
    void reserveRoomFor(const QString& widestText);

signals:
    void clicked(StatusPanel* panel);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
    int m_bevel = Inset;
    Style m_style = TextStyle;
};

class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Appends panel number PanelCount() + 1; a width of 0 lets it share the spare room.
    StatusPanel* addPanel(const QString& text = {}, int width = 0, StatusPanel::Style style = StatusPanel::TextStyle);
    StatusPanel* Panels(int index) const;
    int PanelCount() const { return static_cast<int>(m_panels.size()); }

signals:
    void PanelClick(StatusPanel* panel);

private:
    QList<StatusPanel*> m_panels;
    QTimer* m_clock = nullptr;
};
