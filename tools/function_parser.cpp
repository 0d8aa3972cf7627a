/*
 * Evaluates a typed formula with predefined letters and user-named variables, and turns a compile
 * failure into a message that points at the offending character. solveOnSheet gathers the fields,
 * stops when a variable in use has no value, and otherwise passes a ParserInputs to solveEquation,
 * which assigns the variables before it compiles and evaluates. When compiling fails,
 * compileErrorMessage has FormulaReader read the text again, only to find and word the first
 * fault. The scan in variableNames decides both which empty fields block a result and which
 * variables parserReport prints. State between calls lives in the Sheet and the parser passed in.
 */
#include "tools/function_parser.h"

#include "platform/number_format.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

namespace velmar::tools {

namespace {

// A template text must contain no blank, because pickerTemplateOf recovers it from a picker item
// by cutting at the first one.
constexpr PickerTemplate Templates[] = {
    {"-", "Subtract"},
    {"*", "Multiply"},
    {"/", "Divide"},
    {"+", "Add"},
    {"abs()", "Absolute value"},
    {"acos()", "Arccosine in degrees"},
    {"acosec()", "Arccosecant in degrees"},
    {"acosech()", "Hyperbolic arccosecant in degrees"},
    {"acosh()", "Hyperbolic arccosine"},
    {"acot()", "Arccotangent in degrees"},
    {"acoth()", "Hyperbolic arccotangent"},
    {"asec()", "Arcsecant in degrees"},
    {"asech()", "Hyperbolic arcsecant"},
    {"asin()", "Arcsine in degrees"},
    {"asinh()", "Hyperbolic arcsine"},
    {"atan()", "Arctangent in degrees"},
    {"atanh()", "Hyperbolic arctangent"},
    {"ceil()", "Ceiling function"},
    {"cos()", "Cosine"},
    {"coscube()", "Cosine cubed"},
    {"coscuberad()", "Cosine cubed of radians"},
    {"cosec()", "Cosecant"},
    {"coseccube()", "Cosecant cubed"},
    {"coseccuberad()", "Cosecant cubed of radians"},
    {"cosech()", "Hyperbolic cosecant"},
    {"cosechcube()", "Hyperbolic cosecant cubed"},
    {"cosechsq()", "Hyperbolic cosecant squared"},
    {"cosecrad()", "Cosecant of radians"},
    {"cosecsq()", "Cosecant squared"},
    {"cosecsqrad()", "Cosecant squared of radians"},
    {"cosh()", "Hyperbolic cosine"},
    {"coshcube()", "Hyperbolic cosine cubed"},
    {"coshsq()", "Hyperbolic cosine squared"},
    {"cosrad()", "Cosine of radians"},
    {"cossq()", "Cosine squared"},
    {"cossqrad()", "Cosine squared of radians"},
    {"cot()", "Cotangent"},
    {"cotcube()", "Cotangent cubed"},
    {"cotcuberad()", "Cotangent cubed of radians"},
    {"coth()", "Hyperbolic cotangent"},
    {"cothcube()", "Hyperbolic cotangent cubed"},
    {"cothsq()", "Hyperbolic cotangent squared"},
    {"cotrad()", "Cotangent of radians"},
    {"cotsq()", "Cotangent squared"},
    {"cotsqrad()", "Cotangent squared of radians"},
    {"diff(,)", "Difference (requires two values)"},
    {"divis(,)", "Division (requires two values)"},
    {"exp()", "Exponential"},
    {"floor()", "Floor function"},
    {"fth()", "Fourth power"},
    {"heav(,)", "Heaviside function (requires two values)"},
    {"hypot(,)", "Hypotenuse (requires two values)"},
    {"idiv(,)", "Division of integers (requires two values)"},
    {"int()", "Truncate (delete decimal portion)"},
    {"intpower(,)", "Integer power (requires two values)"},
    {"leg(,)", "Leg (requires two values)"},
    {"ln()", "Natural logarithm"},
    {"log()", "Logarithm base 10"},
    {"log2()", "Logarithm base 2"},
    {"logn(,)", "Logarithm base 'n' (requires two values)"},
    {"max(,)", "Maximum value (requires two values)"},
    {"min(,)", "Minumum value (requires two values)"},
    {"mod(,)", "Modulo (requires two values)"},
    {"neg()", "Negate"},
    {"ph()", "Phase function"},
    {"pi", "Returns pi (3.14159...)"},
    {"power(,)", "Power (requires two values)"},
    {"prod(,)", "Product (requires two values)"},
    {"radacos()", "Arccosine returned in radians"},
    {"radacosec()", "Arccosecant returned in radians"},
    {"radacot()", "Arccotangent returned in radians"},
    {"radasec()", "Arcsecant returned in radians"},
    {"radasin()", "Arcsine returned in radians"},
    {"radatan()", "Arctangent returned in radians"},
    {"radius(,)", "Radius (requires two values)"},
    {"random()", "Random function"},
    {"rnd()", "Random (plus argument)"},
    {"rndlim()", "Random (with limit)"},
    {"root(,)", "Root (requires two values)"},
    {"sec()", "Secant"},
    {"seccube()", "Secant cubed"},
    {"seccuberad()", "Secant cubed of radians"},
    {"sech()", "Hyperbolic secant"},
    {"sechcube()", "Hyperbolic secant cubed"},
    {"sechsq()", "Hyperbolic secant squared"},
    {"secrad()", "Secant of radians"},
    {"secsq()", "Secant squared"},
    {"secsqrad()", "Secant squared of radians"},
    {"sign()", "Sign function"},
    {"sin()", "Sine"},
    {"sincube()", "Sine cubed"},
    {"sincuberad()", "Sine cubed of radians"},
    {"sinh()", "Hyperbolic sine"},
    {"sinhcube()", "Hyperbolic sine cubed"},
    {"sinhsq()", "Hyperbolic sine squared"},
    {"sinrad()", "Sine of radians"},
    {"sinsq()", "Sine squared"},
    {"sinsqrad()", "Sine squared of radians"},
    {"sqr()", "Square"},
    {"sqrt()", "Square root"},
    {"sum(,)", "Sum (requires two values)"},
    {"tan()", "Tangent"},
    {"tancube()", "Tangent cubed"},
    {"tancuberad()", "Tangent cubed of radians"},
    {"tanh()", "Hyperbolic tangent"},
    {"tanhcube()", "Hyperbolic tangent cubed"},
    {"tanhsq()", "Hyperbolic tangent squared"},
    {"tanrad()", "Tangent of radians"},
    {"tansq()", "Tangent squared"},
    {"tansqrad()", "Tangent squared of radians"},
    {"thr()", "Third power"},
    {"trunc()", "Truncate (delete decimal portion)"},
    {"zero()", "Zero function (see help)"},
};

// Padding does not shorten a longer text, so a template of 18 characters or more would run
// straight into its description and could no longer be split off. The longest one,
// "coseccuberad()", has 14 and leaves 4 blanks.
constexpr int PickerColumn = 18;

} // namespace

// The span views a constant array with static storage, so callers may keep it without copying.
std::span<const PickerTemplate> pickerTemplates()
{
    return Templates;
}

// Items come out in the order of Templates, so an index into this list is also an index into
// pickerTemplates().
QStringList pickerItems()
{
    QStringList items;
    for (const PickerTemplate &t : Templates)
        items.append(QString::fromLatin1(t.text).leftJustified(PickerColumn, QLatin1Char(' '))
                     + QString::fromLatin1(t.description));
    return items;
}

// Undoes the padding of pickerItems: "sin()" followed by blanks and "Sine" gives "sin()". An item
// without a blank comes back whole.
QString pickerTemplateOf(const QString &item)
{
    const qsizetype blank = item.indexOf(QLatin1Char(' '));
    return blank < 0 ? item : item.left(blank);
}

Insertion insertTemplate(const QString &formula, int caret, const QString &templateText)
{
    // QString::insert past the end would fill the gap with blanks, so the caret is first brought
    // into the text: with "2*A", a caret of 9 becomes 3 and one of -1 becomes 0.
    const qsizetype at = std::clamp<qsizetype>(caret, 0, formula.size());
    QString text = formula;
    text.insert(at, templateText);
    return {text, int(text.size())};
}

// Removes ASCII punctuation and symbols by code range, so that operators and brackets cannot
// become part of a name. The gap at 95 keeps "_", and 32 lies below the first range, so blanks
// stay too: "a+b_1" becomes "ab_1". Characters above 126 pass unchanged.
QString filterUserName(const QString &name)
{
    QString kept;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool dropped = (u >= 33 && u <= 47) || (u >= 58 && u <= 64) || (u >= 91 && u <= 94) || u == 96
                             || (u >= 123 && u <= 126);
        if (!dropped)
            kept += c;
    }
    return kept;
}

// Letter case does not matter, but length does: a name with a blank beside the letter is not
// matched, which is why solveOnSheet trims before asking.
bool isPredefinedName(const QString &name)
{
    return name.size() == 1 && QLatin1String(PredefinedLetters).contains(name.at(0).toUpper());
}

// Rows count from 0 in the code and from 1 in names, so row 0 gives "User1".
QString defaultUserName(int row)
{
    return QStringLiteral("User%1").arg(row + 1);
}

QString formatParserResult(double value)
{
    return QString::fromStdString(formatGeneral(value, 15, userDecimalSeparator()));
}

// Reports failures through the returned outcome: exceptions derived from std::exception are caught
// here. A user row that names a predefined letter would be assigned after it and win, so callers
// have to leave such rows out, as solveOnSheet does.
SolveOutcome solveEquation(TParser &parser, const ParserInputs &in)
{
    // The limit applies to the text as typed, blanks included, and is checked before the parser is
    // touched, so an overlong formula leaves its variables as they were.
    if (in.formula.size() > qsizetype(kMaxExpressionLength))
        return {SolveOutcome::TooLong, QString(), ExpressionTooLongMessage};
    try {
        // Variables go in before SetExpression, so that the names are known when the formula is
        // compiled and when formulaNamesOf is asked about them after an error.
        for (int i = 0; i < PredefinedCount; ++i)
            parser.AssignVariable(std::string(1, PredefinedLetters[i]), in.predefined[std::size_t(i)]);
        for (int row = 0; row < UserRowCount; ++row) {
            const std::string name = TCustomParser2::StripBlanks(in.names[std::size_t(row)].toStdString());
            if (name.empty())
                continue;   // a row without a name defines nothing
            parser.AssignVariable(name, in.values[std::size_t(row)]);
        }
        // The inner try covers compiling alone. Its two error types get the detailed message with
        // a position, while other exceptions, including those from assigning a variable or from
        // Value(), fall to the outer handler and show their own text.
        try {
            parser.SetExpression(TCustomParser2::StripBlanks(in.formula.toStdString()));
        } catch (const ESyntaxError &e) {
            return {SolveOutcome::Failed, QString(), compileErrorMessage(in.formula, e, formulaNamesOf(parser))};
        } catch (const EMissMatchingBracket &e) {
            return {SolveOutcome::Failed, QString(), compileErrorMessage(in.formula, e, formulaNamesOf(parser))};
        }
        return {SolveOutcome::Solved, formatParserResult(double(parser.Value())), QString()};
    } catch (const std::exception &e) {
        return {SolveOutcome::Failed, QString(), QString::fromStdString(e.what())};
    }
}

// parserReport builds the same "Pre" names by itself, so a change of the prefix must be made in
// both places.
QString predefinedField(int i)
{
    return QStringLiteral("Pre") + QLatin1Char(PredefinedLetters[i]);
}

// Takes a row counted from 0, whereas parserReport spells the same field names with a row counted
// from 1: row 0 here is "UserL1" there.
QString userNameField(int row)
{
    return QStringLiteral("UserL%1").arg(row + 1);
}

QString userValueField(int row)
{
    return QStringLiteral("User%1").arg(row + 1);
}

// Reads the inputs from the sheet, solves, and writes ParserResult on each path: the result when
// solved, an empty text otherwise, so that an earlier result does not remain beside a formula that
// failed.
SolveOutcome solveOnSheet(TParser &parser, Sheet &s)
{
    const QString result = QStringLiteral("ParserResult");
    ParserInputs in;
    in.formula = s.text("ExpressionEdit");
    // A variable the formula uses whose field holds nothing gives no result:
    // never one computed as if it held 0.
    const QString used = reportedLetters(in.formula);
    bool complete = true;
    for (int i = 0; i < PredefinedCount; ++i) {
        const Number v = s[predefinedField(i)];
        // An unknown value matters only if the formula uses the letter. Otherwise the 0 put in its
        // place below cannot affect the result.
        if (!v.known() && used.contains(QLatin1Char(PredefinedLetters[i])))
            complete = false;
        in.predefined[std::size_t(i)] = double(v.valueOr(0));
    }
    for (int row = 0; row < UserRowCount; ++row) {
        const QString name = s.text(userNameField(row));
        const Number v = s[userValueField(row)];
        // Skipping leaves the name in ParserInputs empty, and solveEquation passes over rows
        // without a name. The trim is needed because filterUserName keeps blanks, which
        // solveEquation would strip again and so arrive at the bare letter.
        if (isPredefinedName(name.trimmed()))
            continue;   // refused: it would overwrite the predefined letter
        if (!v.known() && userRowReported(name, in.formula))
            complete = false;
        in.names[std::size_t(row)] = name;
        in.values[std::size_t(row)] = double(v.valueOr(0));
    }
    // An overlong formula goes on to solveEquation even with values missing, so that the user gets
    // the message about its length rather than a silent empty result.
    if (!complete && in.formula.size() <= qsizetype(kMaxExpressionLength)) {
        s.setText(result, QString());
        return {};
    }
    const SolveOutcome o = solveEquation(parser, in);
    s.setText(result, o.kind == SolveOutcome::Solved ? o.result : QString());
    return o;
}

// Cleans the typed name in place and returns true if what is left is a predefined letter. Only
// with refuse set is that letter replaced by the row's default name; otherwise it stays in the
// field. The filter runs first because removing characters can produce a lone letter, as "A+"
// becomes "A".
bool userNameTyped(Sheet &s, int row, bool refuse)
{
    const QString field = userNameField(row);
    s.setText(field, filterUserName(s.text(field)));
    if (!isPredefinedName(s.text(field)))
        return false;
    if (refuse)
        s.setText(field, defaultUserName(row));
    return true;
}

int templatePicked(Sheet &s, int caret)
{
    const QString picker = QStringLiteral("FunctionSelect");
    const int index = s.index(picker);
    // No selection, or an index beyond the list, leaves the formula and the caret as they are.
    if (index < 0 || index >= s.items(picker).size())
        return caret;
    const QString formula = QStringLiteral("ExpressionEdit");
    const Insertion i = insertTemplate(s.text(formula), caret, pickerTemplateOf(s.items(picker).at(index)));
    s.setText(formula, i.text);
    // With the selection cleared, another call without a new pick takes the early exit above
    // instead of inserting the template twice.
    s.setIndex(picker, -1);
    return i.caret;
}

// Both functions hold a reference to the parser, so the returned object must not outlive it. They
// answer from the parser's state at the time of the call and are given names in upper case.
FormulaNames formulaNamesOf(const TCustomParser2 &parser)
{
    return {[&parser](const std::string &upper) { return parser.HasVariable(upper); },
            [&parser](const std::string &upper) { return parser.FunctionArguments(upper); }};
}

namespace {

// Reads a formula as the compiler does (blanks removed, letters in either case)
// and stops at the first thing that keeps it from being a formula:
//   formula  = operand { operator operand }      operators + - * / ^, no ^ after ^
//   operand  = [sign] number | [-] primary
//   primary  = number | PI | variable | function "(" formula ["," formula] ")" | "(" formula ")"
// with the compiler's own turns: after an operator a minus sign on anything but a
// number negates only the left side of a "*" or "/" (and never after "/" or "^"),
// and a formula that begins with a "+" sign holds no sum.
// Positions are counted from 1 in the text as typed.
class FormulaReader {
public:
    // Keeps references to the text and the names, so both must outlive the reader. Blanks are
    // dropped but each remaining character remembers its typed index: in "2 * x" the x is third in
    // m_chars, yet is reported as character 5. It also means that "1 2" reads as the number 12.
    FormulaReader(const QString &typed, const FormulaNames &names)
        : m_typed(typed)
        , m_names(names)
    {
        for (qsizetype i = 0; i < typed.size(); ++i)
            if (typed.at(i) != QLatin1Char(' '))
                m_chars.push_back({typed.at(i), int(i)});
    }

    // Returns the first fault, or an empty text if this grammar finds none. formula() stops
    // without complaint at whatever cannot continue it, so reaching the end must be checked here:
    // "2)" reads 2 as a whole formula and leaves the bracket over.
    QString fault()
    {
        if (m_chars.empty())
            return QString();   // an empty formula is no error
        m_at = 0;
        advance();
        if (formula(Token{}) && m_token.kind != Token::End) {
            if (m_token.kind == Token::Close)
                fail(QStringLiteral("The closing bracket %1 has no opening bracket before it.").arg(where(m_token)));
            else
                unexpectedAfterOperand();
        }
        return m_fault;
    }

private:
    struct Char {
        QChar c;
        int typedIndex;
    };
    // The default kind End also serves as "no token": formula() and operand() use an empty Token
    // for a sign that is absent, and fault() passes one to say that nothing stands before the
    // formula. The end index is exclusive.
    struct Token {
        enum Kind { Number, Name, Operator, Open, Close, Comma, Bad, End } kind = End;
        int start = 0;   // in m_chars
        int end = 0;
        int secondPoint = -1;   // Number: where a second decimal point stands
    };

    // Past the end this yields a null character, which is neither digit, letter nor point, so
    // advance() can look ahead without checking the length.
    QChar at(int i) const { return i < int(m_chars.size()) ? m_chars[std::size_t(i)].c : QChar(); }
    static bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
    static bool isNameStart(QChar c) { return (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('Z')) || c == QLatin1Char('_'); }

    // Cuts from the typed text, so blanks inside a token are shown as the user wrote them. upper()
    // removes them again for comparisons and lookups.
    QString text(const Token &t) const
    {
        if (t.kind == Token::End)
            return QString();
        const int from = m_chars[std::size_t(t.start)].typedIndex;
        const int to = m_chars[std::size_t(t.end - 1)].typedIndex;
        return m_typed.mid(from, to - from + 1);
    }
    QString upper(const Token &t) const { return text(t).remove(QLatin1Char(' ')).toUpper(); }
    // Needs an index inside m_chars. The token at the end of the formula starts one past the last
    // character, so callers of where() must rule it out first.
    int position(int charIndex) const { return m_chars[std::size_t(charIndex)].typedIndex + 1; }
    QString where(const Token &t) const { return QStringLiteral("(character %1)").arg(position(t.start)); }
    static QString quoted(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

    // Scans the next token into m_token and keeps the one before for missingOperator(). Because
    // m_token is overwritten, methods copy it before they advance if they still need it for a
    // message.
    void advance()
    {
        m_previous = m_token;
        Token t;
        t.start = m_at;
        const QChar c = at(m_at);
        if (m_at >= int(m_chars.size())) {
            t.kind = Token::End;
        } else if (isDigit(c) || c == QLatin1Char('.')) {
            t.kind = Token::Number;
            while (isDigit(at(m_at)))
                ++m_at;
            if (at(m_at) == QLatin1Char('.')) {
                ++m_at;
                while (isDigit(at(m_at)))
                    ++m_at;
            }
            const QChar e = at(m_at).toUpper();
            const QChar after = at(m_at + 1);
            // An "E" belongs to the number only if a digit follows, directly or after a sign.
            // "2E-3" is one number, while "2E+X" gives the number 2, the name E, the operator and
            // X, so a variable E right after a number is reported as a missing operator.
            if (e == QLatin1Char('E') && (isDigit(after) || ((after == QLatin1Char('+') || after == QLatin1Char('-'))
                                                              && isDigit(at(m_at + 2))))) {
                m_at += isDigit(after) ? 1 : 2;
                while (isDigit(at(m_at)))
                    ++m_at;
            }
            // A point still standing here cannot belong to the number: "1.2.3" stops before the
            // second point, which is recorded so that number() can name its position.
            if (at(m_at) == QLatin1Char('.'))
                t.secondPoint = m_at;
        } else if (isNameStart(c)) {
            t.kind = Token::Name;
            while (isNameStart(at(m_at)) || isDigit(at(m_at)))
                ++m_at;
        } else {
            ++m_at;
            if (QStringLiteral("+-*/^").contains(c))
                t.kind = Token::Operator;
            else if (c == QLatin1Char('('))
                t.kind = Token::Open;
            else if (c == QLatin1Char(')'))
                t.kind = Token::Close;
            else if (c == QLatin1Char(','))
                t.kind = Token::Comma;
            else
                t.kind = Token::Bad;
        }
        t.end = std::max(m_at, t.start + (t.kind == Token::End ? 0 : 1));
        m_token = t;
    }

    // Keeps only the first message and returns false, so that a method can report and give up in
    // one statement while its callers pass the false upward.
    bool fail(const QString &message)
    {
        if (m_fault.isEmpty())
            m_fault = message;
        return false;
    }

    // The kind is tested first, which also keeps an empty Token, whose start is 0, from matching
    // the first character of the formula.
    bool isOperator(const Token &t, char op) const { return t.kind == Token::Operator && at(t.start) == QLatin1Char(op); }

    // A formula up to a closing bracket, a comma or the end, after `before` (the
    // bracket or comma it follows; none at the start).
    bool formula(const Token &before)
    {
        Token sign;
        // As the first operand, this reports a sign only for a "+" before a number. A leading
        // minus needs no follow-up, so "-A+B" is accepted.
        if (!operand(true, before, sign))
            return false;
        // A formula that begins with a "+" sign is no sum; a minus sign on no
        // number after an operator negates only the left side of a "*" or "/".
        const Token leadingPlus = isOperator(sign, '+') ? sign : Token{};
        Token negated;
        Token negatedAfter;
        bool afterPower = false;
        while (m_token.kind == Token::Operator) {
            const Token op = m_token;
            // Only a "^" directly after another power is refused: "2^3^2" fails at the second "^",
            // while "2^3*4^2" passes because the "*" resets afterPower.
            if (isOperator(op, '^') && afterPower)
                return fail(QStringLiteral("%1 %2 follows a power: write powers of powers in brackets, as "
                                           "(2^3)^2 or 2^(3^2).").arg(quoted(QStringLiteral("^")), where(op)));
            // A negated operand is held until the next operator shows whether it is allowed.
            // "A*-B*C" passes, since the second "*" clears it, and "A*-B+C" fails at the "+". A
            // "^" decides nothing, so "A*-B^2*C" stays open until its last "*".
            if (negated.kind != Token::End && !isOperator(op, '^')) {
                if (!isOperator(op, '*') && !isOperator(op, '/'))
                    return signAfterOperator(negated, negatedAfter);
                negated = Token{};
            }
            if (isOperator(op, '+') && leadingPlus.kind != Token::End)
                return fail(QStringLiteral("The sign \"+\" %1 cannot begin a sum: leave it out.").arg(where(leadingPlus)));
            afterPower = isOperator(op, '^');
            advance();
            if (!operand(false, op, sign))
                return false;
            if (isOperator(sign, '-')) {
                negated = sign;
                negatedAfter = op;
            }
        }
        // The formula ended while a negated operand still waited for its "*" or "/", as in "A*-B".
        if (negated.kind != Token::End)
            return signAfterOperator(negated, negatedAfter);
        return true;
    }

    bool signAfterOperator(const Token &sign, const Token &op)
    {
        return fail(QStringLiteral("The minus sign %1 follows %2: only a number may carry a sign there; put "
                                   "anything else in brackets, as A*(-B).").arg(where(sign), quoted(text(op))));
    }

    // An operand after `op`: an operator, or with `first` the bracket or comma
    // that starts a formula (where a minus sign may negate anything). `sign` is
    // set to the minus sign of a negated operand after an operator, and to the
    // "+" of a signed number that starts the formula.
    bool operand(bool first, const Token &op, Token &sign)
    {
        sign = Token{};
        if (m_token.kind != Token::Operator || !(isOperator(m_token, '-') || isOperator(m_token, '+')))
            return primary(op);
        const Token s = m_token;
        advance();
        // A signed number is accepted after each operator, so "2/-3" and "2^-3" pass, where "2/-A"
        // is refused further down.
        if (m_token.kind == Token::Number) {
            if (first && isOperator(s, '+'))
                sign = s;
            return number();
        }
        // This must come before the test for "/" and "^" below, or "2/-PI" would be refused like
        // "2/-A".
        if (isOperator(s, '-') && upper(m_token) == QLatin1String("PI")) {
            advance();   // -PI is a number of its own
            return true;
        }
        if (isOperator(s, '+'))
            return fail(QStringLiteral("The sign \"+\" %1 may stand only before a number.").arg(where(s)));
        // After "/" or "^" a negated operand fails at once. After "+", "-" or "*" it is handed
        // back in sign, and formula() decides by the operator that follows.
        if (!first && (isOperator(op, '/') || isOperator(op, '^')))
            return signAfterOperator(s, op);
        if (m_token.kind == Token::Operator)
            return fail(QStringLiteral("%1 %2 follows the minus sign: put the negative value in brackets, "
                                       "as -(-A).").arg(quoted(text(m_token)), where(m_token)));
        if (!first)
            sign = s;
        return primary(s);
    }

    bool number()
    {
        const QString digits = upper(m_token);
        // Accepts a digit at the start or right after a point, so "5." and ".5" pass. A lone "."
        // or ".E5" has neither and fails.
        if (!digits.contains(QRegularExpression(QStringLiteral("^\\d|\\.\\d"))))
            return fail(QStringLiteral("The decimal point %1 has no digit with it.").arg(where(m_token)));
        if (m_token.secondPoint >= 0)
            return fail(QStringLiteral("The number %1 has a second decimal point (character %2).")
                            .arg(where(m_token)).arg(position(m_token.secondPoint)));
        // The conversion gives infinity when the value overflows a double, as for "1E999".
        if (!std::isfinite(digits.toDouble()))
            return fail(QStringLiteral("The number %1 %2 is larger than any the parser can hold (about 1.8E308).")
                            .arg(quoted(text(m_token)), where(m_token)));
        advance();
        return true;
    }

    // A primary after `before` (an operator, a sign, a bracket or a comma; none at
    // the start).
    bool primary(const Token &before)
    {
        const Token t = m_token;
        switch (t.kind) {
        case Token::Number:
            return number();
        case Token::Name:
            return name();
        case Token::Open: {
            advance();
            if (m_token.kind == Token::Close)
                return fail(QStringLiteral("The brackets %1 hold nothing.").arg(where(t)));
            return formula(t) && close(t);
        }
        case Token::Bad:
            return fail(QStringLiteral("The character %1 %2 cannot be used in a formula.").arg(quoted(text(t)), where(t)));
        case Token::End:
            if (before.kind == Token::Operator || before.kind == Token::Comma)
                return fail(QStringLiteral("The expression ends with %1 %2: a number, a variable or a bracket "
                                           "must follow it.").arg(quoted(text(before)), where(before)));
            return fail(QStringLiteral("A number or a variable is missing at the end."));
        case Token::Close:
        case Token::Comma:
        case Token::Operator:
            if (t.kind == Token::Close && before.kind == Token::End)
                return fail(QStringLiteral("The closing bracket %1 has no opening bracket before it.").arg(where(t)));
            if (before.kind == Token::Operator || before.kind == Token::Comma)
                return fail(QStringLiteral("%1 %2 is followed by %3 (character %4): a number, a variable or a "
                                           "bracket must come between them.")
                                .arg(quoted(text(before)), where(before), quoted(text(t)))
                                .arg(position(t.start)));
            return fail(QStringLiteral("%1 %2 has no number or variable before it.").arg(quoted(text(t)), where(t)));
        }
        return false;
    }

    // Whether "(" follows decides how the name is looked up: with a bracket it is tried as a
    // function first, without one as a variable. The advance before the test is what brings the
    // bracket into m_token, hence the copy in t.
    bool name()
    {
        const Token t = m_token;
        const QString n = upper(t);
        const std::string key = n.toStdString();
        advance();
        if (m_token.kind != Token::Open) {
            if (n == QLatin1String("PI") || m_names.isVariable(key))
                return true;
            if (m_names.functionArguments(key) != 0)
                return fail(QStringLiteral("%1 %2 is a function: its value goes in brackets, as %3(30).")
                                .arg(quoted(text(t)), where(t), text(t)));
            return fail(QStringLiteral("%1 %2 is neither a variable nor a function.").arg(quoted(text(t)), where(t)));
        }
        // A set of bits, not a count: 1 allows one value, 2 allows two, 3 allows either, and 0
        // means that there is no such function.
        const int arguments = m_names.functionArguments(key);
        if (arguments == 0) {
            // A variable directly before a bracket is taken as a forgotten operator, so "PI(2)" is
            // told that one is missing between "PI" and "(".
            if (n == QLatin1String("PI") || m_names.isVariable(key))
                return missingOperator();
            return fail(QStringLiteral("%1 %2 is no function.").arg(quoted(text(t)), where(t)));
        }
        const Token open = m_token;
        advance();
        if (m_token.kind == Token::Close)
            return fail(QStringLiteral("The brackets of %1 %2 hold nothing: it needs %3.")
                            .arg(quoted(text(t)), where(t), valuesNeeded(arguments)));
        if (!formula(open))
            return false;
        int count = 1;
        while (m_token.kind == Token::Comma) {
            // The comma is judged before the value behind it is read, so a surplus one is reported
            // at its own position. It also keeps count from passing 2.
            if (count == 2 || !(arguments & 2))
                return fail(QStringLiteral("%1 %2 takes %3: the comma %4 is one too many.")
                                .arg(quoted(text(t)), where(t), valuesNeeded(arguments), where(m_token)));
            const Token comma = m_token;
            advance();
            if (!formula(comma))
                return false;
            ++count;
        }
        if (!close(open))
            return false;
        // Catches too few values: a function that takes only two has the bits 2, and with one
        // value 2 & 1 is 0. With two values 2 & 2 is not 0 and the call is accepted.
        if (!(arguments & count))
            return fail(QStringLiteral("%1 %2 needs %3.").arg(quoted(text(t)), where(t), valuesNeeded(arguments)));
        return true;
    }

    static QString valuesNeeded(int arguments)
    {
        if (arguments == 2)
            return QStringLiteral("two values separated by a comma");
        if (arguments == 1)
            return QStringLiteral("one value");
        return QStringLiteral("one value, or two separated by a comma");
    }

    // The closing bracket of `open`, after the values inside.
    bool close(const Token &open)
    {
        // Runs after formula() succeeded, so no operator can be waiting here. A function's commas
        // were already consumed in name(), so one met here stands in plain brackets, as in
        // "(1,2)".
        switch (m_token.kind) {
        case Token::Close:
            advance();
            return true;
        case Token::End:
            return fail(QStringLiteral("The bracket opened %1 is not closed.").arg(where(open)));
        case Token::Comma:
            return fail(QStringLiteral("The comma %1 stands in brackets that are no function's.").arg(where(m_token)));
        default:
            return unexpectedAfterOperand();
        }
    }

    // Relies on m_previous being the last token of the finished operand and m_token the one that
    // follows. "2A" gives "2" and "A" (character 2). The current token must not be the end,
    // because where() needs a character.
    bool missingOperator()
    {
        return fail(QStringLiteral("An operator is missing between %1 and %2 %3.")
                        .arg(quoted(text(m_previous)), quoted(text(m_token)), where(m_token)));
    }

    // After a whole operand, where an operator, a bracket, a comma or the end belongs.
    bool unexpectedAfterOperand()
    {
        switch (m_token.kind) {
        case Token::Comma:
            return fail(QStringLiteral("The comma %1 stands outside a function's brackets.").arg(where(m_token)));
        case Token::Bad:
            return fail(QStringLiteral("The character %1 %2 cannot be used in a formula.")
                            .arg(quoted(text(m_token)), where(m_token)));
        default:
            return missingOperator();
        }
    }

    const QString &m_typed;
    const FormulaNames &m_names;
    std::vector<Char> m_chars;
    int m_at = 0;
    Token m_token;
    Token m_previous;
    QString m_fault;
};

} // namespace

QString formulaFault(const QString &formula, const FormulaNames &names)
{
    // The reader keeps references to both arguments, which is fine for a temporary that is gone
    // when this statement ends.
    return FormulaReader(formula, names).fault();
}

// Builds three lines: the compiler's own first line, the formula, and the fault. The parser has
// already rejected the formula, so if FormulaReader finds nothing wrong the last piece of the
// compiler's message is used, or else a pointer to Help.
QString compileErrorMessage(const QString &formula, const EMathParserError &error, const FormulaNames &names)
{
    // The compiler's message: its first line, then the pieces it could not read.
    const QStringList compiler = QString::fromStdString(error.what()).split(QLatin1Char('\r'));
    // Blanks at the ends are no part of it: characters are counted from the first.
    const QString shown = formula.trimmed();
    // The trimmed text is both shown and read, so positions match what the user sees: for "  2*"
    // the message shows "2*" and places the "*" at character 2.
    QString fault = formulaFault(shown, names);
    if (fault.isEmpty()) {
        const QString piece = compiler.size() > 1 ? compiler.last() : QString();
        fault = piece.isEmpty() ? QStringLiteral("See Help for how a formula is written.")
                                : QStringLiteral("The part \"%1\" cannot be read.").arg(piece);
    }
    return compiler.first() + QLatin1Char('\n') + shown + QLatin1Char('\n') + fault;
}

namespace {

// The names of the variables a formula uses, in upper case: the runs of letters,
// digits and "_" that begin with a letter or "_" and are not followed by "(" (a
// function). Numbers ("2E3", "1E-5") begin with a digit and are no names.
QStringList variableNames(const QString &formula)
{
    QString text = formula;
    text.remove(QLatin1Char(' '));
    QStringList names;
    auto isNameCharacter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
               || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
    };
    for (qsizetype i = 0; i < text.size();) {
        if (!isNameCharacter(text.at(i))) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isNameCharacter(text.at(end)))
            ++end;
        const QString run = text.mid(i, end - i);
        const bool call = end < text.size() && text.at(end) == QLatin1Char('(');
        // The whole run is skipped when it begins with a digit, so "2E3" yields no E3. For
        // "2*x+sin(y)" the list is X and Y. A name used twice is listed twice, which does not
        // matter to the callers, as they only ask whether it is contained.
        if (!run.at(0).isDigit() && !call)
            names << run.toUpper();
        i = end;
    }
    return names;
}

} // namespace

// Returns the letters in the order of PredefinedLetters, each once, whatever their order in the
// formula. Only a name of exactly one letter counts, so "AB" reports neither A nor B.
QString reportedLetters(const QString &formula)
{
    const QStringList names = variableNames(formula);
    QString letters;
    for (const char letter : std::string_view(PredefinedLetters))
        if (names.contains(QString(QLatin1Char(letter))))
            letters += QLatin1Char(letter);
    return letters;
}

// Prepares the row's name as variableNames prepares the formula, without blanks and in upper case,
// so a row named "ab c" matches "2*ABC". A blank name matches nothing.
bool userRowReported(const QString &name, const QString &formula)
{
    QString stripped = name;
    stripped.remove(QLatin1Char(' '));
    return !stripped.isEmpty() && variableNames(formula).contains(stripped.toUpper());
}

// Lists only the variables the formula uses, and leaves out a section heading when its section
// would be empty. Values are the field texts as they stand; nothing is solved again, so
// ParserResult must already be filled in.
Report parserReport(const FieldTexts &t)
{
    const QString formula = t["ExpressionEdit"];
    const QString letters = reportedLetters(formula);
    QStringList head = {QStringLiteral("  EQUATION CALCULATOR AND PARSER"), QStringLiteral(" "),
                        QStringLiteral("   Equation:"), QStringLiteral("  ") + formula};
    QStringList rest;
    if (!letters.isEmpty()) {
        rest << QStringLiteral(" ") << QStringLiteral("  -------- Predefined Variables --------");
        for (QChar letter : letters)
            rest << QStringLiteral("   %1 = ").arg(letter) + t[QStringLiteral("Pre") + letter];
    }
    rest << QStringLiteral(" ");
    QStringList users;
    for (int row = 1; row <= UserRowCount; ++row) {
        const QString name = t[QStringLiteral("UserL%1").arg(row)];
        if (userRowReported(name, formula))
            users << name + QStringLiteral(" = ") + t[QStringLiteral("User%1").arg(row)];
    }
    if (!users.isEmpty())
        rest << QStringLiteral("  -------- User Defined Variables --------") << users;
    rest << QStringLiteral("  ") << QStringLiteral("Result = ") + t["ParserResult"];
    // Clipboard and file get the same lines, while the printed form has one more blank line
    // between the equation and the rest.
    return Report{
        .clipboard = head + rest,
        .file = head + rest,
        .printer = head + QStringList{QStringLiteral(" ")} + rest,
        .leadIn = LeadIn::None,
    };
}

} // namespace velmar::tools
