#pragma once
// The frame of a batch tab that writes one entry for many employees (the cancellation, overtime
// and leave batches): the picker lists with their move buttons between them and their counts,
// across the frame, wide enough for an entry of the longest name; under them the batch's own
// fields, captioned rows two to a line, which the window adds (a date pair, times, codes...),
// closed by the label with the time of the last confirmed run and "登錄人員：".
//
// What windows may rely on:
// - List1 / List2, CMDCTRL(0..3), Label3(0) "剩餘人數：" / Label3(1) "選取人數：" and Pickers as
//   EmployeePickerLists describes them; List1 keeps its entries sorted by their text.
// - start() empties both lists, fills List1 with the employees still employed (first entry
//   current, the focus in it), shows the account in Label4_23 and empties Label16; when they
//   cannot be read it says so ("錯誤訊息") and leaves the lists empty.
// - showRunning() locks the window to the batch while it runs; confirm() and chosenForWriting()
//   are the confirmation's question and its checks of the chosen list and the fields.
// - Tab goes List1, List2, the fields that take the focus in the order of their rows, the move
//   buttons, then the batch buttons (set by makePage, once every row is in).
// - The batch buttons, the fields' own checks and the writing stay the window's.
#include <QDateTime>
#include <QGroupBox>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class Database;
class EmployeePickerLists;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class RecordStatusBar;
class TabControl;

class EmployeeBatchFrame : public QGroupBox {
    Q_OBJECT
public:
    // moveCaptions: the captions of CMDCTRL(0) to (3), top to bottom.
    EmployeeBatchFrame(const std::array<QString, 4>& moveCaptions, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    std::array<QPushButton*, 4> CMDCTRL{};
    std::array<QLabel*, 2> Label3{};
    EmployeePickerLists* Pickers = nullptr;
    QLabel* Label4_23 = nullptr;  // the login account while a batch runs
    QLabel* Label16 = nullptr;    // the time of the last confirmed run

    // One row of the fields: the caption, then the widgets left to right. The rows fill the lines
    // under the lists two at a time, left half first; a wrapping value label (FormBuilder) takes
    // the rest of its half.
    void addRow(const QString& caption, std::initializer_list<QWidget*> widgets);
    // The next row begins a line of its own, so that rows that belong together share a line.
    void startLine();
    // The last line: the time stamp beside its caption, then "登錄人員：".
    void addStampRows(const QString& stampCaption);

    // The batch tab's page: this frame above, the batch buttons (CmdBat(0..), captioned in order)
    // at the right below it; clicked receives a button's index. Call it after the last row.
    QWidget* makePage(const QStringList& captions, QList<QPushButton*>& buttons, const std::function<void(int)>& clicked);

    bool start(Database& db, const QString& account);
    // Running: the frame enabled, the exit panel inset and every tab but the current one
    // disabled; idle: the reverse.
    void showRunning(bool running, TabControl* tabs, RecordStatusBar* status);
    // The question (Yes/No, "警告訊息"); on Yes the time of the run, also shown in Label16.
    std::optional<QDateTime> confirm(const QString& question);
    // The chosen employees' codes when the batch may write. With no one chosen the messages
    // "請選擇員工代碼...." and kMissingInputText, with fields incomplete kMissingInputText alone
    // ("錯誤訊息" both); then the list is empty.
    QStringList chosenForWriting(bool fieldsComplete);

    static inline const QString kChooseEmployeesText = QStringLiteral("請選擇員工代碼....");
    static inline const QString kMissingInputText = QStringLiteral("部份欄位未輸入所以存檔不成功,請重新輸入...");

private:
    void setKeyboardOrder(const QList<QPushButton*>& batchButtons);

    QGridLayout* m_fields = nullptr;
    int m_slots = 0;  // the halves of the field lines taken so far
    QList<QWidget*> m_rowWidgets;  // every widget of the field rows, in row order
};
