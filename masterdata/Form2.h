#pragma once
// Working window 2 (制度管理): the holiday calendar (tab 0), the schedule generation with the
// schedule query (tab 1) and the day change for chosen employees (tab 2). The window has no record
// command bar; its status bar shows the schedule grid's record counter and closes the window by
// its exit panel.
#include "services/WorkingWindow.h"

#include <QList>
#include <array>

class DataControl;
class DatePicker;
class EmployeePickerLists;
class Grid;
class MaskedField;
class MonthCalendar;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class RocDatePairs;
class RecordStatusBar;
class StatusPanel;
class TabControl;

class Form2 : public WorkingWindow {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent);

    void Form_Load() override;
    void selectTab(int tab) override;

    // Handlers, named after the events they serve.
    void StbTool_PanelClick(StatusPanel* panel);
    void Data1_Reposition();
    void TDBC1_DblClick();
    void CmdCal_Click();
    void CmdQuery_Click();
    void Command2_Click();
    void Option1_Click();
    void Command3_Click();

    DataControl* Data1 = nullptr;
    EmployeePickerLists* Pickers = nullptr;
    RocDatePairs* DatePairs = nullptr;
    int CheckCode = 0;

    static inline const QString kHolidayGroup = QStringLiteral("nowork");
    static inline const QString kGenerationDatesText = QStringLiteral("日期輸入錯誤,無法產生班別表,請重新輸入日期........");
    static inline const QString kGeneratedText = QStringLiteral("排班表已產生完成,請按<確定>繼續.......");
    static inline const QString kNotFoundText = QStringLiteral("查無此資料,請重新輸入查詢條件........");
    static inline const QString kNoEmployeeText = QStringLiteral("請選擇欲修改時段之員工代碼");
    static inline const QString kNoTimeSlotText = QStringLiteral("無此【時段代碼】,請重新輸入");

private:
    TabControl* SSTab1 = nullptr;
    MonthCalendar* TDBC1 = nullptr;
    std::array<QComboBox*, 11> Combo2{};
    std::array<MaskedField*, 5> Mk2{};
    std::array<DatePicker*, 5> TDBD2{};
    QPushButton* CmdCal = nullptr;
    QPushButton* CmdQuery = nullptr;
    Grid* TDBG1 = nullptr;
    QPushButton* Command2 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    std::array<QPushButton*, 4> CMDCTRL{};
    std::array<QLabel*, 2> Label3{};
    std::array<QRadioButton*, 2> Option1{};
    QLabel* Lb1_5 = nullptr;
    QPushButton* Command3 = nullptr;
    RecordStatusBar* StbTool = nullptr;

    QWidget* buildCalendarTab();
    // A frame of three ranges (employees, dates, classes or time slots) beside its command.
    struct RangeFrame {
        std::array<int, 4> boxes;  // Combo2 indexes: employee from, to; third range from, to
        int firstPair;             // the date pair of the from date; the to date is the next
        QString lastCaption;
        QPushButton* command;
    };
    void Form_Unload() override;
    QGroupBox* buildRangeFrame(const QString& title, const RangeFrame& ranges, QWidget* page);
    QWidget* buildScheduleTab();
    QWidget* buildDayChangeTab();
    void addDatePair(int k, QWidget* parent);
    bool loadLists();
    bool loadHolidays();
    void dressHolidayGroup();
    // False, after the warning, when a date field of the command holds what its picker does not.
    bool datesAccepted(std::initializer_list<int> pairs, const QString& warning);
    void warn(const QString& text);
};
