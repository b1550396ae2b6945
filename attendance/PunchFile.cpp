/*
 * Turns a punch file into a PunchFileContent. Read loads the whole file and hands the bytes to
 * Parse. Parse trims both ends, splits the rest into lines and feeds each line, numbered from 1,
 * to one PunchLineParser built from the employee-number length and the interval. Only card-punch
 * lines are kept, and the first invalid line ends the parse.
 */
#include "attendance/PunchFile.h"

#include "attendance/PunchLineParser.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kEndOfFile = '\x1a';

}  // namespace

namespace PunchFile {

QDate DayFromFileName(const QString& filePath)
{
    const QString name = QFileInfo(filePath).fileName();
    // Names shorter than twelve characters give an invalid QDate. The last four of the twelve
    // characters, such as an extension, are never checked.
    if (name.size() < 12) return {};
    const QString tail = name.right(12);
    for (int i = 0; i < 8; ++i)
        if (tail.at(i) < QLatin1Char('0') || tail.at(i) > QLatin1Char('9')) return {};
    // Eight digits that form no real day, such as month 13, also give an invalid QDate.
    return QDate(tail.left(4).toInt(), tail.mid(4, 2).toInt(), tail.mid(6, 2).toInt());
}

QString DayText(const QDate& day) { return day.toString(QStringLiteral("yyyy/MM/dd")); }

PunchFileContent Parse(const QByteArray& content, int lenEmpNo, int intervalSec)
{
    PunchFileContent result;
    QByteArrayView rest(content);
    // Drops a leading three-byte mark when present. The loop below then removes every trailing
    // end-of-file byte, however many there are.
    if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
    while (!rest.isEmpty() && rest.back() == kEndOfFile) rest.chop(1);

    PunchLineParser parser(lenEmpNo, intervalSec);
    int lineNumber = 0;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        // A file ending in '\n' yields no empty last line, because rest is empty by then.
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r')) line.chop(1);
        ++lineNumber;
        PunchLineParser::LineResult read = parser.ReadLine(line, lineNumber);
        // ok stays false, and lines names the failing line.
        if (read.kind == PunchLineParser::LineKind::Invalid) {
            result.error = read.error;
            result.lines = lineNumber;
            return result;
        }
        if (read.kind == PunchLineParser::LineKind::CardPunch) result.punches.append(std::move(read.row));
    }
    result.lines = lineNumber;
    result.ok = true;
    return result;
}

PunchFileContent Read(const QString& filePath, int lenEmpNo, int intervalSec)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        PunchFileContent failed;
        failed.error = QStringLiteral("無法開啟打卡檔 '%1': %2").arg(filePath, file.errorString());
        return failed;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        PunchFileContent failed;
        failed.error = QStringLiteral("無法讀取打卡檔 '%1': %2").arg(filePath, file.errorString());
        return failed;
    }
    return Parse(content, lenEmpNo, intervalSec);
}

}  // namespace PunchFile
