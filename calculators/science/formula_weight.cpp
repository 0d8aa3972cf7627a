#include "calculators/science/formula_weight.h"

#include "platform/cp1252.h"
#include "platform/number_format.h"

namespace velmar::science {

const std::array<AtomicWeight, AtomicWeightCount> AtomicWeights = {{
    {"Ac", 227L}, {"Ag", 107.868L}, {"Al", 26.9815L}, {"Am", 243L},
    {"Ar", 39.948L}, {"As", 74.9216L}, {"At", 210L}, {"Au", 196.9665L},
    {"B", 10.81L}, {"Ba", 137.34L}, {"Be", 9.01218L}, {"Bi", 208.9806L},
    {"Bk", 245L}, {"Br", 79.904L}, {"C", 12.011L}, {"Ca", 40.08L},
    {"Cd", 112.4L}, {"Ce", 140.12L}, {"Cf", 248L}, {"Cl", 35.453L},
    {"Cm", 247L}, {"Co", 58.9332L}, {"Cr", 51.996L}, {"Cs", 132.9055L},
    {"Cu", 63.546L}, {"D", 2.016L}, {"Dy", 162.5L}, {"Er", 167.26L},
    {"Es", 254L}, {"Eu", 151.96L}, {"F", 18.9984L}, {"Fe", 55.847L},
    {"Fm", 253L}, {"Fr", 223L}, {"Ga", 69.72L}, {"Gd", 157.25L},
    {"Ge", 72.59L}, {"H", 1.008L}, {"He", 4.00026L}, {"Hf", 178.49L},
    {"Hg", 200.59L}, {"Ho", 164.9303L}, {"I", 126.9045L}, {"In", 114.82L},
    {"Ir", 192.22L}, {"K", 39.102L}, {"Kr", 83.8L}, {"La", 138.9055L},
    {"Li", 6.941L}, {"Lr", 260L}, {"Lu", 174.97L}, {"Md", 256L},
    {"Mg", 24.305L}, {"Mn", 54.938L}, {"Mo", 95.94L}, {"N", 14.0067L},
    {"Na", 22.9898L}, {"Nb", 92.9064L}, {"Nd", 144.24L}, {"Ne", 20.179L},
    {"Ni", 58.7L}, {"No", 259L}, {"Np", 237.0482L}, {"O", 15.9994L},
    {"Os", 190.2L}, {"P", 30.9738L}, {"Pa", 231.0359L}, {"Pb", 207.2L},
    {"Pd", 106.4L}, {"Pm", 147L}, {"Po", 210L}, {"Pr", 140.9077L},
    {"Pt", 195.09L}, {"Pu", 242L}, {"Ra", 226.0254L}, {"Rb", 85.4678L},
    {"Re", 186.207L}, {"Rh", 102.9055L}, {"Rn", 222L}, {"Ru", 101.07L},
    {"S", 32.06L}, {"Sb", 121.75L}, {"Sc", 44.9559L}, {"Se", 78.96L},
    {"Si", 28.086L}, {"Sm", 150.4L}, {"Sn", 118.69L}, {"Sr", 87.62L},
    {"Ta", 180.9479L}, {"Tb", 158.9254L}, {"Tc", 98.9062L}, {"Te", 127.6L},
    {"Th", 232.0381L}, {"Ti", 47.9L}, {"Tl", 204.37L}, {"Tm", 168.9342L},
    {"U", 238.029L}, {"V", 50.9414L}, {"W", 183.85L}, {"Xe", 131.3L},
    {"Y", 88.9059L}, {"Yb", 173.04L}, {"Zn", 65.37L}, {"Zr", 91.22L},
}};

std::optional<long double> atomicWeight(std::string_view symbol)
{
    for (const AtomicWeight &a : AtomicWeights)
        if (symbol == a.symbol)
            return a.weight;
    return std::nullopt;
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// The character at i, or none ('\0') past the end.
char at(const std::string &s, size_t i)
{
    return i < s.size() ? s[i] : '\0';
}

// The number formed by at most three digits from position i on; `none` when
// there is no digit there.
int countAt(const std::string &s, size_t i, int none)
{
    int value = 0;
    int digits = 0;
    while (digits < 3 && isDigit(at(s, i + digits))) {
        value = value * 10 + (at(s, i + digits) - '0');
        ++digits;
    }
    return digits == 0 ? none : value;
}

bool endsWithWater(const std::string &s)
{
    return s.size() >= 3 && s.compare(s.size() - 3, 3, "H2O") == 0;
}

// Sums are kept in 64 bits; each step is formed in 80 bits and rounded when stored.
void add(double &sum, long double term)
{
    sum = double(sum + term);
}

} // namespace

std::string formulaEntry(const std::string &text, int caret)
{
    if (text.empty() || caret <= 0 || caret > int(text.size()))
        return text;
    bool hydrate = false;
    for (int j = 0; j < caret; ++j) {
        if (text[j] == HydrateBullet)
            hydrate = true;
        else if (hydrate && text[j] == 'H')
            hydrate = false;
    }
    if (hydrate)
        return text;
    std::string result = text;
    char &c = result[caret - 1];
    if (c == '.')
        c = HydrateBullet;
    else if (c == '0')
        c = SubscriptZero;
    else if (c >= '1' && c <= '9')
        c = char((unsigned char)SubscriptOne + (c - '1'));
    return result;
}

std::string formulaPlainCopy(const std::string &text)
{
    std::string plain = text;
    for (char &c : plain) {
        const unsigned char u = (unsigned char)c;
        if (u == 0xF0)
            c = '0';
        else if (u >= 0xE7 && u <= 0xEF)
            c = char('1' + (u - 0xE7));
    }
    return plain;
}

FormulaWeightRun formulaWeight(const std::string &text)
{
    const std::string p = formulaPlainCopy(text);
    FormulaWeightRun run;
    double running = 0, outer = 0, groupSum = 0, nestedSum = 0, nestedProduct = 0;
    int openings = 0;
    bool groupOpen = false, nested = false, nestedClosed = false, groupClosed = false;
    bool hadNested = false, bulletSeen = false, waterAdded = false;

    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        const char n = at(p, i + 1);
        if (!isLower(n) && !bulletSeen) {
            const int count = countAt(p, i + 1, 1);
            if (c == '(' && groupOpen)
                nested = true;
            if (c == '(')
                groupOpen = true;
            if (c == ')' && nested)
                nestedClosed = true;
            const bool closesGroup = c == ')' && !nested;
            if (closesGroup)
                groupClosed = true;
            if (c == '(' && groupOpen && !nested) {
                // A new group: what came before it is the outer sum, and the
                // group starts from nothing.
                outer = running;
                running = 0;
                groupSum = nestedSum = nestedProduct = 0;
                hadNested = false;
                run.weight = outer;
            }
            if (c == '(' && nested) {
                groupSum = running;
                running = 0;
                hadNested = true;
            }
            if (c == '(')
                ++openings;
            if (closesGroup && groupOpen) {
                // The atoms of this group: before a nested group, and after it.
                if (hadNested)
                    groupSum = double(groupSum + ((long double)running - nestedSum));
                else
                    groupSum = running;
            } else if (c == ')' && openings == 1) {
                groupSum = running;
            }
            if (const auto w = atomicWeight(std::string_view(&p[i], 1)); w && c >= 'A' && c <= 'Z')
                add(running, (long double)count * *w);
            if (c == HydrateBullet)
                bulletSeen = true;
        }
        if (isLower(n)) {
            const int count = countAt(p, i + 2, 1);
            if (const auto w = atomicWeight(std::string_view(&p[i], 2)))
                add(running, (long double)count * *w);
        }
        if (nested && !nestedClosed)
            nestedSum = running;
        if (nestedClosed) {
            nestedProduct = double((long double)nestedSum * countAt(p, i + 1, 1));
            nestedClosed = nested = false;
        }
        if (groupClosed) {
            running = double(((long double)groupSum + nestedProduct) * countAt(p, i + 1, 0) + outer);
            run.weight = running;
            groupClosed = groupOpen = false;
        }
        if (bulletSeen && !waterAdded) {
            std::string multiplier = "1";
            if (n == ' ' || isDigit(n)) {
                multiplier = std::string(1, n);
                for (size_t j = i + 2; j < i + 4 && isDigit(at(p, j)); ++j)
                    multiplier += p[j];
            }
            if (endsWithWater(p)) {
                if (multiplier == " ") {
                    run.error = "' ' is not a valid integer value.";
                    return run;
                }
                add(running, std::stoi(multiplier) * WaterOfHydration);
                waterAdded = true;
            }
        }
    }
    if (!groupOpen && !groupClosed && !nested && !nestedClosed)
        run.weight = running;
    return run;
}

std::string formulaWeightText(long double weight)
{
    return formatGeneral(weight, 15, userDecimalSeparator());
}

std::string formulaSymbolError(const std::string &text)
{
    const std::string p = formulaPlainCopy(text);
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c >= 'A' && c <= 'Z') {
            const size_t length = isLower(at(p, i + 1)) ? 2 : 1;
            if (!atomicWeight(std::string_view(&p[i], length)))
                return "\"" + p.substr(i, length) + "\" is no element symbol.";
            i += length - 1;
        } else if (isLower(c)) {
            return "\"" + std::string(1, c)
                   + "\" is no element symbol: symbols begin with a capital letter, as in Ca for calcium.";
        } else if (!isDigit(c) && c != '(' && c != ')' && c != ' ' && c != '.' && c != HydrateBullet) {
            return "\"" + std::string(1, c) + "\" cannot stand in a chemical formula.";
        }
    }
    return {};
}

Number formulaTextWeight(const QString &formula, QString &error)
{
    error.clear();
    if (formula.isEmpty())
        return {};
    const std::string text = toWindows1252(formula).toStdString();
    if (const std::string symbol = formulaSymbolError(text); !symbol.empty()) {
        error = QString::fromStdString(symbol);
        return {};
    }
    const FormulaWeightRun run = formulaWeight(text);
    if (!run.error.empty()) {
        error = QString::fromStdString(run.error);
        return {};
    }
    return run.weight;
}

QString formulaTyped(Sheet &s)
{
    QString error;
    const QString formula = s.text("FormulaEdit");
    const Number weight = formulaTextWeight(formula, error);
    // A formula that names no elements has no weight; a hydrate count that is
    // still a blank keeps the weight shown.
    if (error.isEmpty())
        s.setText("WtLabel",
                  weight ? QString::fromStdString(formulaWeightText(*weight)) : QString());
    else if (!formulaSymbolError(toWindows1252(formula).toStdString()).empty())
        s.setText("WtLabel", QString());
    return error;
}

Report formulaWeightReport(const FieldTexts &t)
{
    const QString formula = t["FormulaEdit"];
    const QString weight = t["WtLabel"];
    Report r;
    r.clipboard = {" FORMULA WEIGHT CALCULATION", " Chemical formula: " + formula, " Formula weight: " + weight};
    r.file = {"Formula Weight Calculation Results", " ", " Chemical formula: " + formula, "Formula weight: " + weight};
    r.printer = {" FORMULA WEIGHT CALCULATION", "Chemical formula: " + formula, "Formula weight: " + weight};
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::science
