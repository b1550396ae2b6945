/*
 * Turns the JSON text of a report definition into a ReportDefinition, checking every setting as it
 * is read. parseDefinition lets QJsonDocument parse the bytes and turns a syntax error's byte
 * offset into a line and character position for the message. DefinitionReader then walks the root
 * object; any helper that meets a bad value throws DefinitionError, which parseDefinition alone
 * catches and returns as text. Output is assigned only after the whole read succeeds, so a failed
 * parse leaves the caller's definition untouched. readDefinitionFile adds the existence, open and
 * size checks in front of the parse.
 */
#include "platform/report/model/ReportDefinition.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMap>
#include <QSet>

namespace Report {

namespace {

// Thrown only by fail() and caught only in parseDefinition, so the reader's helpers never report
// errors through return values.
struct DefinitionError {
    QString message;
};

// A named column: items that name it take its x, width and alignment as their defaults. The width
// of -1 is always replaced, because readColumns refuses any width not above 0.
struct Column {
    double x = 0;
    double width = -1;
    Qt::Alignment align = Qt::AlignLeft;
};

// Reads the JSON objects of a definition. Unknown settings are refused, so that a misspelt name
// is reported instead of silently ignored.
class DefinitionReader {
public:
    // Writes straight into the referenced definition as it goes, which is why parseDefinition
    // hands it a local definition rather than the caller's.
    explicit DefinitionReader(ReportDefinition& out) : m_out(out) {}

    // readColumns must run before readGroups and the bands, because item() looks column names up
    // in m_columns and a group's header and footer bands are read inside readGroups. The allow()
    // check comes first, so a misspelt key fails before any value is read.
    void read(const QJsonObject& root)
    {
        allow(root, QStringLiteral(""),
              {"name", "period", "heading", "page", "table", "lookups", "filter", "sort", "groups",
               "summaries", "columns", "reportHeader", "pageHeader", "detail", "reportFooter", "pageFooter"});
        // The name is required and may not be blank; period is optional and heading defaults to
        // true.
        m_out.name = text(root, "name", QStringLiteral(""), true);
        m_out.period = text(root, "period", QStringLiteral(""));
        m_out.heading = flag(root, "heading", QStringLiteral(""), true);
        readPage(root.value(QStringLiteral("page")));
        m_out.table = text(root, "table", QStringLiteral(""), true);
        readLookups(root.value(QStringLiteral("lookups")));
        m_out.filter = text(root, "filter", QStringLiteral(""));
        readSort(root.value(QStringLiteral("sort")));
        readSummaries(root.value(QStringLiteral("summaries")));
        readColumns(root.value(QStringLiteral("columns")));
        readGroups(root.value(QStringLiteral("groups")));
        m_out.reportHeader = band(root.value(QStringLiteral("reportHeader")), QStringLiteral("reportHeader"));
        m_out.pageHeader = band(root.value(QStringLiteral("pageHeader")), QStringLiteral("pageHeader"));
        m_out.detail = band(root.value(QStringLiteral("detail")), QStringLiteral("detail"));
        m_out.reportFooter = band(root.value(QStringLiteral("reportFooter")), QStringLiteral("reportFooter"));
        m_out.pageFooter = band(root.value(QStringLiteral("pageFooter")), QStringLiteral("pageFooter"));
    }

private:
    // Marked noreturn so that helpers such as alignment() may end on a call to fail() with no
    // return statement after it.
    [[noreturn]] static void fail(const QString& message) { throw DefinitionError{message}; }

    // Builds the dotted name used in messages: where("", "name") gives "name",
    // where("page.margins", "top") gives "page.margins.top".
    static QString where(const QString& path, const char* key)
    {
        return path.isEmpty() ? QString::fromLatin1(key) : path + u'.' + QLatin1String(key);
    }

    // Any key outside the list fails, whether misspelt or placed at the wrong level. Keys are
    // compared case-sensitively, so "Height" is refused where "height" is allowed.
    static void allow(const QJsonObject& object, const QString& path, std::initializer_list<const char*> keys)
    {
        QSet<QString> known;
        for (const char* key : keys) known.insert(QString::fromLatin1(key));
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!known.contains(it.key()))
                fail(QStringLiteral("未知的設定 \"%1\"").arg(path.isEmpty() ? it.key() : path + u'.' + it.key()));
    }

    // A missing value is not an object either, so callers use this only where the object is
    // required or has already been found present.
    static QJsonObject object(const QJsonValue& value, const QString& path)
    {
        if (!value.isObject()) fail(QStringLiteral("%1 必須是 { } 物件").arg(path));
        return value.toObject();
    }

    static QJsonArray array(const QJsonValue& value, const QString& path)
    {
        // An absent list reads as empty, which makes every list optional. An explicit null is not
        // undefined and is refused as a non-array.
        if (value.isUndefined()) return {};
        if (!value.isArray()) fail(QStringLiteral("%1 必須是 [ ] 陣列").arg(path));
        return value.toArray();
    }

    // A missing key gives "" unless required. A present value must be a string, and a required one
    // may not be whitespace only, but the text returned keeps its spaces untrimmed.
    static QString text(const QJsonObject& o, const char* key, const QString& path, bool required = false)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) {
            if (required) fail(QStringLiteral("缺少 %1").arg(where(path, key)));
            return {};
        }
        if (!v.isString()) fail(QStringLiteral("%1 必須是文字").arg(where(path, key)));
        if (required && v.toString().trimmed().isEmpty()) fail(QStringLiteral("%1 不可空白").arg(where(path, key)));
        return v.toString();
    }

    // Negative numbers and non-numbers fail, but the fallback itself is not checked, so a fallback
    // of -1 can pass through unchanged.
    static double number(const QJsonObject& o, const char* key, const QString& path, double fallback)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return fallback;
        if (!v.isDouble() || v.toDouble() < 0) fail(QStringLiteral("%1 必須是不小於 0 的數字").arg(where(path, key)));
        return v.toDouble();
    }

    static bool flag(const QJsonObject& o, const char* key, const QString& path, bool fallback)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return fallback;
        if (!v.isBool()) fail(QStringLiteral("%1 必須是 true 或 false").arg(where(path, key)));
        return v.toBool();
    }

    // A missing align, or one written as "", gives the fallback. The match is case-sensitive:
    // "Right" fails.
    static Qt::Alignment alignment(const QJsonObject& o, const QString& path, Qt::Alignment fallback)
    {
        const QString a = text(o, "align", path);
        if (a.isEmpty()) return fallback;
        if (a == u"left") return Qt::AlignLeft;
        if (a == u"center") return Qt::AlignHCenter;
        if (a == u"right") return Qt::AlignRight;
        fail(QStringLiteral("%1 必須是 \"left\"、\"center\" 或 \"right\"").arg(where(path, "align")));
    }

    void readPage(const QJsonValue& value)
    {
        // An absent page keeps the defaults already set in ReportDefinition.
        if (value.isUndefined()) return;
        const QJsonObject page = object(value, QStringLiteral("page"));
        allow(page, QStringLiteral("page"), {"orientation", "margins", "fontSize"});
        const QString orientation = text(page, "orientation", QStringLiteral("page"));
        if (!orientation.isEmpty() && orientation != u"portrait" && orientation != u"landscape")
            fail(QStringLiteral("page.orientation 必須是 \"portrait\" 或 \"landscape\""));
        // Any orientation other than "landscape", including none at all, leaves the page portrait.
        m_out.landscape = orientation == u"landscape";
        // The current value serves as the fallback, so an absent fontSize keeps the default. The
        // check of at least 4 follows, because number() only refuses negatives.
        m_out.fontSize = number(page, "fontSize", QStringLiteral("page"), m_out.fontSize);
        if (m_out.fontSize < 4) fail(QStringLiteral("page.fontSize 至少是 4"));
        // Margins not named keep their defaults: {"top": 5} gives top 5 and leaves bottom 12, left
        // 10 and right 10.
        if (page.contains(QStringLiteral("margins"))) {
            const QJsonObject m = object(page.value(QStringLiteral("margins")), QStringLiteral("page.margins"));
            allow(m, QStringLiteral("page.margins"), {"top", "bottom", "left", "right"});
            m_out.marginTop = number(m, "top", QStringLiteral("page.margins"), m_out.marginTop);
            m_out.marginBottom = number(m, "bottom", QStringLiteral("page.margins"), m_out.marginBottom);
            m_out.marginLeft = number(m, "left", QStringLiteral("page.margins"), m_out.marginLeft);
            m_out.marginRight = number(m, "right", QStringLiteral("page.margins"), m_out.marginRight);
        }
    }

    void readLookups(const QJsonValue& value)
    {
        const QJsonArray list = array(value, QStringLiteral("lookups"));
        for (int i = 0; i < list.size(); ++i) {
            const QString path = QStringLiteral("lookups[%1]").arg(i);
            const QJsonObject o = object(list.at(i), path);
            allow(o, path, {"table", "as", "key", "from"});
            LookupDefinition lookup;
            lookup.table = text(o, "table", path, true);
            lookup.alias = text(o, "as", path);
            // An alias written as "" counts as missing, so fields then name the lookup by its
            // table.
            if (lookup.alias.isEmpty()) lookup.alias = lookup.table;
            lookup.key = text(o, "key", path, true);
            lookup.from = text(o, "from", path, true);
            m_out.lookups.push_back(lookup);
        }
    }

    void readSort(const QJsonValue& value)
    {
        const QJsonArray list = array(value, QStringLiteral("sort"));
        for (int i = 0; i < list.size(); ++i) {
            const QString path = QStringLiteral("sort[%1]").arg(i);
            const QJsonObject o = object(list.at(i), path);
            allow(o, path, {"by", "descending"});
            // Each entry needs "by"; descending defaults to false.
            m_out.sort.push_back({text(o, "by", path, true), flag(o, "descending", path, false)});
        }
    }

    void readSummaries(const QJsonValue& value)
    {
        // These spellings are case-sensitive; anything else fails at the kind check.
        static const QMap<QString, SummaryDefinition::Kind> kinds = {
            {QStringLiteral("sum"), SummaryDefinition::Kind::Sum},
            {QStringLiteral("count"), SummaryDefinition::Kind::Count},
            {QStringLiteral("distinctCount"), SummaryDefinition::Kind::DistinctCount},
            {QStringLiteral("min"), SummaryDefinition::Kind::Minimum},
            {QStringLiteral("max"), SummaryDefinition::Kind::Maximum}};
        const QJsonArray list = array(value, QStringLiteral("summaries"));
        QSet<QString> names;
        for (int i = 0; i < list.size(); ++i) {
            const QString path = QStringLiteral("summaries[%1]").arg(i);
            const QJsonObject o = object(list.at(i), path);
            allow(o, path, {"name", "kind", "of"});
            SummaryDefinition s;
            s.name = text(o, "name", path, true);
            const QString kind = text(o, "kind", path, true);
            if (!kinds.contains(kind))
                fail(QStringLiteral("%1.kind 必須是 sum、count、distinctCount、min 或 max").arg(path));
            s.kind = kinds.value(kind);
            // "of" is required for every kind except count, which counts rows when it is absent.
            s.of = text(o, "of", path, s.kind != SummaryDefinition::Kind::Count);
            // Names are compared lowercased, so "Total" and "total" collide and the second fails.
            if (names.contains(s.name.toLower())) fail(QStringLiteral("摘要名稱 %1 重複").arg(s.name));
            names.insert(s.name.toLower());
            m_out.summaries.push_back(s);
        }
    }

    void readColumns(const QJsonValue& value)
    {
        const QJsonArray list = array(value, QStringLiteral("columns"));
        // Each column without its own x starts where the previous one ended: widths 30 then 20
        // give x 0 and 30; a third column with x 70 and width 10 puts the next default at 80.
        double nextX = 0;
        for (int i = 0; i < list.size(); ++i) {
            const QString path = QStringLiteral("columns[%1]").arg(i);
            const QJsonObject o = object(list.at(i), path);
            allow(o, path, {"name", "x", "width", "align"});
            const QString name = text(o, "name", path, true);
            Column c;
            c.x = number(o, "x", path, nextX);
            // The fallback of -1 makes width effectively required, because it fails the check that
            // follows.
            c.width = number(o, "width", path, -1);
            if (c.width <= 0) fail(QStringLiteral("%1.width 必須大於 0").arg(path));
            c.align = alignment(o, path, Qt::AlignLeft);
            nextX = c.x + c.width;
            // Names are kept in a QMap and compared case-sensitively, so "Amount" and "amount" are
            // two distinct columns.
            if (m_columns.contains(name)) fail(QStringLiteral("欄名 %1 重複").arg(name));
            m_columns.insert(name, c);
        }
    }

    void readGroups(const QJsonValue& value)
    {
        const QJsonArray list = array(value, QStringLiteral("groups"));
        // The count is checked before any entry is read, so a third group fails even when it is
        // well formed.
        if (list.size() > 2) fail(QStringLiteral("groups 最多兩層"));
        for (int i = 0; i < list.size(); ++i) {
            const QString path = QStringLiteral("groups[%1]").arg(i);
            const QJsonObject o = object(list.at(i), path);
            allow(o, path, {"by", "descending", "pageBreak", "repeatHeader", "header", "footer"});
            GroupDefinition g;
            g.by = text(o, "by", path, true);
            g.descending = flag(o, "descending", path, false);
            g.pageBreak = flag(o, "pageBreak", path, false);
            g.repeatHeader = flag(o, "repeatHeader", path, false);
            g.header = band(o.value(QStringLiteral("header")), path + QStringLiteral(".header"));
            g.footer = band(o.value(QStringLiteral("footer")), path + QStringLiteral(".footer"));
            m_out.groups.push_back(g);
        }
    }

    BandDefinition band(const QJsonValue& value, const QString& path)
    {
        BandDefinition b;
        // An absent or null band stays not present with default values; a present band without a
        // height keeps 0.
        if (value.isUndefined() || value.isNull()) return b;
        const QJsonObject o = object(value, path);
        allow(o, path, {"height", "suppress", "items"});
        b.present = true;
        b.height = number(o, "height", path, 0);
        b.suppress = flag(o, "suppress", path, false);
        const QJsonArray items = array(o.value(QStringLiteral("items")), path + QStringLiteral(".items"));
        for (int i = 0; i < items.size(); ++i)
            b.items.push_back(item(items.at(i), QStringLiteral("%1.items[%2]").arg(path).arg(i)));
        return b;
    }

    ItemDefinition item(const QJsonValue& value, const QString& path)
    {
        const QJsonObject o = object(value, path);
        allow(o, path, {"text", "value", "format", "line", "box", "column", "x", "y", "width", "height",
                        "align", "fontSize", "bold", "wrap", "shrink", "lineWidth"});
        ItemDefinition it;
        // Exactly one of the four kinds must be present: none, or two such as text with value,
        // fails.
        const int kinds = int(o.contains(QStringLiteral("text"))) + int(o.contains(QStringLiteral("value")))
                          + int(o.contains(QStringLiteral("line"))) + int(o.contains(QStringLiteral("box")));
        if (kinds != 1) fail(QStringLiteral("%1 必須恰好有 text、value、line、box 其中之一").arg(path));
        // Without a column the defaults stay x 0, width -1 and left alignment; a named column
        // supplies them instead, and any explicit x, width or align still overrides.
        Column column;
        const QString columnName = text(o, "column", path);
        if (!columnName.isEmpty()) {
            if (!m_columns.contains(columnName)) fail(QStringLiteral("%1.column：沒有名為 %2 的欄").arg(path, columnName));
            column = m_columns.value(columnName);
        }
        if (o.contains(QStringLiteral("text"))) {
            it.type = ItemDefinition::Type::Text;
            // Text may be empty, while value must be non-blank.
            it.text = text(o, "text", path);
        } else if (o.contains(QStringLiteral("value"))) {
            it.type = ItemDefinition::Type::Value;
            it.value = text(o, "value", path, true);
        } else {
            it.type = o.contains(QStringLiteral("line")) ? ItemDefinition::Type::Line : ItemDefinition::Type::Box;
            // "line": false and "box": false are refused here; a non-boolean value already fails
            // inside flag().
            if (!flag(o, o.contains(QStringLiteral("line")) ? "line" : "box", path, true))
                fail(QStringLiteral("%1：line 與 box 只能寫 true").arg(path));
        }
        it.format = text(o, "format", path);
        // format applies only to value items; a text item formats its fields inside its own
        // template.
        if (!it.format.isEmpty() && it.type != ItemDefinition::Type::Value)
            fail(QStringLiteral("%1.format 只用於 value；text 之中的欄位寫成 {表格.欄位:格式}").arg(path));
        it.x = number(o, "x", path, column.x);
        it.y = number(o, "y", path, 0);
        it.width = number(o, "width", path, column.width);
        it.height = number(o, "height", path, -1);
        // A line without a height gets height 0, so it draws horizontally across its width.
        if (it.type == ItemDefinition::Type::Line && !o.contains(QStringLiteral("height")))
            it.height = 0;
        // A line that is given a height but neither a width nor a column gets width 0, so it draws
        // vertically: {"line": true, "height": 10} gives width 0 and height 10. With a column, the
        // width stays the column's.
        if (it.type == ItemDefinition::Type::Line && !o.contains(QStringLiteral("width")) && columnName.isEmpty()
            && o.contains(QStringLiteral("height")))
            it.width = 0;
        it.align = alignment(o, path, column.align);
        it.fontSize = number(o, "fontSize", path, 0);
        it.bold = flag(o, "bold", path, false);
        it.wrap = flag(o, "wrap", path, false);
        it.shrink = flag(o, "shrink", path, false);
        // wrap and shrink are each checked by flag() first, so only two valid booleans both true
        // reach this check.
        if (it.wrap && it.shrink) fail(QStringLiteral("%1：wrap 與 shrink 只能擇一").arg(path));
        it.lineWidth = number(o, "lineWidth", path, 0.2);
        return it;
    }

    ReportDefinition& m_out;
    QMap<QString, Column> m_columns;
};

// The JSON reader's complaint in the words of the rest of the program.
QString syntaxErrorText(QJsonParseError::ParseError error)
{
    // NoError and any code not listed fall through to the general message after the switch.
    switch (error) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("物件 { } 沒有結束，缺少 } 或逗號");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("設定名稱之後缺少冒號 :");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("清單 [ ] 沒有結束，缺少 ] 或逗號");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("值與值之間缺少逗號");
    case QJsonParseError::IllegalValue: return QStringLiteral("不是有效的值");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("檔案在數字之後就結束了");
    case QJsonParseError::IllegalNumber: return QStringLiteral("不是有效的數字");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("文字中的 \\ 跳脫字元無效");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("文字不是有效的 UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("文字沒有結束，缺少 \"");
    case QJsonParseError::MissingObject: return QStringLiteral("逗號後缺少物件");
    case QJsonParseError::DeepNesting: return QStringLiteral("層次太深");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("檔案太大");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("內容結束之後還有多餘的字");
    case QJsonParseError::NoError: break;
    }
    return QStringLiteral("格式錯誤");
}

}  // namespace

QString parseDefinition(const QByteArray& json, const QString& fileName, ReportDefinition* out)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const QByteArray before = json.left(parseError.offset);
        const int line = before.count('\n') + 1;
        const int column = QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size() + 1;
        return QStringLiteral("報表定義 %1 第 %2 行第 %3 個字元：%4")
            .arg(fileName)
            .arg(line)
            .arg(column)
            .arg(syntaxErrorText(parseError.error));
    }
    // A well-formed top-level array or scalar is refused here.
    if (!document.isObject()) return QStringLiteral("報表定義 %1：內容必須是 { } 物件").arg(fileName);
    // The read fills this local copy; *out is assigned only after the reader finishes without
    // throwing.
    ReportDefinition definition;
    definition.fileName = fileName;
    try {
        DefinitionReader(definition).read(document.object());
    } catch (const DefinitionError& error) {
        return QStringLiteral("報表定義 %1：%2").arg(fileName, error.message);
    }
    *out = std::move(definition);
    return {};
}

QString readDefinitionFile(const QString& path, ReportDefinition* out)
{
    QFile file(path);
    const QString fileName = QFileInfo(path).fileName();
    // These messages show the full path, while those from parseDefinition name only the file.
    if (!file.exists()) return QStringLiteral("找不到報表定義檔 '%1'。").arg(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("無法讀取報表定義檔 '%1'：%2").arg(path, file.errorString());
    // A definition is a few kilobytes; a file far beyond that is no definition and is not read
    // into memory whole.
    constexpr qint64 kMaxBytes = 1024 * 1024;
    // The size is checked after opening but before readAll, so an oversized file is refused
    // without being read.
    if (file.size() > kMaxBytes) return QStringLiteral("報表定義檔 '%1' 超過 1 MB，不是報表定義。").arg(path);
    return parseDefinition(file.readAll(), fileName, out);
}

}  // namespace Report
