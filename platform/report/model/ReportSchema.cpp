/*
 * Reads a table's columns from SQLite's schema. Each column's value kind comes from a named
 * constraint of the form "column:kind" in the CREATE statement, or else from its declared type.
 * The file also records whether SQLite, by the affinity it gives that declared type, compares
 * stored values the way the engine compares that kind. Callers use that flag to decide which
 * conditions and sort keys may be handed to SQL.
 */
#include "platform/report/model/ReportSchema.h"

#include "platform/data/SqlError.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace Report {

int TableColumns::indexOf(const QString& column) const
{
    // Compared case-insensitively, as SQLite names are; the first match wins and -1 means none.
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString quotedName(const QString& name)
{
    QString doubled = name;
    // An embedded quote is doubled, so a"b becomes "a""b".
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

namespace {

ValueKind kindOfConstraint(const QString& kind)
{
    if (kind == u"date") return ValueKind::Date;
    if (kind == u"time") return ValueKind::Time;
    if (kind == u"yesno") return ValueKind::YesNo;
    if (kind == u"integer" || kind == u"number") return ValueKind::Number;
    // A kind name not listed here is read as Text.
    return ValueKind::Text;
}

ValueKind kindOfDeclaredType(const QString& declared)
{
    const QString t = declared.toUpper();
    // This is a substring test, so "BIGINT" gives Number, while "VARCHAR" or an empty type gives
    // Text.
    if (t.contains(u"INT") || t.contains(u"REAL") || t.contains(u"NUM") || t.contains(u"DOUB") || t.contains(u"FLOA"))
        return ValueKind::Number;
    return ValueKind::Text;
}

// The column affinity SQLite derives from a declared type, reduced to what comparing needs:
// text affinity, numeric affinity (INTEGER, REAL, NUMERIC), or neither (a column without a type).
enum class Affinity { Text, Numeric, None };

Affinity affinityOf(const QString& declared)
{
    const QString t = declared.toUpper();
    // The order of the checks matters: INT is tested first, then the text types, then none. Any
    // other type is numeric, so "DATETIME" and "REAL" give Numeric affinity.
    if (t.contains(u"INT")) return Affinity::Numeric;
    if (t.contains(u"CHAR") || t.contains(u"CLOB") || t.contains(u"TEXT")) return Affinity::Text;
    if (t.isEmpty() || t.contains(u"BLOB")) return Affinity::None;
    return Affinity::Numeric;
}

bool comparedAs(ValueKind kind, Affinity affinity)
{
    switch (kind) {
    case ValueKind::Text:
    case ValueKind::Date:
    // Dates and times are stored as fixed text forms, so SQL orders them correctly only under text
    // affinity; Yes/No values are stored as 0 or 1 and need numeric affinity.
    case ValueKind::Time: return affinity == Affinity::Text;
    case ValueKind::Number:
    case ValueKind::YesNo: return affinity == Affinity::Numeric;
    case ValueKind::Null: break;
    }
    return false;
}

}  // namespace

std::optional<TableColumns> readTableColumns(QSqlDatabase& db, const QString& table, QString* error)
{
    QSqlQuery master(db);
    master.setForwardOnly(true);
    // The table name is matched case-insensitively, and the name as stored is the one kept.
    master.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    master.addBindValue(table);
    if (!master.exec()) {
        if (error) *error = QStringLiteral("無法讀取資料表 %1 的定義：%2").arg(table, SqlError::describe(master.lastError()));
        return std::nullopt;
    }
    if (!master.next()) {
        if (error) *error = QStringLiteral("資料庫中沒有資料表 %1").arg(table);
        return std::nullopt;
    }
    TableColumns columns;
    columns.table = master.value(0).toString();
    const QString createSql = master.value(1).toString();
    master.finish();

    QMap<QString, QString> constraintKinds;  // lower-case column -> kind
    // Only constraints named "column:kind" with a lower-case kind are read; keys are lower-cased
    // to match the column names below.
    static const QRegularExpression named(QStringLiteral("CONSTRAINT\\s+\"([^\":]+):([a-z]+)"));
    for (auto it = named.globalMatch(createSql); it.hasNext();) {
        const auto m = it.next();
        constraintKinds.insert(m.captured(1).toLower(), m.captured(2));
    }

    QSqlQuery info(db);
    info.setForwardOnly(true);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(columns.table)))) {
        if (error) *error = QStringLiteral("無法讀取資料表 %1 的欄位：%2").arg(table, SqlError::describe(info.lastError()));
        return std::nullopt;
    }
    while (info.next()) {
        const QString name = info.value(1).toString();
        columns.names.append(name);
        const QString declared = info.value(2).toString();
        const auto kind = constraintKinds.constFind(name.toLower());
        // A constraint's kind takes precedence over the declared type; kinds and comparedAsItsKind
        // stay parallel to names.
        columns.kinds.push_back(kind != constraintKinds.cend() ? kindOfConstraint(*kind) : kindOfDeclaredType(declared));
        columns.comparedAsItsKind.push_back(comparedAs(columns.kinds.back(), affinityOf(declared)));
    }
    // This catches a failure partway through the rows, which next() alone reports only as the end
    // of the data.
    if (info.lastError().isValid()) {
        if (error) *error = QStringLiteral("無法讀取資料表 %1 的欄位：%2").arg(table, SqlError::describe(info.lastError()));
        return std::nullopt;
    }
    return columns;
}

}  // namespace Report
