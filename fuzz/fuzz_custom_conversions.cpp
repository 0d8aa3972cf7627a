// The custom conversion file (vcustom.ini): any file loads into at most forty
// listed entries, and choosing any row, listed or not, neither crashes nor hangs.

#include "fuzz/fuzz_support.h"

#include "conversion/custom_conversions.h"

#include "core/global.h"

#include "platform/message_service.h"

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static RecordingMessages messages;
    ProgramDir = fuzz::scratchFolder();
    fuzz::writeScratchFile(QStringLiteral("vcustom.ini"), data, size);
    CustomConversions = {};
    loadCustomConversions();
    fuzz::check(CustomStList.size() % 2 == 0 && CustomStList.size() <= 2 * CustomConversionCount,
                "two list rows per entry");
    for (const CustomConversion &c : CustomConversions) {
        (void)checkFactorText(c.factor);
    }
    for (int row = -1; row <= static_cast<int>(CustomStList.size()); ++row) {
        messages.requests.clear();
        const ConversionFactors answer = CustomToCalc(row, 0);
        fuzz::check(answer.kind == 0 || answer.kind == 2 || answer.kind == 3, "kind 2 or 3 or none");
        fuzz::check((answer.kind == 0) != answer.from.has_value(), "a factor with every kind, none without");
    }
    messages.requests.clear();
    return 0;
}
