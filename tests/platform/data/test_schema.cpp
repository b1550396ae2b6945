// The database file as the installer builds it: every table with its columns in order, the
// defaults the updating statements count on, the delivered rows, and the values the column
// conventions refuse.
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Builds prefix + k + suffix for each k from first to last inclusive, so numbered("FT", 1, 4)
// gives FT1, FT2, FT3, FT4; when first is greater than last the list is empty.
QStringList numbered(const QString& prefix, int first, int last, const QString& suffix = {})
{
    QStringList names;
    for (int k = first; k <= last; ++k) names << prefix + QString::number(k) + suffix;
    return names;
}

// Atte01 and AtteTemp share this list, and the copy test expects their column shapes to be
// identical.
QStringList punchColumns()
{
    return {"EmpNo", "UseDate", "UseTime", "class", "ReaderID"};
}

// The 16 numbered flags (FT, FH, FC and F, each 1 to 4) plus Expt make 17 columns. The defaults
// test expects each of them to hold zero on a new row.
QStringList evaluationYesNoColumns()
{
    return numbered("FT", 1, 4) + numbered("FH", 1, 4) + numbered("FC", 1, 4) + numbered("F", 1, 4)
           + QStringList{"Expt"};
}

// There are seven count columns, and each must also start at zero so that a count can be raised by
// adding to it.
QStringList evaluationCountColumns()
{
    return {"DelayF", "Cushion1", "Cushion3", "Delay1", "Delay3", "Earlier2", "Earlier4"};
}

// The evaluation layout is 3 keys + 4 Time + 17 flags + 7 counts + 12 T = 43 columns. The copy
// test asserts this same 43.
QStringList evaluationColumns()
{
    return QStringList{"EmpNo", "TimeNo", "UseDate"} + numbered("Time", 1, 4) + evaluationYesNoColumns()
           + evaluationCountColumns() + numbered("T", 1, 12);
}

// The three names are interleaved per slot (TimeNo1, TimeDay1, TimeRest1, TimeNo2, ...) rather
// than grouped by kind. This gives 2 + 18 + 1 = 21 columns.
QStringList base05Columns()
{
    QStringList names{"ClsNo", "ClassName"};
    for (int k = 1; k <= 6; ++k)
        names << QStringLiteral("TimeNo%1").arg(k) << QStringLiteral("TimeDay%1").arg(k)
              << QStringLiteral("TimeRest%1").arg(k);
    return names << "ChkHoli";
}

// The nested loops give prefix-major order: ThisYearHD, ThisYearUse, ThisYearLeft, LastYearHD, and
// so on, 12 columns in all.
QStringList balanceColumns()
{
    QStringList names;
    for (const char* prefix : {"ThisYear", "LastYear", "Leave", "Sick"})
        for (const char* part : {"HD", "Use", "Left"}) names << QString(prefix) + part;
    return names;
}

// Holds a table name and its full column list in declared order. Names are compared
// case-sensitively, so syst02 must stay lower-case.
struct TableCase {
    QString table;
    QStringList columns;
};

// Holds 28 entries, a count the first test asserts. Atte02 is the evaluation layout with Absent
// appended as its last column.
QList<TableCase> allTables()
{
    return {
        {"Syst01", {"HandPath", "LenEmpNo", "IntervalSec", "holimin", "overtimemin", "ThisYearRest",
                    "LastYearRest", "Leave", "Sick", "CmpName"}},
        {"syst02", QStringList{"account", "password"} + numbered("f", 1, 8)},
        {"Syst03", {"SuitNo", "SuitRule"}},
        {"Base01", {"TitleNo", "Title"}},
        {"Base02", {"UnitNo", "Unit"}},
        {"Base03", {"WorkNo", "WorkType"}},
        {"Base04", QStringList{"TimeNo", "CardType", "StrIn1", "StdT1", "StdT2", "EndOut2", "StrIn3", "StdT3",
                               "StdT4", "EndOut4", "ElstMin", "ElstType", "Cushion", "Delay", "Earlier",
                               "Cushion1", "Delay1", "Earlier1"}
                       + numbered("StdC", 1, 4) + QStringList{"TimeName", "Rest"}},
        {"Base05", base05Columns()},
        {"Base06", QStringList{"EmpNo", "EmpName", "Idno", "Sex", "Birth", "TitleNo", "UnitNo", "WorkNo", "ClsNo",
                               "ArriveDate", "LeaveDate", "IniArrDate", "SuitNo", "SoldierY", "BreakY",
                               "HoliExper"}
                       + balanceColumns()
                       + QStringList{"Telephone", "Address", "Memo", "ExperLevel", "SalaryPoint", "SalaryLevel",
                                     "Exam", "BackGround", "WebNo", "WebPsw"}},
        {"Rule01", {"hymd"}},
        {"Rule03", {"EmpNo", "YMD", "TimeNo"}},
        {"Rule04", {"EmpNo", "Ymd"}},
        {"Atte01", punchColumns()},
        {"AtteTemp", punchColumns()},
        {"AtteTemp1", evaluationColumns()},
        {"Atte02", evaluationColumns() << "Absent"},
        {"Atte03", evaluationColumns()},
        {"View02", QStringList{"EmpNo", "UseDate"} + numbered("T", 1, 12)},
        {"Holi01", {"HoliNo", "HoliType", "HoliDeduct", "Memo"}},
        {"Holi02", {"SuitNo", "HoliNo", "HoliYearBeg", "HoliYearEnd", "HoliDays"}},
        {"Holi03", {"BusNo", "EmpNo", "HoliNo", "HoliBegDate", "HoliBegTime", "HoliEndDate", "HoliEndTime",
                    "HoliHours", "Account", "TransDate", "TransType", "HoliDesc", "RepEmpNo", "money"}},
        {"Holi04", {"BusNo", "EmpNo", "HoliNo", "HoliDate", "BegTime", "EndTime", "HoliHours", "TimeNo"}},
        {"Canc01", {"CnlNo", "CnlName", "Memo"}},
        {"Canc02", QStringList{"EmpNo", "CnlDate"} + numbered("CnlNo", 1, 4) + QStringList{"Account", "TransDate"}},
        {"Over01", {"EmpNo", "OverDate", "BegTime", "EndTime", "OverHours", "Account", "TransDate", "Rest", "Draw",
                    "memo"}},
        {"View01", {"EmpNo", "BegDate", "EndDate", "CnlNo", "CnlTimes", "AddUpTimes"}},
        {"View03", QStringList{"EmpNo", "CnlDate"} + numbered("CnlNo", 1, 4)},
        {"RowCount", {"TableName", "Rows"}},
    };
}

// Column name, declared type, not-null flag and default of every column, in order.
SqlRows columnShapes(Database& db, const QString& table)
{
    return db.query("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?) ORDER BY cid", {table});
}

QStringList columnNames(Database& db, const QString& table)
{
    QStringList names;
    for (const QVariantList& row : columnShapes(db, table)) names << row.at(0).toString();
    return names;
}

}  // namespace

TEST(Schema, EveryTableHasItsColumnsInOrderAndNoKeys)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Database& db = tdb.db();

    const QList<TableCase> cases = allTables();
    // Guards the list itself, so an entry dropped from allTables fails here instead of silently
    // shrinking the checks.
    ASSERT_EQ(cases.size(), 28);

    QStringList expectedTables;
    for (const TableCase& c : cases) expectedTables << c.table;
    QStringList actualTables;
    // The LIKE excludes the engine's own internal tables, so only tables the installer created are
    // compared.
    for (const QVariantList& row :
         db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))
        actualTables << row.first().toString();
    // Sorting both lists makes the comparison independent of creation order, while an extra or
    // missing table still shows.
    expectedTables.sort();
    actualTables.sort();
    EXPECT_EQ(actualTables, expectedTables);

    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        // The names are joined into one string, so a failure prints both whole lists and the
        // position where the order differs.
        EXPECT_EQ(columnNames(db, c.table).join(' ').toStdString(), c.columns.join(' ').toStdString());
        // Rows are addressed by rowid; nothing may refuse a row for a key.
        EXPECT_EQ(db.scalar("SELECT count(*) FROM pragma_table_info(?) WHERE pk <> 0", {c.table}).toInt(), 0);
        // Counts unique indexes, including those the engine creates for UNIQUE constraints.
        EXPECT_EQ(db.scalar("SELECT count(*) FROM pragma_index_list(?) WHERE \"unique\" <> 0", {c.table}).toInt(), 0);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM pragma_foreign_key_list(?)", {c.table}).toInt(), 0);
    }
}

TEST(Schema, TablesCopiedIntoEachOtherShareTheirColumns)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Database& db = tdb.db();

    // Rows are copied between tables by position with SELECT *, so every shape must match, not
    // just the names.
    EXPECT_EQ(columnShapes(db, "AtteTemp"), columnShapes(db, "Atte01"));

    const SqlRows evaluation = columnShapes(db, "AtteTemp1");
    // 43 is the column count that evaluationColumns adds up to.
    ASSERT_EQ(evaluation.size(), 43);
    EXPECT_EQ(columnShapes(db, "Atte03"), evaluation);
    const SqlRows attendance = columnShapes(db, "Atte02");
    ASSERT_EQ(attendance.size(), 44);
    // Atte02 may differ from the evaluation only by one trailing column. That column takes its
    // default when rows are copied in through an explicit column list.
    EXPECT_EQ(attendance.mid(0, 43), evaluation);
    EXPECT_EQ(attendance.at(43).at(0).toString(), "Absent");
}

TEST(Schema, NewRowsHoldZeroInFlagsCountsAndBalances)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Database& db = tdb.db();

    // values are bound in order to the columns named in insert. zeroColumns are read back from the
    // same new row.
    struct Case {
        QString table;
        QString insert;  // the columns a new row is given
        QVariantList values;
        QStringList zeroColumns;
    };
    const QList<Case> cases = {
        {"View01", "EmpNo, BegDate, EndDate, CnlNo", {"00001", "2026-01-01", "2026-01-31", "01"},
         {"CnlTimes", "AddUpTimes"}},
        {"AtteTemp1", "EmpNo, TimeNo, UseDate", {"00001", "1", "2026-03-02"},
         evaluationYesNoColumns() + evaluationCountColumns()},
        {"Base06", "EmpNo", {"00001"},
         QStringList{"Sex", "SoldierY", "BreakY", "HoliExper"} + balanceColumns()},
        {"syst02", "account", {"clerk"}, numbered("f", 1, 8)},
        {"Base04", "TimeNo", {"2"}, numbered("StdC", 1, 4) << "Rest"},
        {"Base05", "ClsNo", {"A01"}, {"ChkHoli"}},
        {"Holi01", "HoliNo", {"05"}, {"HoliDeduct"}},
        {"Holi03", "BusNo", {"202603020001"}, {"TransType", "money"}},
        {"Over01", "EmpNo", {"00001"}, {"Rest", "Draw"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        QStringList marks;
        // Produces one placeholder per bound value, e.g. four values give "?, ?, ?, ?".
        for (qsizetype i = 0; i < c.values.size(); ++i) marks << "?";
        const SqlResult inserted =
            db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(c.table, c.insert, marks.join(", ")), c.values);
        ASSERT_TRUE(inserted.ok) << inserted.error.toStdString();
        // With no key, rowid is the only address. last_insert_rowid names the row this connection
        // has just inserted.
        const SqlRows rows = db.query(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = last_insert_rowid()").arg(c.zeroColumns.join(", "), c.table));
        ASSERT_EQ(rows.size(), 1);
        for (int i = 0; i < c.zeroColumns.size(); ++i) {
            SCOPED_TRACE(c.zeroColumns.at(i).toStdString());
            EXPECT_FALSE(rows.first().at(i).isNull());
            EXPECT_EQ(rows.first().at(i).toDouble(), 0.0);
        }
    }

    // Counts are raised by adding to the stored value; the evaluation's conditions on a fresh
    // row are false, never empty.
    ASSERT_TRUE(db.execute("UPDATE View01 SET CnlTimes = CnlTimes + 3").ok);
    // Had CnlTimes defaulted to NULL, CnlTimes + 3 would stay NULL and read back as 0, not 3.
    EXPECT_EQ(db.scalar("SELECT CnlTimes FROM View01").toInt(), 3);
    // NULL = 1 yields NULL in SQL, so without a default the OR and the sum would both be NULL
    // rather than 0.
    const SqlRows fresh = db.query("SELECT (FH1 = 1 OR FC1 = 1), Cushion1 + Cushion3 FROM AtteTemp1");
    ASSERT_EQ(fresh.size(), 1);
    EXPECT_FALSE(fresh.first().at(0).isNull());
    EXPECT_EQ(fresh.first().at(0).toInt(), 0);
    EXPECT_FALSE(fresh.first().at(1).isNull());
    EXPECT_EQ(fresh.first().at(1).toInt(), 0);
}

TEST(Schema, EvaluationRowsAreAppendedWhole)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Database& db = tdb.db();

    // Only the three key columns are given; every other column starts from its default.
    ASSERT_TRUE(db.execute("INSERT INTO AtteTemp1 (EmpNo, TimeNo, UseDate) VALUES ('00001', '1', '2026-03-02')").ok);
    // Distinct values at both ends of the row and in the middle, so a shifted column shows.
    const SqlResult updated = db.execute(
        "UPDATE AtteTemp1 SET Time1 = '08:03:00', FT1 = 1, F4 = 1, Expt = 1, DelayF = 1, Cushion1 = 3, "
        "Earlier4 = 7, T1 = '07:58:12', T12 = '18:20:00'");
    ASSERT_TRUE(updated.ok) << updated.error.toStdString();

    // The names come in declared order, and listing them explicitly lets the 43 values of SELECT *
    // fill Atte02's first 43 columns. Absent is then left to its default.
    const QStringList evaluation = columnNames(db, "AtteTemp1");
    const SqlResult toAttendance = db.execute(
        QStringLiteral("INSERT INTO Atte02 (%1) SELECT * FROM AtteTemp1").arg(evaluation.join(", ")));
    ASSERT_TRUE(toAttendance.ok) << toAttendance.error.toStdString();
    // Without a column list, this insert needs Atte03 to have exactly AtteTemp1's column count and
    // order.
    const SqlResult toExceptions = db.execute("INSERT INTO Atte03 SELECT * FROM AtteTemp1");
    ASSERT_TRUE(toExceptions.ok) << toExceptions.error.toStdString();

    const SqlRows source = db.query("SELECT * FROM AtteTemp1");
    ASSERT_EQ(source.size(), 1);
    const QString shared = evaluation.join(", ");
    // Atte02 is read through the shared column list, so its extra column does not enter the
    // comparison.
    EXPECT_EQ(db.query(QStringLiteral("SELECT %1 FROM Atte02").arg(shared)), source);
    EXPECT_EQ(db.query(QStringLiteral("SELECT %1 FROM Atte03").arg(shared)), source);
    // Absent was never named in the copy, so it must come from its default, which is 0 and not
    // NULL.
    const QVariant absent = db.scalar("SELECT Absent FROM Atte02");
    EXPECT_FALSE(absent.isNull());
    EXPECT_EQ(absent.toInt(), 0);
}

TEST(Schema, DeliveredRowsArePresent)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Database& db = tdb.db();

    const SqlRows settings =
        db.query("SELECT LenEmpNo, IntervalSec, ThisYearRest, LastYearRest, Leave, Sick, CmpName FROM Syst01");
    ASSERT_EQ(settings.size(), 1);
    // Expected delivered values: employee numbers of length 5 and an interval of 10.
    EXPECT_EQ(settings.first().at(0).toInt(), 5);
    EXPECT_EQ(settings.first().at(1).toInt(), 10);
    EXPECT_EQ(settings.first().at(2).toString(), "01");
    EXPECT_EQ(settings.first().at(3).toString(), "02");
    EXPECT_EQ(settings.first().at(4).toString(), "03");
    EXPECT_EQ(settings.first().at(5).toString(), "04");
    // Only requires a company name to be present; its text is not fixed.
    EXPECT_FALSE(settings.first().at(6).toString().isEmpty());

    EXPECT_GE(db.scalar("SELECT count(*) FROM Syst03").toInt(), 1);

    // The first time slot in table order is a complete four-punch day.
    const SqlRows slot = db.query("SELECT TimeNo, CardType, StdT1, StdT4, StdC1 FROM Base04 ORDER BY rowid LIMIT 1");
    ASSERT_EQ(slot.size(), 1);
    EXPECT_EQ(slot.first().at(0).toString(), "1");
    EXPECT_EQ(slot.first().at(1).toInt(), 4);
    EXPECT_EQ(slot.first().at(2).toString(), "08:00:00");
    EXPECT_EQ(slot.first().at(3).toString(), "17:30:00");
    EXPECT_EQ(slot.first().at(4).toInt(), 1);
}

TEST(Schema, StoredValuesKeepTheirForms)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    Database& db = tdb.db();

    // accepted is whether the single-column insert must succeed.
    struct Case {
        QString table;
        QString column;
        QVariant value;
        bool accepted;
    };
    const QList<Case> cases = {
        {"Base01", "TitleNo", "12345", false},
        {"Base01", "TitleNo", QStringLiteral("職稱代碼"), true},  // four characters, not four bytes
        {"Base01", "Title", QString(21, QChar(0x4E00)), false},
        {"Base01", "Title", QString(20, QChar(0x4E00)), true},
        {"Syst01", "LenEmpNo", "abc", false},
        {"Holi04", "HoliHours", 1.5, false},
        {"Holi03", "HoliHours", 2.4, true},
        {"Base06", "ThisYearHD", "many", false},
        {"Rule01", "hymd", "2026-02-30", false},
        {"Rule01", "hymd", "2026-13-01", false},
        {"Rule01", "hymd", "2026/03/02", false},
        {"Rule01", "hymd", "2024-02-29", true},
        {"Rule01", "hymd", QVariant(), true},
        {"Atte01", "UseTime", "24:00:00", false},
        {"Atte01", "UseTime", "25:00:00", false},
        {"Atte01", "UseTime", "8:00:00", false},
        {"Atte01", "UseTime", "23:59:59", true},
        {"Over01", "TransDate", "2026-03-02 24:00:00", false},
        {"Over01", "TransDate", "2026-03-02", false},
        {"Over01", "TransDate", "2026-03-02 23:59:59", true},
        {"syst02", "f1", 2, false},
        {"syst02", "f1", QVariant(), false},
        {"Atte02", "FT1", -1, false},
        {"Atte02", "FT1", 1, true},
    };
    for (const Case& c : cases) {
        // A null value prints as an empty string after the equals sign.
        SCOPED_TRACE((c.table + "." + c.column + " = " + c.value.toString()).toStdString());
        // Every other column of the row takes its default, so a refusal can only come from the
        // named column's rule; the check below confirms this through the error text.
        const SqlResult result =
            db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(c.table, c.column), {c.value});
        EXPECT_EQ(result.ok, c.accepted) << result.error.toStdString();
        // A refusal names the column it was refused for.
        if (!result.ok) EXPECT_TRUE(result.error.contains(c.column)) << result.error.toStdString();
    }
}

namespace {

// A day's import or a year's schedule must not keep an index per employee; one employee's rows
// are still found through the day index, by skipping from day to day, never by reading the whole
// table.
TEST(SchemaIndexes, OneEmployeesRowsAreSearchedThroughTheDayIndex)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
    // lookup is run under EXPLAIN QUERY PLAN, and index is the name the plan must show.
    struct Case {
        const char* table;
        const char* lookup;
        const char* index;
    };
    const std::vector<Case> cases{
        {"Atte01", "SELECT * FROM Atte01 WHERE EmpNo = ? ORDER BY UseDate DESC, UseTime", "Atte01_UseDate_EmpNo"},
        {"Rule03", "SELECT * FROM Rule03 WHERE EmpNo = ? ORDER BY YMD", "Rule03_YMD_EmpNo"},
    };
    for (const Case& c : cases) {
        QStringList plan;
        // The last column of each plan row is its detail text. The employee number is bound as in
        // a real lookup.
        for (const QVariantList& row : tdb.db().query(QString("EXPLAIN QUERY PLAN ") + c.lookup, {"10001"}))
            plan.append(row.last().toString());
        // SEARCH ... USING INDEX means the index was used; a full read would show SCAN instead.
        EXPECT_TRUE(plan.join('\n').contains(QString("SEARCH %1 USING INDEX %2").arg(c.table, c.index)))
            << c.table << ": " << plan.join('\n').toStdString();
        // Counts indexes whose SQL has EmpNo as a leading column. Indexes the engine creates
        // itself have NULL sql, so they are not counted.
        EXPECT_EQ(tdb.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql LIKE '%(EmpNo%'",
                             {c.table})
                      .toInt(),
                  0)
            << c.table;
    }
}

}  // namespace
