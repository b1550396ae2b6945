#pragma once
// The login's account check against syst02, without the dialog: the first row in table order
// whose account equals the typed name exactly and whose stored password matches. An account kept
// from before hashing (a plain stored password) that matches is given its hash at once.
#include "platform/values/Outcome.h"

#include <QString>
#include <array>

class Database;

// Not ok on a database failure while reading the accounts; a refused name or password is no failure.
struct LoginResult : Outcome {
    bool accepted = false;
    QString account;
    std::array<bool, 8> rights{};  // f1 to f8
};

LoginResult CheckLogin(Database& db, const QString& typedName, const QString& typedPassword);
