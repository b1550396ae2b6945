// The exception and attendance-query tabs of Form3: main grids with the current row's leave days
// and cancellations beneath, query options, re-evaluation of a day and the jumps.
#include "attendance/engine/DayEvaluator.h"
#include "attendance/Form3.h"
#include "kit/CodeNames.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/Grid.h"
#include "platform/data/SqlValue.h"
#include "services/FrmI1Date.h"
#include "services/IFrmQuery.h"
#include "services/Module1.h"
#include "services/QueryProtocol.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One grid column: caption, bound field and an optional number format; a null format leaves the
// column unformatted.
struct ColumnSpec {
    const char16_t* caption;
    const char* field;
    const char* format = nullptr;
};

constexpr const char* kShortDate = "Short Date";
constexpr const char* kShortTime = "Short Time";

// The name is third, after the day and the code, and both bind EmpNo; translateNames translates
// column 2 by position, so this order must hold.
const ColumnSpec kExceptionColumns[] = {
    {u"出勤日期", "UseDate", kShortDate}, {u"員工碼", "EmpNo"},        {u"姓名", "EmpNo"},
    {u"時段", "TimeNo"},                  {u"上班", "Time1", kShortTime}, {u"下班", "Time2", kShortTime},
    {u"上班", "Time3", kShortTime},       {u"下班", "Time4", kShortTime}, {u"遲到.早退", "DelayF"},
    {u"時間一", "T1", kShortTime},        {u"時間二", "T2", kShortTime},  {u"逾時(分)", "Cushion3"},
};
// The name is at index 2 here too, matching the exception grid for translateNames.
const ColumnSpec kAttendanceColumns[] = {
    {u"出勤日期", "UseDate"},           {u"員工碼", "EmpNo"},                 {u"姓名", "EmpNo"},
    {u"時段", "TimeNo"},                {u"上午上班", "Time1", kShortTime}, {u"上午下班", "Time2", kShortTime},
    {u"下午上班", "Time3", kShortTime}, {u"下午下班", "Time4", kShortTime}, {u"異常", "Expt"},
    {u"逾時(分)", "Cushion3"},
};
// HoliNo is column 1, the one TDBG4_RowColChange turns into leave names.
const ColumnSpec kLeaveDayColumns[] = {
    {u"假單編號", "BusNo"}, {u"假名", "HoliNo"}, {u"開始", "BegTime", kShortTime},
    {u"結束", "EndTime", kShortTime}, {u"時數", "HoliHours"},
};
// Columns 1 to 4 hold cancellation codes, each translated by TDBG4_RowColChange.
const ColumnSpec kCancellationColumns[] = {
    {u"註銷日期", "CnlDate", kShortDate}, {u"上午上班", "CnlNo1"}, {u"上午下班", "CnlNo2"},
    {u"下午上班", "CnlNo3"},              {u"下午下班", "CnlNo4"},
};

// N is deduced from the array, so each table above is passed whole without a count.
template <size_t N>
void addColumns(Grid& grid, const ColumnSpec (&columns)[N])
{
    for (const ColumnSpec& c : columns) {
        GridColumn& column = grid.addColumn(QString::fromUtf16(c.caption), QString::fromLatin1(c.field));
        if (c.format) column.setNumberFormat(QString::fromLatin1(c.format));
    }
}

// The buttons of a review tab: two rows of three, by index within the tab (0 to 5).
const char16_t* const kExceptionCommands[] = {u"假單管理", u"註銷管理", u"加班管理", u"查詢", u"報表管理", u"重新計算"};
// Only the sixth entry differs: 重新計算 on the exception tab runs Reevaluate, 離開 on the attendance
// tab closes; CMDCTRL_Click tells them apart by index.
const char16_t* const kAttendanceCommands[] = {u"假單管理", u"註銷管理", u"加班管理", u"查詢", u"報表管理", u"離開"};

}  // namespace

void Form3::buildReviewTab(QWidget* page, int tab)
{
    // i is 0 for the exception tab and 1 for the attendance tab; it picks the TDBG3 slot and
    // offsets the TDBG4 and CMDCTRL indexes.
    const int i = tab - 2;
    Grid* main = TDBG3[i] = new Grid(page);
    main->setObjectName(QStringLiteral("TDBG3_%1").arg(i));
    if (tab == 2) addColumns(*main, kExceptionColumns);
    else addColumns(*main, kAttendanceColumns);
    main->setAllowUpdate(true);
    main->setDataSource(Data1[tab]);
    connect(main, &Grid::RowColChange, this, [this, i] { TDBG3_RowColChange(i); });

    auto* details = new QVBoxLayout;
    for (int d = 0; d < 2; ++d) {
        // Two detail grids per tab: tab 2 gets 0 and 1, tab 3 gets 2 and 3, and even indexes are
        // leave days.
        const int index = i * 2 + d;
        Grid* detail = TDBG4[index] = new Grid(page);
        detail->setObjectName(QStringLiteral("TDBG4_%1").arg(index));
        if (d == 0) addColumns(*detail, kLeaveDayColumns);
        else addColumns(*detail, kCancellationColumns);
        // Both review tabs bind their detail grids to the same two sources, so a row change on
        // either tab refills the details shown on both.
        detail->setDataSource(Data3[d + 1]);
        detail->setVisibleRows(2);
        connect(detail, &Grid::RowColChange, this, [this, index] { TDBG4_RowColChange(index); });
        details->addWidget(detail);
    }

    auto* buttons = new QGridLayout;
    buttons->setSpacing(0);
    for (int b = 0; b < 6; ++b) {
        // Six buttons per tab: tab 2 gets 0 to 5 and tab 3 gets 6 to 11.
        const int index = i * 6 + b;
        const QString caption = QString::fromUtf16(tab == 2 ? kExceptionCommands[b] : kAttendanceCommands[b]);
        auto* button = CMDCTRL[index] = new QPushButton(caption, page);
        button->setObjectName(QStringLiteral("CMDCTRL_%1").arg(index));
        button->setFixedSize(69, 40);
        connect(button, &QPushButton::clicked, this, [this, index] { CMDCTRL_Click(index); });
        // b / 3 and b % 3 lay out two rows of three: button 4 lands in row 1, column 1.
        buttons->addWidget(button, b / 3, b % 3);
    }

    auto* lower = new QHBoxLayout;
    lower->addLayout(details, 1);
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(main, 1);
    layout->addLayout(lower);
}

void Form3::TDBG3_RowColChange(int index)
{
    Grid& grid = *TDBG3[index];
    // Names are filled first, so the name column is current even for a row with no key.
    translateNames(index + 2);
    const QString empNo = grid.Columns(QStringLiteral("EmpNo")).Value();
    const QString useDate = grid.Columns(QStringLiteral("UseDate")).Value();
    // A row with neither code nor day has nothing to look up, and the detail grids keep their
    // earlier rows.
    if (empNo.isEmpty() && useDate.isEmpty()) return;
    // The same code and day feed both detail queries; the day's text is turned into a date before
    // it is bound.
    const QVariantList employeeAndDay{SqlValue::fromText(empNo), SqlValue::fromDate(SqlValue::toDate(useDate))};
    // The main grid is read first when its tab is bound, before the detail sources were ever bound.
    Data3[1]->setDatabaseName(Module1::DbFile());
    Data3[2]->setDatabaseName(Module1::DbFile());
    Data3[1]->setRecordSourceWhere(QStringLiteral("Holi04"), QStringLiteral("WHERE EmpNo = ? AND HoliDate = ?"), employeeAndDay);
    Data3[2]->setRecordSourceWhere(QStringLiteral("Canc02"), QStringLiteral("WHERE EmpNo = ? AND CnlDate = ?"), employeeAndDay);
    // && stops at the first failure, so cancellations are not refreshed when leave days fail;
    // either failure is reported once.
    if (!Data3[1]->Refresh() || !Data3[2]->Refresh()) showDbFailure();
}

void Form3::TDBG4_RowColChange(int index)
{
    // Even indexes are leave-day grids and odd ones cancellation grids, following buildReviewTab's
    // numbering.
    const bool leaveDays = index % 2 == 0;
    // The code list is read on every row change; unlike the employee names, it is not cached.
    const ValueOutcome<QList<CodeName>> codes = CodeNames::Read(
        Module1::session.Db, leaveDays ? CodeNames::List::LeaveTypes : CodeNames::List::CancelReasons);
    if (!codes) {
        showDbFailure();
        return;
    }
    Grid& grid = *TDBG4[index];
    if (leaveDays) {
        CodeNames::Translate(grid.Columns(1), *codes);
    } else {
        // A cancellation row has four slots, each holding a reason code.
        for (int slot = 1; slot <= 4; ++slot) CodeNames::Translate(grid.Columns(slot), *codes);
    }
}

void Form3::CMDCTRL_Click(int index)
{
    // index % 6 gives the button's place within its tab, so both tabs share one switch.
    switch (index % 6) {
    case 0: jump(QStringLiteral("假單管理")); break;
    case 1: jump(QStringLiteral("註銷管理")); break;
    case 2: jump(QStringLiteral("加班管理")); break;
    // Indexes below 6 belong to the exception tab.
    case 3: QueryList(index < 6 ? 2 : 3); break;
    case 4: jump(QStringLiteral("報表管理")); break;
    case 5:
        // Only index 5, the exception tab's sixth button, re-evaluates; index 11 on the attendance
        // tab closes.
        if (index == 5) Reevaluate();
        else close();
        break;
    default: break;
    }
}

void Form3::QueryList(int tab)
{
    const std::optional<QueryChoice> choice = IFrmQuery::Show(this);
    // A cancelled choice leaves the list as it was rather than filtering by an earlier value.
    if (!choice) return;
    if (!Module1::OpenDb()) {
        showDbFailure();
        return;
    }
    // The target follows the tab, so each choice filters its own tab's source.
    const QueryTarget& target = tab == 2 ? QueryTargets::Exceptions : QueryTargets::Attendance;
    if (!QueryProtocol::Apply(*Data1[tab], target, *choice)) showDbFailure();
}

void Form3::Reevaluate()
{
    const std::optional<QDate> day = FrmI1Date::Show(this, kReevaluationLabel);
    // As when clearing punches, the placeholder date counts as a cancel.
    if (!day || *day == Module1::PlaceholderDate) return;
    if (!Module1::OpenDb()) {
        showDbFailure();
        return;
    }
    // RecalcMode stays set through the re-evaluation and the closing message, and each exit after
    // this point clears it.
    RecalcMode = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The whole day is re-evaluated in one transaction: a failure leaves every row as it was.
    const EvaluationOutcome outcome = DayEvaluator(Module1::session.Db).ReevaluateDay(*day);
    if (!outcome.ok) {
        // On failure the bar is hidden and reset and the wait cursor removed before the message,
        // so the box does not appear under an hourglass.
        ProgressBar1->hide();
        ProgressBar1->setValue(ProgressBar1->minimum());
        QApplication::restoreOverrideCursor();
        RecalcMode = false;
        showFailure(outcome.message);
        return;
    }
    DataControl& exceptions = *Data1[2];
    exceptions.setDatabaseName(Module1::DbFile());
    // Afterwards the exception tab shows only the re-evaluated day, ordered by employee, with
    // rowid breaking ties.
    exceptions.setRecordSourceWhere(QStringLiteral("Atte03"), QStringLiteral("WHERE UseDate = ? ORDER BY UseDate DESC, EmpNo, rowid"),
                                    {SqlValue::fromDate(*day)});
    const bool read = exceptions.Refresh();
    ProgressBar1->setValue(100);
    // The cursor is restored whether or not the read succeeded, before either message is shown.
    QApplication::restoreOverrideCursor();
    if (!read) {
        RecalcMode = false;
        showDbFailure();
        return;
    }
    Dialogs::MsgBox(kReevaluatedText, Dialogs::Buttons::Ok, Dialogs::Icon::Information, MessageTexts::kWarningTitle, this);
    RecalcMode = false;
}
