/*
 * Provides the benchmarks' shared setup and measuring helpers. ScratchDatabase points the global
 * Module1::DbPath at a temporary folder and has a separate tool process create the database there.
 * keptOrBuiltDatabase either repoints that global at a kept folder, or hands the scratch file to a
 * build callback and may copy the result. fillUncounted drops the row-count triggers around a bulk
 * fill, then restores them and recounts. option and textOption read --name=value arguments; the
 * remaining functions run statements, time work and report peak memory.
 */
#include "BenchSupport.h"

#include "services/Module1.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace Bench {

ScratchDatabase::ScratchDatabase()
{
    // Set before the tool runs, so program code that opens the database later finds it in the
    // temporary folder.
    Module1::DbPath = Module1::DbPathFor(m_dir.path());
    // Made by the program's own tool in a process of its own, so that hashing the first account's
    // password takes neither time nor memory of the process that does the timed work.
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORIN_ADMIN_ACCOUNT"), QStringLiteral("admin"));
    environment.insert(QStringLiteral("QUORIN_ADMIN_PASSWORD"), QStringLiteral("bench"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(QUORIN_CREATEDB), {filePath()});
    // waitForFinished(-1) waits with no time limit; success needs a normal exit with code 0.
    m_ok = tool.waitForFinished(-1) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!m_ok) m_error = QStringLiteral("%1 %2").arg(tool.errorString(), QString::fromLocal8Bit(tool.readAllStandardError()));
}

bool ScratchDatabase::connect(Database& db) const
{
    if (!m_ok) {
        std::fprintf(stderr, "could not create the database: %s\n", qPrintable(m_error));
        return false;
    }
    QString error;
    if (!db.open(filePath(), &error)) {
        std::fprintf(stderr, "could not open the database: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

// The same folder Module1::DbPath was set to, joined with the database file name.
QString ScratchDatabase::filePath() const { return Module1::DbPathFor(m_dir.path()) + Module1::kDbFileName; }

// Installs this object as the dialogs seam; the destructor removes it again.
PrintedDialogs::PrintedDialogs(Dialogs::Answer answer) : m_answer(answer) { Dialogs::setSeam(this); }

PrintedDialogs::~PrintedDialogs() { Dialogs::setSeam(nullptr); }

Dialogs::Answer PrintedDialogs::message(const Dialogs::Message& m, QWidget*)
{
    std::fprintf(stderr, "message: %s (%s)\n", qPrintable(m.text), qPrintable(m.title));
    return m_answer;
}

bool fillUncounted(Database& db, const std::function<bool()>& fill)
{
    QString error;
    // Underscores are escaped because _ matches any single character in LIKE, so only names
    // containing the literal text _RowCount_ match.
    const SqlRows triggers = db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' "
                                                     "AND name LIKE '%\\_RowCount\\_%' ESCAPE '\\'"),
                                      {}, &error);
    for (const QVariantList& trigger : triggers)
        if (!db.execute(QStringLiteral("DROP TRIGGER \"%1\"").arg(trigger.at(0).toString()))) return false;
    // fill runs only when the trigger list was read without error.
    bool ok = error.isEmpty() && fill();
    // Every trigger is recreated from its stored SQL even after a failure, because the execute
    // comes before && ok.
    for (const QVariantList& trigger : triggers) ok = db.execute(trigger.at(1).toString()).ok && ok;
    // Atte01, Atte02 and Atte03 get their real counts; every other table keeps its Rows.
    if (!triggers.isEmpty())
        ok = ok && db.execute(QStringLiteral("UPDATE RowCount SET Rows = CASE TableName WHEN 'Atte01' THEN (SELECT count(*) FROM Atte01) "
                                             "WHEN 'Atte02' THEN (SELECT count(*) FROM Atte02) "
                                             "WHEN 'Atte03' THEN (SELECT count(*) FROM Atte03) ELSE Rows END")).ok;
    if (!error.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(error));
    return ok;
}

QString keptOrBuiltDatabase(int argc, char** argv, const ScratchDatabase& scratch,
                            const std::function<bool(const QString& file)>& build)
{
    const QString folder = textOption(argc, argv, "folder");
    // A kept folder is used as it is: nothing is built, timed or copied.
    if (!folder.isEmpty()) {
        Module1::DbPath = Module1::DbPathFor(folder);
        return Module1::DbFile();
    }
    if (!scratch.ok()) {
        std::fprintf(stderr, "could not create the database: %s\n", qPrintable(scratch.error()));
        return {};
    }
    const QString file = scratch.filePath();
    QElapsedTimer clock;
    clock.start();
    if (!build(file)) return {};
    std::printf("built in seconds:             %.1f\n", clock.nsecsElapsed() / 1e9);
    const QString save = textOption(argc, argv, "save");
    if (!save.isEmpty()) {
        const QString kept = Module1::DbPathFor(save) + Module1::kDbFileName;
        QDir().mkpath(Module1::DbPathFor(save));
        // QFile::copy does not overwrite, so an earlier copy is removed first.
        QFile::remove(kept);
        if (!QFile::copy(file, kept)) {
            std::fprintf(stderr, "could not keep the database in %s\n", qPrintable(save));
            return {};
        }
        std::printf("kept in:                      %s\n", qPrintable(Module1::DbPathFor(save)));
    }
    return file;
}

bool openForFilling(Database& db, const QString& file)
{
    QString error;
    if (!db.open(file, &error)) {
        std::fprintf(stderr, "could not open the database: %s\n", qPrintable(error));
        return false;
    }
    // A negative cache_size is in KiB: 262144 KiB is 256 MiB.
    return run(db, QStringLiteral("PRAGMA synchronous=OFF")) && run(db, QStringLiteral("PRAGMA cache_size=-262144"));
}

bool run(Database& db, const QString& sql, const QVariantList& params)
{
    const SqlResult result = db.execute(sql, params);
    if (!result) std::fprintf(stderr, "%s\n  in: %s\n", qPrintable(result.error), qPrintable(sql));
    return result.ok;
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // ru_maxrss is in KiB on Linux
}

long long option(int argc, char** argv, const char* name, long long fallback)
{
    const QString text = textOption(argc, argv, name);
    bool ok = false;
    // An absent or non-numeric value gives the fallback: --runs=abc returns the default.
    const long long value = text.toLongLong(&ok);
    return ok ? value : fallback;
}

QString textOption(int argc, char** argv, const char* name, const QString& fallback)
{
    // The trailing = keeps --run=3 from matching the name runs. The first matching argument wins,
    // and argv[0] is skipped.
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return QString::fromLocal8Bit(argv[i] + prefix.size());
    return fallback;
}

}  // namespace Bench
