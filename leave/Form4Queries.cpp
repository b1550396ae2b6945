// Tabs 4 "瀏覽" and 5 "假時查詢" of the leave window: one employee's applications, the latest
// leave first, and one employee's leave hours per leave type over a period. Neither writes.
#include "leave/Form4.h"

#include "kit/BatchEmployees.h"
#include "kit/CodeNames.h"
#include "leave/engine/LeaveBrowsing.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "platform/data/SqlValue.h"
#include "platform/values/DaysHours.h"
#include "services/Module1.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The employee code, its lookup button and the name beside it, in one row.
QHBoxLayout* employeeRow(QWidget* parent, QLineEdit* field, QToolButton* search, QLabel* name)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("員工代號："), parent));
    row->addWidget(field);
    row->addWidget(search);
    row->addWidget(name);
    row->addStretch();
    return row;
}

// As wide as the widest code of its column; it takes typed the settings' length once the window loads.
QLineEdit* employeeField(QWidget* parent, const QString& name)
{
    return FormBuilder::codeField(parent, name, BatchEmployees::kEmpNoColumnLength);
}

}  // namespace

QWidget* Form4::buildBrowseTab()
{
    auto* page = new QWidget;
    Text5 = employeeField(page, QStringLiteral("Text5"));
    Text5->installEventFilter(this);
    connect(Text5, &QLineEdit::textChanged, this, &Form4::Text5_Change);
    QToolButton* search = addSearchButton(6, QStringLiteral("員工代碼查詢"), page);
    QLabel* name = addLabel4(Label4Index::BrowseEmployeeName, page, 140);

    QGroupBox* frame = Frame1[kBrowseTab] = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame1_4"));
    Grid* grid = TDBGrid1[3] = new Grid(frame);
    grid->setObjectName(QStringLiteral("TDBGrid1_3"));
    grid->addColumn(QStringLiteral("請領"), QStringLiteral("money")).setNumberFormat(QStringLiteral("Yes/No"));
    grid->addColumn(QStringLiteral("假單編號"), QStringLiteral("BusNo"));
    grid->addColumn(QStringLiteral("假別"), QStringLiteral("HoliNo"));
    grid->addColumn(QStringLiteral("請假開始"), QStringLiteral("HoliBegDate")).setNumberFormat(QStringLiteral("Short Date"));
    grid->addColumn(QString(), QStringLiteral("HoliBegTime")).setNumberFormat(QStringLiteral("Short Time"));
    grid->addColumn(QStringLiteral("請假結束"), QStringLiteral("HoliEndDate")).setNumberFormat(QStringLiteral("Short Date"));
    grid->addColumn(QString(), QStringLiteral("HoliEndTime")).setNumberFormat(QStringLiteral("Short Time"));
    grid->addColumn(QStringLiteral("天數"), QStringLiteral("HoliHours")).setFormat([](const QVariant& amount) {
        return DaysHours::textOf(DaysHours::toHours(amount));
    });
    grid->addColumn(QStringLiteral("說明"), QStringLiteral("HoliDesc"));
    grid->setDataSource(Data1[kBrowseTab]);
    grid->verticalHeader()->hide();
    // The remark takes what is left of the width.
    grid->horizontalHeader()->setMinimumSectionSize(24);
    grid->horizontalHeader()->setStretchLastSection(true);
    connect(grid, &Grid::RowColChange, this, [this] { TDBGrid1_RowColChange(3); });
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(grid);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(employeeRow(page, Text5, search, name));
    layout->addWidget(frame, 1);
    return page;
}

QWidget* Form4::buildHoursTab()
{
    auto* page = new QWidget;
    Text4 = employeeField(page, QStringLiteral("Text4"));
    Text4->installEventFilter(this);
    connect(Text4, &QLineEdit::textChanged, this, &Form4::Text4_Change);
    QToolButton* search = addSearchButton(7, QStringLiteral("員工代碼查詢"), page);
    QLabel* name = addLabel4(Label4Index::QueryEmployeeName, page, 140);

    addDatePair(3, page);
    addDatePair(4, page);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("期間："), page));
    period->addWidget(TDBMask1[3]);
    period->addWidget(TDBDate1[3]);
    period->addWidget(new QLabel(QStringLiteral("～"), page));
    period->addWidget(TDBMask1[4]);
    period->addWidget(TDBDate1[4]);
    period->addStretch();

    QGroupBox* frame = Frame1[kHoursTab] = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame1_5"));
    TDBGrid2 = new Grid(frame);
    TDBGrid2->setObjectName(QStringLiteral("TDBGrid2"));
    TDBGrid2->addColumn(QStringLiteral("假別"), QStringLiteral("HNo"));
    TDBGrid2->addColumn(QStringLiteral("假別名稱"), QStringLiteral("HoliType"));
    GridColumn& amount = TDBGrid2->addColumn(QStringLiteral("請假總日數"), QStringLiteral("hh"));
    amount.setFormat([](const QVariant& hours) { return DaysHours::textOf(SqlValue::toWhole(hours)); });
    TDBGrid2->setDataSource(Data1[kHoursTab]);
    TDBGrid2->verticalHeader()->hide();
    TDBGrid2->horizontalHeader()->setStretchLastSection(true);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(2, 2, 2, 2);
    inside->addWidget(TDBGrid2);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(employeeRow(page, Text4, search, name));
    layout->addLayout(period);
    layout->addWidget(frame, 1);
    return page;
}

void Form4::showQueryFailure()
{
    // The window stays open and the load-failure flag stays as it is.
    Dialogs::MsgBox(Module1::kDbFailureText, Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Module1::kFailureTitle, this);
}

// The code check of the two employee fields: a name found is shown, otherwise the code is
// marked unlisted. Whether the database could not be read is told apart from a code it does not
// hold. Without a name the browse's label stays as it was; the hours query, which runs for any
// code, never shows a name beside a code that is not that employee's.
static std::optional<bool> lookUpEmployee(const QString& empNo, QLabel* name, bool keepNameOfUnknown)
{
    const Outcome opened = Module1::OpenDb();
    const ValueOutcome<std::optional<CodeName>> employee = opened
        ? CodeNames::Employee(Module1::session.Db, empNo)
        : ValueOutcome<std::optional<CodeName>>::failedAs(opened);
    if (employee.value) name->setText(employee.value->name);
    else if (!keepNameOfUnknown) name->clear();
    if (!employee) return std::nullopt;
    return employee.value.has_value();
}

void Form4::Text5_Change()
{
    const std::optional<bool> found = lookUpEmployee(Text5->text(), Label4(Label4Index::BrowseEmployeeName), true);
    // An unreadable table is no verdict on the code: the browse reports the failure itself.
    BrowseEmpUnlisted = found.has_value() && !*found;
}

void Form4::Text4_Change()
{
    const std::optional<bool> found = lookUpEmployee(Text4->text(), Label4(Label4Index::QueryEmployeeName), false);
    QueryEmpUnlisted = found.has_value() && !*found;
}

void Form4::Text5_KeyDown(int key)
{
    if (!EnterToTab::isEnter(key)) return;
    if (BrowseEmpUnlisted) {
        Dialogs::MsgBox(kNoSuchEmployee, Dialogs::Buttons::Ok, Dialogs::Icon::None, MessageTexts::kWarningTitle, this);
        Text5->setFocus(Qt::OtherFocusReason);
        return;
    }
    RunBrowse();
}

void Form4::RunBrowse()
{
    DataControl& applications = *Data1[kBrowseTab];
    QString error;
    bool ok = Module1::OpenDb().ok;
    if (ok) {
        applications.setDatabaseName(Module1::DbFile());
        applications.setRecordSourceWhere(LeaveBrowsing::kApplicationsTable, LeaveBrowsing::applicationsWhere(),
                                          LeaveBrowsing::applicationsParams(Text5->text()));
        ok = applications.Refresh(&error);
    }
    if (!ok) {
        showQueryFailure();
        return;
    }
    translateLeaveCodes(*TDBGrid1[3]);
    if (SSTab1->Tab() == kBrowseTab) UpdateCommandState();
}

void Form4::Text4_KeyDown(int key)
{
    if (!EnterToTab::isEnter(key)) return;
    // An unlisted code keeps the focus here after its warning, so no Tab is sent for it.
    if (!QueryEmpUnlisted) {
        EnterToTab::sendTab(Text4);
        return;
    }
    Dialogs::MsgBox(kNoSuchEmployee, Dialogs::Buttons::Ok, Dialogs::Icon::None, MessageTexts::kWarningTitle, this);
    Text4->setFocus(Qt::OtherFocusReason);
}

void Form4::RunHoursQuery()
{
    const QDate from = TDBDate1[3]->Value(), to = TDBDate1[4]->Value();
    if (!from.isValid() || !to.isValid()) return;
    DataControl& hours = *Data1[kHoursTab];
    QString error;
    bool ok = Module1::OpenDb().ok;
    if (ok) {
        const LeaveBrowsing::Statement statement = LeaveBrowsing::hoursStatement(Text4->text(), from, to);
        hours.setDatabaseName(Module1::DbFile());
        hours.setRecordSource(statement.sql, statement.params);
        ok = hours.Refresh(&error);
    }
    if (!ok) {
        showQueryFailure();
        return;
    }
    if (SSTab1->Tab() == kHoursTab) UpdateCommandState();
}
