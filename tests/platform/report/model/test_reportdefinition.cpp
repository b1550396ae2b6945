// Reading and checking report definitions: every mistake in a definition file is refused with a
// description that names the file, the setting and, in a formula, the character.
#include "platform/report/model/ReportCompiler.h"
#include "platform/report/model/ReportConnection.h"
#include "platform/report/model/ReportDefinition.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Report;

namespace {

// One case: the text of a definition file and the description expected back.
struct DefinitionCase {
    const char* name;
    const char* json;
    const char* expected;  // the description; "" when the definition is good
};

// All cases share one test database, created before the first case runs and deleted after the
// last.
class DefinitionCases : public ::testing::TestWithParam<DefinitionCase> {
protected:
    static void SetUpTestSuite() { database = new TestDatabase; }
    static void TearDownTestSuite()
    {
        // Cleared together with the delete, so the static pointer never names a deleted database.
        delete database;
        database = nullptr;
    }
    static TestDatabase* database;
};
TestDatabase* DefinitionCases::database = nullptr;

// Parsing runs first, and only a definition that parses is opened against the database and
// compiled. Each case therefore fails at most at one of the two stages, and an empty expected text
// means both passed.
TEST_P(DefinitionCases, AreCheckedAgainstTheDatabase)
{
    // Stops the case if the shared database could not be made.
    ASSERT_TRUE(database->ok());
    ReportDefinition definition;
    // X01.rpt is only the name used in descriptions; the definition itself comes from json.
    QString error = parseDefinition(GetParam().json, "X01.rpt", &definition);
    if (error.isEmpty()) {
        // Each case opens its own connection to the shared database file; open gives back an error
        // text, empty on success.
        ReportConnection connection;
        ASSERT_EQ(connection.open(database->filePath()).toStdString(), "");
        CompiledReport report;
        // The definition is compiled against the opened database; the report it fills is not
        // looked at here.
        error = compileReport(definition, connection.database(), {}, {}, &report);
    }
    // Compared as std::string so a mismatch prints both descriptions.
    EXPECT_EQ(error.toStdString(), GetParam().expected);
}

// In the expected texts, mistakes found while reading the file are written as X01.rpt：…. Mistakes
// found while checking against the database are written as X01.rpt 的 setting，…. A formula's
// character is counted within that setting's own text, as in lookups[0].from, character 1.
const DefinitionCase kDefinitionCases[] = {
    {"Smallest", R"({"name": "單位", "table": "Base02"})", ""},
    {"TableNamesIgnoreCase", R"({"name": "單位", "table": "base02", "detail": {"items": [{"value": "{BASE02.unit}"}]}})", ""},
    // A syntax error is told in the program's words, with its line and character.
    {"NotJson", "{\"name\": \"單位\",\n \"table\": }", "報表定義 X01.rpt 第 2 行第 12 個字元：逗號後缺少物件"},
    {"UnterminatedObject", "{\"name\": \"單位\"\n \"table\": \"Base02\"}", "報表定義 X01.rpt 第 2 行第 3 個字元：物件 { } 沒有結束，缺少 } 或逗號"},
    {"MissingColon", "{\"name\" \"單位\"}", "報表定義 X01.rpt 第 1 行第 10 個字元：設定名稱之後缺少冒號 :"},
    {"UnterminatedText", "{\"name\": \"單位}", "報表定義 X01.rpt 第 1 行第 14 個字元：文字沒有結束，缺少 \""},
    {"NotAnObject", "[1, 2]", "報表定義 X01.rpt：內容必須是 { } 物件"},
    {"MissingName", R"({"table": "Base02"})", "報表定義 X01.rpt：缺少 name"},
    {"MisspeltSetting", R"({"name": "單位", "table": "Base02", "detial": {}})", "報表定義 X01.rpt：未知的設定 \"detial\""},
    {"MisspeltItemSetting", R"({"name": "單位", "table": "Base02", "detail": {"items": [{"text": "a", "colum": "x"}]}})",
     "報表定義 X01.rpt：未知的設定 \"detail.items[0].colum\""},
    {"ItemOfTwoKinds", R"({"name": "單位", "table": "Base02", "detail": {"items": [{"text": "a", "value": "1"}]}})",
     "報表定義 X01.rpt：detail.items[0] 必須恰好有 text、value、line、box 其中之一"},
    {"UnknownColumn", R"({"name": "單位", "table": "Base02", "detail": {"items": [{"text": "a", "column": "x"}]}})",
     "報表定義 X01.rpt：detail.items[0].column：沒有名為 x 的欄"},
    {"BadAlignment", R"({"name": "單位", "table": "Base02", "columns": [{"name": "a", "width": 5, "align": "middle"}]})",
     "報表定義 X01.rpt：columns[0].align 必須是 \"left\"、\"center\" 或 \"right\""},
    {"ThreeGroupLevels", R"({"name": "單位", "table": "Base02", "groups": [{"by": "1"}, {"by": "1"}, {"by": "1"}]})",
     "報表定義 X01.rpt：groups 最多兩層"},
    {"UnknownSummaryKind", R"({"name": "單位", "table": "Base02", "summaries": [{"name": "N", "kind": "avg", "of": "1"}]})",
     "報表定義 X01.rpt：summaries[0].kind 必須是 sum、count、distinctCount、min 或 max"},
    {"NegativeHeight", R"({"name": "單位", "table": "Base02", "detail": {"height": -2}})",
     "報表定義 X01.rpt：detail.height 必須是不小於 0 的數字"},
    {"WrapAndShrink", R"({"name": "單位", "table": "Base02", "detail": {"items": [{"text": "a", "wrap": true, "shrink": true}]}})",
     "報表定義 X01.rpt：detail.items[0]：wrap 與 shrink 只能擇一"},
    {"FormatOnText", R"({"name": "單位", "table": "Base02", "detail": {"items": [{"text": "a", "format": "roc"}]}})",
     "報表定義 X01.rpt：detail.items[0].format 只用於 value；text 之中的欄位寫成 {表格.欄位:格式}"},
    {"UnknownTable", R"({"name": "單位", "table": "Base99"})", "報表定義 X01.rpt 的 table，資料庫中沒有資料表 Base99"},
    {"UnknownLookupKey", R"({"name": "出勤", "table": "Atte02", "lookups": [{"table": "Base06", "key": "No", "from": "{Atte02.EmpNo}"}]})",
     "報表定義 X01.rpt 的 lookups[0].key，表格 Base06 沒有欄位 No"},
    {"LookupKeyOfAnotherType", R"({"name": "出勤", "table": "Atte02", "lookups": [{"table": "Base06", "key": "EmpNo", "from": "{Atte02.UseDate}"}]})",
     "報表定義 X01.rpt 的 lookups[0].from，值是日期，而 Base06.EmpNo 是文字"},
    {"LookupReadsALaterLookup", R"({"name": "出勤", "table": "Atte02", "lookups": [
        {"table": "Base02", "key": "UnitNo", "from": "{Base06.UnitNo}"}, {"table": "Base06", "key": "EmpNo", "from": "{Atte02.EmpNo}"}]})",
     "報表定義 X01.rpt 的 lookups[0].from，第 1 個字元：找不到欄位 {Base06.UnitNo}"},
    {"SameTableTwiceNeedsAnAlias", R"({"name": "註銷", "table": "Canc02", "lookups": [
        {"table": "Canc01", "key": "CnlNo", "from": "{Canc02.CnlNo1}"}, {"table": "Canc01", "key": "CnlNo", "from": "{Canc02.CnlNo2}"}]})",
     "報表定義 X01.rpt 的 lookups[1]，Canc01 已經用過；第二次查找同一個表格請以 \"as\" 另取名稱"},
    {"SameTableTwiceWithAlias", R"({"name": "註銷", "table": "Canc02", "lookups": [
        {"table": "Canc01", "key": "CnlNo", "from": "{Canc02.CnlNo1}"},
        {"table": "Canc01", "as": "Reason2", "key": "CnlNo", "from": "{Canc02.CnlNo2}"}],
        "detail": {"items": [{"text": "{Canc01.CnlName} {Reason2.CnlName}"}]}})", ""},
    {"SumOfText", R"({"name": "單位", "table": "Base02", "summaries": [{"name": "S", "kind": "sum", "of": "{Base02.Unit}"}]})",
     "報表定義 X01.rpt 的 summaries[0].of，sum 需要數字，這裡是文字"},
    {"UnknownSummaryInText", R"({"name": "單位", "table": "Base02", "reportFooter": {"items": [{"text": "共 {=Count} 筆"}]}})",
     "報表定義 X01.rpt 的 reportFooter.items[0].text，沒有名為 Count 的摘要"},
    {"PageCountOutsidePageBands", R"({"name": "單位", "table": "Base02", "detail": {"items": [{"text": "{#pages}"}]}})",
     "報表定義 X01.rpt 的 detail.items[0].text，{#pages} 只能用在 pageHeader 或 pageFooter"},
    {"UnknownFormat", R"({"name": "單位", "table": "Base02", "detail": {"items": [{"value": "{Base02.Unit}", "format": "money"}]}})",
     "報表定義 X01.rpt 的 detail.items[0].format，未知的格式 \"money\""},
    {"UnclosedPlaceholder", R"({"name": "單位", "table": "Base02", "detail": {"items": [{"text": "共 {Base02.Unit 筆"}]}})",
     "報表定義 X01.rpt 的 detail.items[0].text，第 3 個字元的 { 沒有對應的 }"},
    {"FilterMustBeACondition", R"({"name": "單位", "table": "Base02", "filter": "{Base02.Unit}"})",
     "報表定義 X01.rpt 的 filter，必須是條件"},
};

INSTANTIATE_TEST_SUITE_P(Files, DefinitionCases, ::testing::ValuesIn(kDefinitionCases),
                         [](const ::testing::TestParamInfo<DefinitionCase>& info) { return std::string(info.param.name); });

// Checks the layout rules parseDefinition applies while reading, without a database.
TEST(ReportDefinition, ColumnsFollowOneAnotherAndItemsTakeTheirPlace)
{
    ReportDefinition d;
    // parseDefinition gives back an empty text when the definition is good.
    ASSERT_EQ(parseDefinition(R"({"name": "n", "table": "Base02", "page": {"orientation": "landscape"},
        "columns": [{"name": "a", "x": 5, "width": 20}, {"name": "b", "width": 30, "align": "right"}],
        "detail": {"items": [{"text": "x", "column": "b"}, {"text": "y", "column": "b", "x": 1}, {"line": true, "y": 3}]}})",
                              "n.rpt", &d).toStdString(), "");
    EXPECT_TRUE(d.landscape);
    EXPECT_DOUBLE_EQ(d.contentWidth(), 277);
    const auto& items = d.detail.items;
    // An item placed in a column takes that column's x, width and alignment. Columns follow one
    // another, so b starts where a ends, at 5 + 20 = 25.
    EXPECT_DOUBLE_EQ(items[0].x, 25);
    EXPECT_DOUBLE_EQ(items[0].width, 30);
    EXPECT_EQ(items[0].align, Qt::AlignRight);
    // An item's own x overrides its column's.
    EXPECT_DOUBLE_EQ(items[1].x, 1);
    EXPECT_EQ(items[2].type, ItemDefinition::Type::Line);
    // A line given no height is flat.
    EXPECT_DOUBLE_EQ(items[2].height, 0);
    EXPECT_DOUBLE_EQ(items[2].width, -1);  // to the right margin
}

}  // namespace
