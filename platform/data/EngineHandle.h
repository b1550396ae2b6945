#pragma once
// The SQLite connection under a Qt connection, for what Qt's driver does not offer: statements
// bound straight from memory (BulkStatement) and the hooks through which the Database learns
// that the engine ended a transaction by itself. Null when the connection is not open.
class QSqlDatabase;
struct sqlite3;

sqlite3* engineHandleOf(const QSqlDatabase& db);
