// The Find list (FindDlg.sto): a name looked up in any file gives a category of
// 1 to 32 and a place in its list, or a message; never a crash.

#include "fuzz/fuzz_support.h"

#include "app/find_dialog_lookup.h"

#include <QStringList>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // First line: the name to look up; the rest: the file.
    const uint8_t *end = data + size;
    const uint8_t *cut = data;
    while (cut < end && *cut != '\n')
        ++cut;
    const QString name = QString::fromLatin1(reinterpret_cast<const char *>(data), cut - data);
    const uint8_t *file = cut < end ? cut + 1 : end;
    fuzz::writeScratchFile(QStringLiteral("FindDlg.sto"), file, end - file);

    for (const FindLookup &r : {lookUpUnit(fuzz::scratchFolder(), name),
                                lookUpUnitInLines(QString::fromLatin1(reinterpret_cast<const char *>(file), end - file)
                                                      .split(QLatin1Char('\n')),
                                                  name)}) {
        if (r.ok) {
            fuzz::check(r.category >= 1 && r.category <= 32, "category code 1 to 32");
            fuzz::check(r.unitIndex >= 0, "a place in the list");
            fuzz::check(!findCategoryTitle(r.category).isEmpty(), "a title for the category");
        } else {
            fuzz::check(!r.error.isEmpty(), "a refusal has a message");
        }
    }
    return 0;
}
