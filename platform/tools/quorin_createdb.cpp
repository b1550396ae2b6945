// Creates the program's database file from the compiled-in schema.
//   quorin_createdb [--if-missing] <path/to/Quorin.mdb>
// The first account's name and password come from QUORIN_ADMIN_ACCOUNT (default "admin") and
// QUORIN_ADMIN_PASSWORD; without a password one is drawn at random and printed once.
#include "platform/data/SchemaInstaller.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <sodium.h>

namespace {

// Twelve characters, each drawn uniformly by libsodium from the 57 of `alphabet`, which leaves out
// I, O, l, 0 and 1.
QString randomPassword()
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString password;
    // sizeof counts the terminating NUL, so subtracting one makes the bound 57 and the NUL is
    // never drawn.
    for (int i = 0; i < 12; ++i) password += QChar(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return password;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    // removeAll strips every copy of the flag wherever it stands, leaving the path as the one
    // argument expected.
    const bool ifMissing = args.removeAll(QStringLiteral("--if-missing")) > 0;
    if (args.size() != 1) {
        err << "usage: quorin_createdb [--if-missing] <database file>\n";
        return 2;
    }
    const QString file = args.first();
    // An existing file is never touched. With --if-missing that exits 0, otherwise 1; a usage
    // error exits 2.
    if (QFileInfo::exists(file)) {
        if (ifMissing) return 0;
        err << "The database file " << file << " already exists; it is never overwritten.\n";
        return 1;
    }
    // libsodium has to be initialised before randombytes_uniform draws the password.
    if (sodium_init() < 0) {
        err << "libsodium could not start.\n";
        return 1;
    }
    SchemaInstaller::FirstAccount account;
    account.name = qEnvironmentVariable("QUORIN_ADMIN_ACCOUNT", QStringLiteral("admin"));
    account.password = qEnvironmentVariable("QUORIN_ADMIN_PASSWORD");
    // An unset and an empty QUORIN_ADMIN_PASSWORD both read as empty, so both draw a password that
    // is printed once.
    const bool drawn = account.password.isEmpty();
    if (drawn) account.password = randomPassword();
    QString error;
    if (!SchemaInstaller::createDatabase(file, account, &error)) {
        err << "Could not create " << file << ": " << error << "\n";
        return 1;
    }
    out << "Created " << file << " with the account '" << account.name << "'.\n";
    if (drawn) out << "Its password, shown only this once: " << account.password << "\n";
    return 0;
}
