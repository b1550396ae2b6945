/*
 * Builds the top of an employee query tab. make creates the code box, the name label and a
 * CodeCheckField that checks the code against the employee table, and lays them out in row 0 of a
 * grid layout. addPeriod adds a ROC date range in row 1, and addGrid puts that layout above a data
 * grid in a layout installed on the page. The struct holds only pointers to widgets owned by the
 * page, and addGrid is the last step because it is what attaches the field layout to the page.
 */
#include "kit/EmployeeQueryFields.h"

#include "kit/BatchEmployees.h"
#include "kit/CodeCheckField.h"
#include "kit/RecordTabsParts.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

EmployeeQueryFields EmployeeQueryFields::make(QWidget* page, const QString& codeName, const QString& nameName,
                                              QToolButton* search, int* checkCode, std::function<void()> accepted)
{
    EmployeeQueryFields fields;
    fields.page = page;
    // As wide as the widest code of its column; the window gives it the settings' length at load.
    fields.code = FormBuilder::codeField(page, codeName, BatchEmployees::kEmpNoColumnLength);
    fields.name = FormBuilder::valueLabel(page, nameName, 100);
    // The check ties the code box to the name label; Enter on a known code runs accepted, and
    // Enter on an unknown code shows kNoEmployeeText.
    auto* check = new CodeCheckField(fields.code, fields.name, CodeTable::Employee, 1, kNoEmployeeText, checkCode);
    check->warnOnEnter(std::move(accepted));

    fields.layout = new QGridLayout;
    fields.layout->addWidget(new QLabel(QStringLiteral("員工代號："), page), 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(fields.code);
    row->addWidget(search);
    // The name label takes the width left in the row, so a long name does not push the code box or
    // the button.
    row->addWidget(fields.name, 1);
    fields.layout->addLayout(row, 0, 1);
    fields.layout->setColumnStretch(1, 1);
    return fields;
}

void EmployeeQueryFields::addPeriod(RecordTabsParts& parts)
{
    parts.addDatePair(RecordTabsParts::kPeriodStart, page);
    parts.addDatePair(RecordTabsParts::kPeriodEnd, page);
    // Row 1 sits under the code row that make placed in row 0, so make must have run first.
    layout->addWidget(new QLabel(QStringLiteral("期間："), page), 1, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(parts.TDBMask1(RecordTabsParts::kPeriodStart));
    period->addWidget(parts.TDBDate1(RecordTabsParts::kPeriodStart));
    period->addWidget(new QLabel(QStringLiteral("～"), page));
    period->addWidget(parts.TDBMask1(RecordTabsParts::kPeriodEnd));
    period->addWidget(parts.TDBDate1(RecordTabsParts::kPeriodEnd));
    period->addStretch();
    layout->addLayout(period, 1, 1);
}

Grid* EmployeeQueryFields::addGrid(const QString& name, DataControl* source,
                                   std::initializer_list<std::pair<QString, QString>> columns)
{
    auto* grid = new Grid(page);
    grid->setObjectName(name);
    // Each pair adds a column with its caption, bound to the named column of the source, in the
    // order given.
    for (const auto& [caption, column] : columns) grid->addColumn(caption, column);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setDataSource(source);
    // Constructing the layout with the page installs it as the page's layout; the field layout
    // becomes its child here, above the grid, and the grid takes the remaining height.
    auto* tab = new QVBoxLayout(page);
    tab->setContentsMargins(6, 6, 6, 6);
    tab->addLayout(layout);
    tab->addWidget(grid, 1);
    return grid;
}
