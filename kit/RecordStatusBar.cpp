/*
 * Builds the eight panels in the header's order and turns a click on the exit panel into
 * exitClicked, but only while that panel's bevel is raised. showCounter and setExitRaised change
 * panels 1 and 8 by their fixed indexes.
 */
#include "kit/RecordStatusBar.h"

#include "kit/engine/RecordCommandState.h"

RecordStatusBar::RecordStatusBar(QWidget* parent) : StatusBar(parent)
{
    setObjectName(QStringLiteral("StbTool"));
    // The panel is given width 0 but reserves room for the widest counter, eight-digit position
    // and count, so it does not resize as the records move.
    addPanel(RecordCommandState::counterText(-1, 0), 0)->reserveRoomFor(RecordCommandState::counterText(99999998, 99999999));
    addPanel(QString(), 62);
    addPanel(QStringLiteral("CAPS"), 38);
    addPanel(QStringLiteral("NUM"), 34);
    addPanel(QStringLiteral("INS"), 28);
    addPanel(QString(), 42, StatusPanel::TimeStyle);
    addPanel(QString(), 80, StatusPanel::DateStyle);
    StatusPanel* exit = addPanel(QStringLiteral("離開"), 40);
    exit->setAlignment(Qt::AlignCenter);
    // Raised at the start, so the window can be closed before any row is pending.
    setExitRaised(true);
    connect(this, &StatusBar::PanelClick, this, [this](StatusPanel* panel) {
        // The bevel test is what makes an inset exit panel ignore clicks.
        if (panel->Index() == kExitPanel && panel->Bevel() == StatusPanel::Raised) emit exitClicked();
    });
}

void RecordStatusBar::showCounter(int position, int rowCount)
{
    Panels(kCounterPanel)->setText(RecordCommandState::counterText(position, rowCount));
}

void RecordStatusBar::setExitRaised(bool raised)
{
    Panels(kExitPanel)->setBevel(raised ? StatusPanel::Raised : StatusPanel::Inset);
}

bool RecordStatusBar::exitRaised() const { return Panels(kExitPanel)->Bevel() == StatusPanel::Raised; }
