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
    SSTab1 = new TabControl(window);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    StbTool = new RecordStatusBar(window);
    for (int k = 0; k < 4; ++k) {
        DataControl* data = Data1[k] = new DataControl(window);
        data->setObjectName(QStringLiteral("Data1_%1").arg(k));
        QObject::connect(data, &DataControl::Reposition, window, [this, k, data] {
            if (SSTab1->Tab() == k) StbTool->showCounter(data->AbsolutePosition(), data->RecordCount());
        });
    }
    DatePairs = new RocDatePairs(RocDatePairs::Variation::EmployeeDates, checkCode, window);
}

void RecordTabsParts::addDatePair(int k, QWidget* parent)
{
    std::tie(TDBMask1[k], TDBDate1[k]) = DatePairs->makePair(k, parent, QStringLiteral("TDBMask1"), QStringLiteral("TDBDate1"));
    QObject::connect(TDBMask1[k], &MaskedField::Change, TDBMask1[k], [this, k] { m_changed(k); });
    QObject::connect(TDBMask1[k], &MaskedField::KeyDown, TDBMask1[k],
                     [this, k](int key, Qt::KeyboardModifiers) { m_keyDown(k, key); });
}

void RecordTabsParts::layOut(QWidget* window)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(StbTool);
}

bool RecordTabsParts::load(const std::array<QString, 4>& tables)
{
    for (int k = 0; k < 4; ++k) {
        if (!BindWholeTable(*Data1[k], tables[k])) {
            m_window->showDbFailure();
            return false;
        }
    }
    return true;
}

void RecordTabsParts::closeSources()
{
    for (DataControl* data : Data1) data->Close();
}

void RecordTabsParts::showState(RecordTab tab)
{
    const int k = SSTab1->Tab();
    tab.data = Data1[k];
    ShowRecordState(tab, k, SSTab1, StbTool);
}
