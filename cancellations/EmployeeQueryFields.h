#pragma once
// The fields at the top of a query tab that lists or counts one employee's rows: "員工代號：" with
// the code box, its lookup button and the employee's name, and, for a period, "期間：" with two
// ROC date pairs. The code is checked as it is typed; Enter warns of a code no employee has and
// keeps the focus, and otherwise moves on (or runs the tab's query).
#include <QString>
#include <array>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

struct EmployeeQueryFields {
    QLineEdit* code = nullptr;
    QLabel* name = nullptr;
    QGridLayout* layout = nullptr;

    // codeName / nameName: the object names of the box and the label. checkCode: the window's
    // marker. accepted: what Enter does with a known code (empty: the next field).
    static EmployeeQueryFields make(QWidget* page, const QString& codeName, const QString& nameName, QToolButton* search,
                                    int* checkCode, std::function<void()> accepted = {});
    // The "期間：" row: the first pair, "～", the second pair (field and picker each).
    void addPeriod(QWidget* page, const std::array<QWidget*, 4>& pairs);

    static inline const QString kNoEmployeeText = QStringLiteral("無此【員工代碼】,請重新輸入");
};
