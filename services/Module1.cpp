/*
 * Keeps the one shared connection in session, opened and closed only through OpenDb and CloseDb,
 * with DbOpen tracking its state. Maps right numbers 1 to 8 onto the eight bool fields and
 * forwards window switching to the main window's hooks. Shows the two load-failure messages, each
 * of which also sets LoadFailed.
 */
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

Outcome OpenDb()
{
    if (session.DbOpen) return {};
    QString error;
    if (!session.Db.open(DbFile(), &error)) return Outcome::failure(error);
    session.DbOpen = true;
    return {};
}

void CloseDb()
{
    if (!session.DbOpen) return;
    session.Db.close();
    session.DbOpen = false;
}

namespace {
// Pointers to members let Right and SetRight reach field n as kRights[n - 1] without a switch.
bool Session::* const kRights[] = {&Session::Right1, &Session::Right2, &Session::Right3, &Session::Right4,
                                   &Session::Right5, &Session::Right6, &Session::Right7, &Session::Right8};
}

// Numbers outside 1 to 8, such as 0 or 9, read as false and are ignored by SetRight, so the table
// is never indexed outside its eight entries.
bool Session::Right(int index) const { return index >= 1 && index <= 8 && this->*kRights[index - 1]; }

void Session::SetRight(int index, bool value)
{
    if (index >= 1 && index <= 8) this->*kRights[index - 1] = value;
}

void Session::SignIn(const QString& account, const std::array<bool, 8>& rights)
{
    LoginAccount = account;
    for (int index = 1; index <= 8; ++index) SetRight(index, rights[index - 1]);
}

WorkingWindow* OpenModule(int index)
{
    return mainWindowHooks.openModule ? mainWindowHooks.openModule(index) : nullptr;
}

void UnlockMainMenu()
{
    if (mainWindowHooks.unlockMainMenu) mainWindowHooks.unlockMainMenu();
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
