// Reading a report's rows: lookups take the first matching row and never multiply rows, and the
// conditions pushed into SQL select exactly the rows the per-row evaluation selects.
#include "platform/report/model/ReportCompiler.h"
#include "platform/report/model/ReportConnection.h"
#include "platform/report/model/ReportDefinition.h"
#include "platform/report/model/ReportRows.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Report;

namespace {

const char* kDefinition = R"({
  "name": "出勤",
  "table": "Atte02",
  "lookups": [
    { "table": "Base06", "key": "EmpNo", "from": "{Atte02.EmpNo}" },
    { "table": "Base02", "key": "UnitNo", "from": "{Base06.UnitNo}" }
  ],
  "detail": { "items": [
    { "text": "{Atte02.EmpNo}|{Atte02.UseDate:date}|{Base06.EmpName}|{Base02.Unit}" }
  ] }
})";

// gtest builds a new fixture for each test, so each test gets its own TestDatabase with these
// rows, and any table or row a test adds sits on top of them.
class ReportRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failing ASSERT here ends SetUp, and gtest then skips the test body, so no test runs on
        // partly filled tables.
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // Unit U1 and employee A001 are there twice: the first row in rowid order must win.
        ASSERT_TRUE(db.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室'), ('U2', '會計室'), ('U1', '第二個人事室')"));
        ASSERT_TRUE(db.exec("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, WorkNo, ArriveDate, LeaveDate) VALUES "
                            "('A001', '王小明', 'U1', 'W1', '2020-01-01', NULL), "
                            "('A002', '李大華', 'U2', 'W2', '2026-03-05', NULL), "
                            "('A003', '陳離職', 'U9', 'W1', '2019-01-01', '2026-03-20'), "
                            "('A001', '王重複', 'U2', 'W2', '2020-01-01', NULL)"));
        // Ten days for four employees; A004 has no employee row.
        for (int day = 1; day <= 10; ++day)
            for (int e = 1; e <= 4; ++e) {
                // For example, day 1 and employee 2 give (1 + 2) % 3 == 0, so that row has no
                // Time1 and F1 = 1; 13 of the 40 rows are flagged, which the AnySlotFlagged and
                // NullTimeIsNotSelected cases count on.
                const bool flagged = (day + e) % 3 == 0;
                // Expt is 1 on odd days. DelayF is null on days 4 and 8 and is day % 3 on the
                // other days. Delay1 is the employee number times the day, so A003 on day 7 gets
                // 21.
                ASSERT_TRUE(db.exec("INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, F1, Expt, DelayF, Delay1) "
                                    "VALUES (?, '1', ?, ?, ?, ?, ?, ?)",
                                    {QStringLiteral("A00%1").arg(e), QStringLiteral("2026-03-%1").arg(day, 2, 10, QLatin1Char('0')),
                                     flagged ? QVariant() : QVariant("08:00:00"), flagged ? 1 : 0, day % 2,
                                     day % 4 == 0 ? QVariant() : QVariant(day % 3), e * day}));
            }
    }

    // The rows of the fixture definition as "EmpNo|date|name|unit" texts.
    QStringList rows(const QString& selection, bool pushDown, QString* error, PushedSelection* pushed = nullptr,
                     const char* definitionJson = kDefinition)
    {
        // Each step's error text is checked before the next step runs; an empty string means
        // success, and a failure returns no rows with the reason left in *error.
        ReportDefinition definition;
        *error = parseDefinition(definitionJson, "fixture.rpt", &definition);
        if (!error->isEmpty()) return {};
        ReportConnection connection;
        *error = connection.open(db.filePath());
        if (!error->isEmpty()) return {};
        CompiledReport report;
        *error = compileReport(definition, connection.database(), selection, {}, &report);
        if (!error->isEmpty()) return {};
        // The pushed conditions are computed separately from readRows, with the same push-down
        // option, and only when the caller asks for them.
        if (pushed) *pushed = pushDownConditions(report, {pushDown});
        RowSet set;
        *error = readRows(connection.database(), report, {pushDown}, &set);
        QStringList out;
        // A default ValueFormat formats each value by its type; the date 2026-03-01, for example,
        // reads as 115/03/01.
        const ValueFormat byType;
        for (int i = 0; i < set.count(); ++i) {
            QStringList cells;
            // Each row gives set.width cells joined with '|', so an empty value shows as nothing
            // between two bars, as in "A004||115/03/01||".
            for (int s = 0; s < set.width; ++s) cells.append(formatValue(set.row(i)[s], byType));
            out.append(cells.join('|'));
        }
        return out;
    }

    TestDatabase db;
};

TEST_F(ReportRowsTest, LookupTakesTheFirstMatchAndNeverMultipliesRows)
{
    QString error;
    const QStringList all = rows("", true, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(all.size(), 40);  // one per attendance row, although A001 and U1 are there twice
    // Fields in the order the definition first names them: EmpNo, the unit the second lookup
    // follows, UseDate, EmpName, Unit.
    EXPECT_EQ(all[0].toStdString(), "A001|U1|115/03/01|王小明|人事室");
    EXPECT_EQ(all[1].toStdString(), "A002|U2|115/03/01|李大華|會計室");
    // A lookup that finds nothing leaves its fields empty but keeps the attendance row.
    EXPECT_EQ(all[2].toStdString(), "A003|U9|115/03/01|陳離職|");  // unit U9 does not exist
    EXPECT_EQ(all[3].toStdString(), "A004||115/03/01||");          // no employee row
}

// One selection formula, the number of rows it must select, and how many of its top-level
// conditions can go into SQL.
struct PushCase {
    const char* name;
    const char* formula;
    int expectedRows;
    int pushedConditions;  // of the top-level conditions, how many go into SQL
};

class SelectionPushdown : public ReportRowsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(SelectionPushdown, SelectsTheRowsThePerRowEvaluationSelects)
{
    QString error;
    PushedSelection pushed;
    // The same formula is read twice: once evaluated on every row, and once with conditions pushed
    // into SQL. Both runs must give the same rows in the same order.
    const QStringList perRow = rows(GetParam().formula, false, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QStringList viaSql = rows(GetParam().formula, true, &error, &pushed);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(viaSql, perRow);
    EXPECT_EQ(perRow.size(), GetParam().expectedRows);
    // On a mismatch, the pushed conditions are printed joined with AND.
    EXPECT_EQ(pushed.conditions.size(), GetParam().pushedConditions) << pushed.conditions.join(" AND ").toStdString();
}

// Worked counts: DateRange keeps days 3 to 5 for 4 employees, 12 rows. NumberWithNulls keeps the
// non-null days where day % 3 is 1 or 2 (days 1, 2, 5, 7, 10), 20 rows. DecimalLiteral keeps rows
// where e * day is at least 20, which gives 1 + 4 + 6 = 11 rows. In AttendanceTabShape only its
// four Atte02 conditions go into SQL, and none of the Base06 ones do.
const PushCase kPushCases[] = {
    {"Everything", "", 40, 0},
    {"DateRange", "{Atte02.UseDate} >= date(2026, 3, 3) and {Atte02.UseDate} <= date(2026, 3, 5)", 12, 2},
    {"LiteralOnTheLeft", "date(2026, 3, 9) <= {Atte02.UseDate}", 8, 1},
    {"EmployeeRangeAsText", "{Atte02.EmpNo} >= \"A002\" and {Atte02.EmpNo} <= \"A003\"", 20, 2},
    {"AttendanceTabShape",
     "{Atte02.UseDate} >= date(2026, 3, 1) and {Atte02.UseDate} <= date(2026, 3, 31) and {Atte02.EmpNo} >= \"000000\" "
     "and {Atte02.EmpNo} <= \"ZZZZZZ\" and {Base06.UnitNo} >= \"0000\" and {Base06.UnitNo} <= \"ZZZZ\" "
     "and {Base06.WorkNo} >= \"0000\" and {Base06.WorkNo} <= \"ZZZZ\" and {Base06.ArriveDate} <= date(2026, 3, 1)",
     20, 4},  // A002 was hired after the start, A004 has no employee row
    {"YesNoFieldsAlone", "{Atte02.F1} and {Atte02.Expt}", 6, 2},
    {"NotYesNo", "not {Atte02.Expt}", 20, 1},
    {"AnySlotFlagged", "({Atte02.F1} = true or {Atte02.F2} = true or {Atte02.F3} = true or {Atte02.F4} = true)", 13, 0},
    {"NullTimeIsNotSelected", "{Atte02.Time1} >= {Atte02.Time1}", 27, 0},
    {"NumberWithNulls", "{Atte02.DelayF} > 0", 20, 1},
    {"NumberNotEqualSkipsNull", "{Atte02.DelayF} <> 1", 20, 1},
    {"IsNullPushed", "isnull({Atte02.DelayF})", 8, 1},
    {"NotIsNullPushed", "not isnull({Atte02.DelayF})", 32, 1},
    {"StillEmployedOnLookup", "isnull({Base06.LeaveDate}) and {Base06.EmpName} <> \"\"", 20, 0},
    {"DecimalLiteral", "{Atte02.Delay1} > 19.5", 11, 1},
    {"NothingMatches", "{Atte02.EmpNo} = \"Z\"\"Q\"", 0, 1},
    {"UpperCaseBeforeLowerCase", "{Atte02.EmpNo} >= \"a\"", 0, 1},
    {"HugeNumber", "{Atte02.DelayF} < 100000000000000000000", 32, 1},
    {"EmptyTextIsATextNotNull", "{Atte02.EmpNo} >= \"\"", 40, 1},
    {"EmptyFormulaValueIsATextNotNull", "{Atte02.EmpNo} <> {@Att}", 40, 1},
};

// Each test is named after its case's name field, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Formulas, SelectionPushdown, ::testing::ValuesIn(kPushCases),
                         [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

// A table of another database whose columns are stored unlike the type the engine gives them: a
// TEXT column that holds whole numbers, and a column without a declared type.
TEST_F(ReportRowsTest, ColumnsStoredUnlikeTheirTypeAreComparedPerRow)
{
    // Amount's declared TEXT type makes SQLite store 12 and 9 as text, while Code has no declared
    // type, so 5 stays an integer next to the texts 'A' and 'B'.
    ASSERT_TRUE(db.exec("CREATE TABLE Loose (Code, Amount TEXT CONSTRAINT \"Amount:integer\" CHECK (1))"));
    ASSERT_TRUE(db.exec("INSERT INTO Loose (Code, Amount) VALUES (5, 12), ('A', 100), ('B', 9)"));
    const char* definition = R"({"name": "x", "table": "Loose", "detail": {"items": [{"text": "{Loose.Code}|{Loose.Amount}"}]}})";
    for (const char* formula : {"{Loose.Amount} < 50", "{Loose.Code} = \"5\""}) {
        QString error;
        PushedSelection pushed;
        const QStringList perRow = rows(formula, false, &error, nullptr, definition);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QStringList viaSql = rows(formula, true, &error, &pushed, definition);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(viaSql, perRow) << formula;
        // formula[1] == 'L' together with formula[7] == 'A' picks out "{Loose.Amount} < 50", which
        // must keep 2 rows (amounts 12 and 9); the Code formula must match only the row whose Code
        // is the integer 5.
        EXPECT_EQ(perRow.size(), formula[1] == 'L' && formula[7] == 'A' ? 2 : 1) << formula;
        // Neither condition goes into SQL, so both results come from the per-row comparison alone.
        EXPECT_TRUE(pushed.conditions.isEmpty()) << formula;
    }
}

// Values are read straight from the statement in the forms the program stores; any other stored
// form is read as it always was, and one typed text repeated by many rows stays one text.
TEST_F(ReportRowsTest, EveryStoredFormReadsAsItsType)
{
    // The constraint names give D, T, N and Y their report types on columns declared TEXT or left
    // untyped, so each inserted literal keeps the stored form it was written in.
    ASSERT_TRUE(db.exec("CREATE TABLE Forms (Id INTEGER, Code, D TEXT CONSTRAINT \"D:date\" CHECK (1), "
                        "T TEXT CONSTRAINT \"T:time\" CHECK (1), N CONSTRAINT \"N:number\" CHECK (1), "
                        "Y CONSTRAINT \"Y:yesno\" CHECK (1))"));
    struct Case {
        const char* values;  // Code, D, T, N, Y as SQL literals
        const char* read;
    };
    // Worked reads: an impossible date such as '2026-02-30' and the form '20260301' both read as
    // empty, '25:00:00' reads as 25:00, and the yes/no value 2 reads as checked while 0 and '0'
    // read as empty.
    const Case cases[] = {
        {"'A1', '2026-03-01', '08:05:09', 12, 1", "A1|115/03/01|08:05|12|✓"},
        {"'', '2026/03/01', '08:05', '12', '0'", "|115/03/01|08:05|12|"},
        {"7, '2026-02-30', '8:05', 2.5, 2", "7|||2.5|✓"},
        {"'王', '20260301', '25:00:00', -3, 0", "王||25:00|-3|"},
        {"NULL, NULL, NULL, NULL, NULL", "||||"},
    };
    // Id is the case's index; the definition sorts by it, so read[i] lines up with cases[i].
    for (int i = 0; i < int(std::size(cases)); ++i)
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Forms VALUES (%1, %2)").arg(i).arg(cases[i].values)));
    const char* definition = R"({"name": "x", "table": "Forms", "sort": [{"by": "{Forms.Id}"}],
        "detail": {"items": [{"text": "{Forms.Code}|{Forms.D}|{Forms.T}|{Forms.N}|{Forms.Y}"}]}})";
    QString error;
    const QStringList read = rows("", true, &error, nullptr, definition);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(read.size(), int(std::size(cases)));
    // section('|', 1) drops the first field, the sort's Id, which comes before the detail's
    // fields.
    for (int i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].section('|', 1).toStdString(), cases[i].read) << cases[i].values;
}

TEST_F(ReportRowsTest, FailuresAreDescribedNeverAllRows)
{
    QString error;
    // The number in the message counts characters from 1 up to the operator: = is the 18th
    // character here, and + is the 15th in the third formula.
    EXPECT_TRUE(rows("{Atte02.UseDate} = \"2026-03-01\"", true, &error).isEmpty());
    EXPECT_EQ(error.toStdString(), "選取公式第 18 個字元：無法以 = 比較日期與文字");
    // The definition neither reads nor looks up Base03, so the field is reported at character 1.
    EXPECT_TRUE(rows("{Base03.WorkNo} = \"W1\"", true, &error).isEmpty());
    EXPECT_EQ(error.toStdString(), "選取公式第 1 個字元：找不到欄位 {Base03.WorkNo}");
    EXPECT_TRUE(rows("{Atte02.Expt} + 1", true, &error).isEmpty());
    EXPECT_EQ(error.toStdString(), "選取公式第 15 個字元：無法以 + 計算是否與數字");
    // A selection whose result is a number rather than a condition is refused without a position.
    EXPECT_TRUE(rows("{Atte02.DelayF}", true, &error).isEmpty());
    EXPECT_EQ(error.toStdString(), "選取公式必須是條件，這裡的結果是數字");
}

TEST_F(ReportRowsTest, TheDatabaseIsOnlyRead)
{
    ReportConnection connection;
    ASSERT_EQ(connection.open(db.filePath()).toStdString(), "");
    QSqlQuery write(connection.database());
    // The report connection refuses writes, so the DELETE fails and all 40 rows remain.
    EXPECT_FALSE(write.exec("DELETE FROM Atte02"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Atte02").toInt(), 40);

    ReportConnection missing;
    const QString absent = db.programFolder() + "/DB/none.mdb";
    // Opening a path that does not exist returns a message naming that path and does not create
    // the file.
    EXPECT_EQ(missing.open(absent).toStdString(), ("找不到資料庫檔案 '" + absent + "'。").toStdString());
    EXPECT_FALSE(QFile::exists(absent));
}

}  // namespace

// Rows are kept in blocks: every row reads back as read across the blocks' edges.
TEST_F(ReportRowsTest, ManyRowsReadBackInOrderAcrossTheirBlocks)
{
    // A recursive CTE inserts 2100 rows for 2026-04-01, with Delay1 running from 1 to 2100; no
    // fixture row falls on that day, so the selection keeps exactly these rows.
    ASSERT_TRUE(db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2100) "
                        "INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Delay1) SELECT 'A002', '1', '2026-04-01', i FROM n"));
    // This definition has no lookups, so each row is the selection's UseDate followed by Delay1.
    const char* byDelay = R"({ "name": "出勤", "table": "Atte02", "detail": { "items": [ { "text": "{Atte02.Delay1}" } ] } })";
    QString error;
    const QStringList all = rows("{Atte02.UseDate} = date(2026, 4, 1)", true, &error, nullptr, byDelay);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(all.size(), 2100);
    // The checked indexes are the first row, both sides of the first block edge, the start of the
    // third block and the last row; row i must hold Delay1 i + 1, so the rows come back in
    // insertion order.
    for (const int i : {0, RowSet::kBlockRows - 1, RowSet::kBlockRows, 2 * RowSet::kBlockRows, 2099})
        EXPECT_EQ(all[i], QStringLiteral("115/04/01|%1").arg(i + 1)) << i;  // the selection's field, then the detail's
}
