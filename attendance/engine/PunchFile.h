#pragma once
// A day's punch file as a whole: the day its name gives (yyyymmdd.txt) and every card punch of
// it, read and checked before anything is written.
#include "attendance/engine/PunchRow.h"
#include "platform/values/Outcome.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// A failure is the first one met: the file cannot be read, or a line names a bad date or time or
// holds a stored field that is not text.
struct PunchFileContent : Outcome {
    int lines = 0;        // lines of the file, the empty ones included
    QList<PunchRow> punches;  // one per card-punch line, in file order
};

namespace PunchFile {

// The day of a file named after it (yyyymmdd.txt): the last twelve characters of the name begin
// with eight digits of year, month and day. Invalid QDate when they do not.
QDate DayFromFileName(const QString& filePath);
// The day as the success message shows it: yyyy/MM/dd.
QString DayText(const QDate& day);

// A day's file is a few megabytes at most; a larger file is refused before it is read.
inline constexpr qint64 kLargestFile = 64 * 1024 * 1024;
// A record is 34 characters; a line far longer is no record of a punch file.
inline constexpr int kLongestLine = 256;

// Splits the content into lines (CRLF, LF or a lone CR; a UTF-8 byte-order mark and trailing
// end-of-file characters dropped) and reads them in order. Content that is no punch file is
// refused, saying why: a UTF-16 text, NUL bytes, a line far longer than a record, or lines that
// hold no punch record at all. Content of blank lines only is an empty day.
PunchFileContent Parse(const QByteArray& content, int lenEmpNo, int intervalSec);
PunchFileContent Read(const QString& filePath, int lenEmpNo, int intervalSec);

}  // namespace PunchFile
