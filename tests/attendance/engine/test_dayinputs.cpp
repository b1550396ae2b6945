#include "attendance/engine/DayInputs.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

namespace {

const QDate kDay(2026, 12, 14);
const QString kDayText = QStringLiteral("2026-12-14");
constexpr int kCodes = 1000;

// A hash anyone can compute: FNV-1a over the UTF-16, as a file would aim at it.
struct PlainHash {
    size_t operator()(const QString& text) const noexcept
    {
        size_t hash = 14695981039346656037ULL;
        for (const QChar c : text) {
            hash ^= c.unicode();
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};

// The buckets a day's map has once it holds `keys` employees, whatever their codes.
size_t bucketsFor(int keys)
{
    DayInputs::ByText<int> map;
    for (int i = 0; i < keys; ++i) map[QString::number(i)] = i;
    return map.bucket_count();
}

// Five-character codes of printable ASCII that the plain hash sends to bucket 0 of `buckets`.
QStringList codesInOneBucket(size_t buckets, int count)
{
    QStringList codes;
    QString code(5, QLatin1Char('!'));
    while (codes.size() < count) {
        if (PlainHash()(code) % buckets == 0) codes << code;
        for (int i = 4; i >= 0; --i) {
            if (code[i] != QLatin1Char('~')) {
                code[i] = QChar(code[i].unicode() + 1);
                break;
            }
            code[i] = QLatin1Char('!');
        }
    }
    return codes;
}

template <typename Map>
size_t largestBucket(const Map& map)
{
    size_t largest = 0;
    for (size_t b = 0; b < map.bucket_count(); ++b) largest = std::max(largest, map.bucket_size(b));
    return largest;
}

// A day whose punches, leave and cancellations come from codes chosen so that the plain hash puts
// every one into the same bucket of a map of their number.
class DayInputsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << qPrintable(t.error());
        buckets = bucketsFor(kCodes);
        codes = codesInOneBucket(buckets, kCodes);
        std::unordered_set<QString, PlainHash> aimed(codes.begin(), codes.end());
        ASSERT_EQ(aimed.bucket_count(), buckets);
        ASSERT_EQ(largestBucket(aimed), size_t(kCodes));

        Transaction tx(t.db());
        for (const QString& code : codes) {
            for (const char* time : {"17:30:00", "08:00:00"})
                exec("INSERT INTO AtteTemp (EmpNo, UseDate, UseTime, class, ReaderID) VALUES (?, ?, ?, '255', '001')",
                     {code, kDayText, time});
            exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
                 "VALUES ('202612140001', ?, '03', ?, '08:00:00', '12:00:00', 4, '1')",
                 {code, kDayText});
            exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES (?, ?, '01', '', '', '')",
                 {code, kDayText});
        }
        ASSERT_TRUE(tx.commit()) << qPrintable(tx.error());
    }

    void exec(const QString& sql, const QVariantList& params) { ASSERT_TRUE(t.exec(sql, params)) << qPrintable(t.error()); }

    TestDatabase t;
    size_t buckets = 0;
    QStringList codes;
};

// Keys spread at random: with a thousand keys in about as many buckets the fullest holds a handful,
// and more than sixteen would come about less than once in a million million runs.
constexpr size_t kSpread = 16;

TEST_F(DayInputsTest, CodesChosenAgainstAPlainHashSpreadOverThePunchesBuckets)
{
    const auto punches = DayInputs::ReadPunches(t.db(), kDay);
    ASSERT_TRUE(punches.ok) << qPrintable(punches.message);
    ASSERT_EQ(punches->size(), size_t(kCodes));
    ASSERT_EQ(punches->bucket_count(), buckets);  // the codes were aimed at this map
    EXPECT_LE(largestBucket(punches.value), kSpread);
    for (const QString& code : codes) {
        const auto found = punches->find(code);
        ASSERT_NE(found, punches->end()) << qPrintable(code);
        EXPECT_EQ(found->second, (std::vector<int>{8 * 3600, 17 * 3600 + 30 * 60})) << qPrintable(code);
    }
}

TEST_F(DayInputsTest, CodesChosenAgainstAPlainHashSpreadOverTheCoveragesBuckets)
{
    const auto coverage = DayInputs::ReadCoverage(t.db(), kDay);
    ASSERT_TRUE(coverage.ok) << qPrintable(coverage.message);
    ASSERT_EQ(coverage->leaves.bucket_count(), buckets);
    ASSERT_EQ(coverage->cancels.bucket_count(), buckets);
    EXPECT_LE(largestBucket(coverage->leaves), kSpread);
    EXPECT_LE(largestBucket(coverage->cancels), kSpread);
    for (const QString& code : codes) {
        ASSERT_EQ(coverage->leavesOf(code).size(), 1u) << qPrintable(code);
        EXPECT_EQ(coverage->leavesOf(code).front().HoliNo, "03");
        ASSERT_EQ(coverage->cancelsOf(code).size(), 1u) << qPrintable(code);
        EXPECT_TRUE(coverage->cancelsOf(code).front().reason[0]);
    }
}

}  // namespace
