// What the Calculation window shows for conversions between the units of the
// unit tables, for scripts/check_unit_texts.py, which compares it with the exact
// results of the units' definitions. Run by the test suite through that script.
//
//   velmar_unit_texts factors
//       every unit of every table: "<file>\t<unit>\t<factor>\t<group>", the
//       factor as the exact hexadecimal text of its long double ("%La");
//   velmar_unit_texts texts <value>...
//       reads "<file>\t<unit>" lines from standard input, the units to convert
//       between, and for every ordered pair of them within one table that the
//       To list offers, types each value into the From field of a Calculation
//       window on the table's category and writes
//       "<file>\t<from>\t<to>\t<kind>\t<text>..." with the To field's texts.
//   velmar_unit_texts pairs
//       reads "<file>\t<from>\t<to>\t<value>..." lines from standard input and
//       types those values into the From field for that pair alone, writing the
//       same line as `texts` ("<kind>" is "-" when the To list does not offer
//       the pair).
//   Fifteen decimal places, no thousands separator, "." as the separator.

#include "conversion/calculation.h"
#include "conversion/conversion_categories.h"
#include "conversion/unit_reference_testing.h"
#include "core/conversion_globals.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace velmar;

namespace {

const ConversionCategoryInfo *categoryOf(std::span<const Unit> (*units)())
{
    for (int id = 1; id <= 33; ++id) {
        const ConversionCategoryInfo *c = conversionCategory(id);
        if (c && c->units == units)
            return c;
    }
    return nullptr;
}

void writeFactors()
{
    for (const testing::ReferenceTable &t : testing::referenceTables()) {
        for (const Unit &u : t.units()) {
            char hex[64];
            std::snprintf(hex, sizeof hex, "%La", u.factor);
            std::cout << t.file << '\t' << u.name() << '\t' << hex << '\t' << u.group << '\n';
        }
    }
}

// The category whose window shows table `t`; nullptr, and a message, when none does.
const ConversionCategoryInfo *windowCategory(const testing::ReferenceTable &t)
{
    const ConversionCategoryInfo *category = categoryOf(t.units);
    if (!category)
        std::cerr << t.file << ": no category shows this table\n";
    return category;
}

// "<kind>\t<text>..." for the values typed into the From field of `calc`, whose
// two units are chosen.
std::string typedTexts(Calculation &calc, const std::vector<QString> &values)
{
    calc.fetchFactors();
    std::string out = std::to_string(calc.state().ConversionKind);
    for (const QString &v : values) {
        const FieldUpdate u = calc.convertFromField(v);
        out += '\t';
        out += u.complete ? u.otherText.toStdString() : std::string("(none)");
    }
    return out;
}

int writeTexts(const std::vector<QString> &values)
{
    std::map<std::string, std::set<QString>> wanted;
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            wanted[line.substr(0, tab)].insert(QString::fromStdString(line.substr(tab + 1)));
    }
    for (const testing::ReferenceTable &t : testing::referenceTables()) {
        const auto units = wanted.find(t.file);
        if (units == wanted.end())
            continue;
        const ConversionCategoryInfo *category = windowCategory(t);
        if (!category)
            return 1;
        Calculation calc(category->id, '.');
        const QStringList fromItems = calc.fromItems();
        for (int from = 0; from < fromItems.size(); ++from) {
            if (!units->second.contains(fromItems[from]))
                continue;
            calc.chooseFromRow(from);
            const QStringList toItems = calc.toItems();
            for (int to = 0; to < toItems.size(); ++to) {
                if (!units->second.contains(toItems[to]) || toItems[to] == fromItems[from])
                    continue;
                calc.chooseToRow(to);
                std::cout << t.file << '\t' << fromItems[from].toStdString() << '\t' << toItems[to].toStdString()
                          << '\t' << typedTexts(calc, values) << '\n';
            }
        }
    }
    return 0;
}

int writePairs()
{
    std::map<std::string, const testing::ReferenceTable *> tables;
    for (const testing::ReferenceTable &t : testing::referenceTables())
        tables[t.file] = &t;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList f = QString::fromStdString(line).split(QLatin1Char('\t'));
        if (f.size() < 3)
            continue;
        const auto table = tables.find(f[0].toStdString());
        if (table == tables.end()) {
            std::cerr << line << ": no such table\n";
            return 1;
        }
        const ConversionCategoryInfo *category = windowCategory(*table->second);
        if (!category)
            return 1;
        Calculation calc(category->id, '.');
        calc.chooseFromRow(static_cast<int>(calc.fromItems().indexOf(f[1])));
        calc.chooseToRow(static_cast<int>(calc.toItems().indexOf(f[2])));
        std::cout << (f[0] + QLatin1Char('\t') + f[1] + QLatin1Char('\t') + f[2]).toStdString() << '\t';
        if (!calc.fromUnitChosen() || !calc.toUnitChosen()) {
            std::cout << "-\n";
            continue;
        }
        const std::vector<QString> values(f.begin() + 3, f.end());
        std::cout << typedTexts(calc, values) << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "factors") {
        writeFactors();
        return 0;
    }
    DecimalPlaces = 15;
    ThousandsSeparator = false;
    if (mode == "pairs")
        return writePairs();
    if (mode == "texts" && argc > 2) {
        std::vector<QString> values;
        for (int i = 2; i < argc; ++i)
            values.push_back(QString::fromUtf8(argv[i]));
        return writeTexts(values);
    }
    std::cerr << "usage: velmar_unit_texts factors | texts <value>... | pairs\n";
    return 2;
}
