// Times one conversion as the Calculation window does it on a key release, so the
// cost can be compared with the C library's own number printing:
//   velmar_conversion_bench [values per unit pair]
// For every category, every From unit is converted into a few To units for a
// seeded set of values. Printed per category: the mean time of
//   - "result": unit factors, the conversion and the result text as the window
//     shows it (DecimalPlaces 15, with and without the thousands separator);
//   - "key release": the whole key release (reading the field, the graph points,
//     both texts);
// and, measured in the same run on the same results as references,
//   - "%.15Lg": one snprintf of the result with 15 significant digits;
//   - "to_chars": std::to_chars of the result (shortest round trip).
//
//   velmar_conversion_bench --check <count>
// compares the fast route to the digits with the exact decimal expansion on
// <count> seeded values (conversion results of typed values, random bit patterns,
// ties at the 19th digit), digits and the Calculation window's texts both, and
// prints the number of disagreements.

#include "conversion/calculation.h"
#include "conversion/conversion_categories.h"
#include "core/conversion_globals.h"
#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace velmar;
using Clock = std::chrono::steady_clock;

namespace {

double nanoseconds(Clock::duration d, std::size_t count)
{
    return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(count);
}

// What the Calculation window is typically given: short typed numbers of every size.
std::vector<long double> typedValues(std::size_t count)
{
    std::mt19937_64 random(35);
    std::vector<long double> values;
    values.reserve(count);
    std::uniform_int_distribution<int> digits(1, 7);
    std::uniform_int_distribution<int> scale(-6, 9);
    for (std::size_t i = 0; i < count; ++i) {
        const int n = digits(random);
        long double mantissa = static_cast<long double>(random() % static_cast<std::uint64_t>(std::pow(10.0, n)));
        values.push_back(mantissa * std::pow(10.0L, scale(random) - n));
    }
    return values;
}

std::size_t sink = 0;

int check(std::size_t count)
{
    std::mt19937_64 random(1214);
    const long double factors[] = {0.3048L, 25.4L, 4.4482216152605L, 1.0L / 3.0L, 0.45359237L, 1609.344L,
                                   6.02214076e23L, 1.602176634e-19L, 3.785411784L, 101325.0L};
    std::size_t disagreements = 0;
    std::size_t ties = 0;
    const auto compare = [&](long double v) {
        const FaithfulDigits fast = faithfulDigits(v);
        const FaithfulDigits exact = faithfulDigitsExact(v);
        bool same = fast == exact;
        if (same && (random() & 7) == 0) {
            for (const bool grouped : {false, true}) {
                ThousandsSeparator = grouped;
                setExactDecimalRoute(true);
                const QString e = formatCalculationResult(v, ',');
                setExactDecimalRoute(false);
                same = same && formatCalculationResult(v, ',') == e;
            }
            ThousandsSeparator = false;
        }
        if (!same && ++disagreements <= 20)
            std::printf("disagree: %.21Lg fast %s E%d exact %s E%d\n", v, fast.digits.c_str(), fast.exponent,
                        exact.digits.c_str(), exact.exponent);
    };
    DecimalPlaces = 15;
    std::uniform_int_distribution<int> exponent(-650, 650);
    for (std::size_t i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0: {   // a typed value times or divided by a factor
            const int digits = 1 + static_cast<int>(random() % 12);
            const long double typed =
                static_cast<long double>(random() % static_cast<std::uint64_t>(std::pow(10.0, digits)))
                * std::pow(10.0L, static_cast<long double>(static_cast<int>(random() % 50) - 25 - digits));
            const long double f = factors[random() % std::size(factors)];
            compare(random() % 2 ? typed * f : typed / f);
            break;
        }
        case 1:   // any bit pattern
            compare(std::ldexp(static_cast<long double>(random() | (std::uint64_t{1} << 63)), exponent(random) - 64));
            break;
        case 2: {   // an exact tie: 19 - f integer digits and an odd multiple of 2^-f
            const int f = 1 + static_cast<int>(random() % 18);
            const auto low = static_cast<std::uint64_t>(std::pow(10.0L, 18 - f));
            const auto span = static_cast<std::uint64_t>(std::pow(10.0L, 19 - f)) - low;
            const std::uint64_t odd = (random() % (std::uint64_t{1} << f)) | 1;
            compare(-(static_cast<long double>(low + random() % span) + std::ldexp(static_cast<long double>(odd), -f)));
            ++ties;
            break;
        }
        default: {   // next to a power of ten
            const long double p = std::pow(10.0L, static_cast<long double>(static_cast<int>(random() % 401) - 200));
            compare(random() % 2 ? std::nextafter(p, 0.0L) : std::nextafter(p, 1e4000L));
            break;
        }
        }
    }
    std::printf("%zu values (%zu ties), %zu disagreements\n", count, ties, disagreements);
    return disagreements == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && std::string(argv[1]) == "--check")
        return check(static_cast<std::size_t>(std::max(1L, std::atol(argv[2]))));
    const std::size_t perPair = argc > 1 ? static_cast<std::size_t>(std::max(1, std::atoi(argv[1]))) : 50;
    const std::vector<long double> values = typedValues(perPair);
    std::vector<QString> texts;
    for (const long double v : values)
        texts.push_back(QString::fromStdString(formatGeneral(v, 15, '.')));

    DecimalPlaces = 15;
    double worst = 0;
    double sumResult = 0, sumGrouped = 0, sumKey = 0, sumPrintf = 0, sumToChars = 0;
    int categories = 0;
    std::printf("%-26s %10s %10s %12s %10s %10s\n", "category", "result ns", "grouped ns", "key rel. ns",
                "%.15Lg ns", "to_chars ns");
    for (int id = 1; id <= LastCategoryId; ++id) {
        if (id == CustomCategory)
            continue;
        Calculation calc(id, '.');
        if (calc.fromItems().isEmpty())
            continue;
        std::vector<long double> results;
        std::size_t conversions = 0;
        Clock::duration result{}, grouped{}, key{};
        const int fromCount = static_cast<int>(calc.fromItems().size());
        for (int from = 0; from < fromCount; ++from) {
            calc.chooseFromRow(from);
            const int toCount = static_cast<int>(calc.toItems().size());
            for (int to = 0; to < toCount; to += std::max(1, toCount / 4)) {
                calc.chooseToRow(to);
                if (!calc.fromUnitChosen() || !calc.toUnitChosen())
                    continue;
                // Each figure is the fastest of three rounds, so a busy machine's
                // interruptions count as little as they can.
                Clock::duration best[3] = {Clock::duration::max(), Clock::duration::max(), Clock::duration::max()};
                for (int round = 0; round < 3; ++round) {
                    for (int pass = 0; pass < 2; ++pass) {
                        ThousandsSeparator = pass == 1;
                        const auto start = Clock::now();
                        for (const long double v : values) {
                            calc.fetchFactors();
                            const ConversionState &state = calc.state();
                            const ConversionFactors factors{state.ConversionKind, state.FromFactor,
                                                            state.ToFactor};
                            const auto r = convert(factors, v, Direction::Forward);
                            if (r) {
                                sink += static_cast<std::size_t>(formatCalculationResult(*r, '.').size());
                                if (pass == 0 && round == 0)
                                    results.push_back(*r);
                            }
                        }
                        best[pass] = std::min(best[pass], Clock::now() - start);
                    }
                    ThousandsSeparator = false;
                    const auto start = Clock::now();
                    for (const QString &t : texts)
                        sink += static_cast<std::size_t>(calc.convertFromField(t).otherText.size());
                    best[2] = std::min(best[2], Clock::now() - start);
                }
                result += best[0];
                grouped += best[1];
                key += best[2];
                conversions += values.size();
            }
        }
        if (conversions == 0)
            continue;
        char buffer[128];
        double printfNs = 1e300, toCharsNs = 1e300;
        for (int round = 0; round < 3; ++round) {
            auto start = Clock::now();
            for (const long double r : results)
                sink += static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%.15Lg", r));
            printfNs = std::min(printfNs, nanoseconds(Clock::now() - start, std::max<std::size_t>(1, results.size())));
            start = Clock::now();
            for (const long double r : results)
                sink += static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, r).ptr - buffer);
            toCharsNs = std::min(toCharsNs, nanoseconds(Clock::now() - start, std::max<std::size_t>(1, results.size())));
        }
        const double r = nanoseconds(result, conversions);
        const double g = nanoseconds(grouped, conversions);
        const double k = nanoseconds(key, conversions);
        const std::string_view name = calc.category()->buttonCaption;
        std::printf("%-26.*s %10.0f %10.0f %12.0f %10.0f %10.0f\n", static_cast<int>(name.size()), name.data(), r, g,
                    k, printfNs, toCharsNs);
        worst = std::max(worst, r);
        sumResult += r;
        sumGrouped += g;
        sumKey += k;
        sumPrintf += printfNs;
        sumToChars += toCharsNs;
        ++categories;
    }
    if (categories > 0) {
        std::printf("%-26s %10.0f %10.0f %12.0f %10.0f %10.0f\n", "mean of categories", sumResult / categories,
                    sumGrouped / categories, sumKey / categories, sumPrintf / categories, sumToChars / categories);
        std::printf("slowest category: result %.0f ns\n", worst);
        std::printf("result / %%.15Lg: %.2f   result / to_chars: %.2f\n", sumResult / sumPrintf,
                    sumResult / sumToChars);
    }
    std::printf("(checksum %zu)\n", sink);
    return 0;
}
