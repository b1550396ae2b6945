// Rows written through SQLite's own interface: stored in the forms the rest of the program writes,
// refused with the words the program's other writes use, and leaving no statement in progress.
#include "platform/data/BulkStatement.h"
#include "platform/data/SqlValue.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class BulkStatementTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.ok()) << qPrintable(t.error()); }
    TestDatabase t;
};

// Each value as the engine holds it, beside the same row written through Database::execute with
// SqlValue's forms.
TEST_F(BulkStatementTest, StoresEachKindOfValueAsTheProgramsOtherWritesDo)
{
    const QString insert = QStringLiteral("INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, Time2, FT1, DelayF) VALUES (?, ?, ?, ?, ?, ?, ?)");
    {
        Transaction transaction(t.db());
        BulkStatement bulk(t.db(), insert);
        ASSERT_TRUE(bulk.ok()) << qPrintable(bulk.error());
        bulk.bindText(0, QStringLiteral("員工01"));
        bulk.bindText(1, QString());
        bulk.bindDate(2, QDate(2026, 1, 5));
        bulk.bindSeconds(3, 8 * 3600 + 5 * 60 + 9);
        bulk.bindSeconds(4, -1);
        bulk.bindYesNo(5, true);
        bulk.bindWhole(6, 7);
        ASSERT_TRUE(bulk.run()) << qPrintable(bulk.error());
        ASSERT_TRUE(transaction.commit()) << qPrintable(transaction.error());
    }
    ASSERT_TRUE(t.exec(insert, {SqlValue::fromText(QStringLiteral("員工01")), SqlValue::fromText(QString()),
                                SqlValue::fromDate(QDate(2026, 1, 5)), SqlValue::fromTime(QTime(8, 5, 9)), SqlValue::fromTime(QTime()),
                                SqlValue::fromYesNo(true), 7}));
    const QStringList rows = t.dump("SELECT quote(EmpNo), quote(TimeNo), quote(UseDate), quote(Time1), quote(Time2), "
                                    "quote(FT1), quote(DelayF) FROM Atte02 ORDER BY rowid");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], "'員工01'|''|'2026-01-05'|'08:05:09'|NULL|1|7");
    EXPECT_EQ(rows[1], rows[0]);
}

// Texts take a shorter way when they are short plain ASCII; whichever way a text takes, it is
// stored byte for byte as the program's other writes store it.
TEST_F(BulkStatementTest, StoresEveryTextAsTheProgramsOtherWritesDo)
{
    const QString longest(64, QLatin1Char('7'));
    const QList<QString> texts{QStringLiteral("10001"), QString(), QStringLiteral(""), QStringLiteral("員工01"),
                               QStringLiteral("caf\u00e9"), QStringLiteral("\u007f~"), QString::fromUtf16(u"A\0B", 3),
                               longest, longest + QLatin1Char('8')};
    const QString insert = QStringLiteral("INSERT INTO Atte01 (EmpNo) VALUES (?)");
    {
        Transaction transaction(t.db());
        BulkStatement bulk(t.db(), insert);
        for (const QString& text : texts) {
            bulk.bindText(0, text);
            ASSERT_TRUE(bulk.run()) << qPrintable(bulk.error());
        }
        ASSERT_TRUE(transaction.commit()) << qPrintable(transaction.error());
    }
    for (const QString& text : texts) ASSERT_TRUE(t.exec(insert, {SqlValue::fromText(text)}));
    const QStringList rows = t.dump("SELECT typeof(EmpNo) || ' ' || hex(EmpNo) FROM Atte01 ORDER BY rowid");
    ASSERT_EQ(rows.size(), 2 * texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) EXPECT_EQ(rows[i], rows[texts.size() + i]) << "text " << i;
    EXPECT_EQ(rows[0], "text 3130303031");
    EXPECT_EQ(rows[6], "text 410042");
}

// A value bound once stays for every row until it is bound again, whichever way each value took.
TEST_F(BulkStatementTest, AValueBoundOnceServesEveryRowUntilBoundAgain)
{
    const QString longCode(70, QLatin1Char('9'));
    {
        Transaction transaction(t.db());
        BulkStatement bulk(t.db(), QStringLiteral("INSERT INTO AtteTemp (EmpNo, UseDate, UseTime, ReaderID) VALUES (?, ?, ?, ?)"));
        bulk.bindDate(1, QDate(2026, 12, 14));
        bulk.bindText(3, QStringLiteral("001"));
        const QList<std::pair<QString, int>> rows{{"10001", 8 * 3600}, {longCode, 12 * 3600 + 1}, {"員工", 17 * 3600 + 35 * 60}, {"2", 0}};
        for (const auto& [empNo, seconds] : rows) {
            bulk.bindText(0, empNo);
            bulk.bindSeconds(2, seconds);
            ASSERT_TRUE(bulk.run()) << qPrintable(bulk.error());
        }
        ASSERT_TRUE(transaction.commit()) << qPrintable(transaction.error());
    }
    BulkStatement read(t.db(), QStringLiteral("SELECT EmpNo, UseTime FROM AtteTemp WHERE UseDate = ? AND ReaderID = ? ORDER BY rowid"));
    read.bindDate(0, QDate(2026, 12, 14));
    read.bindText(1, QStringLiteral("001"));
    QStringList found;
    while (read.next()) found << read.text(0) + QLatin1Char('|') + read.text(1);
    EXPECT_TRUE(read.error().isEmpty()) << qPrintable(read.error());
    EXPECT_EQ(found, (QStringList{"10001|08:00:00", longCode + "|12:00:01", "員工|17:35:00", "2|00:00:00"}));
}

// A refused row: the message the user is shown for it elsewhere, nothing of it stored, and the
// statement ready for the next row; the transaction still commits and the table can be dropped.
TEST_F(BulkStatementTest, ARefusedRowIsDescribedAsElsewhereAndLeavesNoStatementInProgress)
{
    const QString insert = QStringLiteral("INSERT INTO Atte01 (EmpNo, UseDate, class) VALUES (?, ?, ?)");
    const SqlResult refusedElsewhere = t.db().execute(insert, {"1", "2026-01-05", "ABCD"});
    ASSERT_FALSE(refusedElsewhere.ok);
    {
        Transaction transaction(t.db());
        BulkStatement bulk(t.db(), insert);
        bulk.bindText(0, "1");
        bulk.bindDate(1, QDate(2026, 1, 5));
        bulk.bindText(2, "ABCD");
        EXPECT_FALSE(bulk.run());
        EXPECT_EQ(bulk.error(), refusedElsewhere.error);
        EXPECT_EQ(bulk.error(), "欄位 'class' 太小,無法容納所輸入的資料 (最多 3 個字元)。");
        bulk.bindText(2, "255");
        EXPECT_TRUE(bulk.run());

        BulkStatement read(t.db(), QStringLiteral("SELECT EmpNo FROM Atte01"));
        ASSERT_TRUE(read.next());  // left unfinished: its row stays, the commit goes on
        EXPECT_TRUE(transaction.commit()) << qPrintable(transaction.error());
    }
    EXPECT_EQ(t.dump("SELECT EmpNo, class FROM Atte01"), QStringList{"1|255"});
    EXPECT_EQ(t.scalar("SELECT Rows FROM RowCount WHERE TableName = 'Atte01'").toInt(), 1);
    EXPECT_TRUE(t.exec("DROP TABLE AtteTemp")) << qPrintable(t.error());
}

// A bind the engine refuses while a query is being read: the bind says so and the statement
// fails with it, the rows still read carry the value the query started with, whichever way the
// value takes, and once the query is over the new value binds and is read.
TEST_F(BulkStatementTest, ABindRefusedWhileAQueryIsReadIsReportedAndChangesNothingItReads)
{
    using Bind = std::function<bool(BulkStatement&)>;
    struct RebindCase {
        const char* name;
        Bind bindOld;
        Bind bindNew;
        QString oldText;  // the value as its UTF-8 is read in place
        QString newText;
    };
    const QString longText(70, QLatin1Char('L'));
    const RebindCase cases[] = {
        {"a short plain text, kept in the statement's buffer", [](BulkStatement& s) { return s.bindText(0, "10001"); },
         [](BulkStatement& s) { return s.bindText(0, "20002"); }, "10001", "20002"},
        {"a date, kept in the statement's buffer", [](BulkStatement& s) { return s.bindDate(0, QDate(2026, 1, 5)); },
         [](BulkStatement& s) { return s.bindDate(0, QDate(2027, 12, 31)); }, "2026-01-05", "2027-12-31"},
        {"a time, kept in the statement's buffer", [](BulkStatement& s) { return s.bindSeconds(0, 8 * 3600); },
         [](BulkStatement& s) { return s.bindSeconds(0, 17 * 3600 + 30 * 60); }, "08:00:00", "17:30:00"},
        {"a long text", [&](BulkStatement& s) { return s.bindText(0, longText); },
         [&](BulkStatement& s) { return s.bindText(0, longText + "M"); }, longText, longText + "M"},
        {"a text beyond ASCII", [](BulkStatement& s) { return s.bindText(0, QStringLiteral("員工")); },
         [](BulkStatement& s) { return s.bindText(0, QStringLiteral("主管")); }, "員工", "主管"},
        {"a text in UTF-8", [](BulkStatement& s) { return s.bindUtf8(0, QByteArray("001")); },
         [](BulkStatement& s) { return s.bindUtf8(0, QByteArray("002")); }, "001", "002"},
        {"a whole number", [](BulkStatement& s) { return s.bindWhole(0, 7); }, [](BulkStatement& s) { return s.bindYesNo(0, true); },
         "7", "1"},
        {"a real number", [](BulkStatement& s) { return s.bindReal(0, 1.5); }, [](BulkStatement& s) { return s.bindValue(0, 2.5); },
         "1.5", "2.5"},
        {"Null", [](BulkStatement& s) { return s.bindText(0, "x"); }, [](BulkStatement& s) { return s.bindNull(0); }, "x", ""},
    };
    for (const RebindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row made as it is read (an ORDER BY would make them all first).
        BulkStatement read(t.db(), QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3) "
                                                  "SELECT ?, i FROM n"));
        ASSERT_TRUE(c.bindOld(read)) << qPrintable(read.error());
        ASSERT_TRUE(read.next()) << qPrintable(read.error());
        const auto read0 = [&] { return QString::fromUtf8(read.utf8(0)); };
        EXPECT_EQ(read0(), c.oldText);
        EXPECT_FALSE(c.bindNew(read));
        EXPECT_FALSE(read.ok());
        EXPECT_FALSE(read.error().isEmpty());
        QStringList rest;
        while (read.next()) rest << read0();
        EXPECT_EQ(rest, (QStringList{c.oldText, c.oldText}));

        ASSERT_TRUE(c.bindNew(read));
        ASSERT_TRUE(read.next());
        EXPECT_EQ(read0(), c.newText);
    }
}

// A row one of whose values the engine refused to bind is not written: the run fails with the
// refusal, and the next row, bound in full, is written.
TEST_F(BulkStatementTest, ARowWithARefusedBindIsNotWritten)
{
    {
        Transaction transaction(t.db());
        BulkStatement insert(t.db(), QStringLiteral("INSERT INTO Base02 (UnitNo, Unit) VALUES (?, ?)"));
        EXPECT_TRUE(insert.bindText(0, "U1"));
        EXPECT_TRUE(insert.bindText(1, "x"));
        EXPECT_FALSE(insert.bindText(2, "y"));  // the statement has two values
        const QString refusal = insert.error();
        EXPECT_FALSE(refusal.isEmpty());
        EXPECT_FALSE(insert.run());
        EXPECT_EQ(insert.error(), refusal);
        EXPECT_TRUE(insert.bindText(0, "U2"));
        EXPECT_TRUE(insert.run()) << qPrintable(insert.error());
        ASSERT_TRUE(transaction.commit()) << qPrintable(transaction.error());
    }
    EXPECT_EQ(t.dump("SELECT UnitNo FROM Base02"), QStringList{"U2"});
}

}  // namespace
