#pragma once
// Turns the engine's failure texts into the descriptions the user is shown, in the manner of
// the original engine: an over-long text, a non-number or an invalid date is named by its column,
// and a failure of the file itself (in use, disk full, read-only, unreadable) is told in Chinese
// followed by the engine's own words.
#include <QSqlError>
#include <QString>

namespace SqlError {
QString describe(const QSqlError& error);
QString describe(const QString& engineText);
// The engine refused the values of a row (a rule of a column or a value it cannot hold), as
// opposed to a failure of the database file or the connection.
bool refusedValue(const QSqlError& error);

// A statement refused because the transaction it would run in has ended (see Database).
QString transactionEnded();

// Our own refusals of a value before it reaches the engine, worded like the engine's.
QString notANumber(const QString& column, bool wholeNumber);
QString holdsNul(const QString& column);
QString holdsLoneSurrogate(const QString& column);
}
