/*
 * Builds the report window: a tab control with one page per catalogue tab, each holding a column
 * of report options beside a grid of criteria (date pairs, code-range choosers, per-tab extras)
 * and Print/Exit buttons. Every control is stored in the per-tab arrays Option, Mk, TDBD, Combo
 * and Cmd at the positions the header's constants name, and the handlers read them only through
 * those positions. Option toggles and button clicks are routed by tab to the Option*_Click and
 * Cmd*_Click handlers. Construction only builds widgets; Form_Load then opens the shared
 * connection, loads the title and the two check lists, and fills the range choosers through
 * FillCriteriaLists.
 */
#include "reports/Form7.h"

#include "kit/CodeNameChooser.h"
#include "kit/BatchEmployees.h"
#include "kit/engine/CodeNameItems.h"
#include "kit/engine/ColumnLengths.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/PlainComboBox.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TabControl.h"
#include "platform/data/SqlValue.h"
#include "platform/report/ReportRunner.h"
#include "reports/engine/ReportCatalogue.h"
#include "services/Module1.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// A static member, so a replacement made by a test applies to every Form7 until it is set back.
Form7::ReportDoor Form7::ShowReport = ReportRunner::ShowReport;

namespace {

// Default texts of the lower and upper choosers: employee ranges take the six-character pair,
// every other code range the four-character pair.
const QString kEmployeesFrom = QStringLiteral("000000"), kEmployeesTo = QStringLiteral("ZZZZZZ");
const QString kCodesFrom = QStringLiteral("0000"), kCodesTo = QStringLiteral("ZZZZ");

// The range rows of tabs 1 to 5 after their dates: label, first combo index, lower default.
struct RangeRow {
    // The label is also the row's identity: addRangeRow picks the code length and layout by
    // comparing it with the label constants, and FillCriteriaLists groups boxes by it to choose
    // their query.
    QString label;
    // Index in Combo[tab] of the lower bound; the upper bound is always first + 1.
    int first;
    bool employees;
};

// Must stay four distinct texts, since rows are told apart by comparing these strings.
const QString kEmployeeLabel = QStringLiteral("員工代號：");
const QString kUnitLabel = QStringLiteral("單    位：");
const QString kWorkTypeLabel = QStringLiteral("聘僱類別：");
const QString kClassLabel = QStringLiteral("班    別：");

// Fixes each tab's row order and Combo indices; for the attendance, leave and overtime tabs these
// are employees at 0-1, unit at 2-3 and work type at 4-5. The cancellation tab has no work-type
// row, which leaves index 4 free for its threshold box. Building and filling both read this, so a
// row added here gets a chooser and a list.
QList<RangeRow> rangeRowsOf(int tab)
{
    switch (tab) {
    case Form7::kMasterDataTab:
        return {{kClassLabel, Form7::kClassRange, false}, {kUnitLabel, Form7::kUnitRange, false},
                {kEmployeeLabel, Form7::kMasterEmployeeRange, true}};
    case Form7::kScheduleTab:
    case Form7::kCancellationTab: return {{kEmployeeLabel, Form7::kEmployeeRange, true}, {kUnitLabel, Form7::kUnitRange, false}};
    default:
        return {{kEmployeeLabel, Form7::kEmployeeRange, true}, {kUnitLabel, Form7::kUnitRange, false},
                {kWorkTypeLabel, Form7::kWorkTypeRange, false}};
    }
}

QListWidget* checkList(const QString& name, QWidget* parent)
{
    // Sorting is on, so items appear ordered by their "code name" text rather than in query order.
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSortingEnabled(true);
    return list;
}

}  // namespace

Form7::Form7(QWidget* parent) : WorkingWindow(7, parent)
{
    setObjectName(QStringLiteral("Form7"));
    // Created before the tabs because addDateRow registers every mask and picker pair with it.
    DatePairs = new RocDatePairs(RocDatePairs::Variation::ReportWindow, &CheckCode, this);
    DatePairs->setObjectName(QStringLiteral("DatePairs"));
    SSTab1 = new TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The per-tab arrays hold six entries, so this loop depends on kTabs being at most six.
    for (int tab = 0; tab < ReportCatalogue::kTabs; ++tab) SSTab1->addTab(buildTab(tab), ReportCatalogue::TabCaption(tab));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(SSTab1);
}

QWidget* Form7::buildTab(int tab)
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildOptions(tab, page));
    // Stretch factor 1 sends any extra width to the criteria, not the option column.
    layout->addWidget(buildCriteria(tab, page), 1);
    return page;
}

QGroupBox* Form7::buildOptions(int tab, QWidget* page)
{
    auto* frame = new QGroupBox(page);
    // Object names number tabs from 1, while the arrays index them from 0.
    frame->setObjectName(QStringLiteral("OptionFrame%1").arg(tab + 1));
    // The option texts pad the names with blanks, so they line up only in a fixed-pitch face.
    QFont fixed(QStringLiteral("Noto Sans Mono CJK TC"));
    fixed.setStyleHint(QFont::Monospace);
    frame->setFont(fixed);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(2);
    // One radio per catalogue entry, in catalogue order. Hidden entries are still created and
    // appended, so an option's position in Option[tab] equals its position in
    // ReportCatalogue::ReportsOf, which ReportAt is later called with.
    for (const CatalogueEntry& entry : ReportCatalogue::ReportsOf(tab)) {
        auto* option = new QRadioButton(ReportCatalogue::OptionText(entry), frame);
        option->setObjectName(QStringLiteral("Option%1_%2").arg(tab + 1).arg(entry.option));
        option->setVisible(!entry.hidden);
        EnterToTab::install(option);
        Option[tab].append(option);
        column->addWidget(option);
    }
    // The window opens with option 0 of every tab chosen and its criteria set by the load.
    Option[tab][0]->setChecked(true);
    for (int index = 0; index < Option[tab].size(); ++index) {
        connect(Option[tab][index], &QRadioButton::toggled, this, [this, tab, index](bool on) {
            // toggled fires for the button going off as well; only the one turning on updates the
            // criteria.
            if (!on) return;
            switch (tab) {
            case kMasterDataTab: Option1_Click(index); break;
            case kAttendanceTab: Option3_Click(index); break;
            case kLeaveTab: Option4_Click(index); break;
            case kCancellationTab: Option5_Click(index); break;
            default: break;  // the schedule and overtime reports use all their criteria
            }
        });
    }
    column->addStretch();
    return frame;
}

void Form7::addDateRow(int tab, const QString& label, int first, QWidget* frame, QGridLayout* grid, int row)
{
    grid->addWidget(new QLabel(label, frame), row, 0);
    // Side 0 is the lower date at index first, side 1 the upper at first + 1. For example, the
    // leave-date row of tab 0 creates Mk1_2 and Mk1_3 with pair numbers 2 and 3, and the period
    // row of tab 3 uses pair numbers 30 and 31.
    for (int side = 0; side < 2; ++side) {
        const int i = first + side;
        auto* mask = new MaskedField(frame);
        mask->setObjectName(QStringLiteral("Mk%1_%2").arg(tab + 1).arg(i));
        mask->setFixedWidth(78);
        auto* picker = new DatePicker(frame);
        picker->setObjectName(QStringLiteral("TDBD%1_%2").arg(tab + 1).arg(i));
        // Appending is correct only because date rows are added in ascending first (0, then 2), so
        // Mk[tab][i] is always the field named with i.
        Mk[tab].append(mask);
        TDBD[tab].append(picker);
        DatePairs->addPair(pairNumber(tab, i), mask, picker);
        auto* pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(mask);
        pair->addWidget(picker);
        pair->addStretch();
        grid->addLayout(pair, row, 1 + 2 * side);
    }
    grid->addWidget(new QLabel(QStringLiteral("～"), frame), row, 2);
}

QComboBox* Form7::addCombo(int tab, int index, const QString& defaultText, int codeLength, QWidget* frame)
{
    auto* box = new QComboBox(frame);
    box->setObjectName(QStringLiteral("Combo%1_%2").arg(tab + 1).arg(index));
    // Grows the list so any index can be assigned; slots skipped over would stay null.
    if (Combo[tab].size() <= index) Combo[tab].resize(index + 1);
    Combo[tab][index] = box;
    CodeNameChooser::attach(box, codeLength);
    box->setEditText(defaultText);
    return box;
}

int Form7::addRangeRow(int tab, const QString& label, int first, QWidget* frame, QGridLayout* grid, int row)
{
    grid->addWidget(new QLabel(label, frame), row, 0);
    // A code range fits on one line: lower at column 1, "～" at 2, upper at 3, with the code length
    // chosen by label (unit, class, otherwise work type).
    if (label != kEmployeeLabel) {
        const int length = label == kUnitLabel ? ColumnLengths::kUnitNo
            : label == kClassLabel             ? ColumnLengths::kClsNo
                                               : ColumnLengths::kWorkNo;
        grid->addWidget(addCombo(tab, first, kCodesFrom, length, frame), row, 1);
        grid->addWidget(new QLabel(QStringLiteral("～"), frame), row, 2);
        grid->addWidget(addCombo(tab, first + 1, kCodesTo, length, frame), row, 3);
        return 1;
    }
    // The employees' bounds, each as wide as the widest code, one above the other.
    const int length = BatchEmployees::kEmpNoColumnLength;
    // Both bounds span columns 1 to 3, and the "～" moves to the label column of the second row,
    // right-aligned against the upper bound.
    grid->addWidget(addCombo(tab, first, kEmployeesFrom, length, frame), row, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("～"), frame), row + 1, 0, Qt::AlignRight);
    grid->addWidget(addCombo(tab, first + 1, kEmployeesTo, length, frame), row + 1, 1, 1, 3, Qt::AlignLeft);
    return 2;
}

QGroupBox* Form7::buildCriteria(int tab, QWidget* page)
{
    auto* frame = new QGroupBox(QStringLiteral("請輸入列印條件："), page);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(4, 1);
    int row = 0;
    // The master-data tab takes hire dates at Mk 0-1 and leave dates at 2-3; every other tab has
    // one period at 0-1.
    if (tab == kMasterDataTab) {
        addDateRow(tab, QStringLiteral("到職日期："), kHireDates, frame, grid, row++);
        addDateRow(tab, QStringLiteral("離職日期："), kLeaveDates, frame, grid, row++);
    } else {
        addDateRow(tab, QStringLiteral("日    期："), kPeriod, frame, grid, row++);
    }
    // Each row moves the grid cursor by the rows it took: 1 for code ranges, 2 for employees.
    for (const RangeRow& range : rangeRowsOf(tab)) row += addRangeRow(tab, range.label, range.first, frame, grid, row);

    // An editable box without a code chooser, defaulting to "1"; FillCriteriaLists later gives it
    // the items 1 to 12.
    auto plainBox = [this, tab, frame](int index) {
        auto* box = new QComboBox(frame);
        box->setObjectName(QStringLiteral("Combo%1_%2").arg(tab + 1).arg(index));
        PlainComboBox::makeEditable(box);
        EnterToTab::install(box);
        box->setEditText(QStringLiteral("1"));
        box->setFixedWidth(60);
        if (Combo[tab].size() <= index) Combo[tab].resize(index + 1);
        Combo[tab][index] = box;
        return box;
    };
    if (tab == kMasterDataTab) {
        grid->addWidget(new QLabel(QStringLiteral("月    份："), frame), row, 0);
        grid->addWidget(plainBox(kMonthBox), row++, 1);
    } else if (tab == kAttendanceTab) {
        Label1_1 = new QLabel(QStringLiteral("卡    別："), frame);
        Label1_1->setObjectName(QStringLiteral("Label1_1"));
        FrameTS = new QGroupBox(frame);
        FrameTS->setObjectName(QStringLiteral("FrameTS"));
        auto* cardSlots = new QGridLayout(FrameTS);
        cardSlots->setContentsMargins(4, 2, 4, 2);
        const QString captions[] = {"全日", "上午上班", "上午下班", "下午上班", "下午下班"};
        for (int i = 0; i < 5; ++i) {
            OptionTS[i] = new QRadioButton(captions[i], FrameTS);
            OptionTS[i]->setObjectName(QStringLiteral("OptionTS_%1").arg(i));
            EnterToTab::install(OptionTS[i]);  // the arrow keys choose a slot, Enter moves on
            // Slot 0 sits alone on the first row, and slots 1-4 fill two columns below it: 1 goes
            // to (1,0), 2 to (1,1), 3 to (2,0), 4 to (2,1).
            cardSlots->addWidget(OptionTS[i], i == 0 ? 0 : 1 + (i - 1) / 2, i == 0 ? 0 : (i - 1) % 2);
        }
        OptionTS[0]->setChecked(true);
        grid->addWidget(Label1_1, row, 0, Qt::AlignTop);
        grid->addWidget(FrameTS, row++, 1, 1, 3);
        // Starts hidden; Option3_Click shows the card slot only for the reports that use it.
        Label1_1->hide();
        FrameTS->hide();
    } else if (tab == kLeaveTab) {
        Label1_10 = new QLabel(QStringLiteral("假    別："), frame);
        Label1_10->setObjectName(QStringLiteral("Label1_10"));
        List1 = checkList(QStringLiteral("List1"), frame);
        grid->addWidget(Label1_10, row, 0, Qt::AlignTop);
        grid->addWidget(List1, row, 1, 1, 3);
        // The list's row takes the spare height, so the list grows with the window.
        grid->setRowStretch(row++, 1);
    } else if (tab == kCancellationTab) {
        List2 = checkList(QStringLiteral("List2"), frame);
        EnterToTab::install(List2);
        grid->addWidget(new QLabel(QStringLiteral("註 銷 別："), frame), row, 0, Qt::AlignTop);
        grid->addWidget(List2, row, 1, 1, 3);
        grid->setRowStretch(row++, 1);
        grid->addWidget(new QLabel(QStringLiteral("註銷次數："), frame), row, 0);
        grid->addWidget(plainBox(kThresholdBox), row++, 1);
        // Stays disabled until Option5_Click enables it for a report that reads the threshold.
        Combo[kCancellationTab][kThresholdBox]->setEnabled(false);
    }
    // Tabs without a list get an empty stretching row, which keeps the buttons at the bottom.
    if (tab != kLeaveTab && tab != kCancellationTab) grid->setRowStretch(row++, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString captions[] = {QStringLiteral("列印"), QStringLiteral("離開")};
    for (int i = 0; i < 2; ++i) {
        // Position 0 is Print and 1 is Exit, matching kPrintButton and kExitButton that the
        // handlers compare against.
        Cmd[tab][i] = new QPushButton(captions[i], frame);
        Cmd[tab][i]->setObjectName(QStringLiteral("Cmd%1_%2").arg(tab + 1).arg(i));
        Cmd[tab][i]->setMinimumWidth(72);
        Cmd[tab][i]->setAutoDefault(true);  // Enter on a focused button presses it
        buttons->addWidget(Cmd[tab][i]);
        connect(Cmd[tab][i], &QPushButton::clicked, this, [this, tab, i] {
            switch (tab) {
            case kMasterDataTab: Cmd1_Click(i); break;
            case kScheduleTab: Cmd2_Click(i); break;
            case kAttendanceTab: Cmd3_Click(i); break;
            case kLeaveTab: Cmd4_Click(i); break;
            case kCancellationTab: Cmd5_Click(i); break;
            // The overtime tab, and any tab past the named ones.
            default: Cmd6_Click(i); break;
            }
        });
    }
    // Spans all five grid columns, so the stretch at the start pushes the buttons right.
    grid->addLayout(buttons, row, 0, 1, 5);
    return frame;
}

void Form7::selectTab(int tab)
{
    // Focus moves only when it is outside the page; a focus already on the page is left alone.
    SSTab1->setTab(tab);
    // A print jump arrives with the focus gone with the window it left: the keyboard starts on the
    // tab's chosen report, as it does when the window opens from the toolbar.
    if (!SSTab1->widget(tab)->isAncestorOf(QApplication::focusWidget()))
        Option[tab][chosenOption(tab)]->setFocus(Qt::OtherFocusReason);
}

void Form7::Form_Load()
{
    // The report window does not give the toolbar back on a failure: the switching's recovery does.
    if (!Module1::OpenDb()) {
        Module1::ShowReportLoadFailure();
        return;
    }
    // a01, chosen at the start, reads no criteria; the leave-date masks stay as they are.
    Mk[kMasterDataTab][kHireDates]->setEnabled(false);
    Mk[kMasterDataTab][kHireDates + 1]->setEnabled(false);
    // Includes the month box; Option1_Click re-enables fields when a report that reads them is
    // chosen.
    for (QComboBox* box : Combo[kMasterDataTab]) box->setEnabled(false);
    SSTab1->setTab(kMasterDataTab);
    // Runs on the connection opened above; on failure the range choosers stay unfilled.
    if (!loadLists()) {
        Module1::ShowReportLoadFailure();
        return;
    }
    // Opens and closes the connection on its own and shows its own failure, so its result is not
    // checked here.
    FillCriteriaLists();
    Module1::CloseDb();
}

bool Form7::loadLists()
{
    QString error;
    // The first Syst01 row by rowid supplies the company name; a query error shows up only as a
    // non-empty error text.
    const QVariant company = Module1::session.Db.scalar(QStringLiteral("SELECT CmpName FROM Syst01 ORDER BY rowid LIMIT 1"), {}, &error);
    if (!error.isEmpty()) return false;
    // The company name goes into the Title formula value that every report receives.
    Slots.set(FormulaSlots::Title, SqlValue::toText(company));
    const std::pair<QListWidget*, QString> lists[] = {
        {List1, QStringLiteral("SELECT HoliNo, HoliType FROM Holi01 ORDER BY rowid")},
        {List2, QStringLiteral("SELECT CnlNo, CnlName FROM Canc01 ORDER BY rowid")},
    };
    // Each row's code is stored under Qt::UserRole for checkedCodes to read back, and every item
    // starts checked, so all types are selected until the user unchecks some.
    for (const auto& [list, sql] : lists) {
        const SqlRows rows = Module1::session.Db.query(sql, {}, &error);
        if (!error.isEmpty()) return false;
        for (const QVariantList& row : rows) {
            const QString code = SqlValue::toText(row[0]);
            auto* item = new QListWidgetItem(code + QLatin1Char(' ') + CodeNameItems::isolated(SqlValue::toText(row[1])));
            item->setData(Qt::UserRole, code);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
            list->addItem(item);
        }
        // An empty table leaves the list without a current row.
        if (list->count() > 0) list->setCurrentRow(0);
    }
    return true;
}

bool Form7::FillCriteriaLists()
{
    struct Source {
        QString sql;
        QList<std::pair<int, int>> boxes;  // (tab, combo index)
    };
    // The boxes of every tab's range rows, by the row's label, which names what the row ranges over.
    QMap<QString, QList<std::pair<int, int>>> boxes;
    // Gathers every tab's boxes under their row label: unit and employees collect 12 boxes each
    // (two on each of six tabs), work type 6 (tabs 2, 3 and 5) and class 2.
    for (int tab = 0; tab < ReportCatalogue::kTabs; ++tab)
        for (const RangeRow& row : rangeRowsOf(tab)) boxes[row.label] += {{tab, row.first}, {tab, row.first + 1}};
    const Source sources[] = {
        {QStringLiteral("SELECT ClsNo, ClassName FROM Base05 ORDER BY rowid"), boxes.value(kClassLabel)},
        {QStringLiteral("SELECT UnitNo, Unit FROM Base02 ORDER BY rowid"), boxes.value(kUnitLabel)},
        {QStringLiteral("SELECT EmpNo, EmpName FROM Base06 WHERE LeaveDate IS NULL ORDER BY EmpNo"), boxes.value(kEmployeeLabel)},
        {QStringLiteral("SELECT WorkNo, WorkType FROM Base03 ORDER BY rowid"), boxes.value(kWorkTypeLabel)},
    };
    // With no connection the loop does nothing and the failure below is shown.
    bool ok = Module1::OpenDb().ok;
    for (const Source& source : sources) {
        if (!ok) break;
        QString error;
        const SqlRows rows = Module1::session.Db.query(source.sql, {}, &error);
        // Stops at the first failing query; choosers already filled keep their items.
        if (!error.isEmpty()) {
            ok = false;
            break;
        }
        QList<QPair<QString, QString>> items;
        for (const QVariantList& row : rows) items.append({SqlValue::toText(row[0]), SqlValue::toText(row[1])});
        QList<QComboBox*> boxes;
        for (const auto& [tab, index] : source.boxes) boxes.append(Combo[tab][index]);
        // One query fills every box sharing that label, across all tabs.
        CodeNameChooser::fill(boxes, items);
    }
    if (ok) {
        for (QComboBox* box : {Combo[kMasterDataTab][kMonthBox], Combo[kCancellationTab][kThresholdBox]}) {
            const QString text = box->currentText();
            // Adding the first item to an empty box makes it current and replaces the edit text,
            // so the text read before is restored, keeping the default "1".
            for (int month = 1; month <= 12; ++month) box->addItem(QString::number(month));
            box->setCurrentIndex(-1);
            box->setEditText(text);
        }
    } else {
        Module1::ShowReportLoadFailure();
    }
    // Runs whether or not the loading succeeded.
    Module1::CloseDb();
    return ok;
}
