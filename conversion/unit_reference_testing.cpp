#include "conversion/unit_reference_testing.h"

#include "conversion/menu_unit_tables.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

namespace velmar::testing {

namespace {

constexpr std::string_view Header = "unit\tkind\tdefinition\tfactor\ttolerance\tsource\twas";

std::vector<std::string> splitTabs(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.emplace_back(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// A decimal number written the C way ("0.3048", "1e-9"), whole text or nothing.
std::optional<long double> number(std::string_view text)
{
    long double value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// "<number>" or "<number>/<number>", positive.
std::optional<long double> multiple(std::string_view text)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        const auto n = number(text);
        return n && *n > 0 ? n : std::nullopt;
    }
    const auto a = number(text.substr(0, slash));
    const auto b = number(text.substr(slash + 1));
    if (!a || !b || *a <= 0 || *b <= 0) {
        return std::nullopt;
    }
    return *a / *b;
}

// A reference factor: decimal numbers and powers of them ("2^40") joined by
// "*" and "/", read left to right ("1609.344/3600", "127/1500000"), positive.
std::optional<long double> factorExpression(std::string_view text)
{
    long double value = 1;
    char op = '*';
    while (true) {
        const std::size_t next = text.find_first_of("*/");
        std::string_view term = text.substr(0, next);
        long double t = 0;
        const std::size_t caret = term.find('^');
        if (caret == std::string_view::npos) {
            const auto n = number(term);
            if (!n)
                return std::nullopt;
            t = *n;
        } else {
            const auto base = number(term.substr(0, caret));
            int exponent = 0;
            const std::string_view e = term.substr(caret + 1);
            const auto [ptr, ec] = std::from_chars(e.data(), e.data() + e.size(), exponent);
            if (!base || e.empty() || ec != std::errc() || ptr != e.data() + e.size())
                return std::nullopt;
            t = std::pow(*base, static_cast<long double>(exponent));
        }
        value = op == '*' ? value * t : value / t;
        if (next == std::string_view::npos)
            break;
        op = text[next];
        text.remove_prefix(next + 1);
    }
    if (!(value > 0) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string figure(long double value)
{
    std::ostringstream s;
    s << std::setprecision(18) << value;
    return s.str();
}

bool within(long double shipped, long double expected, long double tolerance)
{
    return std::fabs(shipped / expected - 1) <= tolerance + 8 * LDBL_EPSILON;
}

} // namespace

std::span<const ReferenceTable> referenceTables()
{
    static constexpr ReferenceTable tables[] = {
        {"acceleration", accelerationUnits},
        {"angle", angleUnits},
        {"area", areaUnits},
        {"capacity", capacityUnits},
        {"concentration", concentrationUnits},
        {"datarate", dataRateUnits},
        {"datasize", dataSizeUnits},
        {"density", densityUnits},
        {"elecmag", elecMagUnits},
        {"energy", energyUnits},
        {"energy_ua_time", energyUATimeUnits},
        {"flow", flowUnits},
        {"force", forceUnits},
        {"force_ul", forceULUnits},
        {"heat", heatUnits},
        {"length", lengthUnits},
        {"light", lightUnits},
        {"mass", massUnits},
        {"mass_ua", massUAUnits},
        {"mass_ul", massULUnits},
        {"metprefix", metPrefixUnits},
        {"numname", numNameUnits},
        {"paper", paperUnits},
        {"power", powerUnits},
        {"pressure", pressureUnits},
        {"radiation", radiationUnits},
        {"temperature", temperatureUnits},
        {"tempint", tempIntUnits},
        {"time", timeUnits},
        {"torque", torqueUnits},
        {"velocity", velocityUnits},
        {"viscosity", viscosityUnits},
    };
    return tables;
}

ReferenceFile parseReferenceFile(std::string_view text)
{
    ReferenceFile file;
    int lineNumber = 0;
    bool headerSeen = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (!headerSeen) {
            headerSeen = true;
            if (line != Header) {
                file.errors.push_back(where + "the header is not \"" + std::string(Header) + "\"");
            }
            continue;
        }
        std::vector<std::string> f = splitTabs(line);
        if (f.size() == 6) {
            f.emplace_back();   // an empty `was` may lose its tab
        }
        if (f.size() != 7) {
            file.errors.push_back(where + "has " + std::to_string(f.size()) + " fields, not 7");
            continue;
        }
        ReferenceRow row;
        row.line = lineNumber;
        row.unit = f[0];
        row.kind = f[1];
        row.definition = f[2];
        row.source = f[5];
        row.was = f[6];
        const std::string who = where + "\"" + row.unit + "\": ";
        if (row.unit.empty()) {
            file.errors.push_back(where + "names no unit");
            continue;
        }
        if (row.source.empty()) {
            file.errors.push_back(who + "names no source");
            continue;
        }
        if (row.kind == "ref" || row.kind == "ratio") {
            const auto tolerance = number(f[4]);
            if (!tolerance || *tolerance < 0) {
                file.errors.push_back(who + "tolerance \"" + f[4] + "\" is no number of 0 or more");
                continue;
            }
            row.tolerance = *tolerance;
        }
        if (row.kind == "ref") {
            const auto factor = factorExpression(f[3]);
            if (!factor) {
                file.errors.push_back(who + "factor \"" + f[3] + "\" is no positive number");
                continue;
            }
            row.factor = *factor;
        } else if (row.kind == "ratio") {
            const std::size_t star = row.definition.find(" * ");
            const auto m = star == std::string::npos ? std::nullopt
                                                     : multiple(std::string_view(row.definition).substr(0, star));
            if (!m || !f[3].empty()) {
                file.errors.push_back(who + "a ratio is \"<number> * <unit>\" with no factor");
                continue;
            }
            row.multiple = *m;
            row.other = row.definition.substr(star + 3);
        } else if (row.kind != "none") {
            file.errors.push_back(who + "kind \"" + row.kind + "\" is not ref, ratio or none");
            continue;
        }
        file.rows.push_back(std::move(row));
    }
    if (!headerSeen) {
        file.errors.push_back("no header line");
    }
    return file;
}

std::vector<std::string> checkTableAgainstReference(std::span<const Unit> units,
                                                    const ReferenceFile &reference)
{
    std::vector<std::string> faults = reference.errors;
    std::map<std::string, const Unit *, std::less<>> byName;
    for (const Unit &u : units) {
        byName.emplace(std::string(u.name()), &u);
    }
    std::map<std::string, int, std::less<>> rowsPerUnit;
    for (const ReferenceRow &row : reference.rows) {
        const std::string who = "line " + std::to_string(row.line) + ": \"" + row.unit + "\": ";
        const auto it = byName.find(row.unit);
        if (it == byName.end()) {
            faults.push_back(who + "no unit of the table has this name");
            continue;
        }
        if (++rowsPerUnit[row.unit] == 2) {
            faults.push_back(who + "the unit has a second row");
        }
        const Unit &unit = *it->second;
        if (row.kind == "ref" && !within(unit.factor, row.factor, row.tolerance)) {
            faults.push_back(who + "shipped " + figure(unit.factor) + ", expected " + figure(row.factor)
                             + " (" + row.definition + ", " + row.source + "), tolerance "
                             + figure(row.tolerance));
        } else if (row.kind == "ratio") {
            const auto other = byName.find(row.other);
            if (other == byName.end()) {
                faults.push_back(who + "the ratio names \"" + row.other + "\", no unit of the table");
            } else if (other->second->group != unit.group) {
                faults.push_back(who + "the ratio names \"" + row.other + "\" of another group");
            } else if (other->second == &unit) {
                faults.push_back(who + "the ratio names the unit itself");
            } else {
                const long double expected = row.multiple * other->second->factor;
                if (!within(unit.factor, expected, row.tolerance)) {
                    faults.push_back(who + "shipped " + figure(unit.factor) + ", expected " + figure(expected)
                                     + " (" + row.definition + ": " + figure(other->second->factor)
                                     + "), tolerance " + figure(row.tolerance));
                }
            }
        }
    }
    for (const Unit &u : units) {
        if (!rowsPerUnit.contains(u.name())) {
            faults.push_back("\"" + std::string(u.name()) + "\": the unit has no row");
        }
    }
    return faults;
}

} // namespace velmar::testing
