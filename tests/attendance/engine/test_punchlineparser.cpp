/*
 * Checks PunchLineParser, which cuts one fixed-column record into fields and classifies it, and
 * PunchFile, which splits whole files into lines, parses each line, and reads the day from a file
 * name. The parser keeps state between lines: a function-key record leaves a key pending. The next
 * card punch within the interval seconds then takes class 08 followed by the key's digit instead
 * of its own class. Tests therefore build a parser per case and feed lines in order.
 */
#include "attendance/engine/PunchFile.h"
#include "attendance/engine/PunchLineParser.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using Kind = PunchLineParser::LineKind;

// card(12) date(8) time(6) class(3) code(2) reader(3)
QByteArray line(const char* card, const char* date, const char* time, const char* cls, const char* code,
                const char* reader)
{
    // No line ending here: ReadLine takes one line, and the PunchFile::Parse tests add their own
    // endings.
    return QByteArray(card) + date + time + cls + code + reader;
}

struct LineCase {
    const char* name;
    QByteArray line;
    int lenEmpNo;
    Kind kind;
    // Compared only when the case expects a card punch.
    PunchRow row;  // for a card punch
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class PunchLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(PunchLineTest, CutsTheFieldsByByteColumn)
{
    const LineCase& c = GetParam();
    // A new parser per case, with interval 10, leaves no key pending from another case; line
    // number 7 must appear in any error.
    PunchLineParser parser(c.lenEmpNo, 10);
    const PunchLineParser::LineResult result = parser.ReadLine(c.line, 7);
    ASSERT_EQ(result.kind, c.kind) << c.name << ": " << result.error.toStdString();
    if (c.kind == Kind::CardPunch) {
        EXPECT_EQ(result.row, c.row) << c.name;
    }
    if (c.kind == Kind::Invalid) {
        EXPECT_TRUE(result.error.contains(QStringLiteral("第 7 行"))) << result.error.toStdString();
    }
}

const QDate kDay(2026, 12, 14);

// Columns count bytes. A short line is padded on the left with zeros to 34, so the empty line
// becomes a code 00 record and is skipped; other codes are skipped without their fields being
// checked. The employee code is the last lenEmpNo bytes of the card field, or the whole field when
// lenEmpNo is 12 or more. Cut text must be whole UTF-8: with lenEmpNo 6 the code starts inside a
// three-byte character and is refused, with 9 it starts on a boundary, and bytes cut away are
// never checked.
INSTANTIATE_TEST_SUITE_P(
    Table, PunchLineTest,
    ::testing::Values(
        LineCase{"full card punch", line("000000012345", "20261214", "075812", "255", "07", "001"), 5,
                 Kind::CardPunch, {"12345", kDay, QTime(7, 58, 12), "255", "001"}},
        LineCase{"characters past column 34 are ignored",
                 line("000000012345", "20261214", "075812", "000", "07", "001") + "XYZ trailing", 5, Kind::CardPunch,
                 {"12345", kDay, QTime(7, 58, 12), "000", "001"}},
        // 29 characters: five "0" in front complete the card field
        LineCase{"short line padded on the left with zeros", QByteArray("0012345") + "20261214" + "180000" + "255" + "07" + "002",
                 5, Kind::CardPunch, {"12345", kDay, QTime(18, 0), "255", "002"}},
        LineCase{"empty line becomes all zeros, code 00 ignored", QByteArray(), 5, Kind::Ignored, {}},
        LineCase{"other record code ignored", line("000000012345", "20261214", "075812", "255", "11", "001"), 5,
                 Kind::Ignored, {}},
        LineCase{"other code with a bad date is not checked", line("000000012345", "2026XX14", "075812", "255", "11", "001"),
                 5, Kind::Ignored, {}},
        LineCase{"employee code of 12 characters keeps the whole field",
                 line("AB0000012345", "20261214", "075812", "255", "07", "001"), 12, Kind::CardPunch,
                 {"AB0000012345", kDay, QTime(7, 58, 12), "255", "001"}},
        LineCase{"employee code longer than the field keeps the whole field",
                 line("AB0000012345", "20261214", "075812", "255", "07", "001"), 20, Kind::CardPunch,
                 {"AB0000012345", kDay, QTime(7, 58, 12), "255", "001"}},
        LineCase{"a punch of another day keeps its own date", line("000000012345", "20261213", "235959", "255", "07", "001"),
                 5, Kind::CardPunch, {"12345", QDate(2026, 12, 13), QTime(23, 59, 59), "255", "001"}},
        LineCase{"function key 1", line("000000000001", "20261214", "180000", "000", "42", "001"), 5,
                 Kind::FunctionKey, {}},
        LineCase{"function key 9", line("000000000009", "20261214", "180000", "000", "42", "001"), 5,
                 Kind::FunctionKey, {}},
        LineCase{"function key 0 is ignored", line("000000000000", "20261214", "180000", "000", "42", "001"), 5,
                 Kind::Ignored, {}},
        LineCase{"function key letter is ignored", line("00000000000A", "20261214", "180000", "000", "42", "001"), 5,
                 Kind::Ignored, {}},
        LineCase{"invalid date of a card punch", line("000000012345", "20260230", "075812", "255", "07", "001"), 5,
                 Kind::Invalid, {}},
        LineCase{"non-digit date of a card punch", line("000000012345", "2026 214", "075812", "255", "07", "001"), 5,
                 Kind::Invalid, {}},
        LineCase{"invalid time of a card punch", line("000000012345", "20261214", "240000", "255", "07", "001"), 5,
                 Kind::Invalid, {}},
        LineCase{"invalid time of a function key", line("000000000001", "20261214", "1260xx", "000", "42", "001"), 5,
                 Kind::Invalid, {}},
        // Stored fields are text: bytes that are no UTF-8 would all be stored as U+FFFD.
        LineCase{"card field bytes that are no UTF-8", line("0000000\xAD\xFB" "012", "20261214", "075812", "255", "07", "001"),
                 5, Kind::Invalid, {}},
        LineCase{"card field cut inside a character", line("00000\xE4\xB8\xAD" "9012", "20261214", "075812", "255", "07", "001"),
                 6, Kind::Invalid, {}},
        LineCase{"card field of whole characters", line("000\xE4\xB8\xAD" "\xE6\x96\x87" "012", "20261214", "075812", "255", "07", "001"),
                 9, Kind::CardPunch, {QString::fromUtf8("中文012"), kDay, QTime(7, 58, 12), "255", "001"}},
        LineCase{"bytes cut away from the card field are not stored", line("\xFF\xFF" "0000012345", "20261214", "075812", "255", "07", "001"),
                 5, Kind::CardPunch, {"12345", kDay, QTime(7, 58, 12), "255", "001"}},
        LineCase{"class bytes that are no UTF-8", line("000000012345", "20261214", "075812", "2\xC0" "5", "07", "001"),
                 5, Kind::Invalid, {}},
        LineCase{"reader bytes that are no UTF-8", line("000000012345", "20261214", "075812", "255", "07", "\x80" "01"),
                 5, Kind::Invalid, {}},
        LineCase{"function key date is not used", line("000000000001", "00000000", "180000", "000", "42", "001"), 5,
                 Kind::FunctionKey, {}}),
    CaseName());

struct IntervalCase {
    const char* name;
    QTime key;
    QTime punch;
    int intervalSec;
    const char* expectedClass;
};

void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }

class FunctionKeyIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(FunctionKeyIntervalTest, CountsWholeSecondsFromTheKey)
{
    const IntervalCase& c = GetParam();
    PunchLineParser parser(5, c.intervalSec);
    const QByteArray key = line("000000000001", "20261214", qPrintable(c.key.toString("HHmmss")), "000", "42", "001");
    const QByteArray punch = line("000000012345", "20261214", qPrintable(c.punch.toString("HHmmss")), "255", "07", "001");
    ASSERT_EQ(parser.ReadLine(key, 1).kind, Kind::FunctionKey);
    EXPECT_EQ(parser.ReadLine(punch, 2).row.punchClass, QString::fromLatin1(c.expectedClass)) << c.name;
    // The key is used up by the first card punch, whether or not the punch fell within the
    // interval.
    EXPECT_FALSE(parser.KeyPending());
}

// A punch takes 081 when the whole-second gap from the key lies from 0 to intervalSec inclusive,
// with midnight crossed forward. For example, 23:59:58 to 00:00:03 is 5 s, and 18:00:00 to
// 18:04:15 is exactly 255 s. A punch before the key, or a minute plus 5 s later, keeps its own
// 255.
INSTANTIATE_TEST_SUITE_P(
    Table, FunctionKeyIntervalTest,
    ::testing::Values(IntervalCase{"5 s within 10", QTime(18, 0, 0), QTime(18, 0, 5), 10, "081"},
                      IntervalCase{"same second", QTime(18, 0, 0), QTime(18, 0, 0), 10, "081"},
                      IntervalCase{"exactly the interval", QTime(18, 0, 0), QTime(18, 0, 10), 10, "081"},
                      IntervalCase{"15 s beyond 10", QTime(18, 0, 0), QTime(18, 0, 15), 10, "255"},
                      // the seconds field alone would read 5 here
                      IntervalCase{"1 min 5 s is not 5 s", QTime(18, 0, 0), QTime(18, 1, 5), 10, "255"},
                      IntervalCase{"hours later", QTime(8, 0, 0), QTime(17, 0, 3), 10, "255"},
                      IntervalCase{"punch before the key", QTime(18, 0, 5), QTime(18, 0, 0), 10, "255"},
                      IntervalCase{"interval 0 takes only the same second", QTime(18, 0, 0), QTime(18, 0, 1), 0, "255"},
                      IntervalCase{"interval 255 reaches past a minute", QTime(18, 0, 0), QTime(18, 4, 15), 255, "081"},
                      IntervalCase{"across midnight", QTime(23, 59, 58), QTime(0, 0, 3), 10, "081"}),
    CaseName());

TEST(PunchLineParser, PendingKeyGoesToTheNextCardPunchOfAnyCardAndOnlyToIt)
{
    PunchLineParser parser(5, 10);
    parser.ReadLine(line("000000000001", "20261214", "180000", "000", "42", "001"), 1);
    // the later key of two counts
    parser.ReadLine(line("000000000003", "20261214", "180002", "000", "42", "001"), 2);
    // ignored lines leave the key pending
    EXPECT_EQ(parser.ReadLine(line("000000000000", "20261214", "180003", "000", "42", "001"), 3).kind, Kind::Ignored);
    EXPECT_EQ(parser.ReadLine(line("000000012345", "20261214", "180003", "255", "99", "001"), 4).kind, Kind::Ignored);
    EXPECT_TRUE(parser.KeyPending());
    // Key 3 replaced key 1, so this punch, 2 s after it and of a card no key named, becomes 083;
    // the key is then spent, and the next punch keeps 255.
    EXPECT_EQ(parser.ReadLine(line("000000099999", "20261214", "180004", "255", "07", "001"), 5).row.punchClass, "083");
    EXPECT_EQ(parser.ReadLine(line("000000012345", "20261214", "180005", "255", "07", "001"), 6).row.punchClass, "255");
}

TEST(PunchFileParse, HandlesLineEndingsByteOrderMarkAndEndOfFile)
{
    const QByteArray a = line("000000012345", "20261214", "075800", "255", "07", "001");
    const QByteArray b = line("000000054321", "20261214", "080100", "255", "07", "002");
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"CRLF", a + "\r\n" + b + "\r\n"},
        {"LF without a final line end", a + "\n" + b},
        {"byte-order mark", "\xEF\xBB\xBF" + a + "\r\n" + b + "\r\n"},
        {"end-of-file character", a + "\r\n" + b + "\r\n\x1a"},
        {"end-of-file character on the last line", a + "\r\n" + b + "\x1a"},
        // a copy that lost its line feeds
        {"CR only", a + "\r" + b + "\r"},
        {"CR only without a final line end", a + "\r" + b},
    };
    // Each kind of line end, a UTF-8 byte-order mark, and a trailing end-of-file byte must all
    // give the same two punches, with the reader read from the second line.
    for (const auto& c : cases) {
        const PunchFileContent content = PunchFile::Parse(c.content, 5, 10);
        ASSERT_TRUE(content.ok) << c.name;
        ASSERT_EQ(content.punches.size(), 2) << c.name;
        EXPECT_EQ(content.punches.at(0).empNo, "12345") << c.name;
        EXPECT_EQ(content.punches.at(1).empNo, "54321") << c.name;
        EXPECT_EQ(content.punches.at(1).readerId, "002") << c.name;
    }
}

TEST(PunchFileParse, IdenticalLinesBecomeIdenticalRowsAndABadLineNamesItsNumber)
{
    const QByteArray a = line("000000012345", "20261214", "075800", "255", "07", "001");
    const PunchFileContent twice = PunchFile::Parse(a + "\r\n" + a + "\r\n\r\n", 5, 10);
    ASSERT_TRUE(twice.ok);
    // Parse does not merge identical lines, and the empty line after the last CRLF pair still
    // counts, giving 3 lines.
    EXPECT_EQ(twice.punches.size(), 2);
    EXPECT_EQ(twice.lines, 3);

    const QByteArray bad = line("000000012345", "20261214", "076000", "255", "07", "001");
    const PunchFileContent failed = PunchFile::Parse(a + "\r\n" + a + "\r\n" + bad + "\r\n" + a + "\r\n", 5, 10);
    // One bad line, minute 60, fails the whole parse; the message gives its line number and the
    // raw time text.
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.contains(QStringLiteral("第 3 行"))) << failed.message.toStdString();
    EXPECT_TRUE(failed.message.contains(QStringLiteral("076000"))) << failed.message.toStdString();
}

TEST(PunchFileParse, BlankLinesOnlyAreAnEmptyDay)
{
    // Empty content, blank lines, and a line of spaces before the end-of-file byte all parse as a
    // valid day without punches.
    for (const QByteArray& content : {QByteArray(), QByteArray("\r\n\r\n"), QByteArray("  \r\n\x1a")}) {
        const PunchFileContent read = PunchFile::Parse(content, 5, 10);
        EXPECT_TRUE(read.ok) << read.message.toStdString();
        EXPECT_TRUE(read.punches.isEmpty());
    }
}

TEST(PunchFileName, GivesTheDayOfTheName)
{
    // The day comes from eight digits in the file name itself, so a prefix such as x is allowed,
    // while digits in a directory name are not used and a leap day in a year without one is
    // invalid. DayText writes year/month/day with zero padding.
    EXPECT_EQ(PunchFile::DayFromFileName("/data/punch/20261214.txt"), QDate(2026, 12, 14));
    EXPECT_EQ(PunchFile::DayFromFileName("C:/punch/x20240229.txt"), QDate(2024, 2, 29));
    EXPECT_FALSE(PunchFile::DayFromFileName("/data/punch/punch.txt").isValid());
    EXPECT_FALSE(PunchFile::DayFromFileName("/data/punch/20230229.txt").isValid());  // 2023 is no leap year
    EXPECT_FALSE(PunchFile::DayFromFileName("/data/20261214/a.txt").isValid());
    EXPECT_EQ(PunchFile::DayText(QDate(2026, 1, 5)), "2026/01/05");
}

}  // namespace
