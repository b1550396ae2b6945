/*
 * Tests how application numbers are drawn and read. Next builds a number from the date digits of
 * kToday followed by a four-digit sequence, taking the highest well-formed number of that day in
 * Holi03 plus one and refusing once 9999 is taken. FromAnswer turns a typed answer into a number
 * or into nothing.
 */
#include "leave/engine/ApplicationNumbers.h"

#include "support/LeaveFixture.h"

namespace {

class ApplicationNumbersTest : public LeaveFixture {
protected:
    // Only BusNo is filled, so these rows exist solely to steer Next.
    void store(const QString& busNo) { ASSERT_TRUE(tdb.exec("INSERT INTO Holi03 (BusNo) VALUES (?)", {busNo})); }
    // Folds a refusal into text so that a single EXPECT_EQ can check either a number or the
    // refusal message.
    QString next()
    {
        const ValueOutcome<QString> number = ApplicationNumbers::Next(tdb.db(), kToday);
        return number ? *number : "refused: " + number.message;
    }
};

TEST_F(ApplicationNumbersTest, TheFirstOfADayIsOne)
{
    store("202612090007");  // the day before
    EXPECT_EQ(next(), "202612100001");
}

TEST_F(ApplicationNumbersTest, FollowsTheDaysHighestAndGivesAFreedHighestAgain)
{
    for (const char* n : {"202612100001", "202612100002", "202612100005"}) store(n);
    // 0005 is the highest of the day, so the next number is 0006 and the gap below it is not
    // filled.
    EXPECT_EQ(next(), "202612100006");
    ASSERT_TRUE(tdb.exec("DELETE FROM Holi03 WHERE BusNo = '202612100005'"));
    EXPECT_EQ(next(), "202612100003");  // the gap at 0003 and 0004 is not filled
}

TEST_F(ApplicationNumbersTest, OnlyTwelveDigitNumbersOfTheDayCount)
{
    store("20261210");      // too short
    store("2026121099ab");  // not digits
    store("202612100003");
    EXPECT_EQ(next(), "202612100004");
}

TEST_F(ApplicationNumbersTest, TheTenThousandthNumberOfADayIsRefused)
{
    store("202612109998");
    EXPECT_EQ(next(), "202612109999");
    store("202612109999");
    EXPECT_EQ(next(), "refused: " + ApplicationNumbers::kSequenceUsedUp);
}

TEST(ApplicationNumberAnswer, OnlyAWholeNumberOfAtMostTwelveDigitsIsANumber)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"202612100001", "202612100001"},
        {" 202612100001 ", "202612100001"},
        {"7", "7"},
        {"abc", std::nullopt},
        {"2.5", std::nullopt},
        {"202612100001.0", std::nullopt},
        {"1e11", std::nullopt},
        {"+202612100001", std::nullopt},
        {"-1", std::nullopt},
        {"2026121000010", std::nullopt},                              // thirteen digits
        {"inf", std::nullopt},
        {"\xef\xbc\x92\xef\xbc\x90", std::nullopt},            // full-width digits
        {"2026 12100001", std::nullopt},
    };
    // An accepted answer is trimmed of outer spaces and holds at most twelve ASCII digits; a sign,
    // decimal point, exponent, inner space or non-ASCII digit makes it no number.
    for (const auto& [answer, number] : cases)
        EXPECT_EQ(ApplicationNumbers::FromAnswer(QString::fromUtf8(answer)), number) << answer;
}

}  // namespace
