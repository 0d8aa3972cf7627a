// gzip: any file opens or is refused, and reading ends with the data, the end
// or "damaged", never a crash. Output is bounded so a bomb ends the run early.

#include "fuzz/fuzz_support.h"

#include "platform/gzip_file.h"

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeScratchFile(QStringLiteral("input.gz"), data, size);
    GzipReader reader;
    if (!reader.open(path))
        return 0;
    fuzz::check(reader.storedName().size() <= GzipReader::MaxNameLength, "stored name length");
    char buffer[4096];
    std::int64_t total = 0;
    for (;;) {
        const std::int64_t n = reader.read(buffer, sizeof buffer);
        fuzz::check(n >= -1 && n <= static_cast<std::int64_t>(sizeof buffer), "read count in range");
        if (n <= 0)
            break;
        total += n;
        if (total > (64 << 20))
            break;
    }
    reader.close();
    return 0;
}
