/*
 * Creates the tab control, the status bar, four record sources and the date pairs as children of
 * the window. Each source's Reposition updates the counter only while its own tab is current, so
 * the counter follows the visible tab. addDatePair, layOut and load are called after construction.
 * showState puts the current tab's source into the given RecordTab before the state refresh.
 */
#include "kit/RecordTabsParts.h"

#include "kit/RecordCommandBar.h"
#include "kit/RecordStatusBar.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TabControl.h"
#include "services/WholeTable.h"
#include "services/WorkingWindow.h"

#include <QVBoxLayout>

RecordTabsParts::RecordTabsParts(WorkingWindow* window, int* checkCode, DateChange changed, DateKey keyDown)
    : m_window(window), m_changed(std::move(changed)), m_keyDown(std::move(keyDown))
{
    m_tabs = new TabControl(window);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_status = new RecordStatusBar(window);
    // Source k belongs to tab k; the lambda captures k to test that pairing.
    for (int k = 0; k < 4; ++k) {
        DataControl* data = m_data[k] = new DataControl(window);
        data->setObjectName(QStringLiteral("Data1_%1").arg(k));
        QObject::connect(data, &DataControl::Reposition, window, [this, k, data] {
            // A source moving on a hidden tab leaves the counter alone: source 2 repositioning
            // while tab 0 is shown changes nothing.
            if (m_tabs->Tab() == k) m_status->showCounter(data->AbsolutePosition(), data->RecordCount());
        });
    }
    m_datePairs = new RocDatePairs(RocDatePairs::Variation::EmployeeDates, checkCode, window);
    m_datePairs->setObjectName(QStringLiteral("DatePairs"));
}

void RecordTabsParts::addDatePair(int k, QWidget* parent)
{
    // makePair returns the field and its picker, and std::tie stores both in slot k. k must be 0
    // to 3, since each array holds four.
    std::tie(m_dateFields[k], m_datePickers[k]) = m_datePairs->makePair(k, parent, QStringLiteral("TDBMask1"), QStringLiteral("TDBDate1"));
    MaskedField* field = m_dateFields[k];
    // The field is the connection's context, so forwarding stops when the field is destroyed.
    QObject::connect(field, &MaskedField::Change, field, [this, k] { m_changed(k); });
    QObject::connect(field, &MaskedField::KeyDown, field, [this, k](int key, Qt::KeyboardModifiers) { m_keyDown(k, key); });
}

void RecordTabsParts::layOut(QWidget* window)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_status);
}

bool RecordTabsParts::load(const std::array<QString, 4>& tables)
{
    for (int k = 0; k < 4; ++k) {
        // Stops at the first source that fails. The sources before it stay bound, and the ones
        // after it are never read.
        if (!BindWholeTable(*m_data[k], tables[k])) {
            m_window->showDbFailure();
            return false;
        }
    }
    return true;
}

void RecordTabsParts::closeSources()
{
    for (DataControl* data : m_data) data->Close();
}

void RecordTabsParts::showState(RecordTab tab)
{
    // The tab index is used directly into the four sources, so the current tab must be 0 to 3.
    const int k = m_tabs->Tab();
    tab.data = m_data[k];
    ShowRecordState(tab, k, m_tabs, m_status);
}
