#pragma once
// Moves evaluation rows between memory and the tables AtteTemp1, Atte02, Atte03 and View02: the
// column lists in their stored order and the binding and reading of a row.
#include "AttendanceRow.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

class BulkStatement;

namespace AttendanceRowStore {

inline constexpr int kRowColumns = 43;
inline constexpr int kViewColumns = 2 + kListSize;

QString rowColumns();   // the 43 shared columns, comma-separated
QString viewColumns();  // EmpNo, UseDate, T1..T12
QString placeholders(int count);

// A time of day (seconds, kNoTime for Null) as the value stored for it.
QVariant timeValue(int seconds);
int secondsOf(const QVariant& storedTime);

void bindRow(QSqlQuery& query, const AttendanceRow& row, const QVariant& useDate, int first = 0);
void bindView(QSqlQuery& query, const PunchViewRow& view, const QVariant& useDate);
// The same values, bound for the bulk writes of a day's evaluation.
void bindRow(BulkStatement& insert, const AttendanceRow& row, const QDate& useDate);
void bindView(BulkStatement& insert, const PunchViewRow& view, const QDate& useDate);
// A row selected with rowColumns() starting at column `first`.
AttendanceRow readRow(const QSqlQuery& query, int first = 0);

}  // namespace AttendanceRowStore
