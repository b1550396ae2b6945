#include "services/engine/LoginCheck.h"

#include "platform/data/Database.h"
#include "platform/data/PasswordHash.h"
#include "platform/data/SqlValue.h"

LoginResult CheckLogin(Database& db, const QString& typedName, const QString& typedPassword)
{
    LoginResult result;
    // An empty name would match an account row whose name was left Null.
    if (typedName.isEmpty()) return result;
    QString error;
    const SqlRows rows = db.query(
        QStringLiteral("SELECT rowid, account, password, f1, f2, f3, f4, f5, f6, f7, f8 FROM syst02 ORDER BY rowid"),
        {}, &error);
    if (!error.isEmpty()) return Outcome::failure<LoginResult>(error);
    for (const QVariantList& row : rows) {
        if (SqlValue::toText(row[1]) != typedName) continue;
        const QString stored = SqlValue::toText(row[2]);
        // An empty stored password never matches, whatever was typed.
        if (!PasswordHash::matches(stored, typedPassword)) continue;
        if (!PasswordHash::isHashed(stored)) {
            // Failing to store the hash must not lock the user out; the next login tries again.
            const QString hashed = PasswordHash::hash(typedPassword);
            if (!hashed.isEmpty())
                db.execute(QStringLiteral("UPDATE syst02 SET password = ? WHERE rowid = ?"),
                           {SqlValue::fromText(hashed), row[0]});
        }
        result.accepted = true;
        result.account = SqlValue::toText(row[1]);
        for (int i = 0; i < 8; ++i) result.rights[i] = SqlValue::toYesNo(row[3 + i]);
        return result;
    }
    return result;
}
