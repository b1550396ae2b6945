// Tabs 2 "輸入假單" and 3 "假單批次" of the leave window as the frame lays them out: the
// application's fields bound to its record source, the day grid, the command bar with its jumps,
// and the batch's fields, lists and buttons.
#include "leave/Form4.h"

#include "leave/Form4CommandState.h"
#include "leave/LeaveBrowsing.h"
#include "masterdata/RecordCommandBar.h"
#include "platform/DataControl.h"
#include "platform/DatePicker.h"
#include "platform/Grid.h"
#include "platform/MaskedField.h"
#include "platform/SqlValue.h"
#include "platform/TimeField.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

TimeField* timeField(QWidget* parent, int index)
{
    auto* field = new TimeField(parent);
    field->setObjectName(QStringLiteral("TDBTime1_%1").arg(index));
    field->setFixedWidth(66);
    return field;
}

}  // namespace

QWidget* Form4::buildApplicationTab()
{
    constexpr int tab = kApplicationTab;
    DataControl* data = Data1[tab];
    auto* page = new QWidget;
    QGroupBox* frame = Frame1[tab] = new QGroupBox(QStringLiteral("假單輸入"), page);
    frame->setObjectName(QStringLiteral("Frame1_2"));

    const int lengths[5] = {0, 0, 2, 20, 20};  // the employee boxes take Syst01.LenEmpNo at load
    const int widths[5] = {70, 70, 30, 44, 200};
    const char* const columns[5] = {"EmpNo", "RepEmpNo", "HoliNo", "HoliHours", "HoliDesc"};
    for (int i = 0; i < 5; ++i) {
        Text3[i] = newTextField(frame, QStringLiteral("Text3_%1").arg(i), lengths[i], widths[i]);
        data->bind(Text3[i], QString::fromLatin1(columns[i]));
    }
    Check2 = new QCheckBox(frame);
    Check2->setObjectName(QStringLiteral("Check2"));
    data->bind(Check2, QStringLiteral("money"));
    for (int k = 0; k < 2; ++k) {
        addDatePair(k, frame);
        data->bind(TDBDate1[k], QString::fromLatin1(k == 0 ? "HoliBegDate" : "HoliEndDate"));
        TDBTime1[k] = timeField(frame, k);
        data->bind(TDBTime1[k], QString::fromLatin1(k == 0 ? "HoliBegTime" : "HoliEndTime"));
    }
    const std::pair<int, const char*> shown[] = {{0, "BusNo"}, {1, "Account"}, {9, "TransDate"}, {10, "TransType"}};
    for (const auto& [index, column] : shown) data->bindDisplay(addLabel4(index, frame, 90), QString::fromLatin1(column));
    for (int index = 2; index <= 8; ++index) addLabel4(index, frame, 80);

    auto* form = new QGridLayout(frame);
    form->setContentsMargins(6, 2, 6, 2);
    form->setVerticalSpacing(2);
    auto row = [form](int r, const QString& text, std::initializer_list<QWidget*> widgets) { addFieldRow(form, r, text, widgets); };
    Label4[0]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("115121400001")) + 8);
    row(0, QStringLiteral("假單單號："), {Label4[0], caption(QStringLiteral("登錄人員："), frame), Label4[1]});
    row(1, QStringLiteral("員工代碼："), {Text3[0], addSearchButton(2, QStringLiteral("員工代碼查詢"), frame), Label4[2]});
    row(2, QStringLiteral("職　　稱："), {Label4[3], caption(QStringLiteral("班　　別："), frame), Label4[4]});
    row(3, QStringLiteral("部　　門："), {Label4[5], caption(QStringLiteral("聘雇類別："), frame), Label4[6]});
    row(4, QStringLiteral("代  理  人 :"), {Text3[1], addSearchButton(3, QStringLiteral("員工代碼查詢"), frame), Label4[7]});
    row(5, QStringLiteral("假別代碼："), {Text3[2], addSearchButton(4, QStringLiteral("假別代碼查詢"), frame), Label4[8]});
    row(6, QStringLiteral("請假日期：自"), {TDBMask1[0], TDBDate1[0], TDBTime1[0]});
    row(7, QStringLiteral("至"), {TDBMask1[1], TDBDate1[1], TDBTime1[1], Text3[3]});
    row(8, QStringLiteral("請假說明："), {Text3[4]});
    row(9, QStringLiteral("請領："), {Check2, Label4[9], Label4[10]});

    Frame2 = new QGroupBox(QStringLiteral("假單明細："), page);
    Frame2->setObjectName(QStringLiteral("Frame2_0"));
    Grid* days = TDBGrid1[2] = new Grid(Frame2);
    days->setObjectName(QStringLiteral("TDBGrid1_2"));
    days->addColumn(QStringLiteral("假別"), QStringLiteral("HoliNo"));
    days->addColumn(QStringLiteral("日期"), QStringLiteral("HoliDate")).setNumberFormat(QStringLiteral("Short Date"));
    days->addColumn(QString(), QStringLiteral("HoliDate")).setFormat([](const QVariant& stored) {
        return LeaveBrowsing::weekdayText(SqlValue::toDate(stored));
    });
    days->addColumn(QStringLiteral("開始"), QStringLiteral("BegTime")).setNumberFormat(QStringLiteral("Short Time"));
    days->addColumn(QStringLiteral("結束"), QStringLiteral("EndTime")).setNumberFormat(QStringLiteral("Short Time"));
    days->addColumn(QStringLiteral("時數"), QStringLiteral("HoliHours"));
    days->addColumn(QStringLiteral("時段"), QStringLiteral("TimeNo"));
    days->addColumn(QStringLiteral("假單編號"), QStringLiteral("BusNo"));
    days->setDataSource(Data2);
    days->verticalHeader()->hide();
    connect(days, &Grid::RowColChange, this, [this] { TDBGrid1_RowColChange(2); });
    auto* inside = new QVBoxLayout(Frame2);
    inside->setContentsMargins(2, 2, 2, 2);
    inside->addWidget(days);

    RecordCommandBar* bar = addCommandBar(tab, page, 1);
    QToolButton* back = bar->CtrlCmd(Form4CommandState::kBackToExceptions);
    back->setToolTip(QStringLiteral("回異常處理"));
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));

    auto* top = new QHBoxLayout;
    top->addWidget(frame, 3);
    top->addWidget(Frame2, 2);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top, 1);
    layout->addWidget(bar);
    return page;
}

void Form4::CtrlCmd2_Click(int Index)
{
    // The window's own commands of the application tab: its jumps and its exit.
    if (Index == RecordCommand::Print) jump(QStringLiteral("列印"));
    else if (Index == Form4CommandState::kBackToExceptions) jump(QStringLiteral("回異常處理"));
    else if (Index == RecordCommand::Exit) close();
}

QWidget* Form4::buildBatchTab()
{
    auto* page = new QWidget;
    QGroupBox* frame = Frame1[kBatchTab] = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame1_3"));
    frame->setFlat(true);

    List1 = new QListWidget(frame);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(frame);
    List2->setObjectName(QStringLiteral("List2"));
    const QString arrows[4] = {QStringLiteral(">"), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("<")};
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (int i = 0; i < 4; ++i) {
        CMDCTRL[i] = new QPushButton(arrows[i], frame);
        CMDCTRL[i]->setObjectName(QStringLiteral("CMDCTRL_%1").arg(i));
        CMDCTRL[i]->setFixedWidth(32);
        // The move-all buttons show the same arrow underlined.
        if (i % 2 == 1) {
            QFont font = CMDCTRL[i]->font();
            font.setUnderline(true);
            CMDCTRL[i]->setFont(font);
        }
        moves->addWidget(CMDCTRL[i]);
    }
    moves->addStretch();
    for (int i = 0; i < 2; ++i) {
        Label3[i] = new QLabel(QStringLiteral("0"), frame);
        Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
    }
    auto listColumn = [&](QListWidget* list, const QString& text, QLabel* count) {
        auto* column = new QVBoxLayout;
        column->addWidget(list, 1);
        auto* counter = new QHBoxLayout;
        counter->addWidget(caption(text, frame));
        counter->addWidget(count);
        counter->addStretch();
        column->addLayout(counter);
        return column;
    };
    auto* lists = new QHBoxLayout;
    lists->addLayout(listColumn(List1, QStringLiteral("剩餘人數："), Label3[0]), 1);
    lists->addLayout(moves);
    lists->addLayout(listColumn(List2, QStringLiteral("選取人數："), Label3[1]), 1);

    Text8[0] = newTextField(frame, QStringLiteral("Text8_0"), 2, 30);
    Text8[1] = newTextField(frame, QStringLiteral("Text8_1"), 0, 50);
    Text8[1]->setReadOnly(true);
    Label40 = new QLabel(frame);
    Label40->setObjectName(QStringLiteral("Label40"));
    Label40->setMinimumWidth(80);
    addDatePair(2, frame);
    TDBTime1[2] = timeField(frame, 2);
    TDBTime1[3] = timeField(frame, 3);
    addLabel4(23, frame, 80);
    Label16 = new QLabel(frame);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setMinimumWidth(130);

    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(2);
    auto row = [fields](int r, const QString& text, std::initializer_list<QWidget*> widgets) { addFieldRow(fields, r, text, widgets); };
    row(0, QStringLiteral("假別："), {Text8[0], addSearchButton(5, QStringLiteral("假別代碼查詢"), frame), Label40});
    row(1, QStringLiteral("日  　  期："), {TDBMask1[2], TDBDate1[2]});
    row(2, QStringLiteral("開始時間："), {TDBTime1[2]});
    row(3, QStringLiteral("結束時間："), {TDBTime1[3]});
    row(4, QStringLiteral("時   　 數："), {Text8[1]});
    row(5, QStringLiteral("登錄人員："), {Label4[23]});
    row(6, QStringLiteral("實際請假時間："), {Label16});
    fields->setRowStretch(7, 1);

    auto* inside = new QHBoxLayout(frame);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addLayout(lists, 3);
    inside->addLayout(fields, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString captions[3] = {QStringLiteral("新增"), QStringLiteral("存檔／取消"), QStringLiteral("離開")};
    for (int i = 0; i < 3; ++i) {
        CmdBat[i] = new QPushButton(captions[i], page);
        CmdBat[i]->setObjectName(QStringLiteral("CmdBat_%1").arg(i));
        buttons->addWidget(CmdBat[i]);
    }
    connect(CmdBat[2], &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    return page;
}
