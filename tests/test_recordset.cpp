/*
 * Recordset is driven over TestDatabase's tables as a cursor in rowid order, with positions from
 * 0, Bof and Eof past either end, edits written only at Update, bookmarks, literal finds and
 * read-only queries. Field names are matched without regard to case ("titleno", "TITLENO", "N" for
 * n).
 */
#include "platform/Recordset.h"
#include "platform/SqlValue.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        // Inserted as C, A, B, so rowid order differs from code order.
        for (const char* code : {"C", "A", "B"})
            ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?)", {code, QString("title ") + code}));
    }
    QStringList codes(Recordset& rs)
    {
        QStringList out;
        // Walks from MoveFirst until Eof, leaving the cursor past the last row.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) out.append(rs.Text("titleno"));
        return out;
    }
    TestDatabase tdb;
};

TEST_F(RecordsetTest, EmptySetIsAtBothEnds)
{
    // Base02 has no rows in this fixture.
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
    ASSERT_TRUE(tdb.exec("UPDATE Base01 SET Title = 'changed' WHERE TitleNo = 'C'"));
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(codes(rs), (QStringList{"C", "A", "B"}));  // stored order, not code order
    rs.MoveLast();
    // Positions count from 0, so the last of three rows is 2.
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.MovePrevious();
    EXPECT_EQ(rs.Text("TitleNo"), "B");
    rs.MoveFirst();
    // Moving back from the first row gives Bof, not Eof.
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_FALSE(rs.Eof());
    // At Bof there is no current row, so Field gives an invalid QVariant.
    EXPECT_EQ(rs.Field("Title"), QVariant());
}

TEST_F(RecordsetTest, AddNewWritesAtUpdateAndBookmarkFindsTheSavedRow)
{
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    rs.AddNew();
    rs.SetField("TITLENO", "D");
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base01").toInt(), 3);  // nothing written yet
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(rs.EditMode(), Recordset::EditNone);
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base01").toInt(), 4);
    rs.MoveFirst();
    // LastModified is the bookmark of the row just written; SetBookmark moves there from the first
    // row.
    ASSERT_TRUE(rs.SetBookmark(rs.LastModified()));
    EXPECT_EQ(rs.Text("TitleNo"), "D");
    EXPECT_EQ(rs.Text("Title"), "");  // Null reads as empty text
    // The new row comes after C, A and B in rowid order, at position 3.
    EXPECT_EQ(rs.AbsolutePosition(), 3);
}

TEST_F(RecordsetTest, RefusedUpdateKeepsTheRowPendingWithTheEngineText)
{
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    rs.Edit();
    // The database refuses this value, and its message names the column.
    rs.SetField("TitleNo", "TOOLONG");
    QString error;
    EXPECT_FALSE(rs.Update(&error));
    EXPECT_TRUE(error.contains("TitleNo"));
    // After a refused Update the edit stays pending, so a corrected value can be written by a
    // second Update.
    EXPECT_EQ(rs.EditMode(), Recordset::EditInProgress);
    EXPECT_EQ(rs.Text("TitleNo"), "TOOLONG");  // the typed value is kept for correction
    // Edit with no move applies to the first row, so C becomes E.
    rs.SetField("TitleNo", "E");
    ASSERT_TRUE(rs.Update(&error)) << error.toStdString();
    EXPECT_EQ(tdb.dump("SELECT TitleNo FROM Base01 ORDER BY rowid"), (QStringList{"E", "A", "B"}));
    rs.Edit();
    rs.SetField("TitleNo", "F");
    // CancelUpdate drops the pending value and shows the stored one again.
    rs.CancelUpdate();
    EXPECT_EQ(rs.Text("TitleNo"), "E");
}

TEST_F(RecordsetTest, DeleteLeavesNoCurrentRowUntilTheNextMove)
{
    // Two identical rows are told apart by their rowid.
    ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('A', 'title A')"));
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    // Rows in rowid order are C, A, B, A; position 1 is the first A.
    rs.SetAbsolutePosition(1);
    ASSERT_TRUE(rs.Delete());
    // -1 means the deleted row is current and there is no other.
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    rs.MoveNext();
    // MoveNext from the deleted row goes to the row after it, B.
    EXPECT_EQ(rs.Text("TitleNo"), "B");
    EXPECT_EQ(tdb.dump("SELECT TitleNo FROM Base01 ORDER BY rowid"), (QStringList{"C", "B", "A"}));
}

TEST_F(RecordsetTest, FindFirstMatchesValuesLiterally)
{
    ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?)", {"O'K", "x"}));
    Recordset rs = Recordset::openTable(tdb.db(), "Base01");
    // The quote in "O'K" is matched as text; that row is the fourth, position 3.
    EXPECT_TRUE(rs.FindFirst({"TitleNo"}, {"O'K"}));
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    // "*" matches only a code that is literally "*", and there is none.
    EXPECT_FALSE(rs.FindFirst({"TitleNo"}, {"*"}));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.AbsolutePosition(), 3);  // no match keeps the current row
    // The predicate search finds B at position 2 although position 3 was current, so it starts
    // from the first row.
    EXPECT_TRUE(rs.FindFirst([](const Recordset& r) { return r.Text("Title").endsWith("B"); }));
    EXPECT_EQ(rs.Text("TitleNo"), "B");
}

TEST_F(RecordsetTest, WhereSubsetAndReadOnlyQuery)
{
    // The clause is appended to a select of the table, with "?" bound to the values given.
    Recordset subset = Recordset::openWhere(tdb.db(), "Base01", "WHERE TitleNo <> ? ORDER BY TitleNo", {"C"});
    EXPECT_EQ(codes(subset), (QStringList{"A", "B"}));
    // The alias n is read as "N"; each code occurs once.
    Recordset joined = Recordset::openQuery(tdb.db(), "SELECT TitleNo, count(*) AS n FROM Base01 GROUP BY TitleNo ORDER BY 1");
    // A grouped query gives rows that cannot be written back.
    EXPECT_FALSE(joined.updatable());
    EXPECT_EQ(joined.RecordCount(), 3);
    EXPECT_EQ(joined.Whole("N"), 1);
}

}  // namespace
