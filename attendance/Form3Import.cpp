// The commands of Form3's import tab that change or narrow the punch table: "讀取記錄" (import
// and evaluate a day's punch file), "清除打卡記錄" and the query of one day's punches.
#include "attendance/engine/PunchClearing.h"
#include "attendance/engine/PunchImport.h"
#include "attendance/engine/PunchSettings.h"
#include "attendance/Form3.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TabControl.h"
#include "platform/data/SqlValue.h"
#include "services/FrmI1Date.h"
#include "services/Module1.h"

#include <QApplication>
#include <QProgressBar>

namespace {

const QString kDayOrder = QStringLiteral("WHERE UseDate = ? ORDER BY UseDate DESC, EmpNo, UseTime, rowid");

}  // namespace

void Form3::ReadPunchFile()
{
    if (!Module1::OpenDb()) {
        showDbFailure();
        return;
    }
    const PunchSettings settings = PunchSettings::Read(Module1::session.Db);
    if (!settings.ok) {
        showFailure(settings.message);
        return;
    }
    Module1::HandPath = settings.handPath;
    const std::optional<QString> path =
        Dialogs::OpenFile({QStringLiteral("讀取記錄"), Module1::HandPath, kPunchFileFilter}, this);
    if (!path) return;  // nothing chosen, nothing to tell

    const PunchImportOutcome outcome = PunchImport(Module1::session.Db).Run(
        *path,
        [this] {
            return Dialogs::MsgBox(PunchImport::kReplaceQuestion, Dialogs::Buttons::YesNo, Dialogs::Icon::Question,
                                   Dialogs::kAppTitle, this) == Dialogs::Answer::Yes;
        },
        [this](int value) { ImportProgress(value); });

    switch (outcome.result) {
    case PunchImportOutcome::Result::Declined: break;
    case PunchImportOutcome::Result::Failed:
        EndImport();
        showFailure(outcome.message);
        break;
    case PunchImportOutcome::Result::Imported: {
        DataControl& punches = *Data1[0];
        punches.setRecordSourceWhere(QStringLiteral("Atte01"), kDayOrder, {SqlValue::fromDate(outcome.day)});
        const bool read = punches.Refresh();
        ProgressBar1->setValue(PunchImport::kProgressMax);
        if (m_waiting) QApplication::restoreOverrideCursor();
        m_waiting = false;
        // The day is in once the import has committed, whether or not the grids can show it.
        Dialogs::MsgBox(outcome.SuccessMessage(), Dialogs::Buttons::Ok, Dialogs::Icon::Information, MessageTexts::kWarningTitle, this);
        // A tab not shown yet is bound when it is shown.
        const bool exceptionsRead = !read || !Data1[2]->isOpen() || Data1[2]->Refresh();
        EndImport();
        if (!read || !exceptionsRead) showDbFailure();
        break;
    }
    }
}

void Form3::ImportProgress(int value)
{
    if (!Importing) {
        // The file has been read and checked, the day is going in.
        Importing = true;
        m_waiting = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ProgressBar1->setRange(0, PunchImport::kProgressMax);
        ProgressBar1->show();
        StbTool->Panels(1)->setText(kImportingText);
    }
    ProgressBar1->setValue(value);
    // The import holds the event loop; the bar is painted at once rather than at the end.
    ProgressBar1->repaint();
}

void Form3::EndImport()
{
    ProgressBar1->hide();
    ProgressBar1->setValue(ProgressBar1->minimum());
    if (m_waiting) QApplication::restoreOverrideCursor();
    m_waiting = false;
    Importing = false;
    writeCounter(SSTab1->Tab());
}

void Form3::ClearOldPunches()
{
    const std::optional<QDate> lastDay = FrmI1Date::Show(this);
    // The placeholder date is what a cancelled dialog gives; chosen by hand it counts as a cancel.
    if (!lastDay || *lastDay == Module1::PlaceholderDate) return;
    if (!Module1::OpenDb()) {
        showDbFailure();
        return;
    }
    const PunchClearingOutcome outcome = PunchClearing(Module1::session.Db).ClearUpTo(*lastDay);
    if (!outcome.ok) {
        showFailure(outcome.message);
        return;
    }
    if (!Data1[0]->Refresh()) {
        showFailure(Data1[0]->error());
        return;
    }
    Dialogs::MsgBox(PunchClearing::ClearedMessage(*lastDay), Dialogs::Buttons::Ok, Dialogs::Icon::Information,
                    MessageTexts::kWarningTitle, this);
}

void Form3::QueryPunchDay()
{
    const std::optional<QDate> day = FrmI1Date::Show(this);
    // A cancelled date dialog leaves the grid as it was rather than emptying it.
    if (!day) return;
    DataControl& punches = *Data1[0];
    punches.setDatabaseName(Module1::DbFile());
    punches.setRecordSourceWhere(QStringLiteral("Atte01"), kDayOrder, {SqlValue::fromDate(*day)});
    if (!punches.Refresh()) showDbFailure();
}
