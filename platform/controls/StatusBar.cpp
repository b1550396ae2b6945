/*
 * StatusPanel is a framed label that knows its 1-based number and can show the current time or
 * date. StatusBar lays panels out in a row and numbers them as they are appended. It forwards each
 * panel's click as PanelClick. A single one-second timer, started by the first time or date panel,
 * calls showNow on every panel; text panels ignore it.
 */
#include "platform/controls/StatusBar.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTimer>

StatusPanel::StatusPanel(int index, QWidget* parent) : QLabel(parent), m_index(index)
{
    setLineWidth(1);
    setMargin(1);
    setBevel(Inset);
}

void StatusPanel::setBevel(int bevel)
{
    m_bevel = bevel;
    switch (bevel) {
    case Raised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Inset: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    // Any bevel other than 1 or 2 draws no frame, and that number is still kept as Bevel().
    default: setFrameStyle(QFrame::NoFrame); break;
    }
}

void StatusPanel::setStyle(Style style)
{
    m_style = style;
    showNow();
}

void StatusPanel::showNow()
{
    // A TextStyle panel keeps whatever text it was given.
    if (m_style == TimeStyle) setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    if (m_style == DateStyle) setText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

void StatusPanel::reserveRoomFor(const QString& widestText)
{
    // The label's own measure of that text: frame, margin and indent included.
    const QString shown = text();
    // The panel shows the widest text only long enough to read sizeHint, then gets its own text
    // back.
    setText(widestText);
    const int needed = sizeHint().width();
    setText(shown);
    if (minimumWidth() < needed) setMinimumWidth(needed);
    // The maximum is raised as well, so a panel of fixed width 60 that needs 80 ends at exactly 80
    // instead of staying capped.
    if (maximumWidth() < needed) setMaximumWidth(needed);
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The click fires only when the release lands inside the panel, so a press dragged off it does
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(this);
}

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 0, 1);
    layout->setSpacing(2);
    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, [this] {
        for (StatusPanel* panel : m_panels) panel->showNow();
    });
}

StatusPanel* StatusBar::addPanel(const QString& text, int width, StatusPanel::Style style)
{
    // The first panel gets index 1, matching Panels().
    auto* panel = new StatusPanel(static_cast<int>(m_panels.size()) + 1, this);
    panel->setText(text);
    panel->setStyle(style);
    if (width > 0) panel->setFixedWidth(width);
    // A fixed width takes stretch 0; a width of 0 takes stretch 1 and shares the spare room with
    // the other unsized panels.
    static_cast<QHBoxLayout*>(layout())->addWidget(panel, width > 0 ? 0 : 1);
    connect(panel, &StatusPanel::clicked, this, &StatusBar::PanelClick);
    m_panels.append(panel);
    // The timer is only started here; once running it refreshes every panel each second.
    if (style != StatusPanel::TextStyle && !m_clock->isActive()) m_clock->start();
    return panel;
}

StatusPanel* StatusBar::Panels(int index) const
{
    if (index < 1 || index > m_panels.size()) return nullptr;
    // Index 1 maps to the first entry of m_panels.
    return m_panels.at(index - 1);
}
