/*
 * Checks how SqlError words engine failures. describe turns each listed file-level engine message
 * into a fixed sentence with the engine's own text in parentheses, while a failed column rule gets
 * a message naming the column and its limit. A second test holds the file locked from another
 * connection and checks that the resulting failure is described as the file being in use and is
 * not classed as a refused value. It then checks that a too-long value, inserted after the lock is
 * released, is classed as refused.
 */
#include "platform/data/Database.h"
#include "platform/data/SqlError.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

struct FileFailureCase {
    const char* name;
    const char* engineText;
    const char* shown;
};

// Each table row is run once, with its name as the test name.
class FileFailureTest : public ::testing::TestWithParam<FileFailureCase> {};

TEST_P(FileFailureTest, IsToldInChineseFollowedByTheEnginesWords)
{
    const FileFailureCase& c = GetParam();
    // The literals hold non-ASCII text, so both sides are decoded from UTF-8 before comparing.
    EXPECT_EQ(SqlError::describe(QString::fromUtf8(c.engineText)), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileFailureTest,
    ::testing::Values(
        FileFailureCase{"locked", "database is locked", "資料庫正由其他程式使用中。 (database is locked)"},
        FileFailureCase{"full", "database or disk is full", "磁碟已滿。 (database or disk is full)"},
        FileFailureCase{"read_only", "attempt to write a readonly database",
                        "資料庫檔案為唯讀。 (attempt to write a readonly database)"},
        FileFailureCase{"io", "disk I/O error", "無法讀取或寫入磁碟。 (disk I/O error)"},
        // a rule of a column keeps its own description
        FileFailureCase{"column_rule", "CHECK constraint failed: Title:text(12)",
                        "欄位 'Title' 太小,無法容納所輸入的資料 (最多 12 個字元)。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlErrorOfAStatement, AFileInUseByAnotherProgramIsNamedAsSuchAndIsNoRefusedRow)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Database other;
    ASSERT_TRUE(other.open(tdb.filePath()));
    // BEGIN IMMEDIATE takes the write lock at once, so the insert below cannot write.
    ASSERT_TRUE(other.execute("BEGIN IMMEDIATE"));  // another program holds the file for writing
    // Waits only 10 ms, so the insert fails quickly with "database is locked" instead of blocking.
    ASSERT_TRUE(tdb.exec("PRAGMA busy_timeout = 10"));

    // A raw query is used so that lastError is the driver's own error object.
    QSqlQuery q(tdb.db().connection());
    ASSERT_TRUE(q.prepare("INSERT INTO Base01 (TitleNo) VALUES ('A')"));
    ASSERT_FALSE(q.exec());
    EXPECT_EQ(SqlError::describe(q.lastError()), "資料庫正由其他程式使用中。 (database is locked)");
    EXPECT_FALSE(SqlError::refusedValue(q.lastError()));

    // Releasing the lock lets the next failure come from the column rule; 'TOOLONG' has seven
    // characters.
    other.rollback();
    ASSERT_TRUE(q.prepare("INSERT INTO Base01 (TitleNo) VALUES ('TOOLONG')"));
    ASSERT_FALSE(q.exec());
    EXPECT_TRUE(SqlError::refusedValue(q.lastError()));
}

}  // namespace
