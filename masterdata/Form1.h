#pragma once
// Working window 1, the master-data window: one tab per master table (titles, units, employment
// types, time slots, shift classes, employees), each kept through its record source and record
// command bar; a tab's table is read again, first row current, every time the tab is chosen.
#include "services/WorkingWindow.h"

#include <array>

class DataControl;
class EmployeePage;
class Grid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class RecordCommandBar;
class RecordStatusBar;
class TabControl;
class TimeField;
struct RecordTab;

class Form1 : public WorkingWindow {
    Q_OBJECT
public:
    static constexpr int kTabs = 6;
    static constexpr int kEmployeeTab = 5;
    static constexpr int kTimeSlotTab = 3;
    static constexpr int kShiftClassTab = 4;

    explicit Form1(QWidget* parent);

    std::array<DataControl*, kTabs> Data1{};

    bool TabBound = false;
    int CheckCode = 0;
    int DateSyncGuard = 0;
    bool MonthsGuard = false;

    void Form_Load() override;
    void selectTab(int tab) override;

    void UpdateCommandState();
    void CtrlCmd0_Click(int Index);
    void CtrlCmd1_Click(int Index);
    void CtrlCmd2_Click(int Index);
    void CtrlCmd3_Click(int Index);
    void CtrlCmd4_Click(int Index);
    void Data1_Reposition(int Index);
    void SSTab1_Click(int previousTab);
    void StbTool_PanelClick();
    void OptCT_Click(int Index);
    void Combo1_Click(int position);
    void Search_Click(int Index);

protected:
    void Form_Unload() override;

private:
    TabControl* SSTab1 = nullptr;
    // CtrlCmd0 to CtrlCmd4, by tab; the employee tab brings its own bar.
    std::array<RecordCommandBar*, 5> CtrlCmd{};
    std::array<QGroupBox*, 5> Frame1{};
    std::array<Grid*, 3> TDBGrid2{};  // titles, units, employment types
    EmployeePage* Employees = nullptr;  // tab 5, with its own command bar
    RecordStatusBar* StbTool = nullptr;

    std::array<QLineEdit*, 2> Text1{}, Text2{}, Text3{};  // code and name of tabs 0 to 2

    // Time slots: Text4(6) and Text4(7) are the hidden ElstType and CardType fields.
    std::array<QLineEdit*, 11> Text4{};
    QCheckBox* CheckRest = nullptr;
    std::array<QRadioButton*, 5> OptCT{};
    std::array<QCheckBox*, 4> CheckT{};
    // StrIn1, StrIn3, StdT1 to StdT4, EndOut2, EndOut4
    std::array<TimeField*, 8> TDBTime1{};
    QComboBox* Combo1 = nullptr;

    // Shift classes: code, name, then per stage k (1 to 6) the time slot 3k-1, working days 3k
    // and rest days 3k+1.
    std::array<QLineEdit*, 20> Text5{};
    QCheckBox* Check1 = nullptr;
    std::array<QToolButton*, 6> Search{};

    QWidget* buildCodeListPage(int tab, std::array<QLineEdit*, 2>& fields, const QStringList& gridCaptions,
                               const QStringList& columns, const QStringList& labels, const std::array<int, 2>& lengths);
    QWidget* buildTimeSlotPage();
    QWidget* buildShiftClassPage();
    QWidget* buildEmployeePage();
    RecordCommandBar* addCommandBar(int tab, QWidget* page);
    // A page whose fields all lie in its edit frame, the command bar below; returns the frame.
    QGroupBox* addEditFramePage(int tab, QWidget* page);
    RecordTab recordTab(int tab) const;
    bool bindTab(int tab);
    // The code field of each of tabs 0 to 4, their first field.
    std::array<QLineEdit*, 5> codeFields() const;
    void runRecordCommand(int tab, int index);
    // "存檔" on tabs 0 to 4: the code first, then what the page itself needs.
    bool rowMayBeStored(int tab);
    void showTimeSlotChoices();
    bool timeSlotMayBeStored();
    bool shiftClassMayBeStored();
};
