#include "BenchSupport.h"

#include "platform/SchemaInstaller.h"
#include "shell/Module1.h"

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace Bench {

ScratchDatabase::ScratchDatabase()
{
    Module1::DbPath = Module1::DbPathFor(m_dir.path());
    m_ok = SchemaInstaller::createDatabase(filePath(), {QStringLiteral("admin"), QStringLiteral("bench")}, &m_error);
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

QString ScratchDatabase::filePath() const { return Module1::DbPathFor(m_dir.path()) + Module1::kDbFileName; }

PrintedDialogs::PrintedDialogs(Dialogs::Answer answer) : m_answer(answer) { Dialogs::setSeam(this); }

PrintedDialogs::~PrintedDialogs() { Dialogs::setSeam(nullptr); }

Dialogs::Answer PrintedDialogs::message(const Dialogs::Message& m, QWidget*)
{
    std::fprintf(stderr, "message: %s (%s)\n", qPrintable(m.text), qPrintable(m.title));
    return m_answer;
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
    const long long value = text.toLongLong(&ok);
    return ok ? value : fallback;
}

QString textOption(int argc, char** argv, const char* name, const QString& fallback)
{
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return QString::fromLocal8Bit(argv[i] + prefix.size());
    return fallback;
}

}  // namespace Bench
