// Tab 2 "輸入假單" of the leave window as laid out: the application's fields bound to its record
// source, the employee's balances, the day grid with its query button and the command bar.
#include "leave/Form4.h"

#include "kit/BatchEmployees.h"
#include "kit/RecordCommandBar.h"
#include "leave/engine/LeaveBrowsing.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TimeField.h"
#include "platform/data/SqlValue.h"
#include "platform/values/RocDate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr auto caption = FormBuilder::plainCaption;
using FormBuilder::addFieldRow;
}

TimeField* Form4::newTimeField(QWidget* parent, int index)
{
    auto* field = new TimeField(parent);
    field->setObjectName(QStringLiteral("TDBTime1_%1").arg(index));
    field->setFixedWidth(66);
    return field;
}

QString Form4::entryDateText(const QVariant& stored)
{
    return stored.isNull() ? QString() : SqlValue::toDate(stored).toString(QStringLiteral("yyyy/MM/dd"));
}

QString Form4::entryTypeText(const QVariant& stored)
{
    return stored.isNull() ? QString() : (SqlValue::toYesNo(stored) ? QStringLiteral("是") : QStringLiteral("否"));
}

QWidget* Form4::buildApplicationTab()
{
    using enum Label4Index;
    constexpr int tab = kApplicationTab;
    DataControl* data = Data1[tab];
    auto* page = new QWidget;
    QGroupBox* frame = Frame1[tab] = new QGroupBox(QStringLiteral("假單輸入"), page);
    frame->setObjectName(QStringLiteral("Frame1_2"));

    // The three code boxes are as wide as their widest codes; the employee boxes take typed the
    // settings' length (Syst01.LenEmpNo) once the window loads.
    constexpr int kCodeBoxes = 3;
    const int lengths[5] = {BatchEmployees::kEmpNoColumnLength, BatchEmployees::kEmpNoColumnLength, 2, 20, 20};
    const int widths[5] = {0, 0, 0, 40, 260};
    const char* const columns[5] = {"EmpNo", "RepEmpNo", "HoliNo", "HoliHours", "HoliDesc"};
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("Text3_%1").arg(i);
        Text3[i] = i < kCodeBoxes ? FormBuilder::codeField(frame, name, lengths[i])
                                  : FormBuilder::lineEdit(frame, name, lengths[i], widths[i]);
        data->bind(Text3[i], QString::fromLatin1(columns[i]));
    }
    // The total is the save's to write: shown, never typed.
    Text3[3]->setReadOnly(true);
    Text3[3]->setFocusPolicy(Qt::NoFocus);
    Check2 = new QCheckBox(frame);
    Check2->setObjectName(QStringLiteral("Check2"));
    data->bind(Check2, QStringLiteral("money"));
    for (int k = 0; k < 2; ++k) {
        addDatePair(k, frame);
        data->bind(TDBDate1[k], QString::fromLatin1(k == 0 ? "HoliBegDate" : "HoliEndDate"));
        TDBTime1[k] = newTimeField(frame, k);
        data->bind(TDBTime1[k], QString::fromLatin1(k == 0 ? "HoliBegTime" : "HoliEndTime"));
    }
    data->bindDisplay(addLabel4(ApplicationNo, frame, 0), QStringLiteral("BusNo"));
    data->bindDisplay(addLabel4(EntryDate, frame, 0), QStringLiteral("TransDate"), &Form4::entryDateText);
    data->bindDisplay(addLabel4(EntryType, frame, 0), QStringLiteral("TransType"), &Form4::entryTypeText);
    Label4(ApplicationNo)->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("202612140001")) + 8);
    Label4(EntryType)->setIndent(10);  // apart from the date and time before it
    // A name may run longer than its half of the line (a unit's thirty characters): it wraps there.
    for (Label4Index name : kEntryNameLabels) addWrappingLabel4(name, frame);
    addWrappingLabel4(Account, frame);
    data->bindDisplay(Label4(Account), QStringLiteral("Account"));

    // The names stand in their own room, the captions of both halves of a line aligned: the
    // employee's and the deputy's beside their codes, as wide as any code, and the two longest, the
    // title and the unit, each across a line of its own, the others two to a line. The dates and
    // the remark run across the line too.
    auto* form = new QGridLayout(frame);
    form->setContentsMargins(6, 0, 6, 2);
    form->setVerticalSpacing(1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    const auto pair = [form](int r, const QString& left, std::initializer_list<QWidget*> leftWidgets, const QString& right,
                             std::initializer_list<QWidget*> rightWidgets) {
        addFieldRow(form, r, left, leftWidgets);
        addFieldRow(form, r, right, rightWidgets, 2);
    };
    const auto across = [form](int r, const QString& caption, std::initializer_list<QWidget*> widgets) {
        addFieldRow(form, r, caption, widgets, 0, 3);
    };
    pair(0, QStringLiteral("假單單號："), {Label4(ApplicationNo)}, QStringLiteral("登錄人員："), {Label4(Account)});
    across(1, QStringLiteral("員工代碼："), {Text3[0], addSearchButton(2, QStringLiteral("員工代碼查詢"), frame), Label4(EmployeeName)});
    across(2, QStringLiteral("代  理  人 :"), {Text3[1], addSearchButton(3, QStringLiteral("員工代碼查詢"), frame), Label4(DeputyName)});
    across(3, QStringLiteral("職　　稱："), {Label4(Title)});
    across(4, QStringLiteral("部　　門："), {Label4(Unit)});
    pair(5, QStringLiteral("班　　別："), {Label4(ClassName)}, QStringLiteral("聘雇類別："), {Label4(WorkType)});
    pair(6, QStringLiteral("假別代碼："), {Text3[2], addSearchButton(4, QStringLiteral("假別代碼查詢"), frame), Label4(LeaveTypeName)},
         QStringLiteral("請領："), {Check2, Label4(EntryDate), Label4(EntryType)});
    across(7, QStringLiteral("請假日期：自"), {TDBMask1[0], TDBDate1[0], TDBTime1[0], caption(QStringLiteral("至"), frame),
                                             TDBMask1[1], TDBDate1[1], TDBTime1[1], Text3[3]});
    across(8, QStringLiteral("請假說明："), {Text3[4]});

    Frame2 = new QGroupBox(QStringLiteral("假單明細："), page);
    Frame2->setObjectName(QStringLiteral("Frame2_0"));
    Grid* days = TDBGrid1[2] = new Grid(Frame2);
    days->setObjectName(QStringLiteral("TDBGrid1_2"));
    days->addColumn(QStringLiteral("假別"), QStringLiteral("HoliNo"));
    days->addColumn(QStringLiteral("日期"), QStringLiteral("HoliDate")).setNumberFormat(QStringLiteral("Short Date"));
    days->addColumn(QString(), QStringLiteral("HoliDate")).setFormat([](const QVariant& stored) {
        return RocDate::weekdayText(SqlValue::toDate(stored));
    });
    days->addColumn(QStringLiteral("開始"), QStringLiteral("BegTime")).setNumberFormat(QStringLiteral("Short Time"));
    days->addColumn(QStringLiteral("結束"), QStringLiteral("EndTime")).setNumberFormat(QStringLiteral("Short Time"));
    days->addColumn(QStringLiteral("時數"), QStringLiteral("HoliHours"));
    days->addColumn(QStringLiteral("時段"), QStringLiteral("TimeNo"));
    days->addColumn(QStringLiteral("假單編號"), QStringLiteral("BusNo"));
    days->setDataSource(Data2);
    days->verticalHeader()->hide();
    days->horizontalHeader()->setStretchLastSection(true);
    connect(days, &Grid::RowColChange, this, [this] { TDBGrid1_RowColChange(2); });
    connect(days, &Grid::Click, this, &Form4::TDBGrid1_Click);
    auto* inside = new QVBoxLayout(Frame2);
    inside->setContentsMargins(2, 0, 2, 2);
    inside->addWidget(days);

    auto* side = new QVBoxLayout;
    side->addWidget(buildBalanceTable(page));
    side->addStretch();

    RecordCommandBar* bar = addCommandBar(tab, page, 1);
    QToolButton* back = bar->CtrlCmd(RecordCommand::kBackToExceptions);
    back->setToolTip(QStringLiteral("回異常處理"));
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    // The day grid's query stands at the end of the command line, leaving the height beside the
    // grid to the balances and the frame's height to the longest names.
    CmdHD = new QPushButton(QStringLiteral("假單明細查詢"), page);
    CmdHD->setObjectName(QStringLiteral("CmdHD"));
    CmdHD->setFocusPolicy(Qt::ClickFocus);
    connect(CmdHD, &QPushButton::clicked, this, &Form4::CmdHD_Click);
    auto* commands = new QHBoxLayout;
    commands->addWidget(bar, 1);
    commands->addWidget(CmdHD);

    // The day grid takes the width beside the balances, so its columns show without scrolling.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Frame2, 1);
    bottom->addLayout(side);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(frame);
    layout->addLayout(bottom, 1);
    layout->addLayout(commands);
    wireApplicationFields();
    return page;
}

QWidget* Form4::buildBalanceTable(QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("BalanceTable"));
    auto* table = new QGridLayout(box);
    table->setContentsMargins(0, 0, 0, 0);
    table->setHorizontalSpacing(2);
    table->setVerticalSpacing(1);
    // The table's caption heads the column of the kinds of leave, as wide as they are, in the line
    // of the day grid's caption: the application's fields above keep the height their longest
    // names need.
    table->addWidget(caption(QStringLiteral("請假狀況"), box), 0, 0);
    const QString heads[3] = {QStringLiteral("可休"), QStringLiteral("已休"), QStringLiteral("剩餘")};
    for (int c = 0; c < 3; ++c) table->addWidget(caption(heads[c], box), 0, c + 1, Qt::AlignCenter);
    const QString kinds[4] = {QStringLiteral("本年可休"), QStringLiteral("去年保休"), QStringLiteral("事　　假"), QStringLiteral("病　　假")};
    for (int r = 0; r < 4; ++r) {
        table->addWidget(caption(kinds[r], box), r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            QLabel* amount = addLabel4(kBalanceLabels[r * 3 + c], box);
            amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            amount->setFrameShape(QFrame::StyledPanel);
            // The amounts of two-digit days line up in columns of one width; a wider amount widens
            // its column, taking the width from the day grid beside the table.
            amount->setText(QStringLiteral("99.7"));
            amount->setMinimumWidth(amount->sizeHint().width());
            amount->clear();
            table->addWidget(amount, r + 1, c + 1);
        }
    }
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}
