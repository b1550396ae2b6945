/*
 * Builds the employee code box, the name label beside it and a grid layout that holds them
 * together with the caller's lookup button on row 0, and can then add a period row beneath it.
 * Call make first, because addPeriod writes row 1 into the layout that make created.
 */
#include "cancellations/EmployeeQueryFields.h"

#include "masterdata/CodeCheckField.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

EmployeeQueryFields EmployeeQueryFields::make(QWidget* page, const QString& codeName, const QString& nameName,
                                              QToolButton* search, int* checkCode, std::function<void()> accepted)
{
    EmployeeQueryFields fields;
    fields.code = new QLineEdit(page);
    fields.code->setObjectName(codeName);
    fields.code->setFixedWidth(80);
    fields.name = new QLabel(page);
    fields.name->setObjectName(nameName);
    fields.name->setMinimumWidth(100);
    // The check field ties the box to the label against the employee table and reports through the
    // window's checkCode; accepted is handed to warnOnEnter, so Enter on a known code runs it.
    auto* check = new CodeCheckField(fields.code, fields.name, CodeTable::Employee, 1, kNoEmployeeText, checkCode);
    check->warnOnEnter(std::move(accepted));

    fields.layout = new QGridLayout;
    fields.layout->addWidget(new QLabel(QStringLiteral("員工代號："), page), 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(fields.code);
    row->addWidget(search);
    // Stretch factor 1 gives the name label whatever width the fixed 80-pixel code box and the
    // button leave.
    row->addWidget(fields.name, 1);
    fields.layout->addLayout(row, 0, 1);
    fields.layout->setColumnStretch(1, 1);
    return fields;
}

// pairs holds the start field, start picker, end field and end picker; addStretch keeps the four
// at their natural width on the left.
void EmployeeQueryFields::addPeriod(QWidget* page, const std::array<QWidget*, 4>& pairs)
{
    layout->addWidget(new QLabel(QStringLiteral("期間："), page), 1, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(pairs[0]);
    period->addWidget(pairs[1]);
    period->addWidget(new QLabel(QStringLiteral("～"), page));
    period->addWidget(pairs[2]);
    period->addWidget(pairs[3]);
    period->addStretch();
    layout->addLayout(period, 1, 1);
}
