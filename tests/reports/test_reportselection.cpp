// Every selection formula the report window builds is read by the report engine against the
// database's schema: the same language on both sides of the door.
#include "platform/report/model/Formula.h"
#include "platform/report/model/ReportConnection.h"
#include "platform/report/model/ReportSchema.h"
#include "reports/engine/SelectionFormulas.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <map>

using namespace Report;

namespace {

// Resolves any column of any table, typed from the schema.
class SchemaFields {
public:
    explicit SchemaFields(QSqlDatabase& db) : m_db(db) {}
    // Tables are cached under their lower-cased name, so each table's columns are read from the
    // database once. A table that cannot be read is not cached and is tried again on the next
    // call; its error text is dropped.
    std::optional<FieldSlot> operator()(const QString& table, const QString& column)
    {
        auto it = m_tables.find(table.toLower());
        if (it == m_tables.end()) {
            QString error;
            const std::optional<TableColumns> columns = readTableColumns(m_db, table, &error);
            if (!columns) return std::nullopt;
            it = m_tables.emplace(table.toLower(), *columns).first;
        }
        const int index = it->second.indexOf(column);
        if (index < 0) return std::nullopt;
        // Every successful lookup takes the next slot number, counted across all tables. Resolving
        // the same column twice gives two different slots.
        return FieldSlot{int(m_count++), it->second.kinds[index]};
    }

private:
    // A reference only: the database must outlive this object, as the connection does in the test
    // below.
    QSqlDatabase& m_db;
    std::map<QString, TableColumns> m_tables;
    size_t m_count = 0;
};

TEST(ReportSelection, EveryFormulaOfTheReportWindowCompiles)
{
    TestDatabase db;
    ASSERT_TRUE(db.ok());
    ReportConnection connection;
    ASSERT_EQ(connection.open(db.filePath()).toStdString(), "");
    SchemaFields fields(connection.database());
    // The resolver captures fields by reference, so fields must stay alive for as long as any
    // formula is compiled with it.
    const FieldResolver resolver = [&](const QString& t, const QString& c) { return fields(t, c); };

    const DateRange days{QDate(2026, 12, 1), QDate(2026, 12, 31)};
    const CodeRange employees{"A\"1", "ZZZZZZ"}, units{"0000", "ZZZZ"}, types{"0000", "ZZZZ"};
    std::vector<std::pair<QString, FormulaOutcome>> formulas;
    for (const char* code : {"a01", "a06", "a07", "a08", "a09", "a10", "a11"})
        formulas.emplace_back(code, SelectionFormulas::MasterData(code, {days, days, types, units, employees, "5"}));
    for (const char* code : {"B01", "B03"}) formulas.emplace_back(code, SelectionFormulas::Schedule(code, {days, employees, units}));
    for (const char* code : {"C01", "C04", "C07", "C09", "C10"})
        formulas.emplace_back(code, SelectionFormulas::Attendance(code, {days, employees, units, types, CardSlot::AllDay}));
    for (const char* code : {"D01", "D05", "D06"})
        formulas.emplace_back(code, SelectionFormulas::Leave(code, {days, employees, units, types, {"01", "0\"2"}}));
    // An empty list of leave types must also build and compile.
    formulas.emplace_back("D01 no type", SelectionFormulas::Leave("D01", {days, employees, units, types, {}}));
    formulas.emplace_back("F01", SelectionFormulas::Overtime({days, employees, units, types}));

    for (const auto& [name, outcome] : formulas) {
        // ASSERT stops the whole test at the first formula that failed to build, naming it and its
        // message.
        ASSERT_TRUE(outcome.ok) << name.toStdString() << ": " << outcome.message.toStdString();
        QString error;
        const Formula formula = Formula::compile(outcome.formula, resolver, {}, &error);
        EXPECT_EQ(error.toStdString(), "") << name.toStdString() << ": " << outcome.formula.toStdString();
        // Every formula except a01 must yield a yes/no value; a01 is checked only for compiling
        // cleanly.
        if (name != "a01") EXPECT_EQ(formula.kind(), ValueKind::YesNo) << name.toStdString();
    }
}

}  // namespace
