#pragma once
// The login's account check against syst02, without the dialog: the first row in table order
// whose account equals the typed name exactly and whose stored password matches. An account kept
// from before hashing (a plain stored password) that matches is given its hash at once.
#include <QString>
#include <array>

class Database;

struct LoginResult {
    bool accepted = false;
    QString account;
    std::array<bool, 8> rights{};  // f1 to f8
    QString error;                 // a database failure while reading the accounts
};

LoginResult CheckLogin(Database& db, const QString& typedName, const QString& typedPassword);
