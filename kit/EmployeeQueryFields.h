#pragma once
// A query tab that lists or counts one employee's rows: at the top "員工代號：" with the code box,
// its lookup button and the employee's name, and, for a period, "期間：" with two ROC date pairs;
// under them the tab's grid. The code is checked as it is typed; Enter warns of a code no
// employee has and keeps the focus, and otherwise moves on (or runs the tab's query).
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class DataControl;
class Grid;
class RecordTabsParts;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

struct EmployeeQueryFields {
    QWidget* page = nullptr;
    QLineEdit* code = nullptr;
    QLabel* name = nullptr;
    QGridLayout* layout = nullptr;

    // codeName / nameName: the object names of the box and the label. checkCode: the window's
    // marker. accepted: what Enter does with a known code (empty: the next field).
    static EmployeeQueryFields make(QWidget* page, const QString& codeName, const QString& nameName, QToolButton* search,
                                    int* checkCode, std::function<void()> accepted = {});
    // The "期間：" row: the window's date pair 2, "～", its pair 3 (made here).
    void addPeriod(RecordTabsParts& parts);
    // The grid under the fields, named, on source, with its columns as (caption, bound column);
    // the last column takes the width left.
    Grid* addGrid(const QString& name, DataControl* source, std::initializer_list<std::pair<QString, QString>> columns);

    static inline const QString kNoEmployeeText = QStringLiteral("無此【員工代碼】,請重新輸入");
};
