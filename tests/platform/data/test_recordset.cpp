/*
 * Exercises Recordset as a cursor over a table, a filtered subset or a read-only query, together
 * with its edit buffer: AddNew or Edit fill pending values, Update writes them, and CancelUpdate
 * drops them. Each fixture seeds Base01 so that tests can tell stored order from sorted order. A
 * parameterised suite on Base06 checks that values a numeric, whole-number or text column cannot
 * hold are refused with a fixed message. The message is produced before anything is written, and
 * the row stays pending. A last test checks that a row which cannot be read back after insertion
 * leaves nothing written, even when saving is tried twice.
 */
#include "platform/data/Recordset.h"
#include "platform/data/SqlValue.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        // Inserting C, A, B in that order makes rowid order differ from code order, so later tests
        // can see that reads follow rowid.
        for (const char* code : {"C", "A", "B"})
            ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?)", {code, QString("title ") + code}));
    }
    QStringList codes(Recordset& rs)
    {
        QStringList out;
        // The lowercase "titleno" still reads the TitleNo column, so field names are matched
        // without regard to case; the loop leaves the recordset at Eof.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) out.append(rs.Text("titleno"));
        return out;
    }
    TestDatabase tdb;
};

TEST_F(RecordsetTest, EmptySetIsAtBothEnds)
{
    // Base02 starts empty in the test database, so the new recordset has no current row at either
    // end.
    Recordset rs = Recordset::openTable(tdb.db(), "Base02");
    ASSERT_TRUE(rs.isOpen()) << rs.error().toStdString();
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.MoveNext();  // moving on an empty set does nothing
    EXPECT_TRUE(rs.Eof());
}

TEST_F(RecordsetTest, MovesClampAtTheEndsAndKeepRowidOrderAfterUpdates)
{
    // Updating C before opening checks that a changed row keeps its rowid place rather than moving
    // to the end.
    ASSERT_TRUE(tdb.exec("UPDATE Base01 SET Title = 'changed' WHERE TitleNo = 'C'"));
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(codes(rs), (QStringList{"C", "A", "B"}));  // stored order, not code order
    rs.MoveLast();
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    // Stepping back from Eof returns to the last row, B, rather than staying past the end.
    rs.MovePrevious();
    EXPECT_EQ(rs.Text("TitleNo"), "B");
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_FALSE(rs.Eof());
    // At Bof there is no current row, so a field reads as a null QVariant.
    EXPECT_EQ(rs.Field("Title"), QVariant());
}

TEST_F(RecordsetTest, AddNewWritesAtUpdateAndBookmarkFindsTheSavedRow)
{
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    rs.AddNew();
    // The upper-case name again reaches TitleNo; the value only sits in the buffer until Update.
    rs.SetField("TITLENO", "D");
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base01").toInt(), 3);  // nothing written yet
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(rs.EditMode(), EditMode::Browsing);
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base01").toInt(), 4);
    rs.MoveFirst();
    // LastModified is the bookmark of the row just saved; SetBookmark moves to it from the first
    // row. D has the highest rowid, so it lands at position 3.
    ASSERT_TRUE(rs.SetBookmark(rs.LastModified()));
    EXPECT_EQ(rs.Text("TitleNo"), "D");
    EXPECT_EQ(rs.Text("Title"), "");  // Null reads as empty text
    EXPECT_EQ(rs.AbsolutePosition(), 3);
}

TEST_F(RecordsetTest, RefusedUpdateKeepsTheRowPendingWithTheEngineText)
{
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    // Right after opening, the current row is the first by rowid, C, so this edit targets it.
    rs.Edit();
    rs.SetField("TitleNo", "TOOLONG");
    QString error;
    // TOOLONG does not fit TitleNo, so Update fails and reports the column by name while keeping
    // Changing mode.
    EXPECT_FALSE(rs.Update(&error));
    EXPECT_TRUE(error.contains("TitleNo"));
    EXPECT_EQ(rs.EditMode(), EditMode::Changing);
    EXPECT_EQ(rs.Text("TitleNo"), "TOOLONG");  // the typed value is kept for correction
    rs.SetField("TitleNo", "E");
    ASSERT_TRUE(rs.Update(&error)) << error.toStdString();
    // The corrected save overwrote C in place; its rowid order is unchanged.
    EXPECT_EQ(tdb.dump("SELECT TitleNo FROM Base01 ORDER BY rowid"), (QStringList{"E", "A", "B"}));
    rs.Edit();
    rs.SetField("TitleNo", "F");
    rs.CancelUpdate();
    EXPECT_EQ(rs.Text("TitleNo"), "E");
}

TEST_F(RecordsetTest, DeleteLeavesNoCurrentRowUntilTheNextMove)
{
    // Two identical rows are told apart by their rowid.
    ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('A', 'title A')"));
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    // With rows C, A, B, A, position 1 is the first A; the later A shows that the delete is made
    // by rowid, not by value.
    rs.SetAbsolutePosition(1);
    ASSERT_TRUE(rs.Delete());
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    // After a delete, MoveNext goes to the row that followed the deleted one, here B.
    rs.MoveNext();
    EXPECT_EQ(rs.Text("TitleNo"), "B");
    EXPECT_EQ(tdb.dump("SELECT TitleNo FROM Base01 ORDER BY rowid"), (QStringList{"C", "B", "A"}));
}

TEST_F(RecordsetTest, FindFirstMatchesValuesLiterally)
{
    ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?)", {"O'K", "x"}));
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    // The quote in O'K must be bound as a value, or the match would fail; the row sits at position
    // 3 as the fourth row inserted.
    EXPECT_TRUE(rs.FindFirst({"TitleNo"}, {"O'K"}));
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    // An asterisk is compared as plain text, not as a wildcard, so nothing matches.
    EXPECT_FALSE(rs.FindFirst({"TitleNo"}, {"*"}));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.AbsolutePosition(), 3);  // no match keeps the current row
    // The predicate overload tests each row in turn; Title "title B" is the first to end with B.
    EXPECT_TRUE(rs.FindFirst([](const Recordset& r) { return r.Text("Title").endsWith("B"); }));
    EXPECT_EQ(rs.Text("TitleNo"), "B");
}

TEST_F(RecordsetTest, WhereSubsetAndReadOnlyQuery)
{
    // The clause is used as given, ORDER BY included, so the subset follows code order rather than
    // rowid.
    Recordset subset = Recordset::openWhere(tdb.db(), "Base01", "WHERE TitleNo <> ? ORDER BY TitleNo", {"C"});
    EXPECT_EQ(codes(subset), (QStringList{"A", "B"}));
    Recordset joined = Recordset::openQuery(tdb.db(), "SELECT TitleNo, count(*) AS n FROM Base01 GROUP BY TitleNo ORDER BY 1");
    EXPECT_FALSE(joined.updatable());
    EXPECT_EQ(joined.RecordCount(), 3);
    // A GROUP BY result is not updatable; the alias n is read through "N", again ignoring case.
    EXPECT_EQ(joined.Whole("N"), 1);
}

// Values no column holds, refused before the engine sees them, with the row left pending.
struct RefusedValueCase {
    const char* name;
    const char* column;
    QVariant value;
    // The exact message Update must report for this column and value.
    const char* description;
};

class RefusedValueTest : public ::testing::TestWithParam<RefusedValueCase> {
protected:
    TestDatabase tdb;
};

TEST_P(RefusedValueTest, IsRefusedLikeAnyValueTheColumnCannotHold)
{
    const RefusedValueCase& c = GetParam();
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Recordset rs = Recordset::openTable(tdb.db(), "Base06");
    rs.AddNew();
    rs.SetField("EmpNo", "E1");
    rs.SetField(c.column, c.value);
    QString error;
    EXPECT_FALSE(rs.Update(&error));
    EXPECT_EQ(error, QString::fromUtf8(c.description));
    // The refused row stays in Adding mode and Base06 stays empty, so the value never reached the
    // table.
    EXPECT_EQ(rs.EditMode(), EditMode::Adding);
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base06").toInt(), 0);
}

// Non-finite doubles passed as numbers rather than as text, to cover both input paths.
const QVariant kNaN(std::numeric_limits<double>::quiet_NaN());
const QVariant kInfinity(std::numeric_limits<double>::infinity());

// Each case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedValueTest,
    ::testing::Values(
        // the engine stores a NaN as Null, which then stops every seniority batch
        RefusedValueCase{"nan_text", "ThisYearHD", "nan", "欄位 'ThisYearHD' 的資料類型不符,須為數字。"},
        RefusedValueCase{"inf_text", "ThisYearHD", "inf", "欄位 'ThisYearHD' 的資料類型不符,須為數字。"},
        RefusedValueCase{"minus_inf_text", "SickHD", " -inf", "欄位 'SickHD' 的資料類型不符,須為數字。"},
        // a well-formed number too big for the engine, which would read it as an infinity
        RefusedValueCase{"overflowing_text", "LeaveHD", "1e999", "欄位 'LeaveHD' 的資料類型不符,須為數字。"},
        RefusedValueCase{"overflowing_text_whole", "BreakY", "1e999", "欄位 'BreakY' 的資料類型不符,須為整數。"},
        RefusedValueCase{"nan_number", "ThisYearHD", kNaN, "欄位 'ThisYearHD' 的資料類型不符,須為數字。"},
        RefusedValueCase{"infinite_number", "LastYearHD", kInfinity, "欄位 'LastYearHD' 的資料類型不符,須為數字。"},
        // the engine's length stops at the NUL, so "A\0BCDEFGHIJKLMN" would pass as one character
        RefusedValueCase{"nul_in_text", "EmpName", QString::fromUtf16(u"A\u0000BCDEFGHIJKLMN", 15),
                         "欄位 'EmpName' 含有無法儲存的空字元 (NUL)。"},
        // the engine reads these texts as numbers: 10, 0.1 and 5
        RefusedValueCase{"exponent_text", "ThisYearHD", "1e1", "欄位 'ThisYearHD' 的資料類型不符,須為數字。"},
        RefusedValueCase{"exponent_text_whole", "BreakY", "1E-1", "欄位 'BreakY' 的資料類型不符,須為整數。"},
        RefusedValueCase{"plus_sign_text", "LeaveHD", "+5", "欄位 'LeaveHD' 的資料類型不符,須為數字。"},
        // converted for the engine, half a surrogate pair swallows the character after it
        RefusedValueCase{"lone_high_surrogate", "EmpName", QString(QChar(0xD800)) + QStringLiteral("z"),
                         "欄位 'EmpName' 含有不完整的字元 (半個 UTF-16 代理對),無法儲存。"},
        RefusedValueCase{"lone_low_surrogate_at_the_end", "Memo", QStringLiteral("z") + QChar(0xDC00),
                         "欄位 'Memo' 含有不完整的字元 (半個 UTF-16 代理對),無法儲存。"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same kinds of text refused in numeric columns are stored unchanged in text columns, so the
// checks depend on the column's type.
TEST_F(RecordsetTest, NumberTextsInATextColumnAreStoredAsTyped)
{
    Recordset rs = Recordset::openTable(tdb.db(), "Base06");
    rs.AddNew();
    rs.SetField("EmpNo", "inf");
    rs.SetField("Memo", "1e999");
    QString error;
    ASSERT_TRUE(rs.Update(&error)) << error.toStdString();
    EXPECT_EQ(tdb.dump("SELECT EmpNo, Memo FROM Base06"), QStringList{"inf|1e999"});
}

TEST_F(RecordsetTest, ARowThatCannotBeReadBackIsNotWrittenAndAddsNothingOnTheNextTry)
{
    // A trigger takes the new row away as soon as it is written, so it cannot be read back.
    ASSERT_TRUE(tdb.exec("CREATE TABLE Written (TitleNo TEXT)"));
    // The trigger logs each insert in Written, then deletes the new row, so Update cannot find the
    // row it just wrote.
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER TakeAway AFTER INSERT ON Base01 BEGIN "
                         "INSERT INTO Written VALUES (NEW.TitleNo); DELETE FROM Base01 WHERE rowid = NEW.rowid; END"));
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    rs.AddNew();
    rs.SetField("TitleNo", "D");
    QString error;
    EXPECT_FALSE(rs.Update(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(rs.Update(&error));  // a second "存檔"
    // Written is empty after two attempts, so each failed save undid its insert, the trigger's
    // logging included.
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Written").toInt(), 0);
    EXPECT_EQ(rs.EditMode(), EditMode::Adding);
    // Neither the recordset nor the table gained a row, and the buffer is still pending for
    // another try.
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base01").toInt(), 3);
}

}  // namespace
