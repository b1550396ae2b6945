/*
 * Hashes passwords with libsodium's crypto_pwhash_str at its interactive cost limits and checks
 * typed text against stored values, comparing exactly when the stored value is not in hashed form.
 */
#include "platform/data/PasswordHash.h"

#include <sodium.h>

namespace PasswordHash {

namespace {
bool sodiumReady()
{
    // sodium_init runs once, on first use; a failed start is remembered, and every later call
    // returns empty or false.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
}  // namespace

QString hash(const QString& password)
{
    if (!sodiumReady()) return {};
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool isHashed(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

bool matches(const QString& stored, const QString& typed)
{
    if (stored.isEmpty()) return false;
    // A stored value without the hash prefix is compared as plain text, so "abc" matches only
    // "abc".
    if (!isHashed(stored)) return stored == typed;
    if (!sodiumReady()) return false;
    const QByteArray hashText = stored.toLatin1();
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(hashText.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

}  // namespace PasswordHash
