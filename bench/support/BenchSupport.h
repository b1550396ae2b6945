#pragma once
// Shared pieces of the benchmark programs: a scratch database built from the schema, a wall
// clock and the process's peak memory.
#include "platform/controls/Dialogs.h"
#include "platform/data/Database.h"

#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace Bench {

// A database file created from the schema in a temporary program folder by quorin_createdb, with
// Module1::DbPath pointed at it; removed with the object.
class ScratchDatabase {
public:
    ScratchDatabase();
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString filePath() const;
    QString programFolder() const { return m_dir.path(); }
    // Opens a connection to the scratch file; on failure says why on stderr and returns false.
    bool connect(Database& db) const;

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
    QString m_error;
};

// The dialogs of a window timed without a user: every message is printed on stderr and answered
// with `answer`; input boxes, file and folder choosers and modal windows are cancelled.
class PrintedDialogs : public Dialogs::Seam {
public:
    explicit PrintedDialogs(Dialogs::Answer answer = Dialogs::Answer::Ok);
    ~PrintedDialogs() override;
    Dialogs::Answer message(const Dialogs::Message& m, QWidget*) override;
    std::optional<QString> inputBox(const QString&, const QString&, const QString&, QWidget*) override { return {}; }
    std::optional<QString> openFile(const Dialogs::FileRequest&, QWidget*) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&, QWidget*) override { return {}; }
    int execModal(QDialog&) override { return 0; }

private:
    Dialogs::Answer m_answer;
};

// Runs `fill` (a bulk fill of history) with the row-count triggers set aside, then puts them back
// and sets the kept counts to the tables' rows: counting once is far cheaper than a trigger per row.
bool fillUncounted(Database& db, const std::function<bool()>& fill);

// The database a window is timed on: with --folder=FOLDER the one kept there (Module1 pointed at
// it); otherwise the scratch database filled by `build`, its time printed, and with --save=FOLDER
// a copy kept there. Empty, after saying why on stderr, when it cannot be had.
QString keptOrBuiltDatabase(int argc, char** argv, const ScratchDatabase& scratch,
                            const std::function<bool(const QString& file)>& build);

// Opens `file` for a bulk fill (no syncing, a large cache); false after saying why on stderr.
bool openForFilling(Database& db, const QString& file);
// Runs one statement; a failure is printed on stderr with the statement.
bool run(Database& db, const QString& sql, const QVariantList& params = {});
double millisecondsOf(const std::function<void()>& work);

double peakMemoryMiB();
// A number from the command line option "--name=value", or the default.
long long option(int argc, char** argv, const char* name, long long fallback);
QString textOption(int argc, char** argv, const char* name, const QString& fallback = QString());

}  // namespace Bench
