#include "services/Module1.h"

#include "platform/controls/Dialogs.h"

#include <QDir>

namespace Module1 {

QString DbPathFor(const QString& programFolder)
{
    QString folder = QDir::fromNativeSeparators(programFolder);
    while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
    if (folder != "/") folder += '/';
    return folder + QStringLiteral("DB/");
}

QString DbFile() { return DbPath + kDbFileName; }

bool OpenDb(QString* error)
{
    if (DbOpen) return true;
    if (!Db.open(DbFile(), error)) return false;
    DbOpen = true;
    return true;
}

void CloseDb()
{
    if (!DbOpen) return;
    Db.close();
    DbOpen = false;
}

bool Right(int index)
{
    switch (index) {
    case 1: return Right1;
    case 2: return Right2;
    case 3: return Right3;
    case 4: return Right4;
    case 5: return Right5;
    case 6: return Right6;
    case 7: return Right7;
    case 8: return Right8;
    default: return false;
    }
}

void SetRight(int index, bool value)
{
    switch (index) {
    case 1: Right1 = value; break;
    case 2: Right2 = value; break;
    case 3: Right3 = value; break;
    case 4: Right4 = value; break;
    case 5: Right5 = value; break;
    case 6: Right6 = value; break;
    case 7: Right7 = value; break;
    case 8: Right8 = value; break;
    default: break;
    }
}

void ShowDbLoadFailure()
{
    Dialogs::MsgBox(kDbFailureText, Dialogs::Buttons::Ok, Dialogs::Icon::None, kFailureTitle);
    LoadFailed = true;
}

void ShowReportLoadFailure()
{
    Dialogs::MsgBox(kReportFailureText, Dialogs::Buttons::Ok, Dialogs::Icon::None, kFailureTitle);
    LoadFailed = true;
}

}  // namespace Module1
