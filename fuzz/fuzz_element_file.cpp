// The element file (ELEMENTS.STO): any bytes read as records whose fields stay
// within their capacities, for every element number the sheet can ask for, a
// file that ends before a record's end named as damaged, and the shown form and
// the report lines come out of them without a fault.

#include "fuzz/fuzz_support.h"

#include "reference/elements/element_file.h"

using namespace velmar;
using namespace velmar::elements;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // One record straight from the bytes, however short or long.
    const ElementRecord direct = parseElementRecord(bytes);
    fuzz::check(direct.name.size() < NameSlot.size && direct.symbol.size() < SymbolSlot.size,
                "a field keeps to its capacity");
    (void)shownRecord(direct, ',');

    const QString path = fuzz::writeScratchFile(ElementFileName, data, size);
    for (const int number : {-1, 0, 1, 2, 26, 80, 102, 103, 104, 1 << 30}) {
        QString message;
        const auto record = readElementRecord(path, number, &message);
        // A file that ends before the record's end is named as damaged, and
        // only then.
        const bool cut = qint64(size) < recordOffsetOf(number) + RecordSize;
        fuzz::check(cut == message.startsWith(QStringLiteral("The file ") + path + QStringLiteral(" is damaged: ")),
                    "a cut file and only a cut file is named as damaged", [&] { return message.toStdString(); });
        fuzz::check(record.has_value() == (qint64(size) > recordOffsetOf(number)),
                    "a record is read where the file reaches it");
        if (!record)
            continue;
        fuzz::check(record->atomicWeight.size() < AtomicWeightSlot.size, "the weight keeps to its capacity");
        fuzz::check(record->oxidationStates.size() < OxidationSlot.size, "the states keep to their capacity");
        (void)shownRecord(*record, '.');
    }
    for (int n = -2; n < 106; n += 7) {
        fuzz::check(nextElement(n) >= 1 && nextElement(n) <= 103, "browsing stays on the records");
        fuzz::check(previousElement(n) >= 1 && previousElement(n) <= 103, "browsing stays on the records");
    }
    return 0;
}
