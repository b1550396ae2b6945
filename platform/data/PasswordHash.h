#pragma once
// Account passwords as salted one-way hashes (libsodium's crypto_pwhash_str, Argon2id).
// A stored value in the hashed form starts with "$argon2"; any other stored value is an account
// kept from before hashing, compared with the typed text exactly.
#include <QString>

namespace PasswordHash {
QString hash(const QString& password);                 // empty on failure (out of memory)
bool isHashed(const QString& stored);
bool matches(const QString& stored, const QString& typed);  // false for an empty stored value
}
