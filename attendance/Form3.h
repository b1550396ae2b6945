#pragma once
// Working window 3 (punches and attendance): reads a day's punch file and evaluates it, clears old
// punches, lists punches by day or employee, reviews exceptions and attendance rows with their
// leave days and cancellations, re-evaluates a day and jumps to the leave, cancellation, overtime
// and report windows. The punch and attendance tables are read a page at a time, so the window
// opens at once on years of history.
#include "kit/CodeNames.h"
#include "platform/data/TableChanges.h"
#include "services/WorkingWindow.h"

#include <array>

class DataControl;
class Grid;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class StatusBar;
class StatusPanel;
class TabControl;

class Form3 : public WorkingWindow {
    Q_OBJECT
public:
    static inline const QString kCounterPrefix = QStringLiteral("資料錄:");
    static inline const QString kImportingText = QStringLiteral("執行狀況：");
    static inline const QString kNoSuchEmployee = QStringLiteral("無此【員工代碼】,請重新輸入");
    static inline const QString kReevaluatedText = QStringLiteral("異常處理已完成!!");
    static inline const QString kReevaluationLabel = QStringLiteral("重算日期");
    static inline const QString kPunchFileFilter = QStringLiteral("Text (*.txt)");

    explicit Form3(QWidget* parent);
    ~Form3() override;

    // Data1(i): the main record source of tab i; Data3(1) leave days and Data3(2) cancellations
    // of the exception and attendance-query tabs (Data3(0) is not used).
    std::array<DataControl*, 4> Data1{};
    std::array<DataControl*, 3> Data3{};

    bool Importing = false;
    bool EmpNotFound = false;
    bool RecalcMode = false;

    void Form_Load() override;
    void selectTab(int tab) override;

    void SSTab1_Click(int previousTab);
    // Binds the current tab's record sources to their whole tables; false after a read failure.
    bool LoadTabData();
    void Data1_Reposition(int index);
    void StbTool_PanelClick(StatusPanel* panel);
    void CtrlCmd0_Click(int index);
    void TDBG1_RowColChange();
    void Text1_Change();
    void Text1_KeyDown(int key);
    void Search_Click();
    void TDBG3_RowColChange(int index);
    void TDBG4_RowColChange(int index);
    void CMDCTRL_Click(int index);

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TabControl* SSTab1 = nullptr;
    Grid* TDBG1 = nullptr;
    Grid* TDBG2 = nullptr;
    std::array<Grid*, 2> TDBG3{};  // main grids of tabs 2 and 3
    std::array<Grid*, 4> TDBG4{};  // 0, 1 on tab 2 and 2, 3 on tab 3: leave days, cancellations
    std::array<QToolButton*, 10> CtrlCmd0{};
    std::array<QPushButton*, 12> CMDCTRL{};
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QToolButton* Search = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    StatusBar* StbTool = nullptr;

    void buildImportTab(QWidget* page);
    void buildPunchQueryTab(QWidget* page);
    void buildReviewTab(QWidget* page, int tab);
    void buildStatusBar();
    DataControl* newSource(int index);

    // Commands of the import tab.
    void ReadPunchFile();
    void ImportProgress(int value);
    void EndImport();
    void ClearOldPunches();
    void QueryPunchDay();
    void MovePunches(int index);
    // Commands of the exception and attendance-query tabs.
    void QueryList(int tab);
    void Reevaluate();

    void writeCounter(int index);
    // The grid of tab's main record source and its name column.
    Grid* mainGrid(int tab) const;
    // Fills the name column of tab's main grid from every employee, again only once the
    // employees were written.
    void translateNames(int tab);
    void showFailure(const QString& description);

    // The employees' names, read once for every grid until the employees are written; whether
    // each tab's main grid has them, and as read when.
    QList<CodeName> m_employees;
    TableWatch m_employeesRead;
    bool m_employeesKnown = false;
    std::array<bool, 4> m_namesBuilt{};
    std::array<TableWatch, 4> m_namesRead{};
    bool m_waiting = false;  // the hourglass is up
};
