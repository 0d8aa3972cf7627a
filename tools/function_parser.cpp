#include "tools/function_parser.h"

#include "platform/number_format.h"

#include <algorithm>
#include <exception>
#include <string_view>

namespace velmar {

namespace {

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
    {"hypot(,)", "Hypoteneuse (requires two values)"},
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

constexpr int PickerColumn = 18;

} // namespace

std::span<const PickerTemplate> pickerTemplates()
{
    return Templates;
}

QStringList pickerItems()
{
    QStringList items;
    for (const PickerTemplate &t : Templates)
        items.append(QString::fromLatin1(t.text).leftJustified(PickerColumn, QLatin1Char(' '))
                     + QString::fromLatin1(t.description));
    return items;
}

QString pickerTemplateOf(const QString &item)
{
    const qsizetype blank = item.indexOf(QLatin1Char(' '));
    return blank < 0 ? item : item.left(blank);
}

Insertion insertTemplate(const QString &formula, int caret, const QString &templateText)
{
    const qsizetype at = std::clamp<qsizetype>(caret, 0, formula.size());
    QString text = formula;
    text.insert(at, templateText);
    return {text, int(text.size())};
}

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

bool isPredefinedName(const QString &name)
{
    return name.size() == 1 && QLatin1String(PredefinedLetters).contains(name.at(0).toUpper());
}

QString defaultUserName(int row)
{
    return QStringLiteral("User%1").arg(row + 1);
}

QString formatParserResult(double value)
{
    return QString::fromStdString(formatGeneral(value, 15, userDecimalSeparator()));
}

SolveOutcome solveEquation(TParser &parser, const ParserInputs &in)
{
    if (in.formula.size() > qsizetype(kMaxExpressionLength))
        return {SolveOutcome::TooLong, QString(), ExpressionTooLongMessage};
    try {
        for (int i = 0; i < PredefinedCount; ++i)
            parser.AssignVariable(std::string(1, PredefinedLetters[i]), in.predefined[std::size_t(i)]);
        for (int row = 0; row < UserRowCount; ++row) {
            const std::string name = TCustomParser2::StripBlanks(in.names[std::size_t(row)].toStdString());
            if (name.empty())
                continue;   // a row without a name defines nothing
            parser.AssignVariable(name, in.values[std::size_t(row)]);
        }
        parser.SetExpression(TCustomParser2::StripBlanks(in.formula.toStdString()));
        return {SolveOutcome::Solved, formatParserResult(double(parser.Value())), QString()};
    } catch (const std::exception &e) {
        return {SolveOutcome::Failed, QString(), QString::fromStdString(e.what())};
    }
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
        if (!run.at(0).isDigit() && !call)
            names << run.toUpper();
        i = end;
    }
    return names;
}

} // namespace

QString reportedLetters(const QString &formula)
{
    const QStringList names = variableNames(formula);
    QString letters;
    for (const char letter : std::string_view(PredefinedLetters))
        if (names.contains(QString(QLatin1Char(letter))))
            letters += QLatin1Char(letter);
    return letters;
}

bool userRowReported(const QString &name, const QString &formula)
{
    QString stripped = name;
    stripped.remove(QLatin1Char(' '));
    return !stripped.isEmpty() && variableNames(formula).contains(stripped.toUpper());
}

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
    return Report{
        .clipboard = head + rest,
        .file = head + rest,
        .printer = head + QStringList{QStringLiteral(" ")} + rest,
        .leadIn = LeadIn::None,
    };
}

} // namespace velmar
