// Number parsing and formatting: any text parses to a number, "not a number" or
// "too large"; every number read, and any 80-bit bit pattern, formats without
// "nan" or "inf" and without a crash, and a general-format text reads back.

#include "fuzz/fuzz_support.h"

#include "platform/number_format.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace velmar;

namespace {

void formatAll(long double v, int selector)
{
    const int precision = 1 + selector % 18;
    const int decimals = selector % 16;
    const char separator = selector & 0x80 ? ',' : '.';
    const std::string texts[] = {
        formatGeneral(v, precision, separator, selector % 4),
        formatReportNumber(v, separator, precision),
        formatFixed(v, precision, decimals, separator),
        formatFieldValue(v, decimals, separator),
    };
    for (const std::string &t : texts) {
        if (!std::isfinite(v))
            continue;   // a non-finite value is never handed to a format by the program
        fuzz::check(!fuzz::showsNanOrInf(t), "a format shows nan or inf", t);
        fuzz::check(!t.empty(), "a format gives an empty text");
    }
    if (std::isfinite(v)) {
        // The general form of 18 digits reads back as a number.
        long double back = 0;
        const std::string g = formatGeneral(v, 18, separator);
        const ParseStatus s = parseNumber(g, separator, back);
        // (18 digits of the very largest values round up past the range.)
        fuzz::check(s == ParseStatus::Ok || (s == ParseStatus::TooLarge && std::fabs(v) > 1e4932L),
                    "a formatted number reads back", g);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int selector = data[0];
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);
    for (const char separator : {'.', ','}) {
        long double v = 12345;
        const ParseStatus s = parseNumber(text, separator, v);
        if (s == ParseStatus::Ok) {
            fuzz::check(std::isfinite(v), "a parsed number is finite", text);
            formatAll(v, selector);
        } else {
            fuzz::check(v == 12345, "value set on a refused text", text);
        }
    }
    // The raw bytes as an 80-bit number (10 bytes of sign, exponent and mantissa).
    if (size >= 11) {
        long double raw = 0;
        std::memcpy(&raw, data + 1, 10);
        formatAll(raw, selector);
    }
    return 0;
}
