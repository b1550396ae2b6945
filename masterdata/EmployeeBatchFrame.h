#pragma once
// The frame of a batch tab that writes one entry for many employees (the cancellation, overtime
// and leave batches): the picker lists with their move buttons and counts on the left, and on the
// right the batch's own fields, one captioned row each, which the window adds (a date pair,
// times, codes...), closed by "登錄人員：" and the label with the time of the last confirmed run.
//
// What windows may rely on:
// - List1 / List2, CMDCTRL(0..3), Label3(0) "剩餘人數：" / Label3(1) "選取人數：" and Pickers as
//   EmployeePickerLists describes them; List1 keeps its entries sorted by their text.
// - start() empties both lists, fills List1 with the employees still employed (first entry
//   current), shows the account in Label4_23 and empties Label16; false when they could not be
//   read (*error says why; the lists are then empty).
// - The frame is only a container: enabling it, the batch buttons and the writing stay the
//   window's.
#include <QGroupBox>
#include <array>
#include <initializer_list>

class Database;
class EmployeePickerLists;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;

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

    // One row of the field column: the caption, then the widgets left to right.
    void addRow(const QString& caption, std::initializer_list<QWidget*> widgets);
    // The last two rows: the time-stamp label under its caption, then "登錄人員：".
    void addStampRows(const QString& stampCaption);

    bool start(Database& db, const QString& account, QString* error = nullptr);

private:
    QGridLayout* m_fields = nullptr;
    int m_rows = 0;
};
