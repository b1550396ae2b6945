#pragma once
// The employee picker lists of a window: the employees remaining (List1) and chosen (List2), the
// move buttons ">", ">>", "<", "<<", double-click and Enter moves, and the two counters. Every
// entry carries its employee code beside its text, so the code is never cut back out of the text.
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class EmployeePickerLists : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QString empNo;
        QString text;
    };
    static constexpr int kEmpNoRole = 0x0100;  // Qt::UserRole

    EmployeePickerLists(QListWidget* remaining, QListWidget* chosen, const std::array<QPushButton*, 4>& buttons,
                        QLabel* remainingCount, QLabel* chosenCount, QObject* parent = nullptr);

    // Keeps the remaining list sorted by the entries' texts, entries moved back included.
    void setRemainingSorted(bool sorted);
    // Fills the remaining list (its first entry current) and empties the chosen one.
    void fill(const std::vector<Entry>& entries);
    void clear();
    // The employee codes of the chosen list, in list order.
    QStringList chosenCodes() const;

    // The moves, as the buttons, the double-clicks and Enter in List1 run them.
    void CMDCTRL_Click(int index);
    void List1_DblClick();
    void List2_DblClick();
    void List1_KeyDown(int key);

    static inline const QString kNoEntryText = QStringLiteral("請選擇員工編號及姓名...");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the current entry of `from` to the end of `to`; false when `from` has none.
    bool moveCurrent(QListWidget* from, QListWidget* to);
    void moveAll(QListWidget* from, QListWidget* to);
    void showCounts();

    QListWidget* m_remaining;
    QListWidget* m_chosen;
    QLabel* m_remainingCount;
    QLabel* m_chosenCount;
};
