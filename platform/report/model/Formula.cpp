/*
 * Compiles a report formula into a typed tree of FormulaNode and evaluates it against a row. Lexer
 * turns the text into tokens with 1-based positions, ending in an End token. Parser descends
 * through or, and, not, comparison, sum and term, checking the kind of every operand as it builds
 * nodes. Any error is thrown as a Failure, which compile alone catches, turning it into the
 * message and an empty formula. evaluate then walks the tree per row, where a Null operand mostly
 * makes the result Null, but false decides an and and true decides an or.
 */
#include "platform/report/model/Formula.h"

#include "platform/values/RocDate.h"

#include <QStringList>
#include <QTime>

#include <cmath>

namespace Report {

// The names allowed in {@Name}, matched without regard to case in term(). The spelling here is the
// key looked up in the caller's formulaValues, and a name missing from that map yields an empty
// text.
const QStringList& formulaValueNames()
{
    static const QStringList names = {
        QStringLiteral("Title"), QStringLiteral("Sdate"), QStringLiteral("Edate"),
        QStringLiteral("Att"), QStringLiteral("Cushion"), QStringLiteral("Delay"),
        QStringLiteral("Earlier"), QStringLiteral("Absent"),
        QStringLiteral("EmpNo")};  // the employee of a one-employee report
    return names;
}

namespace {

enum class TokenKind { End, Field, FormulaValue, Summary, Text, Number, Word, Symbol };

// Positions are carried into nodes so that errors found after lexing, such as kind mismatches,
// still point at a character.
struct Token {
    TokenKind kind = TokenKind::End;
    QString text;    // Field: "Table.Column"; FormulaValue: the name; Word/Symbol: as written
    double number = 0;
    int position = 0;  // 1-based
};

// Thrown by the lexer and the parser, and caught only in Formula::compile.
struct Failure {
    int position;
    QString message;
};

// Parsing, evaluating and freeing a formula each recurse once per level of nesting, so deeper
// formulas are refused rather than allowed to exhaust the stack.
constexpr int kMaxNesting = 100;

QString tooDeep() { return QStringLiteral("公式的巢狀層次太深（最多 %1 層）").arg(kMaxNesting); }

// Only ASCII digits start a number. A full-width digit at the start of a token falls to symbol()
// and is refused, though word() keeps one inside a word.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

class Lexer {
public:
    explicit Lexer(const QString& text) : m_text(text) {}

    // The list always ends with an End token placed one past the last non-space character, which
    // the parser relies on to stop.
    std::vector<Token> tokens()
    {
        std::vector<Token> out;
        for (;;) {
            while (m_at < m_text.size() && m_text.at(m_at).isSpace()) ++m_at;
            Token t;
            t.position = int(m_at) + 1;
            if (m_at >= m_text.size()) {
                out.push_back(t);
                return out;
            }
            const QChar c = m_text.at(m_at);
            if (c == u'{') t = braced();
            else if (c == u'"') t = text();
            else if (isAsciiDigit(c)) t = number();
            else if (c.isLetter() || c == u'_') t = word();
            else t = symbol();
            out.push_back(t);
        }
    }

private:
    // The first '}' closes the brace, with no nesting. '@' makes a formula value and '=' a
    // summary. Anything else needs exactly one inner dot: {Emp.Name} passes, while {.Name}, {Emp.}
    // and {a.b.c} are refused.
    Token braced()
    {
        Token t;
        t.position = int(m_at) + 1;
        const qsizetype close = m_text.indexOf(u'}', m_at);
        if (close < 0) throw Failure{t.position, QStringLiteral("欄位缺少結尾的 }")};
        const QString inside = m_text.mid(m_at + 1, close - m_at - 1).trimmed();
        m_at = close + 1;
        if (inside.startsWith(u'@')) {
            t.kind = TokenKind::FormulaValue;
            t.text = inside.mid(1).trimmed();
            return t;
        }
        if (inside.startsWith(u'=')) {
            t.kind = TokenKind::Summary;
            t.text = inside.mid(1).trimmed();
            return t;
        }
        const qsizetype dot = inside.indexOf(u'.');
        if (dot <= 0 || dot == inside.size() - 1 || inside.indexOf(u'.', dot + 1) >= 0)
            throw Failure{t.position, QStringLiteral("欄位應寫成 {表格.欄位}，卻是 {%1}").arg(inside)};
        t.kind = TokenKind::Field;
        t.text = inside;
        return t;
    }

    // A doubled quote inside a text is one quote: "say ""hi""" gives say "hi". An unclosed text is
    // reported at its opening quote.
    Token text()
    {
        Token t;
        t.kind = TokenKind::Text;
        t.position = int(m_at) + 1;
        ++m_at;
        for (;;) {
            if (m_at >= m_text.size()) throw Failure{t.position, QStringLiteral("文字缺少結尾的引號")};
            const QChar c = m_text.at(m_at++);
            if (c != u'"') {
                t.text += c;
                continue;
            }
            if (m_at < m_text.size() && m_text.at(m_at) == u'"') {
                t.text += u'"';
                ++m_at;
                continue;
            }
            return t;
        }
    }

    Token started(TokenKind kind) const
    {
        Token t;
        t.kind = kind;
        t.position = int(m_at) + 1;
        return t;
    }

    bool digitAt(qsizetype i) const { return i < m_text.size() && isAsciiDigit(m_text.at(i)); }

    // There is no sign here, because the parser handles minus. A dot counts only when a digit
    // follows it, so "3." lexes as 3 and then a '.' that symbol() refuses.
    Token number()
    {
        Token t = started(TokenKind::Number);
        const qsizetype start = m_at;
        while (digitAt(m_at)) ++m_at;
        if (m_at < m_text.size() && m_text.at(m_at) == u'.' && digitAt(m_at + 1)) {
            ++m_at;
            while (digitAt(m_at)) ++m_at;
        }
        t.text = m_text.mid(start, m_at - start);
        t.number = t.text.toDouble();
        if (!std::isfinite(t.number)) throw Failure{t.position, QStringLiteral("數字太大")};
        return t;
    }

    // Letters, digits and underscores, so year2 is one word rather than year followed by 2.
    Token word()
    {
        Token t = started(TokenKind::Word);
        const qsizetype start = m_at;
        while (m_at < m_text.size() && (m_text.at(m_at).isLetterOrNumber() || m_text.at(m_at) == u'_')) ++m_at;
        t.text = m_text.mid(start, m_at - start);
        return t;
    }

    Token symbol()
    {
        Token t;
        t.kind = TokenKind::Symbol;
        t.position = int(m_at) + 1;
        // Two-character operators are tried first, so "<=" is not read as "<" and then "=".
        static const QStringList twoChar = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
        const QString two = m_text.mid(m_at, 2);
        if (twoChar.contains(two)) {
            t.text = two;
            m_at += 2;
            return t;
        }
        const QChar c = m_text.at(m_at);
        if (QStringLiteral("=<>()+-,").contains(c)) {
            t.text = c;
            ++m_at;
            return t;
        }
        // A control character is named by its code, so that the message shows it.
        const QString shown = c.isPrint() ? QString(c) : QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        throw Failure{t.position, QStringLiteral("無法辨識的字元 '%1'").arg(shown)};
    }

    // A reference: the text must outlive the Lexer, as it does within compile.
    const QString& m_text;
    qsizetype m_at = 0;
};

using NodePtr = std::unique_ptr<FormulaNode>;

NodePtr makeNode(FormulaOp op, int position)
{
    auto node = std::make_unique<FormulaNode>();
    node->op = op;
    node->position = position;
    return node;
}

QString describe(const Token& t)
{
    switch (t.kind) {
    case TokenKind::End: return QStringLiteral("公式結尾");
    case TokenKind::Field: return QStringLiteral("{%1}").arg(t.text);
    case TokenKind::FormulaValue: return QStringLiteral("{@%1}").arg(t.text);
    case TokenKind::Text: return QStringLiteral("文字 \"%1\"").arg(t.text);
    default: return QStringLiteral("'%1'").arg(t.text);
    }
}

// Recursive descent: or < and < not < comparison < sum < term.
class Parser {
public:
    // The resolvers and the values map are kept by reference and used only while compile runs.
    Parser(std::vector<Token> tokens, const FieldResolver& fields, const SummaryResolver& summaries,
           const QMap<QString, QString>& values)
        : m_tokens(std::move(tokens)), m_fields(fields), m_summaries(summaries), m_values(values) {}

    // Set when any {=name} is parsed, and copied into the Formula.
    bool readsSummaries = false;

    // The whole input must be used, so "1 2" is refused at the 2.
    NodePtr parseAll()
    {
        NodePtr node = orExpression();
        if (peek().kind != TokenKind::End)
            throw Failure{peek().position, QStringLiteral("多餘的內容：%1").arg(describe(peek()))};
        return node;
    }

private:
    // One more level of the parser's recursion, refused past kMaxNesting.
    class Nested {
    public:
        // Counts the nested calls to orExpression, not and unary minus, which are the parser's
        // recursive paths. The destructor undoes the count even while a Failure unwinds.
        Nested(Parser& parser, int position) : m_parser(parser)
        {
            if (m_parser.m_nesting >= kMaxNesting) throw Failure{position, tooDeep()};
            ++m_parser.m_nesting;
        }
        ~Nested() { --m_parser.m_nesting; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Parser& m_parser;
    };

    // A node whose arguments are attached: its height, refused past kMaxNesting (a long chain of
    // + or - builds one level per operator).
    static NodePtr measured(NodePtr node, int position)
    {
        int below = 0;
        for (const auto& arg : node->args) below = std::max(below, arg->height);
        node->height = below + 1;
        if (node->height > kMaxNesting) throw Failure{position, tooDeep()};
        return node;
    }

    const Token& peek() const { return m_tokens[m_at]; }
    // Never moves past the last token, so calls at the end keep returning End.
    Token next() { return m_tokens[m_at < m_tokens.size() - 1 ? m_at++ : m_at]; }
    // Keywords match without regard to case: AND, And and and are alike.
    bool isWord(const char* word) const
    {
        return peek().kind == TokenKind::Word && peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const
    {
        return peek().kind == TokenKind::Symbol && peek().text == QLatin1String(symbol);
    }
    void expectSymbol(const char* symbol)
    {
        if (!isSymbol(symbol))
            throw Failure{peek().position, QStringLiteral("應有 '%1'，卻是%2").arg(QLatin1String(symbol), describe(peek()))};
        next();
    }

    static void requireCondition(const FormulaNode& node, const QString& word)
    {
        if (node.kind != ValueKind::YesNo)
            throw Failure{node.position, QStringLiteral("%1 的兩邊必須是條件，這裡是%2").arg(word, kindName(node.kind))};
    }

    // Builds or/and as one flat node: "a and b and c" becomes And with three arguments. A lone
    // operand comes back unchanged, without being required to be a condition.
    NodePtr logical(FormulaOp op, const char* word, NodePtr (Parser::*operand)())
    {
        NodePtr left = (this->*operand)();
        if (!isWord(word)) return left;
        requireCondition(*left, QLatin1String(word));
        NodePtr joined = makeNode(op, left->position);
        joined->kind = ValueKind::YesNo;
        joined->args.push_back(std::move(left));
        while (isWord(word)) {
            next();
            NodePtr right = (this->*operand)();
            requireCondition(*right, QLatin1String(word));
            joined->args.push_back(std::move(right));
        }
        const int position = joined->position;
        return measured(std::move(joined), position);
    }

    NodePtr orExpression()
    {
        // Every parenthesised expression and function argument comes through here, which is what
        // bounds their nesting.
        const Nested nested(*this, peek().position);
        return logical(FormulaOp::Or, "or", &Parser::andExpression);
    }
    NodePtr andExpression() { return logical(FormulaOp::And, "and", &Parser::notExpression); }

    // not binds looser than comparison, so "not a = b" means not (a = b). "not not x" recurses
    // once per not.
    NodePtr notExpression()
    {
        if (!isWord("not")) return comparison();
        const Token word = next();
        const Nested nested(*this, word.position);
        NodePtr operand = notExpression();
        if (operand->kind != ValueKind::YesNo)
            throw Failure{operand->position, QStringLiteral("not 之後必須是條件，這裡是%1").arg(kindName(operand->kind))};
        NodePtr node = makeNode(FormulaOp::Not, word.position);
        node->kind = ValueKind::YesNo;
        node->args.push_back(std::move(operand));
        return measured(std::move(node), word.position);
    }

    // At most one comparison. In "a < b < c", the second '<' is left over and parseAll refuses it.
    NodePtr comparison()
    {
        NodePtr left = sum();
        static const QMap<QString, FormulaOp> ops = {
            {QStringLiteral("="), FormulaOp::Equal}, {QStringLiteral("<>"), FormulaOp::NotEqual},
            {QStringLiteral("<"), FormulaOp::Less}, {QStringLiteral("<="), FormulaOp::LessOrEqual},
            {QStringLiteral(">"), FormulaOp::Greater}, {QStringLiteral(">="), FormulaOp::GreaterOrEqual}};
        if (peek().kind != TokenKind::Symbol || !ops.contains(peek().text)) return left;
        const Token op = next();
        NodePtr right = sum();
        // Both sides must be the same kind, so a date cannot be compared with text.
        if (left->kind != right->kind)
            throw Failure{op.position, QStringLiteral("無法以 %1 比較%2與%3").arg(op.text, kindName(left->kind), kindName(right->kind))};
        NodePtr node = makeNode(ops.value(op.text), left->position);
        node->kind = ValueKind::YesNo;
        node->args.push_back(std::move(left));
        node->args.push_back(std::move(right));
        return measured(std::move(node), op.position);
    }

    // Left-associative: Number±Number gives Number, Date±Number gives Date, Date−Date gives Number
    // and Text+Text gives Text. Anything else, such as Number+Date or Time operands, is refused.
    NodePtr sum()
    {
        NodePtr left = term();
        while (isSymbol("+") || isSymbol("-")) {
            const Token op = next();
            NodePtr right = term();
            const ValueKind a = left->kind, b = right->kind;
            ValueKind result = ValueKind::Null;
            if (a == ValueKind::Number && b == ValueKind::Number) result = ValueKind::Number;
            else if (a == ValueKind::Date && b == ValueKind::Number) result = ValueKind::Date;
            else if (op.text == u"-" && a == ValueKind::Date && b == ValueKind::Date) result = ValueKind::Number;
            else if (op.text == u"+" && a == ValueKind::Text && b == ValueKind::Text) result = ValueKind::Text;
            else
                throw Failure{op.position, QStringLiteral("無法以 %1 計算%2與%3").arg(op.text, kindName(a), kindName(b))};
            NodePtr node = makeNode(op.text == u"+" ? FormulaOp::Add : FormulaOp::Subtract, left->position);
            node->kind = result;
            node->args.push_back(std::move(left));
            node->args.push_back(std::move(right));
            left = measured(std::move(node), op.position);
        }
        return left;
    }

    NodePtr literal(const Token& t, Value value)
    {
        NodePtr node = makeNode(FormulaOp::Literal, t.position);
        node->kind = value.kind;
        node->literal = std::move(value);
        return node;
    }

    // A single operand, since there is no multiplication or division. Unary minus takes one term,
    // so "-a + b" is (-a) + b.
    NodePtr term()
    {
        const Token t = next();
        switch (t.kind) {
        case TokenKind::Number: return literal(t, Value::ofNumber(t.number));
        case TokenKind::Text: return literal(t, Value::ofText(t.text));
        case TokenKind::FormulaValue: {
            const QStringList& names = formulaValueNames();
            const auto known = std::find_if(names.begin(), names.end(), [&](const QString& n) {
                return n.compare(t.text, Qt::CaseInsensitive) == 0;
            });
            if (known == names.end())
                throw Failure{t.position, QStringLiteral("未知的公式值 {@%1}").arg(t.text)};
            // Every formula value enters as text, whatever it holds.
            return literal(t, Value::ofText(m_values.value(*known)));
        }
        case TokenKind::Field: return field(t);
        case TokenKind::Summary: return summary(t);
        case TokenKind::Symbol:
            if (t.text == u"(") {
                // Parentheses build no node of their own: the inner expression is returned as it
                // is.
                NodePtr inner = orExpression();
                expectSymbol(")");
                return inner;
            }
            if (t.text == u"-") {
                const Nested nested(*this, t.position);
                NodePtr operand = term();
                if (operand->kind != ValueKind::Number)
                    throw Failure{t.position, QStringLiteral("負號之後必須是數字")};
                // A minus before a number literal is folded into it: "-3" becomes the literal -3,
                // placed at the minus, and "- -3" folds twice back to 3.
                if (operand->op == FormulaOp::Literal) {
                    operand->literal.number = -operand->literal.number;
                    operand->position = t.position;
                    return operand;
                }
                NodePtr node = makeNode(FormulaOp::Negate, t.position);
                node->kind = ValueKind::Number;
                node->args.push_back(std::move(operand));
                return measured(std::move(node), t.position);
            }
            // Other symbols, such as ')' or ',', fall to the error below.
            break;
        case TokenKind::Word: return word(t);
        case TokenKind::End:
            throw Failure{t.position, QStringLiteral("公式不完整")};
        }
        throw Failure{t.position, QStringLiteral("應為值或條件，卻是%1").arg(describe(t))};
    }

    NodePtr field(const Token& t)
    {
        // The lexer has made sure of exactly one dot, so dot is never -1 here.
        const qsizetype dot = t.text.indexOf(u'.');
        const QString table = t.text.left(dot).trimmed();
        const QString column = t.text.mid(dot + 1).trimmed();
        // Without a field resolver, every field is refused as not found.
        const std::optional<FieldSlot> slot = m_fields ? m_fields(table, column) : std::nullopt;
        if (!slot) throw Failure{t.position, QStringLiteral("找不到欄位 {%1}").arg(t.text)};
        NodePtr node = makeNode(FormulaOp::Field, t.position);
        node->table = table;
        node->column = column;
        node->slot = slot->slot;
        node->kind = slot->kind;
        return node;
    }

    NodePtr summary(const Token& t)
    {
        // Only the overload of compile that is given a SummaryResolver accepts {=name}.
        if (!m_summaries) throw Failure{t.position, QStringLiteral("摘要 {=%1} 只能用在項目的 value").arg(t.text)};
        const std::optional<FieldSlot> found = m_summaries(t.text);
        if (!found) throw Failure{t.position, QStringLiteral("沒有名為 %1 的摘要").arg(t.text)};
        NodePtr node = makeNode(FormulaOp::Summary, t.position);
        node->column = t.text;
        node->slot = found->slot;
        node->kind = found->kind;
        readsSummaries = true;
        return node;
    }

    // "f()" gives no arguments. A trailing comma, as in "f(a,)", is refused when orExpression
    // meets the ')'.
    std::vector<NodePtr> arguments(const Token& name)
    {
        expectSymbol("(");
        std::vector<NodePtr> args;
        if (isSymbol(")")) {
            next();
            return args;
        }
        for (;;) {
            args.push_back(orExpression());
            if (isSymbol(",")) {
                next();
                continue;
            }
            if (!isSymbol(")"))
                throw Failure{peek().position, QStringLiteral("%1() 的參數之後應有 ')'，卻是%2").arg(name.text, describe(peek()))};
            next();
            return args;
        }
    }

    // Names match without regard to case. The arguments are parsed before the count and kinds are
    // checked, so errors in an argument are reported first.
    NodePtr word(const Token& t)
    {
        const QString name = t.text.toLower();
        if (name == u"true" || name == u"false") return literal(t, Value::ofYesNo(name == u"true"));
        if (name == u"null") return literal(t, Value::null());  // only iif() takes it, as one of its values
        if (name == u"date") return dateFunction(t);
        if (name == u"isnull") {
            std::vector<NodePtr> args = arguments(t);
            // Only a field is accepted. Parentheses around it still pass, since they build no
            // node.
            if (args.size() != 1 || args[0]->op != FormulaOp::Field)
                throw Failure{t.position, QStringLiteral("isnull() 需要一個欄位")};
            NodePtr node = makeNode(FormulaOp::IsNull, t.position);
            node->kind = ValueKind::YesNo;
            node->args = std::move(args);
            return measured(std::move(node), t.position);
        }
        // The parts of a date: the operation and the type of what it gives.
        static const QMap<QString, std::pair<FormulaOp, ValueKind>> parts = {
            {QStringLiteral("year"), {FormulaOp::Year, ValueKind::Number}},
            {QStringLiteral("month"), {FormulaOp::Month, ValueKind::Number}},
            {QStringLiteral("day"), {FormulaOp::Day, ValueKind::Number}},
            {QStringLiteral("weekday"), {FormulaOp::Weekday, ValueKind::Text}}};
        if (parts.contains(name)) {
            std::vector<NodePtr> args = arguments(t);
            if (args.size() != 1 || args[0]->kind != ValueKind::Date)
                throw Failure{t.position, QStringLiteral("%1() 需要一個日期").arg(name)};
            const auto [op, kind] = parts.value(name);
            NodePtr node = makeNode(op, t.position);
            node->kind = kind;
            node->args = std::move(args);
            return measured(std::move(node), t.position);
        }
        if (name == u"number") {
            std::vector<NodePtr> args = arguments(t);
            if (args.size() != 1 || (args[0]->kind != ValueKind::Text && args[0]->kind != ValueKind::Number))
                throw Failure{t.position, QStringLiteral("number() 需要一個文字或數字")};
            NodePtr node = makeNode(FormulaOp::ToNumber, t.position);
            node->kind = ValueKind::Number;
            node->args = std::move(args);
            return measured(std::move(node), t.position);
        }
        if (name == u"text") {
            std::vector<NodePtr> args = arguments(t);
            if (args.size() != 1 || args[0]->kind == ValueKind::Null)
                throw Failure{t.position, QStringLiteral("text() 需要一個值")};
            NodePtr node = makeNode(FormulaOp::ToText, t.position);
            node->kind = ValueKind::Text;
            node->args = std::move(args);
            return measured(std::move(node), t.position);
        }
        if (name == u"iif") {
            std::vector<NodePtr> args = arguments(t);
            if (args.size() != 3 || args[0]->kind != ValueKind::YesNo)
                throw Failure{t.position, QStringLiteral("iif() 需要三個參數：條件、成立時的值、不成立時的值")};
            // null takes the type of the other value
            const ValueKind kind = args[1]->kind == ValueKind::Null ? args[2]->kind : args[1]->kind;
            if (args[2]->kind != kind && args[2]->kind != ValueKind::Null)
                throw Failure{t.position, QStringLiteral("iif() 的兩個值必須同型態，這裡是%1與%2").arg(kindName(args[1]->kind), kindName(args[2]->kind))};
            NodePtr node = makeNode(FormulaOp::If, t.position);
            node->kind = kind;
            node->args = std::move(args);
            return measured(std::move(node), t.position);
        }
        // A word followed by '(' that matched nothing is reported as an unknown function. A bare
        // unknown word is reported as an unexpected value.
        if (peek().kind == TokenKind::Symbol && peek().text == u"(")
            throw Failure{t.position, QStringLiteral("未知的函數 %1()").arg(t.text)};
        throw Failure{t.position, QStringLiteral("應為值或條件，卻是%1").arg(describe(t))};
    }

    // Only whole-number literals are accepted, so date({T.y}, 1, 1) is refused while -1 passes as
    // a folded literal and is then refused as year 0 or less. The 100000 bound keeps the
    // conversion to int in range.
    NodePtr dateFunction(const Token& t)
    {
        std::vector<NodePtr> args = arguments(t);
        int parts[3] = {0, 0, 0};
        bool whole = args.size() == 3;
        for (size_t i = 0; whole && i < 3; ++i) {
            const FormulaNode& a = *args[i];
            whole = a.op == FormulaOp::Literal && a.kind == ValueKind::Number
                    && a.literal.number == std::floor(a.literal.number) && std::fabs(a.literal.number) < 100000;
            if (whole) parts[i] = int(a.literal.number);
        }
        if (!whole) throw Failure{t.position, QStringLiteral("date() 需要三個整數：年、月、日")};
        // QDate refuses a day past the end of its month and a month past 12.
        const QDate date(parts[0], parts[1], parts[2]);
        // Years run to 9999: dates are kept as 'yyyy-MM-dd' text, which orders them only so far.
        if (!date.isValid() || parts[0] < 1 || parts[0] > 9999)
            throw Failure{t.position, QStringLiteral("date(%1, %2, %3) 不是有效的日期").arg(parts[0]).arg(parts[1]).arg(parts[2])};
        return literal(t, Value::ofDate(date));
    }

    std::vector<Token> m_tokens;
    size_t m_at = 0;
    const FieldResolver& m_fields;
    const SummaryResolver& m_summaries;
    const QMap<QString, QString>& m_values;
    int m_nesting = 0;
};

// The parser already keeps one chain of and flat, but parentheses can nest it, as in "a and (b and
// c)". This recursion lists a, b and c together. A root that is not an And is its own single
// conjunct.
void flattenAnd(const FormulaNode* node, std::vector<const FormulaNode*>& out)
{
    if (node->op == FormulaOp::And) {
        for (const auto& arg : node->args) flattenAnd(arg.get(), out);
        return;
    }
    out.push_back(node);
}

Value compare(FormulaOp op, const Value& a, const Value& b)
{
    // Null on either side gives Null, not false, and compareValues is consulted only for two
    // present values.
    if (a.isNull() || b.isNull()) return Value::null();
    const int c = compareValues(a, b);
    switch (op) {
    case FormulaOp::Equal: return Value::ofYesNo(c == 0);
    case FormulaOp::NotEqual: return Value::ofYesNo(c != 0);
    case FormulaOp::Less: return Value::ofYesNo(c < 0);
    case FormulaOp::LessOrEqual: return Value::ofYesNo(c <= 0);
    case FormulaOp::Greater: return Value::ofYesNo(c > 0);
    default: return Value::ofYesNo(c >= 0);
    }
}

}  // namespace

Formula Formula::compile(const QString& text, const FieldResolver& fields,
                         const QMap<QString, QString>& formulaValues, QString* error)
{
    // With an empty SummaryResolver, any {=name} in the text is refused.
    return compile(text, fields, SummaryResolver(), formulaValues, error);
}

Formula Formula::compile(const QString& text, const FieldResolver& fields, const SummaryResolver& summaries,
                         const QMap<QString, QString>& formulaValues, QString* error)
{
    Formula formula;
    // An empty or blank text gives a formula with no root and leaves error untouched.
    if (text.trimmed().isEmpty()) return formula;
    try {
        Parser parser(Lexer(text).tokens(), fields, summaries, formulaValues);
        formula.m_root = parser.parseAll();
        formula.m_readsSummaries = parser.readsSummaries;
    } catch (const Failure& failure) {
        // The message names the 1-based character and the reason. error is written only on
        // failure.
        if (error) *error = QStringLiteral("第 %1 個字元：%2").arg(failure.position).arg(failure.message);
        formula.m_root.reset();
    }
    return formula;
}

std::vector<const FormulaNode*> Formula::conjuncts() const
{
    std::vector<const FormulaNode*> out;
    // An empty list when there is no root.
    if (m_root) flattenAnd(m_root.get(), out);
    return out;
}

Value Formula::evaluate(const FormulaNode& node, RowRef row, const Value* summaries)
{
    switch (node.op) {
    case FormulaOp::Literal: return node.literal;
    case FormulaOp::Field: return row[node.slot];
    // Null when no summaries are supplied, such as when rows are evaluated on their own.
    case FormulaOp::Summary: return summaries ? summaries[node.slot] : Value::null();
    case FormulaOp::ToNumber: {
        const Value v = evaluate(*node.args[0], row, summaries);
        if (v.isNull() || v.kind == ValueKind::Number) return v;
        bool ok = false;
        // The text is trimmed, so " 12 " gives 12, while "12a" gives Null rather than an error.
        const double n = v.text.trimmed().toDouble(&ok);
        return ok ? Value::ofNumber(n) : Value::null();
    }
    case FormulaOp::ToText: {
        const Value v = evaluate(*node.args[0], row, summaries);
        switch (v.kind) {
        case ValueKind::Null: return v;
        case ValueKind::Text: return v;
        // 15 significant digits hide binary rounding, so 0.1+0.2 gives "0.3".
        case ValueKind::Number: return Value::ofText(QString::number(v.number, 'g', 15));
        case ValueKind::Date: return Value::ofText(v.date().toString(QStringLiteral("yyyy-MM-dd")));
        // The number is seconds of the day: 3661 gives 01:01:01.
        case ValueKind::Time: return Value::ofText(QTime::fromMSecsSinceStartOfDay(int(v.number) * 1000).toString(QStringLiteral("HH:mm:ss")));
        case ValueKind::YesNo: return Value::ofText(v.isTrue() ? QStringLiteral("true") : QStringLiteral("false"));
        }
        return Value::null();
    }
    case FormulaOp::And: {
        bool unknown = false;
        for (const auto& arg : node.args) {
            const Value v = evaluate(*arg, row, summaries);
            // Keeps going past a Null, because a later false still decides the result: false and
            // null is false, while true and null is Null. It stops at the first false without
            // evaluating the rest.
            if (v.isNull()) unknown = true;
            else if (!v.isTrue()) return Value::ofYesNo(false);
        }
        return unknown ? Value::null() : Value::ofYesNo(true);
    }
    case FormulaOp::Or: {
        bool unknown = false;
        for (const auto& arg : node.args) {
            const Value v = evaluate(*arg, row, summaries);
            // Mirrors And: the first true decides the result, and a Null makes a result that is
            // otherwise false Null.
            if (v.isNull()) unknown = true;
            else if (v.isTrue()) return Value::ofYesNo(true);
        }
        return unknown ? Value::null() : Value::ofYesNo(false);
    }
    case FormulaOp::Not: {
        const Value v = evaluate(*node.args[0], row, summaries);
        return v.isNull() ? v : Value::ofYesNo(!v.isTrue());
    }
    case FormulaOp::Equal:
    case FormulaOp::NotEqual:
    case FormulaOp::Less:
    case FormulaOp::LessOrEqual:
    case FormulaOp::Greater:
    case FormulaOp::GreaterOrEqual:
        return compare(node.op, evaluate(*node.args[0], row, summaries), evaluate(*node.args[1], row, summaries));
    case FormulaOp::Add:
    case FormulaOp::Subtract: {
        const Value a = evaluate(*node.args[0], row, summaries);
        const Value b = evaluate(*node.args[1], row, summaries);
        if (a.isNull() || b.isNull()) return Value::null();
        // The parser allows text only with +, so texts here are always joined.
        if (a.kind == ValueKind::Text) return Value::ofText(a.text + b.text);
        Value result;
        // The kind comes from the node, so Date+Number stays a Date while Date−Date is a Number,
        // computed on the values' numbers.
        result.kind = node.kind;
        result.number = node.op == FormulaOp::Add ? a.number + b.number : a.number - b.number;
        return result;
    }
    case FormulaOp::Negate: {
        const Value v = evaluate(*node.args[0], row, summaries);
        return v.isNull() ? v : Value::ofNumber(-v.number);
    }
    case FormulaOp::If:
        // Only the chosen branch is evaluated.
        return evaluate(*node.args[evaluate(*node.args[0], row, summaries).isTrue() ? 1 : 2], row, summaries);
    // Never Null itself: a condition that always has an answer.
    case FormulaOp::IsNull: return Value::ofYesNo(evaluate(*node.args[0], row, summaries).isNull());
    case FormulaOp::Year:
    case FormulaOp::Month:
    case FormulaOp::Day: {
        const Value v = evaluate(*node.args[0], row, summaries);
        if (v.isNull()) return v;
        const QDate d = v.date();
        return Value::ofNumber(node.op == FormulaOp::Year ? d.year() : node.op == FormulaOp::Month ? d.month() : d.day());
    }
    case FormulaOp::Weekday: {
        const Value v = evaluate(*node.args[0], row, summaries);
        return v.isNull() ? v : Value::ofText(RocDate::weekdayText(v.date()));
    }
    }
    return Value::null();
}

}  // namespace Report
