#pragma once
// State shared by the windows (they never read one another's fields), the one shared database
// connection, the load-failure flag with its message, the placeholder date and the time arithmetic.
// Everything lives on the user-interface thread.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

class WorkingWindow;

namespace Module1 {

// Who is working and through which connection: the login fills the account and its rights;
// OpenDb and CloseDb alone open and close the connection.
struct Session {
    Database Db;          // the one shared connection to the database file, usable while DbOpen
    bool DbOpen = false;
    QString LoginAccount;  // syst02 account; stored as the operator of leave, cancellation and overtime rows
    // The rights to working windows 1 to 8 (syst02 f1 to f8).
    bool Right1 = false, Right2 = false, Right3 = false, Right4 = false;
    bool Right5 = false, Right6 = false, Right7 = false, Right8 = false;

    // Right 1 to 8 by number; false outside that range.
    bool Right(int index) const;
    void SetRight(int index, bool value);
    // The login's outcome: the account and its rights f1 to f8.
    void SignIn(const QString& account, const std::array<bool, 8>& rights);
};
inline Session session;

inline QString DbPath;  // program folder + "/DB/"
inline bool LoadFailed = false;

inline QString HandPath;

// Stands for a missing date while a command works; never stored in a table.
inline const QDate PlaceholderDate{2038, 1, 1};

inline const QString kDbFileName = QStringLiteral("Quorin.mdb");

// The database folder of a program folder: one separator, then "DB/".
QString DbPathFor(const QString& programFolder);
QString DbFile();  // DbPath + "Quorin.mdb"

// Opens the session's connection when it is not open; a failure leaves DbOpen false so the next
// call tries again, and carries the database's description.
Outcome OpenDb();
void CloseDb();

// --- Leave days (the procedures are in leave/Module1Leave.h) --------------------------------

inline QTime StdT1, StdT4;  // start and end of work of the day LoadStdTimes looked up last

// The load-failure path of a window: "資料庫開啟異常,請洽程式設計師" titled "異常警告", OK only,
// and the load-failure flag set.
void ShowDbLoadFailure();
// The same for the report window: "報表開啟異常,請洽程式設計師".
void ShowReportLoadFailure();

inline const QString kDbFailureText = QStringLiteral("資料庫開啟異常,請洽程式設計師");
inline const QString kReportFailureText = QStringLiteral("報表開啟異常,請洽程式設計師");
inline const QString kFailureTitle = QStringLiteral("異常警告");

// --- Window switching ----------------------------------------------------------------------

// Opens working window index (1 to 8) by its button or for a jump. Returns the window when it is
// open afterwards, nullptr when it was not opened (no right, out of range, no main window) or
// failed to load.
WorkingWindow* OpenModule(int index);
// Gives the main window back its home state: the buttons of the account's rights, the toolbar,
// the home title and the Close item of the system menu.
void UnlockMainMenu();

// The main window does both (app/WindowSwitching.cpp); it sets these as it is built, so the
// windows below it switch through it without knowing it. Until then both do nothing.
struct MainWindowHooks {
    WorkingWindow* (*openModule)(int index) = nullptr;
    void (*unlockMainMenu)() = nullptr;
};
inline MainWindowHooks mainWindowHooks;

}  // namespace Module1
