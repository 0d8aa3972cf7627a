// SZDD: any bytes expand to at most the announced length or are refused; any
// bytes compress and expand back to themselves.

#include "fuzz/fuzz_support.h"

#include "platform/szdd.h"

#include <string>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::string out;
    const std::int64_t n = szdd::expand(bytes, out);
    if (n >= 0) {
        std::uint32_t announced = 0;
        fuzz::check(szdd::announcedLength(bytes, announced), "an expanded image has a header");
        fuzz::check(static_cast<std::uint64_t>(n) == out.size(), "the size returned is the size written");
        fuzz::check(out.size() <= announced, "never past the announced length");
    }
    std::string back;
    const std::string packed = szdd::compress(bytes, 'x');
    fuzz::check(szdd::expand(packed, back) == static_cast<std::int64_t>(size) && back == bytes,
                "compress then expand gives the bytes back");
    return 0;
}
