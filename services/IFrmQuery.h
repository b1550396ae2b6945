#pragma once
// The query-options dialog: how a list is to be filtered (all, by date, date and employee,
// employee, date and unit), followed by the date dialog and the lookups the option needs.
// What callers may rely on:
// - Show() builds the dialog anew, runs it through Dialogs::ExecModal and returns the choice
//   with the values it needs, or nullopt when nothing is to change: "取消", the close box,
//   "確定" with no option chosen, or a cancel in any of the dialogs that follow.
#include "services/QueryProtocol.h"

#include <QDialog>
#include <array>
#include <optional>

class QButtonGroup;
class QPushButton;
class QRadioButton;

class IFrmQuery : public QDialog {
    Q_OBJECT
public:
    explicit IFrmQuery(QWidget* parent = nullptr);

    static std::optional<QueryChoice> Show(QWidget* parent = nullptr);

    void CmdOk_Click();
    void CmdCancel_Click();

    // The chosen option's number, -1 while none is chosen.
    int chosenOption() const;
    const std::optional<QueryChoice>& choice() const { return m_choice; }

private:
    std::array<QRadioButton*, 5> Option1{};
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    // Shows the dialogs the option needs, one after the other; false when one was cancelled.
    bool askValues(QueryChoice& choice);

    QButtonGroup* m_group = nullptr;
    std::optional<QueryChoice> m_choice;
};
