/*
 * Keeps two list widgets as a remaining list and a chosen list of employees. Each entry stores its
 * code under kEmpNoRole, and a move takes the item out of one list and adds it to the other, so
 * the code travels with the item. Buttons 0 and 1 move entries to the chosen list and 2 and 3 move
 * them back; 1 and 3 move every entry. Each public operation ends with showCounts, so both labels
 * match the lists. An event filter on the remaining list turns Enter into a move.
 */
#include "kit/EmployeePickerLists.h"

#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <vector>

EmployeePickerLists::EmployeePickerLists(QListWidget* remaining, QListWidget* chosen,
                                         const std::array<QPushButton*, 4>& buttons, QLabel* remainingCount,
                                         QLabel* chosenCount, QObject* parent)
    : QObject(parent), m_remaining(remaining), m_chosen(chosen), m_remainingCount(remainingCount),
      m_chosenCount(chosenCount)
{
    for (int i = 0; i < 4; ++i)
        connect(buttons[i], &QPushButton::clicked, this, [this, i] { CMDCTRL_Click(i); });
    connect(m_remaining, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Making the double-clicked item current first lets the shared moveCurrent path move
        // exactly that item.
        m_remaining->setCurrentItem(item);
        List1_DblClick();
    });
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_chosen->setCurrentItem(item);
        List2_DblClick();
    });
    // Only the remaining list is filtered, so Enter in the chosen list keeps its default handling.
    m_remaining->installEventFilter(this);
    showCounts();
}

void EmployeePickerLists::setRemainingSorted(bool sorted)
{
    m_remaining->setSortingEnabled(sorted);
    // sortItems orders the entries already present at once; entries added later follow the enabled
    // sorting.
    if (sorted) m_remaining->sortItems();
}

void EmployeePickerLists::fill(const std::vector<Entry>& entries)
{
    clear();
    for (const Entry& entry : entries) {
        auto* item = new QListWidgetItem(entry.text);
        item->setData(kEmpNoRole, entry.empNo);
        m_remaining->addItem(item);
    }
    // An empty input leaves no current row.
    if (m_remaining->count() > 0) m_remaining->setCurrentRow(0);
    showCounts();
}

void EmployeePickerLists::clear()
{
    m_remaining->clear();
    m_chosen->clear();
    showCounts();
}

QStringList EmployeePickerLists::chosenCodes() const
{
    QStringList codes;
    for (int i = 0; i < m_chosen->count(); ++i) codes.append(m_chosen->item(i)->data(kEmpNoRole).toString());
    return codes;
}

bool EmployeePickerLists::moveCurrent(QListWidget* from, QListWidget* to)
{
    QListWidgetItem* current = from->currentItem();
    if (!current) return false;
    // takeItem hands the item to the caller and addItem gives it to the target list, so the item
    // and its stored code are moved, not copied or deleted.
    QListWidgetItem* item = from->takeItem(from->row(current));
    to->addItem(item);
    // The list would make the next entry current by itself; the user chooses the next one.
    from->setCurrentRow(-1);
    from->clearSelection();
    to->setCurrentRow(-1);
    to->clearSelection();
    return true;
}

void EmployeePickerLists::moveAll(QListWidget* from, QListWidget* to)
{
    // The entry current when the button was pressed goes first, then the others from the top.
    // Taken from the end and added in one go: entry by entry, five thousand employees took a minute.
    std::vector<QListWidgetItem*> moved;
    moved.reserve(from->count());
    // With A, B, C, D and C current, moved becomes C, D, B, A, and reversing from index 1 gives C,
    // A, B, D.
    if (QListWidgetItem* current = from->currentItem()) moved.push_back(from->takeItem(from->row(current)));
    const std::size_t first = moved.size();
    while (from->count() > 0) moved.push_back(from->takeItem(from->count() - 1));
    std::reverse(moved.begin() + first, moved.end());
    for (QListWidgetItem* item : moved) to->addItem(item);
    from->setCurrentRow(-1);
    from->clearSelection();
    to->setCurrentRow(-1);
    to->clearSelection();
}

void EmployeePickerLists::CMDCTRL_Click(int index)
{
    // Indexes 0 and 1 move from remaining to chosen and 2 and 3 from chosen to remaining; 1 and 3
    // move every entry, 0 and 2 only the current one.
    QListWidget* from = index < 2 ? m_remaining : m_chosen;
    QListWidget* to = index < 2 ? m_chosen : m_remaining;
    if (index == 1 || index == 3) {
        moveAll(from, to);
    } else if (!moveCurrent(from, to)) {
        // The message appears only for a single move with nothing current; moving everything from
        // an empty list is silent.
        Dialogs::showError(m_remaining->window(), kNoEntryText, Dialogs::Icon::None);
    }
    showCounts();
}

void EmployeePickerLists::List1_DblClick()
{
    moveCurrent(m_remaining, m_chosen);
    showCounts();
}

void EmployeePickerLists::List2_DblClick()
{
    moveCurrent(m_chosen, m_remaining);
    showCounts();
}

void EmployeePickerLists::List1_KeyDown(int key)
{
    if (!EnterToTab::isEnter(key)) return;
    // After an Enter move the first remaining entry becomes current, so pressing Enter again keeps
    // choosing from the top, unlike a button move, which leaves no entry current.
    if (moveCurrent(m_remaining, m_chosen) && m_remaining->count() > 0) m_remaining->setCurrentRow(0);
    showCounts();
}

bool EmployeePickerLists::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_remaining && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (EnterToTab::isEnter(key)) {
            List1_KeyDown(key);
            // Returning true keeps the list from also handling Enter.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void EmployeePickerLists::showCounts()
{
    m_remainingCount->setText(QString::number(m_remaining->count()));
    m_chosenCount->setText(QString::number(m_chosen->count()));
}
