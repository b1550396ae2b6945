#pragma once
// Turns the engine's failure texts into the descriptions the user is shown, in the manner of
// the original engine: an over-long text, a non-number or an invalid date is named by its column.
#include <QSqlError>
#include <QString>

namespace SqlError {
QString describe(const QSqlError& error);
QString describe(const QString& engineText);
}
