/*
 * Reads a day's punch file whole and parses it. Read opens the file, refuses one larger than
 * kLargestFile and hands the bytes to Parse. Parse rejects content that is no punch file, splits
 * the rest into lines and feeds each to one PunchLineParser. The parser carries a pending function
 * key from line to line, so lines must reach the same parser in file order. Only card-punch lines
 * are kept, and the first invalid line ends parsing with its message.
 */
#include "attendance/engine/PunchFile.h"

#include "attendance/engine/PunchLineParser.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kEndOfFile = '\x1a';

}  // namespace

namespace PunchFile {

QDate DayFromFileName(const QString& filePath)
{
    const QString name = QFileInfo(filePath).fileName();
    // The tail is taken as eight digits plus a four-character extension. Only the digits are
    // checked, not the extension.
    if (name.size() < 12) return {};
    const QString tail = name.right(12);
    for (int i = 0; i < 8; ++i)
        if (tail.at(i) < QLatin1Char('0') || tail.at(i) > QLatin1Char('9')) return {};
    // Digits that name no calendar day, such as month 13, give an invalid QDate.
    return QDate(tail.left(4).toInt(), tail.mid(4, 2).toInt(), tail.mid(6, 2).toInt());
}

QString DayText(const QDate& day) { return day.toString(QStringLiteral("yyyy/MM/dd")); }

PunchFileContent Parse(const QByteArray& content, int lenEmpNo, int intervalSec)
{
    PunchFileContent result;
    auto refuse = [&result](const QString& reason) {
        result.ok = false;
        result.message = reason + QStringLiteral(",不是打卡檔。");
        return result;
    };
    QByteArrayView rest(content);
    // The UTF-16 marks are tested before NUL bytes, so UTF-16 text gets that reason rather than
    // the NUL one.
    if (rest.startsWith("\xFF\xFE") || rest.startsWith("\xFE\xFF")) return refuse(QStringLiteral("檔案是 UTF-16 編碼的文字"));
    if (rest.contains('\0')) return refuse(QStringLiteral("檔案含有 NUL 字元"));
    // A UTF-8 mark is dropped so its bytes do not enter the first line's card field.
    if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
    while (!rest.isEmpty() && rest.back() == kEndOfFile) rest.chop(1);

    PunchLineParser parser(lenEmpNo, intervalSec);
    int lineNumber = 0;
    bool anyText = false;    // a line that is not blank
    bool anyRecord = false;  // a card punch or a function-key record
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r') ++end;
        const QByteArrayView line = rest.first(end);
        qsizetype next = end;
        // CRLF consumes two bytes and a lone CR or LF one. So "a\r\rb" is three lines, the middle
        // one empty.
        if (next < rest.size()) next += rest[next] == '\r' && next + 1 < rest.size() && rest[next + 1] == '\n' ? 2 : 1;
        rest = rest.sliced(next);
        ++lineNumber;
        // Checked before parsing, so an oversized line is refused even when it would parse.
        if (line.size() > kLongestLine)
            return refuse(QStringLiteral("檔案第 %1 行長達 %2 個字元,遠超過一筆記錄的 %3 個字元")
                              .arg(lineNumber)
                              .arg(line.size())
                              .arg(PunchLineParser::kLineWidth));
        if (!line.trimmed().isEmpty()) anyText = true;
        // Blank lines still go through the parser and count in lineNumber.
        PunchLineParser::LineResult read = parser.ReadLine(line, lineNumber);
        if (read.kind == PunchLineParser::LineKind::Invalid) {
            result.ok = false;
            result.message = read.error;
            // On failure, lines is the number of the failing line, not the file's total.
            result.lines = lineNumber;
            return result;
        }
        if (read.kind == PunchLineParser::LineKind::CardPunch) result.punches.append(std::move(read.row));
        if (read.kind == PunchLineParser::LineKind::CardPunch || read.kind == PunchLineParser::LineKind::FunctionKey)
            anyRecord = true;
    }
    result.lines = lineNumber;
    // Only blank lines gives an empty day. Non-blank lines with no card punch or function-key
    // record are refused.
    if (anyText && !anyRecord) return refuse(QStringLiteral("檔案中沒有任何打卡記錄"));
    return result;
}

PunchFileContent Read(const QString& filePath, int lenEmpNo, int intervalSec)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return Outcome::failure<PunchFileContent>(QStringLiteral("無法開啟打卡檔 '%1': %2").arg(filePath, file.errorString()));
    }
    // The size is checked before readAll, so an oversized file is never loaded.
    if (file.size() > kLargestFile) {
        return Outcome::failure<PunchFileContent>(
            QStringLiteral("打卡檔 '%1' 有 %2 MB,超過一天的打卡檔所能有的 %3 MB,不予讀取。")
                .arg(filePath)
                .arg(file.size() / (1024 * 1024))
                .arg(kLargestFile / (1024 * 1024)));
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Outcome::failure<PunchFileContent>(QStringLiteral("無法讀取打卡檔 '%1': %2").arg(filePath, file.errorString()));
    }
    return Parse(content, lenEmpNo, intervalSec);
}

}  // namespace PunchFile
