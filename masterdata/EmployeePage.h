#pragma once
// The employee page, tab 5 "員工資料" of the master-data window: the grid and the edit frame of
// Base06 with its five sub-tabs, the code checks and lookups, the ROC date pairs, the service
// periods in years and months, the granted balances that set the remaining ones, the employee's
// own add, delete, save and find, and the seniority and entitlement batches.
//
// The window hosts the page and owns the state refresh: it binds Data1 like its other record
// tabs, runs ShowRecordState with recordTab(), and connects commandStateChanged (the page asks for
// a refresh), printClicked and exitClicked (the window's jump and close) to itself.
#include "kit/RecordCommandBar.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class CodeCheckField;
class DataControl;
class DatePicker;
class Grid;
class MaskedField;
class QCheckBox;
class QGridLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class RocDatePairs;
class TabControl;

class EmployeePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSeniorityCommand = RecordCommand::kSeniority;
    static constexpr int kEntitlementCommand = RecordCommand::kEntitlement;

    // data: the window's record source of the tab, which the window binds to Base06.
    explicit EmployeePage(DataControl* data, QWidget* parent = nullptr);
    ~EmployeePage() override;

    DataControl* Data1 = nullptr;  // the window's Data1(5)
    int CheckCode = 0;
    bool MonthsGuard = false;
    RocDatePairs* DatePairs = nullptr;  // holds the page's DateSyncGuard

    RecordTab recordTab() const;

    void CtrlCmd5_Click(int Index);
    void Text6_Change(int Index);
    void Text6_LostFocus(int Index);
    void Text7_Change(int Index);
    void Search_Click(int Index);

signals:
    void commandStateChanged();
    void printClicked();
    void exitClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Grid* TDBGrid1 = nullptr;
    QFrame* Frame1 = nullptr;  // encloses the sub-tabs, which draw their own frame
    TabControl* SSTab2 = nullptr;
    RecordCommandBar* CtrlCmd5 = nullptr;
    std::array<QLineEdit*, 27> Text6{};
    std::array<QLineEdit*, 2> Text7{};  // month counts BreakY, SoldierY
    QCheckBox* Check2 = nullptr;
    std::array<MaskedField*, 4> TDBMask1{};
    std::array<DatePicker*, 4> TDBDate1{};
    QLabel* Label12 = nullptr;  // unit name
    QLabel* Label13 = nullptr;  // class name
    QLabel* Label14 = nullptr;  // title name
    QLabel* Label15 = nullptr;  // employment-type name
    QLabel* Label4_0 = nullptr;  // rule-set name
    // 0, 1, 4, 5 remaining; 2, 3, 6, 7 taken (this year, last year, personal, sick)
    std::array<QLabel*, 8> Label25{};
    std::array<QToolButton*, 11> Search{};  // 6 to 10 on this page

    // The sub-tabs, each in a file of its own (EmployeePageGeneral.cpp and so on).
    QWidget* buildGeneralTab();
    QWidget* buildLeaveTab();
    QWidget* buildContactTab();
    QWidget* buildCareerTab();
    QWidget* buildWebTab();
    // What the sub-tabs are built from.
    static constexpr int kWholeLine = -1;
    struct FieldRow {
        const char16_t* caption;
        int index;      // of Text6
        int maxLength;  // 0: no limit
        int shown;      // characters the field shows whole; kWholeLine: it takes its line
    };
    QWidget* buildFieldsTab(const std::vector<FieldRow>& rows);
    static QGridLayout* compactGrid(QWidget* tab);
    QHBoxLayout* addDatePair(int k, QWidget* parent);
    QLineEdit* addText6(int index, QWidget* parent, int maxLength = 0);
    void bindFields();
    void addNewEmployee();
    void deleteEmployee();
    void saveEmployee();
    // The code box takes typed no more than the settings' length; the save refuses a new or
    // changed code longer than that, and keeps a code stored longer.
    void limitCodeTyping();
    bool codeLengthAccepted(bool adding);
    void findEmployee();
    void runSeniorityBatch();
    void runEntitlementBatch();
    void rereadKeepingCurrentRow();
    void refreshState();

    std::vector<CodeCheckField*> m_codeChecks;
    qint64 m_rowBeforeAdd = 0;
};
