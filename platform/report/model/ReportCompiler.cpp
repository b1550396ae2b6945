/*
 * Compiles a report definition against the database into a CompiledReport. It reads the columns of
 * the base table and of each lookup, then compiles the selection, filter, group and sort keys,
 * summaries, period and every band. All formulas share one RowShape, whose resolve gives each
 * distinct field a row slot the first time it is read, so a row carries only the fields some
 * formula reads. Errors are thrown as CompileError from anywhere inside Compiler and caught once
 * in compileReport. Summaries are compiled before the bands, so {=Name} can find them by index.
 */
#include "platform/report/model/ReportCompiler.h"

namespace Report {

// Only the first visibleSources sources are searched, so a lookup's key can't read itself or a
// later lookup. A known alias with an unknown column gives nullopt without trying other sources. A
// field already read reuses its slot; a new field is appended, so the third distinct field gets
// slot 2.
std::optional<FieldSlot> RowShape::resolve(const QString& alias, const QString& column, int visibleSources)
{
    for (int s = 0; s < visibleSources && s < int(sources.size()); ++s) {
        if (sources[s].alias.compare(alias, Qt::CaseInsensitive) != 0) continue;
        const int c = sources[s].table.indexOf(column);
        if (c < 0) return std::nullopt;
        for (int i = 0; i < int(fields.size()); ++i)
            if (fields[i].source == s && fields[i].column == c) return FieldSlot{i, fields[i].kind};
        fields.push_back({s, c, sources[s].table.kinds[c]});
        return FieldSlot{int(fields.size()) - 1, fields.back().kind};
    }
    return std::nullopt;
}

namespace {

// True when the formula reads no field but those of the per-report lookups.
bool readsNoRow(const FormulaNode* node, const RowShape& shape)
{
    // A null root reads no row. Any Field node anywhere in the tree whose source is not per-report
    // makes the result false, and a key with no fields at all counts as per-report.
    if (!node) return true;
    if (node->op == FormulaOp::Field && !shape.sources[shape.fields[node->slot].source].perReport) return false;
    for (const auto& arg : node->args)
        if (!readsNoRow(arg.get(), shape)) return false;
    return true;
}

struct CompileError {
    QString message;
};

// Fills the referenced CompiledReport in place. run() is the entry point, and every helper reports
// failure by throwing through fail().
class Compiler {
public:
    Compiler(CompiledReport& out, const QMap<QString, QString>& values) : m_out(out), m_values(values) {}

    // The default visibleSources of 1 << 20 lets a formula read every source. summariesAllowed is
    // true only for band value items, where {=Name} may appear inside an expression.
    Formula formula(const QString& text, const QString& where, int visibleSources = 1 << 20, bool summariesAllowed = false)
    {
        QString error;
        const FieldResolver resolver = [this, visibleSources](const QString& t, const QString& c) {
            return m_out.shape.resolve(t, c, visibleSources);
        };
        SummaryResolver summaries;
        if (summariesAllowed)
            summaries = [this](const QString& name) -> std::optional<FieldSlot> {
                for (int i = 0; i < int(m_out.summaries.size()); ++i) {
                    const CompiledSummary& s = m_out.summaries[i];
                    if (s.definition.name.compare(name, Qt::CaseInsensitive) != 0) continue;
                    // Minimum and Maximum yield the type of the values they summarise; every other
                    // summary kind is typed as a number.
                    const bool ofItsValues = s.definition.kind == SummaryDefinition::Kind::Minimum
                                             || s.definition.kind == SummaryDefinition::Kind::Maximum;
                    return FieldSlot{i, ofItsValues ? s.of.kind() : ValueKind::Number};
                }
                return std::nullopt;
            };
        Formula f = Formula::compile(text, resolver, summaries, m_values, &error);
        // A non-empty error is the only sign of failure; blank text gives an empty formula without
        // an error.
        if (!error.isEmpty()) fail(where, error);
        return f;
    }

    // Prefixes the message with the definition's file name and the place in it, such as
    // detail.items[2].value, then throws, so callers may go on as if it succeeded.
    [[noreturn]] void fail(const QString& where, const QString& message)
    {
        throw CompileError{QStringLiteral("報表定義 %1 的 %2，%3").arg(m_out.definition.fileName, where, message)};
    }

    ValueFormat format(const QString& spec, const QString& where)
    {
        const std::optional<ValueFormat> f = parseValueFormat(spec);
        if (!f) fail(where, QStringLiteral("未知的格式 \"%1\"").arg(spec));
        return *f;
    }

    // The match is case-insensitive and the first match wins. Only summaries already in m_out are
    // seen, which is why bands are compiled after summaries.
    int summaryIndex(const QString& name, const QString& where)
    {
        for (int i = 0; i < int(m_out.summaries.size()); ++i)
            if (m_out.summaries[i].definition.name.compare(name, Qt::CaseInsensitive) == 0) return i;
        fail(where, QStringLiteral("沒有名為 %1 的摘要").arg(name));
    }

    // Splits "text {placeholder} text" into parts; "{{" and "}}" stand for braces.
    std::vector<TemplatePart> parseTemplate(const QString& text, const QString& where, bool pageFactsAllowed)
    {
        std::vector<TemplatePart> parts;
        QString literal;
        auto flush = [&] {
            if (literal.isEmpty()) return;
            TemplatePart p;
            p.text = literal;
            parts.push_back(p);
            literal.clear();
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // A doubled }} gives one brace, and a lone } is also kept as text.
            if (c == u'}' ) {
                if (i + 1 < text.size() && text.at(i + 1) == u'}') ++i;
                literal += c;
                continue;
            }
            if (c != u'{') {
                literal += c;
                continue;
            }
            if (i + 1 < text.size() && text.at(i + 1) == u'{') {
                literal += c;
                ++i;
                continue;
            }
            // A placeholder ends at the first } after it, so it can't contain one. "Total
            // {Sales.Amount}" yields the text "Total " and a placeholder for Sales.Amount.
            const qsizetype close = text.indexOf(u'}', i);
            if (close < 0) fail(where, QStringLiteral("第 %1 個字元的 { 沒有對應的 }").arg(i + 1));
            flush();
            parts.push_back(placeholder(text.mid(i + 1, close - i - 1).trimmed(), where, pageFactsAllowed));
            i = close;
        }
        flush();
        return parts;
    }

    TemplatePart placeholder(const QString& inside, const QString& where, bool pageFactsAllowed)
    {
        TemplatePart p;
        // Everything after the first colon is the format spec, and the part before it is the name.
        const qsizetype colon = inside.indexOf(u':');
        const QString name = colon < 0 ? inside : inside.left(colon).trimmed();
        const QString spec = colon < 0 ? QString() : inside.mid(colon + 1).trimmed();
        p.format = format(spec, where);
        if (name.startsWith(u'#')) {
            static const QMap<QString, TemplatePart::Kind> facts = {
                {QStringLiteral("page"), TemplatePart::Kind::PageNumber},
                {QStringLiteral("pages"), TemplatePart::Kind::PageCount},
                {QStringLiteral("printdate"), TemplatePart::Kind::PrintDate},
                {QStringLiteral("reportname"), TemplatePart::Kind::ReportName},
                {QStringLiteral("recordnumber"), TemplatePart::Kind::RecordNumber},
                {QStringLiteral("grouprecordnumber"), TemplatePart::Kind::GroupRecordNumber}};
            const QString fact = name.mid(1).toLower();
            if (!facts.contains(fact)) fail(where, QStringLiteral("未知的 {%1}").arg(name));
            p.kind = facts.value(fact);
            // Page number and page count are refused outside the bands compiled with
            // pageFactsAllowed, which are the page header and footer.
            if (!pageFactsAllowed && (p.kind == TemplatePart::Kind::PageCount || p.kind == TemplatePart::Kind::PageNumber))
                fail(where, QStringLiteral("{%1} 只能用在 pageHeader 或 pageFooter").arg(name));
            return p;
        }
        if (name.startsWith(u'=')) {
            p.kind = TemplatePart::Kind::Summary;
            p.summary = summaryIndex(name.mid(1).trimmed(), where);
            return p;
        }
        p.kind = TemplatePart::Kind::Expression;
        // Any other name is braced again, so Orders.Date compiles as the formula {Orders.Date}.
        // Summaries aren't allowed here.
        p.expression = formula(u'{' + name + u'}', where);
        return p;
    }

    CompiledBand band(const BandDefinition& definition, const QString& where, bool pageFactsAllowed)
    {
        CompiledBand b;
        b.definition = definition;
        for (size_t i = 0; i < definition.items.size(); ++i) {
            const ItemDefinition& def = definition.items[i];
            const QString itemWhere = QStringLiteral("%1.items[%2]").arg(where).arg(i);
            CompiledItem item;
            item.definition = def;
            if (def.type == ItemDefinition::Type::Text) {
                item.parts = parseTemplate(def.text, itemWhere + QStringLiteral(".text"), pageFactsAllowed);
            } else if (def.type == ItemDefinition::Type::Value) {
                TemplatePart p;
                const QString value = def.value.trimmed();
                // A value that is only {=Name} reads the summary directly. "{= Total }" gives
                // mid(2, 7) = " Total ", trimmed to Total. Anything else is a formula that may use
                // {=Name} inside it.
                if (value.startsWith(QStringLiteral("{=")) && value.endsWith(u'}')) {
                    p.kind = TemplatePart::Kind::Summary;
                    p.summary = summaryIndex(value.mid(2, value.size() - 3).trimmed(), itemWhere + QStringLiteral(".value"));
                } else {
                    p.kind = TemplatePart::Kind::Expression;
                    p.expression = formula(def.value, itemWhere + QStringLiteral(".value"), 1 << 20, true);
                }
                p.format = format(def.format, itemWhere + QStringLiteral(".format"));
                item.parts.push_back(p);
            }
            b.items.push_back(std::move(item));
        }
        return b;
    }

    void run(const ReportDefinition& d, QSqlDatabase& db, const QString& selection)
    {
        QString error;
        auto table = [&](const QString& name, const QString& where) {
            std::optional<TableColumns> t = readTableColumns(db, name, &error);
            if (!t) fail(where, error);
            return *t;
        };
        // The base table is always source 0, with key column -1.
        m_out.shape.sources.push_back({d.table, table(d.table, QStringLiteral("table")), -1, {}});
        for (size_t i = 0; i < d.lookups.size(); ++i) {
            const LookupDefinition& l = d.lookups[i];
            const QString where = QStringLiteral("lookups[%1]").arg(i);
            // Each alias is compared case-insensitively with the base table name and with earlier
            // lookups, so an alias names only one source.
            for (const RowSource& s : m_out.shape.sources)
                if (s.alias.compare(l.alias, Qt::CaseInsensitive) == 0)
                    fail(where, QStringLiteral("%1 已經用過；第二次查找同一個表格請以 \"as\" 另取名稱").arg(l.alias));
            RowSource source{l.alias, table(l.table, where + QStringLiteral(".table")), -1, {}};
            source.keyColumn = source.table.indexOf(l.key);
            if (source.keyColumn < 0) fail(where + QStringLiteral(".key"), QStringLiteral("表格 %1 沒有欄位 %2").arg(l.table, l.key));
            // A lookup's key may read the base table and the lookups before it only.
            source.from = formula(l.from, where + QStringLiteral(".from"), int(i) + 1);
            // The key formula must have the key column's type exactly; no conversion is made.
            const ValueKind keyKind = source.table.kinds[source.keyColumn];
            if (source.from.kind() != keyKind)
                fail(where + QStringLiteral(".from"), QStringLiteral("值是%1，而 %2.%3 是%4").arg(kindName(source.from.kind()), l.table, l.key, kindName(keyKind)));
            // Computed before this source is pushed. The Field slots of the key were resolved only
            // among earlier sources.
            source.perReport = readsNoRow(source.from.root(), m_out.shape);
            m_out.shape.sources.push_back(std::move(source));
        }

        {
            // The selection is compiled without summaries and without the definition prefix, so
            // its errors read differently. An empty selection is allowed.
            QString selectionError;
            const FieldResolver resolver = [this](const QString& t, const QString& c) {
                return m_out.shape.resolve(t, c, 1 << 20);
            };
            m_out.selection = Formula::compile(selection, resolver, m_values, &selectionError);
            if (!selectionError.isEmpty()) throw CompileError{QStringLiteral("選取公式%1").arg(selectionError)};
            if (!m_out.selection.isEmpty() && m_out.selection.kind() != ValueKind::YesNo)
                throw CompileError{QStringLiteral("選取公式必須是條件，這裡的結果是%1").arg(kindName(m_out.selection.kind()))};
        }
        m_out.filter = formula(d.filter, QStringLiteral("filter"));
        if (!m_out.filter.isEmpty() && m_out.filter.kind() != ValueKind::YesNo)
            fail(QStringLiteral("filter"), QStringLiteral("必須是條件"));

        // Each group key is also the next sort key in group order, so rows are grouped before the
        // sort keys order them within a group. descending stays parallel to sortKeys.
        for (size_t i = 0; i < d.groups.size(); ++i) {
            m_out.groupKeys.push_back(formula(d.groups[i].by, QStringLiteral("groups[%1].by").arg(i)));
            m_out.sortKeys.push_back(m_out.groupKeys.back());
            m_out.descending.push_back(d.groups[i].descending);
        }
        for (size_t i = 0; i < d.sort.size(); ++i) {
            m_out.sortKeys.push_back(formula(d.sort[i].by, QStringLiteral("sort[%1].by").arg(i)));
            m_out.descending.push_back(d.sort[i].descending);
        }
        // Summaries are compiled in definition order, and that order is the index that {=Name} and
        // evaluate() use.
        for (size_t i = 0; i < d.summaries.size(); ++i) {
            CompiledSummary s{d.summaries[i], {}};
            const QString where = QStringLiteral("summaries[%1].of").arg(i);
            // An empty of leaves an empty formula of kind Null, so a sum without of fails the
            // check below.
            if (!s.definition.of.isEmpty()) s.of = formula(s.definition.of, where);
            if (s.definition.kind == SummaryDefinition::Kind::Sum && s.of.kind() != ValueKind::Number)
                fail(where, QStringLiteral("sum 需要數字，這裡是%1").arg(kindName(s.of.kind())));
            m_out.summaries.push_back(std::move(s));
        }
        m_out.period = parseTemplate(d.period, QStringLiteral("period"), false);
        m_out.reportHeader = band(d.reportHeader, QStringLiteral("reportHeader"), false);
        m_out.pageHeader = band(d.pageHeader, QStringLiteral("pageHeader"), true);
        m_out.detail = band(d.detail, QStringLiteral("detail"), false);
        m_out.reportFooter = band(d.reportFooter, QStringLiteral("reportFooter"), false);
        m_out.pageFooter = band(d.pageFooter, QStringLiteral("pageFooter"), true);
        for (size_t i = 0; i < d.groups.size(); ++i) {
            m_out.groupHeaders.push_back(band(d.groups[i].header, QStringLiteral("groups[%1].header").arg(i), false));
            m_out.groupFooters.push_back(band(d.groups[i].footer, QStringLiteral("groups[%1].footer").arg(i), false));
        }
    }

private:
    CompiledReport& m_out;
    const QMap<QString, QString>& m_values;
};

}  // namespace

// Resets *out first. Returns an empty string on success, or the message on failure, when *out may
// be partly filled.
QString compileReport(const ReportDefinition& definition, QSqlDatabase& db, const QString& selectionFormula,
                      const QMap<QString, QString>& formulaValues, CompiledReport* out)
{
    *out = CompiledReport();
    out->definition = definition;
    try {
        Compiler(*out, formulaValues).run(definition, db, selectionFormula);
    } catch (const CompileError& error) {
        return error.message;
    }
    return {};
}

}  // namespace Report
