// Rows read through one connection follow their table as the program writes it through another,
// or through their own: a paged source below and above one page of rows, read before the write,
// gives exactly the table's rows after it, in rowid order (none dropped, shown twice or blank),
// whatever wrote them; a source read whole follows when asked, and only when its table was written.
#include "platform/data/BulkStatement.h"
#include "platform/data/PagedRowSource.h"
#include "platform/data/PagedRows.h"
#include "platform/data/WholeRowSource.h"
#include "support/CaseName.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A connection of its own to the test's file, as each control of a window opens one.
struct Connection {
    explicit Connection(const QString& file) { opened = db.open(file, &error); }
    Database db;
    bool opened = false;
    QString error;
};

// Every row of a source as "rowid|value|value...", by position.
QStringList shown(RowSource& rows)
{
    QStringList lines;
    const int columns = static_cast<int>(rows.columnNames().size());
    for (int position = 0; position < rows.count(); ++position) {
        QStringList line{QString::number(rows.rowidAt(position))};
        for (int column = 0; column < columns; ++column) line.append(rows.valueAt(position, column).toString());
        lines.append(line.join('|'));
    }
    return lines;
}

// Every row of the table as a connection reads it, in rowid order, as shown() gives them.
QStringList stored(Database& db, const QString& table)
{
    QStringList lines;
    QString error;
    const SqlRows rows = db.query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(table), {}, &error);
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    for (const QVariantList& row : rows) {
        QStringList line;
        for (const QVariant& value : row) line.append(value.toString());
        lines.append(line.join('|'));
    }
    return lines;
}

struct FollowCase {
    const char* name;
    const char* table;  // Over01 is counted with count(*) and emptied without its rows told of;
                        // Atte01's count is kept by triggers
    int rows;           // below or above one page (PagedRows::kPageSize)
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class PagedSourcesFollow : public ::testing::TestWithParam<FollowCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << qPrintable(tdb.error());
        ASSERT_TRUE(writer.opened && reader.opened) << qPrintable(writer.error + reader.error);
        addRows(tdb.db(), GetParam().rows);
        QString error;
        ASSERT_TRUE(writing.open(writer.db, table(), {}, {}, true, &error)) << qPrintable(error);
        ASSERT_TRUE(reading.open(reader.db, table(), {}, {}, true, &error)) << qPrintable(error);
        // The reading source has counted and read every page before the writes, as a tab looked at.
        ASSERT_EQ(shown(reading), stored(tdb.db(), table()));
    }

    QString table() const { return QString::fromLatin1(GetParam().table); }
    QString codeColumn() const { return QStringLiteral("EmpNo"); }

    void addRows(Database& db, int rows)
    {
        const QString sql = table() == QLatin1String("Over01")
            ? QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO Over01 (EmpNo, OverDate, OverHours) SELECT printf('A%09d', i), '2026-03-01', i FROM n")
            : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO Atte01 (EmpNo, UseDate, UseTime) SELECT printf('A%09d', i), '2026-03-01', '08:00:00' FROM n");
        const SqlResult added = db.execute(sql, {rows});
        ASSERT_TRUE(added) << qPrintable(added.error);
    }

    void execute(Database& db, const QString& sql, const QVariantList& params = {})
    {
        const SqlResult done = db.execute(sql, params);
        ASSERT_TRUE(done) << qPrintable(done.error);
    }

    TestDatabase tdb;
    Connection writer{tdb.filePath()};
    Connection reader{tdb.filePath()};
    PagedRowSource writing;
    PagedRowSource reading;
};

TEST_P(PagedSourcesFollow, RowsAddedChangedAndDeletedThroughAnotherSourceAreShownExactly)
{
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"added", [&] {
             ASSERT_TRUE(writing.addNew());
             writing.setField(codeColumn(), QStringLiteral("WM88888888"));
             QString error;
             ASSERT_TRUE(writing.update(&error)) << qPrintable(error);
         }},
        {"changed", [&] {
             writing.setPosition(1);
             ASSERT_TRUE(writing.edit());
             writing.setField(codeColumn(), QStringLiteral("B000000012"));
             QString error;
             ASSERT_TRUE(writing.update(&error)) << qPrintable(error);
         }},
        {"first deleted", [&] {
             writing.moveFirst();
             QString error;
             ASSERT_TRUE(writing.remove(&error)) << qPrintable(error);
         }},
        {"last deleted", [&] {
             writing.moveLast();
             QString error;
             ASSERT_TRUE(writing.remove(&error)) << qPrintable(error);
         }},
        {"added twice", [&] {
             for (const char* code : {"C000000001", "C000000002"}) {
                 ASSERT_TRUE(writing.addNew());
                 writing.setField(codeColumn(), QString::fromLatin1(code));
                 QString error;
                 ASSERT_TRUE(writing.update(&error)) << qPrintable(error);
             }
         }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        write();
        EXPECT_EQ(shown(reading), stored(tdb.db(), table()));
    }
}

TEST_P(PagedSourcesFollow, EveryWriteOfTheProgramOnAnyConnectionIsFollowed)
{
    const QString code = codeColumn();
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"plain SQL on the writing source's connection",
         [&] { execute(writer.db, QStringLiteral("INSERT INTO %1 (%2) VALUES ('N000000001')").arg(table(), code)); }},
        {"plain SQL on the reading source's own connection",
         [&] { execute(reader.db, QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT min(rowid) FROM %1)").arg(table())); }},
        {"a third connection", [&] { execute(tdb.db(), QStringLiteral("UPDATE %1 SET %2 = 'U' || substr(%2, 2)").arg(table(), code)); }},
        {"rows bound straight from memory",
         [&] {
             BulkStatement insert(writer.db, QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table(), code));
             for (int i = 0; i < 3; ++i) {
                 ASSERT_TRUE(insert.bindText(0, QStringLiteral("K%1").arg(i)));
                 ASSERT_TRUE(insert.run()) << qPrintable(insert.error());
             }
         }},
        {"a committed transaction", [&] {
             Transaction command(writer.db);
             execute(writer.db, QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT rowid FROM %1 ORDER BY rowid LIMIT 2)").arg(table()));
             execute(writer.db, QStringLiteral("INSERT INTO %1 (%2) VALUES ('T000000001')").arg(table(), code));
             ASSERT_TRUE(command.commit()) << qPrintable(command.error());
         }},
        {"a rolled-back transaction on another connection", [&] {
             Transaction command(writer.db);
             execute(writer.db, QStringLiteral("INSERT INTO %1 (%2) VALUES ('R000000001')").arg(table(), code));
             // Not committed: the reading connection does not see it yet.
             EXPECT_EQ(shown(reading), stored(tdb.db(), table()));
         }},
        {"the table emptied whole", [&] { execute(writer.db, QStringLiteral("DELETE FROM %1").arg(table())); }},
        {"filled again", [&] { addRows(writer.db, GetParam().rows); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        write();
        EXPECT_EQ(shown(reading), stored(tdb.db(), table()));
    }
}

TEST_P(PagedSourcesFollow, WritesOnTheReadersOwnConnectionAreFollowedAsTheyAreWrittenAndUndone)
{
    const QStringList before = stored(tdb.db(), table());
    {
        Transaction command(reader.db);
        execute(reader.db, QStringLiteral("INSERT INTO %1 (%2) VALUES ('R000000001')").arg(table(), codeColumn()));
        // Its own connection sees the row before it is committed...
        EXPECT_EQ(shown(reading), stored(reader.db, table()));
        EXPECT_EQ(reading.count(), before.size() + 1);
        {
            Transaction nested(reader.db);
            execute(reader.db, QStringLiteral("DELETE FROM %1").arg(table()));
            EXPECT_EQ(reading.count(), 0);
        }  // ...the savepoint undone gives the rows back...
        EXPECT_EQ(shown(reading), stored(reader.db, table()));
        EXPECT_EQ(reading.count(), before.size() + 1);
    }  // ...and the rollback takes the row away again.
    EXPECT_EQ(shown(reading), before);
    EXPECT_EQ(stored(tdb.db(), table()), before);
}

TEST_P(PagedSourcesFollow, TheCurrentRowStaysCurrentWhereItStillIs)
{
    reading.setPosition(5);
    const qint64 current = reading.bookmark();
    // Rows before it deleted elsewhere: it moves up with its row.
    execute(writer.db, QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT rowid FROM %1 ORDER BY rowid LIMIT 2)").arg(table()));
    EXPECT_EQ(reading.bookmark(), current);
    EXPECT_EQ(reading.position(), 3);
    // A row added last leaves it where it is.
    execute(writer.db, QStringLiteral("INSERT INTO %1 (%2) VALUES ('N000000001')").arg(table(), codeColumn()));
    EXPECT_EQ(reading.bookmark(), current);
    // The row itself deleted: the row after it takes its place.
    execute(writer.db, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table()), {current});
    EXPECT_EQ(reading.position(), 3);
    EXPECT_EQ(reading.bookmark(), stored(tdb.db(), table()).at(3).section('|', 0, 0).toLongLong());
    // The rows now ending before it: the last row is current.
    execute(writer.db, QStringLiteral("DELETE FROM %1 WHERE rowid > (SELECT min(rowid) FROM %1)").arg(table()));
    EXPECT_EQ(reading.position(), 0);
    EXPECT_FALSE(reading.eof());
}

INSTANTIATE_TEST_SUITE_P(BelowAndAboveOnePage, PagedSourcesFollow,
                         ::testing::Values(FollowCase{"Over01_12_rows", "Over01", 12},
                                           FollowCase{"Over01_300_rows", "Over01", PagedRows::kPageSize + 44},
                                           FollowCase{"Atte01_12_rows", "Atte01", 12},
                                           FollowCase{"Atte01_600_rows", "Atte01", 2 * PagedRows::kPageSize + 88}),
                         CaseName());

class WholeSourceFollows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << qPrintable(tdb.error());
        ASSERT_TRUE(reader.opened) << qPrintable(reader.error);
        for (const char* code : {"T1", "T2", "T3"}) ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?)", {code, code}));
    }
    TestDatabase tdb;
    Connection reader{tdb.filePath()};
};

TEST_F(WholeSourceFollows, OnlyWhenItsOwnTableWasWritten)
{
    WholeRowSource titles(Recordset::openTable(reader.db, QStringLiteral("Base01")));
    WholeRowSource query(Recordset::openQuery(reader.db, QStringLiteral("SELECT TitleNo FROM Base01 ORDER BY TitleNo DESC")));
    titles.setPosition(1);
    QString error;
    // Another table written: the titles are not read again; a SELECT, whose tables are not
    // known, is.
    ASSERT_TRUE(tdb.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', 'unit')"));
    ASSERT_TRUE(titles.followTable(&error) && query.followTable(&error)) << qPrintable(error);
    EXPECT_EQ(titles.readings(), 0);
    EXPECT_EQ(query.readings(), 1);
    // Its own writes keep it current.
    ASSERT_TRUE(titles.edit());
    titles.setField(QStringLiteral("Title"), QStringLiteral("科長"));
    ASSERT_TRUE(titles.update(&error)) << qPrintable(error);
    ASSERT_TRUE(titles.followTable(&error)) << qPrintable(error);
    EXPECT_EQ(titles.readings(), 0);
    // Written elsewhere and rolled back: read again, the current row kept.
    {
        Transaction undone(tdb.db());
        ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('T0', 'x')"));
    }
    ASSERT_TRUE(tdb.exec("DELETE FROM Base01 WHERE TitleNo = 'T1'"));
    ASSERT_TRUE(titles.followTable(&error)) << qPrintable(error);
    EXPECT_EQ(titles.readings(), 1);
    EXPECT_EQ(shown(titles), stored(tdb.db(), QStringLiteral("Base01")));
    EXPECT_EQ(titles.field(QStringLiteral("TitleNo")).toString(), "T2");
    EXPECT_EQ(titles.position(), 0);
}

TEST_F(WholeSourceFollows, TheFileAnnouncesItsWritesOnceFromTheEventLoop)
{
    QSignalSpy written(reader.db.tableChanges().get(), &TableChanges::written);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo) VALUES (?)", {QString::number(i)}));
    EXPECT_EQ(written.count(), 0);  // never from inside the engine or the command
    QCoreApplication::processEvents();
    EXPECT_EQ(written.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(written.count(), 1);
}

}  // namespace
