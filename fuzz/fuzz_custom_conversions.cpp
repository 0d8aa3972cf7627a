// The custom conversion file (vcustom.ini): any file loads into at most forty
// listed entries, and choosing any row, listed or not, neither crashes nor hangs.
// The file is read from memory, as the settings reader reads a text it holds.

#include "fuzz/fuzz_support.h"

#include "conversion/custom_conversions.h"

#include "platform/ini_file.h"
#include "platform/number_format.h"

#include <cmath>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CustomConversions = {};
    loadCustomConversions(IniFile::inMemory(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))));
    fuzz::check(CustomStList.size() % 2 == 0 && CustomStList.size() <= 2 * CustomConversionCount,
                "two list rows per entry");
    for (const CustomConversion &c : CustomConversions) {
        long double value = 0;
        if (isUsableFactor(c.factor)) {
            fuzz::check(parseNumber(c.factor.toStdString(), userDecimalSeparator(), value) == ParseStatus::Ok
                            && std::isfinite(value) && value != 0,
                        "a usable factor is a finite number other than 0", [&] { return c.factor.toStdString(); });
        }
    }
    for (int row = -1; row <= static_cast<int>(CustomStList.size()); ++row) {
        const ConversionFactors answer = CustomToCalc(row, 0);
        fuzz::check(answer.kind == 0 || answer.kind == 2 || answer.kind == 3, "kind 2 or 3 or none");
        fuzz::check((answer.kind == 0) != answer.from.has_value(), "a factor with every kind, none without");
        const bool listed = row >= 0 && row < static_cast<int>(CustomStList.size());
        fuzz::check(customRowProblem(row).isEmpty() == (!listed || answer.kind != 0),
                    "a listed row that converts nothing is named, no other");
    }
    return 0;
}
