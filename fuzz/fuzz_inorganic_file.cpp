// The inorganic chemicals file (INORG.STO), from memory: any bytes read as
// seven-line records for any record number, each line cut at its capacity,
// never past the end.

#include "fuzz/fuzz_support.h"

#include "reference/chemicals/inorganic.h"

using namespace velmar;
using namespace velmar::chemicals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const int k : {-5, 0, 1, 2, 7, 486, 2309, 1 << 20, 0x7fffffff}) {
        const InorganicRecord record = inorganicRecord(bytes, k);
        for (const QString &line : record)
            fuzz::check(line.size() <= InorganicLineCapacity, "a line keeps to its capacity");
    }
    return 0;
}
