/*
 * Tests for the database layer: opening files that are missing, are not databases or belong to
 * another program; the stored forms of dates, times and yes/no values; refused stores; transaction
 * guards that nest as savepoints or join their caller; a transaction the engine ends itself;
 * commits the engine refuses; bound parameters; and password hashes. Each test builds its own
 * TestDatabase or temporary directory, so no rows or open transactions pass between tests. The
 * transaction tests share two drivers. expectStored runs a NestingCase on a fresh database and
 * compares the units left. expectEndedTransactionStaysEnded crosses each EndingCase with each
 * GuardKind and sends statements through every StatementPath.
 */
#include "platform/data/BulkStatement.h"
#include "platform/data/Database.h"
#include "platform/data/EngineHandle.h"
#include "platform/data/OutcomeTransaction.h"
#include "platform/data/PasswordHash.h"
#include "platform/data/Recordset.h"
#include "platform/data/SchemaInstaller.h"
#include "platform/data/SqlError.h"
#include "platform/data/SqlValue.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

TEST(DatabaseOpen, MissingFileIsAnErrorAndIsNotCreated)
{
    QTemporaryDir dir;
    // The "DB" subdirectory does not exist in the fresh temporary directory, so the path points
    // nowhere, and the later exists check shows that a failed open leaves no file behind.
    const QString path = dir.filePath("DB/Quorin.mdb");
    Database db;
    QString error;
    EXPECT_FALSE(db.open(path, &error));
    EXPECT_EQ(error, "找不到資料庫檔案 '" + path + "'。");
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(db.isOpen());
}

TEST(DatabaseOpen, AFileThatIsNotADatabaseIsAnError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Quorin.mdb");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // About 2.7 KB of text with no SQLite header, so the engine itself rejects the file. The
    // expected message carries the engine's own words in parentheses after the program's wording.
    file.write(QByteArray("Standard Jet DB, or anything else that is not SQLite\n").repeated(50));
    file.close();
    Database db;
    QString error;
    EXPECT_FALSE(db.open(path, &error));
    EXPECT_EQ(error, "無法開啟資料庫檔案 '" + path + "': 檔案不是資料庫。 (file is not a database)");
    EXPECT_FALSE(db.isOpen());
}

// Files at the database's place that are not the system's database: each is refused, and the
// look at it leaves it as it was, byte for byte.
struct ForeignFileCase {
    // Used by the name generator of the instantiation to label each case.
    const char* name;
    // Writes the foreign file at the path and reports whether it managed to; a false return fails
    // the case before the open is tried.
    std::function<bool(const QString& path)> make;
    const char* reason;  // part of the description
};

// Parameterised over ForeignFileCase, one fresh temporary directory per case.
class ForeignFileTest : public ::testing::TestWithParam<ForeignFileCase> {};

TEST_P(ForeignFileTest, IsRefusedWithoutBeingWritten)
{
    const ForeignFileCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("Quorin.mdb");
    // The bytes are read before the open so they can be compared with the bytes afterwards.
    ASSERT_TRUE(c.make(path));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray content = before.readAll();
    before.close();

    Database db;
    QString error;
    EXPECT_FALSE(db.open(path, &error));
    // Only the reason fragment is checked, so the rest of the message is not fixed by this test.
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    EXPECT_FALSE(db.isOpen());
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), content);
    // Switching the file to write-ahead logging would create this side file, so its absence shows
    // the refused open wrote nothing beside the file either.
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
}

// Opens the path through Qt's SQLite driver under the connection name "foreign" and runs the
// statements in order. Because of the && the first failure stops the rest. Returns whether the
// open and every statement succeeded.
bool makeSqliteFile(const QString& path, const QStringList& statements)
{
    bool ok = true;
    {
        // The inner block destroys the QSqlDatabase and QSqlQuery before removeDatabase is called;
        // Qt warns when a connection that is still referenced is removed.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        other.setDatabaseName(path);
        ok = other.open();
        QSqlQuery q(other);
        for (const QString& statement : statements) ok = ok && q.exec(statement);
        // Releases the last statement so the close that follows can end the connection.
        q.finish();
        other.close();
    }
    // Removing the named connection lets the helper be called again, in the next case, under the
    // same name.
    QSqlDatabase::removeDatabase("foreign");
    return ok;
}

// Three foreign files: an empty one, a valid SQLite file with unrelated tables, and a system
// database missing one table.
INSTANTIATE_TEST_SUITE_P(
    Table, ForeignFileTest,
    ::testing::Values(
        ForeignFileCase{"zero_length_file",
                        [](const QString& path) {
                            QFile file(path);
                            // Opening for writing creates a zero-length file; QFile closes it when
                            // it goes out of scope.
                            return file.open(QIODevice::WriteOnly);
                        },
                        "不是本系統的資料庫"},
        ForeignFileCase{"another_programs_database",
                        [](const QString& path) {
                            // A working SQLite database with a row of its own; the expected reason
                            // lists the system tables it lacks, Atte01 and Atte02 among them.
                            return makeSqliteFile(path, {"CREATE TABLE Notes (Body TEXT)",
                                                         "INSERT INTO Notes VALUES ('keep me')"});
                        },
                        "缺少資料表 Atte01, Atte02"},
        ForeignFileCase{"system_database_without_one_table",
                        [](const QString& path) {
                            // Builds a complete system database first, so that the only thing
                            // wrong with it is the dropped table.
                            if (!SchemaInstaller::createDatabase(path, {"admin", "x"}, nullptr)) return false;
                            // Leaving the file in rollback-journal mode means no -wal file exists
                            // before the open under test, so the check for one afterwards measures
                            // that open alone.
                            return makeSqliteFile(path, {"PRAGMA journal_mode=DELETE", "DROP TABLE Rule03"});
                        },
                        "(缺少資料表 Rule03)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file made before the record counters were kept has no RowCount table: it is still ours,
// and the grids count its rows the slow way.
TEST(DatabaseOpen, AFileWithoutTheRowCounterTableOpens)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Quorin.mdb");
    ASSERT_TRUE(SchemaInstaller::createDatabase(path, {"admin", "x"}, nullptr));
    // Drops the counter table through a separate connection after the installer has made a
    // complete file.
    ASSERT_TRUE(makeSqliteFile(path, {"DROP TABLE RowCount"}));
    Database db;
    QString error;
    EXPECT_TRUE(db.open(path, &error)) << error.toStdString();
}

TEST(DatabaseFile, IsWrittenAheadWithFullSync)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    EXPECT_EQ(tdb.scalar("PRAGMA journal_mode").toString(), "wal");
    EXPECT_EQ(tdb.scalar("PRAGMA synchronous").toInt(), 2);  // FULL
}

TEST(StoredForms, DatesTimesAndYesNoRoundTripAndCompareInSql)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    const QDate day(2026, 12, 14);
    const QTime time(7, 58, 59, 999);  // milliseconds are never stored
    const QDateTime moment(day, QTime(9, 5, 7, 12));
    // Writes one overtime row with a date, a time carrying 999 milliseconds, a date-time and a
    // yes/no value; Draw is left to the schema.
    ASSERT_TRUE(tdb.exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, TransDate, Rest) VALUES (?, ?, ?, ?, ?)",
                         {"A001", SqlValue::fromDate(day), SqlValue::fromTime(time), SqlValue::fromDateTime(moment),
                          SqlValue::fromYesNo(true)}))
        << tdb.error().toStdString();
    // Stored forms: date 'yyyy-MM-dd', time 'HH:mm:ss' with the milliseconds dropped rather than
    // rounded (07:58:59.999 stays 07:58:59, not 07:59:00), date-time with a space, yes as 1, and
    // the unset Draw as 0. Being fixed-width, they compare as text in the query below: 07:58:59 <
    // 08:00:00 and 2026-12-14 09:05:07 > 2026-12-14 09:00:00.
    EXPECT_EQ(tdb.dump("SELECT OverDate, BegTime, TransDate, Rest, Draw FROM Over01"),
              QStringList{"2026-12-14|07:58:59|2026-12-14 09:05:07|1|0"});
    // Comparisons with bound values find the row.
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Over01 WHERE OverDate = ? AND BegTime < ? AND TransDate > ?",
                         {SqlValue::fromDate(day), SqlValue::fromTime(QTime(8, 0)),
                          SqlValue::fromDateTime(QDateTime(day, QTime(9, 0)))})
                  .toInt(),
              1);
    // Reads the raw values back so the SqlValue::to* conversions can be checked against the values
    // first written.
    const SqlRows rows = tdb.db().query("SELECT OverDate, BegTime, TransDate, Rest, EndTime FROM Over01");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(SqlValue::toDate(rows[0][0]), day);
    EXPECT_EQ(SqlValue::toTime(rows[0][1]), QTime(7, 58, 59));
    EXPECT_EQ(SqlValue::toDateTime(rows[0][2]), QDateTime(day, QTime(9, 5, 7)));
    EXPECT_TRUE(SqlValue::toYesNo(rows[0][3]));
    EXPECT_FALSE(SqlValue::toTime(rows[0][4]).isValid());  // Null reads as no time
    EXPECT_EQ(SqlValue::toText(rows[0][4]), "");
    // An invalid date converts to Null instead of to some text, so a missing date is stored as no
    // value.
    EXPECT_TRUE(SqlValue::fromDate(QDate()).isNull());
}

// Which values each column refuses is the schema's own table; here, that a refusal leaves the
// row as it was and that a number typed as text is stored as the number.
TEST(RefusedStores, ChangeNothingAndNumbersTypedAsTextAreTakenAsNumbers)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    // A snapshot of both tables before the refused updates, to show later that neither changed.
    const QStringList before = tdb.dump("Syst01") + tdb.dump("syst02");
    // Text that is not a number, sent to a numeric column, is refused, and the message names the
    // column.
    const SqlResult notANumber = tdb.db().execute("UPDATE Syst01 SET LenEmpNo = ?", {"abc"});
    EXPECT_FALSE(notANumber.ok);
    EXPECT_TRUE(notANumber.error.contains("LenEmpNo")) << notANumber.error.toStdString();
    // Null is refused for the yes/no column f1; the message names it.
    const SqlResult noYesNo = tdb.db().execute("UPDATE syst02 SET f1 = ?", {SqlValue::null()});
    EXPECT_FALSE(noYesNo.ok);
    EXPECT_TRUE(noYesNo.error.contains("f1")) << noYesNo.error.toStdString();
    EXPECT_EQ(tdb.dump("Syst01") + tdb.dump("syst02"), before);

    EXPECT_TRUE(tdb.exec("UPDATE Syst01 SET LenEmpNo = ?", {"6"}));
    // The text "6" was stored as an integer: typeof gives "integer" and the value follows, so
    // "integer6".
    EXPECT_EQ(tdb.scalar("SELECT typeof(LenEmpNo) || LenEmpNo FROM Syst01").toString(), "integer6");
}

TEST(Transactions, RollBackLeavesNothingAndCommitKeepsAll)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Database& db = tdb.db();
    {
        Transaction tx(db);
        ASSERT_TRUE(tx.ok());
        EXPECT_TRUE(db.execute("INSERT INTO Base02 (UnitNo, Unit) VALUES (?, ?)", {"U1", "人事室"}).ok);
        // A code too long for UnitNo is refused. The guard does not end on a failed statement; the
        // scope's end without commit still undoes U1.
        EXPECT_FALSE(db.execute("INSERT INTO Base02 (UnitNo, Unit) VALUES (?, ?)", {"TOO-LONG", "x"}).ok);
        // leaving the scope without commit rolls back
    }
    // Nothing of the first block remains, the accepted U1 included.
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base02").toInt(), 0);
    {
        Transaction tx(db);
        EXPECT_TRUE(db.execute("INSERT INTO Base02 (UnitNo, Unit) VALUES (?, ?)", {"U1", "人事室"}).ok);
        EXPECT_TRUE(db.execute("INSERT INTO Base02 (UnitNo, Unit) VALUES (?, ?)", {"U2", "會計室"}).ok);
        EXPECT_TRUE(tx.commit());
    }
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base02").toInt(), 2);
}

// Each case runs guards on one connection and names the units stored in the end.
struct NestingCase {
    // Shown in every failure message from expectStored.
    const char* name;
    // Runs guards on the connection; the second argument inserts a unit with that code and expects
    // the insert to succeed.
    std::function<void(Database&, const std::function<void(const char*)>&)> run;
    // The units left at the end, sorted by code.
    QStringList stored;
};

// Each case gets a fresh database, so no case sees another's rows. An ASSERT inside a case's
// lambda returns only from that lambda, and its guards are destroyed on the way out, so the checks
// below still run.
void expectStored(const NestingCase& c)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Database& db = tdb.db();
    const auto add = [&](const char* code) {
        EXPECT_TRUE(db.execute("INSERT INTO Base02 (UnitNo, Unit) VALUES (?, ?)", {code, "x"}).ok) << c.name;
    };
    c.run(db, add);
    // No case may leave a transaction open, whatever path its lambda took out.
    EXPECT_FALSE(db.inTransaction()) << c.name;
    EXPECT_EQ(tdb.dump("SELECT UnitNo FROM Base02 ORDER BY UnitNo"), c.stored) << c.name;
}

TEST(Transactions, AnInnerGuardIsASavepointOfTheEnclosingTransaction)
{
    const NestingCase cases[] = {
        {"inner and outer commit",
         [](Database& db, const auto& add) {
             Transaction outer(db);
             add("U1");
             {
                 // A second guard while the outer one is open becomes a savepoint. Its commit
                 // releases the savepoint into the outer transaction, which stays open until the
                 // outer commit.
                 Transaction inner(db);
                 ASSERT_TRUE(inner.ok()) << qPrintable(inner.error());
                 add("U2");
                 ASSERT_TRUE(inner.commit()) << qPrintable(inner.error());
             }
             EXPECT_TRUE(db.inTransaction());
             ASSERT_TRUE(outer.commit()) << qPrintable(outer.error());
             EXPECT_FALSE(db.inTransaction());
         },
         {"U1", "U2"}},
        {"an inner failure undoes only its own work and the outer goes on",
         [](Database& db, const auto& add) {
             Transaction outer(db);
             add("U1");
             {
                 // Destroyed without commit, the inner guard rolls back to its savepoint: only U2
                 // goes, U1 stays and U3 follows.
                 Transaction inner(db);
                 add("U2");
             }
             EXPECT_TRUE(db.inTransaction());
             add("U3");
             ASSERT_TRUE(outer.commit()) << qPrintable(outer.error());
         },
         {"U1", "U3"}},
        {"an outer rollback undoes the inner committed work",
         [](Database& db, const auto& add) {
             Transaction outer(db);
             add("U1");
             // Declared in the outer guard's scope, the inner guard is destroyed first, already
             // committed; then the outer guard, never committed, undoes everything, U2 included.
             Transaction inner(db);
             add("U2");
             ASSERT_TRUE(inner.commit());
         },
         {}},
        {"a middle failure undoes the innermost committed work",
         [](Database& db, const auto& add) {
             Transaction outer(db);
             add("U1");
             {
                 // The inner guard commits into the middle savepoint, then the middle guard ends
                 // without commit and undoes both U2 and U3.
                 Transaction middle(db);
                 add("U2");
                 Transaction inner(db);
                 add("U3");
                 ASSERT_TRUE(inner.commit());
             }
             {
                 Transaction again(db);  // the next guard at the same depth starts cleanly
                 add("U4");
                 ASSERT_TRUE(again.commit()) << qPrintable(again.error());
             }
             ASSERT_TRUE(outer.commit());
         },
         {"U1", "U4"}},
        {"the caller's own begin is the enclosing transaction",
         [](Database& db, const auto& add) {
             // A transaction the caller began with db.begin() encloses the guard, which becomes a
             // savepoint; its rollback removes only U1, and db.commit() keeps U2.
             ASSERT_TRUE(db.begin());
             {
                 Transaction inner(db);
                 add("U1");
             }
             add("U2");
             ASSERT_TRUE(db.commit());
         },
         {"U2"}},
    };
    for (const NestingCase& c : cases) expectStored(c);
}

TEST(Transactions, AJoinedGuardWritesIntoTheCallersTransactionAndItsFailureIsTheCallers)
{
    const NestingCase cases[] = {
        {"a joined failure the caller turns into its own leaves nothing",
         [](Database& db, const auto& add) {
             Transaction outer(db);
             add("U1");
             // A joined guard writes straight into the outer transaction with no savepoint. Being
             // declared later, it is destroyed first without commit, and the outer guard, also
             // uncommitted, then undoes U1 and U2.
             Transaction inner(db, Transaction::JoinsCaller);
             ASSERT_TRUE(inner.ok()) << qPrintable(inner.error());
             add("U2");
         },
         {}},
        {"joined work is kept when the caller commits",
         [](Database& db, const auto& add) {
             Transaction outer(db);
             add("U1");
             {
                 // Committing a joined guard ends nothing itself; the transaction stays open until
                 // the outer guard commits.
                 Transaction inner(db, Transaction::JoinsCaller);
                 add("U2");
                 ASSERT_TRUE(inner.commit()) << qPrintable(inner.error());
             }
             EXPECT_TRUE(db.inTransaction());
             ASSERT_TRUE(outer.commit()) << qPrintable(outer.error());
         },
         {"U1", "U2"}},
        {"a caller that commits after a joined failure keeps nothing",
         [](Database& db, const auto& add) {
             Transaction outer(db);
             add("U1");
             {
                 // The joined guard ends uncommitted. Its writes stay in the open transaction, but
                 // the caller's later commit is refused with the message checked below, and
                 // nothing is kept.
                 Transaction inner(db, Transaction::JoinsCaller);
                 add("U2");
             }
             EXPECT_TRUE(db.inTransaction());  // its writes stay until the caller undoes them
             add("U3");
             EXPECT_FALSE(outer.commit());
             EXPECT_EQ(outer.error(), "交易中有一項工作失敗,資料未存檔。");
         },
         {}},
        {"the same with the caller's own begin",
         [](Database& db, const auto& add) {
             // The same joined failure under a transaction the caller began makes db.commit() fail
             // with a non-empty message.
             ASSERT_TRUE(db.begin());
             {
                 Transaction inner(db, Transaction::JoinsCaller);
                 add("U1");
             }
             QString error;
             EXPECT_FALSE(db.commit(&error));
             EXPECT_FALSE(error.isEmpty());
         },
         {}},
        {"a joined failure inside a savepoint goes with the savepoint, and the outer goes on",
         [](Database& db, const auto& add) {
             Transaction outer(db);
             add("U1");
             {
                 Transaction middle(db);
                 add("U2");
                 // The joined failure belongs to the middle savepoint. When the middle guard ends
                 // uncommitted it undoes U2 and U3, and the outer transaction goes on to commit U1
                 // and U4.
                 Transaction inner(db, Transaction::JoinsCaller);
                 add("U3");
             }
             add("U4");
             ASSERT_TRUE(outer.commit()) << qPrintable(outer.error());
         },
         {"U1", "U4"}},
        {"a savepoint that would keep a joined failure does not",
         [](Database& db, const auto& add) {
             Transaction outer(db);
             add("U1");
             {
                 Transaction middle(db);
                 add("U2");
                 {
                     // The joined guard fails inside the middle savepoint, so the middle guard's
                     // commit is refused and its work, U2 and U3, is undone while U1 survives.
                     Transaction inner(db, Transaction::JoinsCaller);
                     add("U3");
                 }
                 EXPECT_FALSE(middle.commit());
             }
             ASSERT_TRUE(outer.commit()) << qPrintable(outer.error());
         },
         {"U1"}},
        {"without a caller a joined guard is a transaction of its own",
         [](Database& db, const auto& add) {
             {
                 // With no transaction open, a joined guard starts its own. Ending without commit,
                 // it rolls back U1; the second one commits U2.
                 Transaction undone(db, Transaction::JoinsCaller);
                 add("U1");
             }
             Transaction kept(db, Transaction::JoinsCaller);
             add("U2");
             ASSERT_TRUE(kept.commit()) << qPrintable(kept.error());
         },
         {"U2"}},
    };
    for (const NestingCase& c : cases) expectStored(c);
}

TEST(Transactions, ACommandRunsJoinedOrNestedAsItsCallerSays)
{
    // The command writes one row and then fails or succeeds as asked.
    const auto command = [](Database& db, Transaction::InCaller inCaller, const char* code, bool fails) {
        // The command's Outcome decides its guard's end: an ok Outcome commits and a failure
        // leaves the guard uncommitted. As the cases above show, that rolls back a nested guard
        // but fails a joined caller.
        return RunInTransaction<Outcome>(db, inCaller, [&]() -> Outcome {
            const SqlResult added = db.execute("INSERT INTO Base02 (UnitNo, Unit) VALUES (?, 'x')", {code});
            // A SqlResult tests false when the statement failed, and its message is passed on as
            // the command's failure.
            if (!added) return Outcome::failure(added.error);
            return fails ? Outcome::failure("refused") : Outcome();
        });
    };
    const NestingCase cases[] = {
        {"a joined failure fails the caller: nothing is written",
         [&](Database& db, const auto& add) {
             const auto callerRun = [&]() -> Outcome {
                 add("U1");
                 // Each failed Outcome is returned straight up, so the command's "refused" becomes
                 // the caller's own result and U4 is never written.
                 if (const Outcome done = command(db, Transaction::JoinsCaller, "U2", false); !done) return done;
                 if (const Outcome done = command(db, Transaction::JoinsCaller, "U3", true); !done) return done;
                 add("U4");
                 return {};
             };
             // The caller's guard fails with the joined command's message, and U1, U2 and U3 all
             // go.
             EXPECT_EQ(RunInTransaction<Outcome>(db, callerRun).message, "refused");
         },
         {}},
        {"a nested failure inside a caller who goes on undoes only its own writes",
         [&](Database& db, const auto& add) {
             const auto callerRun = [&]() -> Outcome {
                 add("U1");
                 // Nested commands are savepoints: U2 is kept when its command succeeds, U3 is
                 // undone when its command fails, and the caller carries on to U4.
                 EXPECT_TRUE(command(db, Transaction::NestsInCaller, "U2", false).ok);
                 EXPECT_FALSE(command(db, Transaction::NestsInCaller, "U3", true).ok);
                 add("U4");
                 return {};
             };
             EXPECT_TRUE(RunInTransaction<Outcome>(db, callerRun).ok);
         },
         {"U1", "U2", "U4"}},
        {"alone, a failed command of either kind changes nothing",
         [&](Database& db, const auto&) {
             // With no caller, either kind of command is its own transaction, so a failure removes
             // its row and a success keeps U3.
             EXPECT_FALSE(command(db, Transaction::JoinsCaller, "U1", true).ok);
             EXPECT_FALSE(command(db, Transaction::NestsInCaller, "U2", true).ok);
             EXPECT_TRUE(command(db, Transaction::JoinsCaller, "U3", false).ok);
         },
         {"U3"}},
    };
    for (const NestingCase& c : cases) expectStored(c);
}

TEST(Transactions, AGuardThatCannotStartOrEndSaysSo)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Database& db = tdb.db();
    {
        // A transaction begun outside the guards cannot be begun again.
        ASSERT_TRUE(db.execute("BEGIN").ok);
        // Unlike db.begin() in the nesting cases, a BEGIN sent through execute leaves the guard
        // unable to start. Its commit fails too, and the ROLLBACK below ends the transaction that
        // execute began.
        Transaction tx(db);
        EXPECT_FALSE(tx.ok());
        EXPECT_FALSE(tx.error().isEmpty());
        EXPECT_FALSE(tx.commit());
        ASSERT_TRUE(db.execute("ROLLBACK").ok);
    }
    {
        // An inner guard left open when its enclosing transaction ended stores nothing.
        Transaction outer(db);
        Transaction inner(db);
        ASSERT_TRUE(inner.ok());
        ASSERT_TRUE(db.execute("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', 'x')").ok);
        // Rolling the whole transaction back under both open guards makes the inner commit fail
        // with a message, and the outer commit fail as well.
        db.rollback();
        EXPECT_FALSE(inner.commit());
        EXPECT_FALSE(inner.error().isEmpty());
        EXPECT_FALSE(outer.commit());
    }
    // Neither block stored anything: the raw BEGIN block wrote nothing and the U1 insert was
    // rolled back.
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base02").toInt(), 0);
    {
        // A savepoint the connection cannot open is a failure, not a silent join.
        Transaction outer(db);
        ASSERT_TRUE(outer.ok());
        // With the connection closed under an open outer guard, the inner guard cannot open its
        // savepoint and fails with the Database's not-open message instead of joining silently.
        db.connection().close();
        Transaction inner(db);
        EXPECT_FALSE(inner.ok());
        EXPECT_EQ(inner.error(), "資料庫尚未開啟。");
        EXPECT_FALSE(inner.commit());
    }
}

// SQLite rolls a whole transaction back by itself on some failures. Each case ends the
// transaction one way inside one kind of guard; the command carries on, through every way a
// statement reaches the connection, and commits, and so does its caller: nothing either wrote is
// kept, every statement after the failure and every commit is refused with that failure, no
// transaction is left open, and the next command runs as usual through every way again.
const QString kAddUnit = QStringLiteral("INSERT INTO Base02 (UnitNo, Unit) VALUES (?, 'x')");

struct EndingCase {
    // Named in the scoped trace together with the guard kind.
    const char* name;
    std::function<QString(Database&)> end;  // runs the failing statement; its failure as its caller saw it
    // The exact message the failing statement is expected to report.
    const char* failure;
    bool seen;  // it ran through the Database, which then refuses with its failure
};

struct GuardKind {
    const char* name;
    // False runs the command as the outermost guard. True runs it inside a caller's guard, nesting
    // or joining as inCallerAs says.
    bool inCaller;
    Transaction::InCaller inCallerAs;
};

// A way a statement reaches the connection, adding a unit; the failure it reports, empty when it
// wrote.
struct StatementPath {
    const char* name;
    // Decides the check after the failure: Database paths must repeat the refusal exactly, while
    // engine paths need only start with SqlError::transactionEnded().
    bool throughDatabase;  // refused by the Database itself, else by the engine
    // Adds a unit with the given code and returns the failure text, which is empty when the row
    // was written.
    std::function<QString(Database&, const QString& code)> add;
};

// Empty when the query holds no error; otherwise the error in the program's wording from
// SqlError::describe.
QString failureOf(const QSqlQuery& q) { return q.lastError().isValid() ? SqlError::describe(q.lastError()) : QString(); }

// Wraps execute in an Outcome so that it can be the body of RunInTransaction.
Outcome addUnit(Database& db, const QString& code)
{
    const SqlResult added = db.execute(kAddUnit, {code});
    return added ? Outcome() : Outcome::failure(added.error);
}

// Nine paths, seven through the Database and two straight to the engine. The static vector is
// built once and shared by every ending and guard combination.
const std::vector<StatementPath>& statementPaths()
{
    static const std::vector<StatementPath> paths{
        {"execute", true, [](Database& db, const QString& code) { return db.execute(kAddUnit, {code}).error; }},
        {"query", true,
         [](Database& db, const QString& code) {
             QString error;
             // RETURNING gives the INSERT a result row, so query and scalar have something to read
             // while they write.
             db.query(kAddUnit + " RETURNING UnitNo", {code}, &error);
             return error;
         }},
        {"scalar", true,
         [](Database& db, const QString& code) {
             QString error;
             db.scalar(kAddUnit + " RETURNING UnitNo", {code}, &error);
             return error;
         }},
        {"run in the caller's query", true,
         [](Database& db, const QString& code) {
             // Database::run executes on a query the caller made on the connection, the error
             // coming back through the out-parameter.
             QSqlQuery q(db.connection());
             QString error;
             db.run(q, kAddUnit, {code}, &error);
             return error;
         }},
        {"bulk statement", true,
         [](Database& db, const QString& code) {
             BulkStatement add(db, kAddUnit);
             add.bindText(0, code);
             add.run();
             return add.error();
         }},
        {"record set", true,
         [](Database& db, const QString& code) {
             // A table that fails to open reports its own error before AddNew is tried; otherwise
             // the new row is set field by field and written by Update.
             Recordset units = Recordset::openTable(db, "Base02");
             if (!units.isOpen()) return units.error();
             units.AddNew();
             units.SetField("UnitNo", code);
             units.SetField("Unit", "x");
             QString error;
             units.Update(&error);
             return error;
         }},
        {"a guard of its own", true,
         [](Database& db, const QString& code) {
             // A guard of its own inside the command: the Outcome's message is returned, which is
             // empty when the unit was added.
             return RunInTransaction<Outcome>(db, [&] { return addUnit(db, code); }).message;
         }},
        {"prepared statement", false,
         [](Database& db, const QString& code) {
             // The query belongs to the Database and is bound and executed here directly, so the
             // engine alone can refuse it.
             QSqlQuery& add = db.prepared(kAddUnit);
             add.bindValue(0, code);
             return add.exec() ? QString() : failureOf(add);
         }},
        {"query on the connection", false,
         [](Database& db, const QString& code) {
             // A query built straight on the connection; a failed prepare leaves its error in
             // lastError, and failureOf reports it just as for a failed exec.
             QSqlQuery add(db.connection());
             if (add.prepare(kAddUnit)) {
                 add.bindValue(0, code);
                 add.exec();
             }
             return failureOf(add);
         }},
    };
    return paths;
}

// sqlite3_get_autocommit returns 0 while the engine holds a transaction open, so this sees the
// engine's own state rather than the Database's.
bool engineInTransaction(Database& db) { return sqlite3_get_autocommit(engineHandleOf(db.connection())) == 0; }

void expectEndedTransactionStaysEnded(const EndingCase& ending, const GuardKind& guard)
{
    SCOPED_TRACE(std::string(ending.name) + ", " + guard.name);
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    // RAISE(ROLLBACK) in a trigger aborts the statement and rolls back the whole transaction; the
    // WHEN clause limits it to the code 'BAD'.
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER EndsTheTransaction BEFORE INSERT ON Base02 WHEN new.UnitNo = 'BAD' "
                         "BEGIN SELECT RAISE(ROLLBACK, 'refused by the trigger'); END"));
    // The target of the full-disk ending; its count shows afterwards that the blob write did not
    // remain.
    ASSERT_TRUE(tdb.exec("CREATE TABLE Scratch (Body BLOB)"));
    Database& db = tdb.db();
    const auto& paths = statementPaths();
    // Each path gets its own code, prefix plus index, for example B0 to B8, so each row can be
    // traced to the path that wrote it.
    const auto addThroughEveryPath = [&](const QString& prefix) {
        QStringList failures;
        for (size_t p = 0; p < paths.size(); ++p) failures << paths[p].add(db, prefix + QString::number(p));
        return failures;
    };

    QString failure;
    QStringList failuresAfter;
    // Every path writes first, then the ending runs, then every path tries again. The command
    // still reports success, so only what the guards and the Database learned about the ended
    // transaction can make it fail.
    const auto command = [&]() -> Outcome {
        const QStringList before = addThroughEveryPath("B");
        EXPECT_EQ(before.join(QString()), QString()) << qPrintable(before.join('\n'));
        failure = ending.end(db);
        failuresAfter = addThroughEveryPath("A");
        return {};  // as if nothing had failed
    };
    Outcome commandOutcome, callerOutcome;
    if (!guard.inCaller) {
        commandOutcome = RunInTransaction<Outcome>(db, command);
    } else {
        callerOutcome = RunInTransaction<Outcome>(db, [&]() -> Outcome {
            // C is written before the command and D after it; D must be refused, since the
            // transaction ended inside the command.
            EXPECT_TRUE(db.execute(kAddUnit, {"C"}).ok);
            commandOutcome = RunInTransaction<Outcome>(db, guard.inCallerAs, command);
            EXPECT_FALSE(db.execute(kAddUnit, {"D"}).ok);
            return {};
        });
    }

    EXPECT_EQ(failure, QString::fromUtf8(ending.failure));
    // A failure that went through the Database becomes the refusal repeated afterwards; a failure
    // it never saw leaves only the general ended-transaction message.
    const QString refusal = ending.seen ? failure : SqlError::transactionEnded();
    for (size_t p = 0; p < paths.size(); ++p) {
        const QString refused = failuresAfter.value(int(p));
        // Database paths must give the refusal exactly; engine paths are checked only by their
        // start.
        if (paths[p].throughDatabase) EXPECT_EQ(refused, refusal) << paths[p].name;
        else EXPECT_TRUE(refused.startsWith(SqlError::transactionEnded())) << paths[p].name << ": " << qPrintable(refused);
    }
    EXPECT_FALSE(commandOutcome.ok);
    EXPECT_EQ(commandOutcome.message, refusal);
    if (guard.inCaller) {
        EXPECT_FALSE(callerOutcome.ok);
        EXPECT_EQ(callerOutcome.message, refusal);
    }
    // Neither the Database nor the engine may still hold a transaction, and no unit or blob
    // written around the failure survives.
    EXPECT_FALSE(db.inTransaction());
    EXPECT_FALSE(engineInTransaction(db));
    EXPECT_EQ(tdb.dump("SELECT UnitNo FROM Base02"), QStringList());
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Scratch").toInt(), 0);

    // Lifts the page limit the full-disk ending set so the next command has room; for the other
    // endings it changes nothing the checks depend on.
    ASSERT_TRUE(tdb.exec("PRAGMA max_page_count = 2147483646"));
    QStringList next;
    // A fresh command through all nine paths must succeed: N0 to N8 are written, and the total
    // equals the path count, so nothing from B, A, C or D remains.
    const Outcome nextOutcome = RunInTransaction<Outcome>(db, [&] {
        next = addThroughEveryPath("N");
        return Outcome();
    });
    EXPECT_TRUE(nextOutcome.ok) << qPrintable(nextOutcome.message);
    EXPECT_EQ(next.join(QString()), QString()) << qPrintable(next.join('\n'));
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base02 WHERE UnitNo LIKE 'N%'").toInt(), int(paths.size()));
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base02").toInt(), int(paths.size()));
}

TEST(Transactions, ATransactionTheEngineEndsStaysEndedForEveryGuardInIt)
{
    // Four trigger rollbacks reached through different ways plus a full disk. Only the
    // prepared-statement ending bypasses the Database, so its failure is not seen.
    const EndingCase endings[] = {
        {"a trigger's rollback, run by execute", [](Database& db) { return db.execute(kAddUnit, {"BAD"}).error; },
         "refused by the trigger", true},
        {"a trigger's rollback, run by a bulk statement",
         [](Database& db) {
             BulkStatement add(db, kAddUnit);
             add.bindText(0, "BAD");
             EXPECT_FALSE(add.run());
             return add.error();
         },
         "refused by the trigger", true},
        {"a trigger's rollback, run by a record set",
         [](Database& db) {
             Recordset units = Recordset::openTable(db, "Base02");
             units.AddNew();
             units.SetField("UnitNo", "BAD");
             QString error;
             EXPECT_FALSE(units.Update(&error));
             return error;
         },
         "refused by the trigger", true},
        {"a trigger's rollback, run by a prepared statement",
         [](Database& db) {
             QSqlQuery& add = db.prepared(kAddUnit);
             add.bindValue(0, "BAD");
             EXPECT_FALSE(add.exec());
             return failureOf(add);
         },
         "refused by the trigger", false},
        {"a full disk",
         [](Database& db) {
             // Capping the file at its current page count makes any growth fail, and the
             // 100000-byte zeroblob needs new pages.
             const QString pages = db.scalar("PRAGMA page_count").toString();
             EXPECT_TRUE(db.execute("PRAGMA max_page_count = " + pages).ok);
             return db.execute("INSERT INTO Scratch VALUES (zeroblob(100000))").error;
         },
         "磁碟已滿。 (database or disk is full)", true},
    };
    // Every ending runs under each of these three guards, 15 runs in all, each on a fresh
    // database.
    const GuardKind guards[] = {
        {"the outermost guard", false, Transaction::NestsInCaller},
        {"a guard nested in its caller's", true, Transaction::NestsInCaller},
        {"a guard joining its caller's", true, Transaction::JoinsCaller},
    };
    for (const EndingCase& ending : endings)
        for (const GuardKind& guard : guards) expectEndedTransactionStaysEnded(ending, guard);
}

// Around a transaction of the caller's own begin: its rollback does nothing and says so quietly,
// a new begin is refused while it stands, and afterwards the connection is as before, a
// statement first prepared while everything was refused included.
TEST(Transactions, ATransactionTheEngineEndedIsRolledBackQuietly)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER EndsTheTransaction BEFORE INSERT ON Base02 WHEN new.UnitNo = 'BAD' "
                         "BEGIN SELECT RAISE(ROLLBACK, 'refused by the trigger'); END"));
    Database& db = tdb.db();
    ASSERT_TRUE(db.begin());
    ASSERT_TRUE(db.execute(kAddUnit, {"U1"}).ok);
    // The trigger's rollback ends the engine's transaction, and U1 with it.
    EXPECT_FALSE(db.execute(kAddUnit, {"BAD"}).ok);
    EXPECT_TRUE(db.inTransaction());  // until its owner ends it
    // The Database keeps the trigger's message as its refusal until the transaction's owner rolls
    // back.
    EXPECT_EQ(db.refusal(), "refused by the trigger");
    QString error;
    // A new begin is refused with the same message while the ended transaction stands.
    EXPECT_FALSE(db.begin(&error));
    EXPECT_EQ(error, "refused by the trigger");
    const QString addLater = QStringLiteral("INSERT INTO Base02 (Unit, UnitNo) VALUES ('y', ?)");
    // The column order differs from kAddUnit, so this statement is prepared for the first time
    // here, while everything is refused.
    QSqlQuery& refused = db.prepared(addLater);
    refused.bindValue(0, "U2");
    EXPECT_FALSE(refused.exec());
    // The engine already rolled back; the rollback still reports success and clears the refusal.
    EXPECT_TRUE(db.rollback());
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(db.refusal(), QString());
    EXPECT_TRUE(db.execute(kAddUnit, {"U3"}).ok);
    // The same text as before, so the statement first met during the refusal must now run.
    QSqlQuery& added = db.prepared(addLater);
    added.bindValue(0, "U4");
    EXPECT_TRUE(added.exec()) << qPrintable(failureOf(added));
    // U1 left with the ended transaction, and U2 was refused; only the writes after the rollback
    // remain.
    EXPECT_EQ(tdb.dump("SELECT UnitNo FROM Base02 ORDER BY UnitNo"), (QStringList{"U3", "U4"}));
}

// A commit SQLite refuses: when it rolls the transaction back as it refuses (as on a failure of
// the disk), nothing is left to undo; when it keeps the transaction open (as when the file is
// busy), the guard rolls it back. Either way the commit fails, nothing is kept, no transaction is
// left open, and the next command runs as usual.
TEST(Transactions, ACommitTheEngineRefusesKeepsNothing)
{
    // refuseCommits is called inside the transaction just before its commit; allowCommits undoes
    // it afterwards so the next command can commit.
    struct CommitCase {
        const char* name;
        std::function<void(Database&)> refuseCommits;
        std::function<void(Database&)> allowCommits;
    };
    const CommitCase cases[] = {
        {"refused and rolled back",
         [](Database& db) {
             // A commit hook returning non-zero makes the engine turn the commit into a rollback.
             sqlite3_commit_hook(engineHandleOf(db.connection()), [](void*) { return 1; }, nullptr);
         },
         [](Database& db) { sqlite3_commit_hook(engineHandleOf(db.connection()), nullptr, nullptr); }},
        {"refused and kept open",
         [](Database& db) { EXPECT_TRUE(db.execute("INSERT INTO Pending (UnitNo) VALUES ('none')").ok); },
         [](Database&) {}},
    };
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase tdb;
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        // A unit that must exist by the commit: the check waits for it.
        ASSERT_TRUE(tdb.exec("PRAGMA foreign_keys = ON"));
        ASSERT_TRUE(tdb.exec("CREATE TABLE Units (UnitNo TEXT PRIMARY KEY)"));
        // A deferred reference is checked only at commit. The second case inserts 'none', which no
        // row in Units has, so the commit is refused with the transaction still open and the guard
        // must roll it back.
        ASSERT_TRUE(tdb.exec("CREATE TABLE Pending (UnitNo TEXT REFERENCES Units (UnitNo) DEFERRABLE INITIALLY DEFERRED)"));
        Database& db = tdb.db();
        // U1 goes in the outer guard, U2 through a nested command and U3 through a joined one,
        // then commits are made to fail. The body reports success, so the failure comes from the
        // commit alone.
        const Outcome outcome = RunInTransaction<Outcome>(db, [&]() -> Outcome {
            EXPECT_TRUE(db.execute(kAddUnit, {"U1"}).ok);
            const Outcome nested = RunInTransaction<Outcome>(db, [&] { return addUnit(db, "U2"); });
            EXPECT_TRUE(nested.ok) << qPrintable(nested.message);
            const Outcome joined = RunInTransaction<Outcome>(db, Transaction::JoinsCaller, [&] { return addUnit(db, "U3"); });
            EXPECT_TRUE(joined.ok) << qPrintable(joined.message);
            c.refuseCommits(db);
            return {};
        });
        // Taken before allowCommits, so it shows the state the guard left behind.
        const bool leftOpen = engineInTransaction(db);
        // Removes the hook in the first case; otherwise the commit of U4 below would be refused
        // too.
        c.allowCommits(db);
        EXPECT_FALSE(outcome.ok);
        EXPECT_FALSE(outcome.message.isEmpty());
        EXPECT_FALSE(leftOpen);
        EXPECT_FALSE(db.inTransaction());
        EXPECT_EQ(tdb.dump("SELECT UnitNo FROM Base02"), QStringList());
        // The next command commits as usual, and U4 is the only unit stored.
        EXPECT_TRUE(RunInTransaction<Outcome>(db, [&] { return addUnit(db, "U4"); }).ok);
        EXPECT_EQ(tdb.dump("SELECT UnitNo FROM Base02"), QStringList{"U4"});
    }
}

TEST(Parameters, TypedTextIsStoredAndFoundAsTyped)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    // Quotes, a comment marker, LIKE wildcards and an asterisk, all passed as bound values, never
    // as SQL text.
    const QStringList codes{"O'B", "a\"b", "x;--", "%", "*", "_"};
    for (const QString& code : codes)
        ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?)", {code, code})) << tdb.error().toStdString();
    // Each code found by equality exactly once: none is read as syntax or as a pattern.
    for (const QString& code : codes)
        EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base01 WHERE TitleNo = ?", {code}).toInt(), 1) << code.toStdString();
    // Six codes in, six rows stored.
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base01").toInt(), codes.size());
}

TEST(DeliveredFile, HoldsTheFirstAccountHashed)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    // The delivered user table holds one row: the account, its stored password and eight flags.
    const SqlRows rows = tdb.db().query("SELECT account, password, f1, f2, f3, f4, f5, f6, f7, f8 FROM syst02");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), TestDatabase::kAccount);
    const QString stored = rows[0][1].toString();
    // The password is not kept as plain text; it is matched through PasswordHash.
    EXPECT_FALSE(stored.contains(TestDatabase::kPassword));
    EXPECT_TRUE(PasswordHash::matches(stored, TestDatabase::kPassword));
    // A trailing space makes the password wrong; the stored form does not ignore it.
    EXPECT_FALSE(PasswordHash::matches(stored, TestDatabase::kPassword + " "));
    // Columns 2 to 9 are f1 to f8; each is 1 for the first account.
    for (int f = 2; f < 10; ++f) EXPECT_EQ(rows[0][f].toInt(), 1);
}

TEST(PasswordHashes, SaltedPlainLegacyAndEmpty)
{
    const QString a = PasswordHash::hash("秘密");
    const QString b = PasswordHash::hash("秘密");
    // Equal passwords give different stored forms, yet each matches the password.
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_TRUE(PasswordHash::matches(a, "秘密"));
    EXPECT_TRUE(PasswordHash::matches(b, "秘密"));
    // A prefix of the password does not match.
    EXPECT_FALSE(PasswordHash::matches(a, "秘"));
    EXPECT_TRUE(PasswordHash::matches("plain", "plain"));  // an account stored before hashing
    // A stored plain password is compared case-sensitively.
    EXPECT_FALSE(PasswordHash::matches("plain", "Plain"));
    EXPECT_FALSE(PasswordHash::matches("", ""));  // an empty stored password never matches
}

}  // namespace
