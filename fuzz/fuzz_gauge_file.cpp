// The gauge and drill file (GAUGE.STO): any bytes give gauge and drill records
// or the file's error, diameters parse or are refused, and the closest-drill
// scan ends with drills in order. The file is read from memory, once an input.

#include "fuzz/fuzz_support.h"

#include "reference/gauges/gauge_file.h"

#include <cmath>

using namespace velmar;
using namespace velmar::gauges;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const GaugeFile file =
        gaugeFileOf(GaugeFileName, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    fuzz::check(file.wholeLines >= 0 && file.wholeLines <= file.lineCount(), "whole lines are lines of the file");
    // Each reader gives its record or the message that the file is damaged.
    const auto read = [](const auto &reader) {
        try {
            reader();
        } catch (const GaugeFileError &e) {
            fuzz::check(e.message().startsWith(QStringLiteral("The file GAUGE.STO is damaged: it ends ")),
                        "a cut file is named as damaged", [&] { return e.message().toStdString(); });
        }
    };
    for (const int k : {0, 1, 28, 56})
        read([&] { fuzz::check(gaugeRecord(file, k, QLatin1Char(',')).size() == 13, "thirteen lines a gauge"); });
    for (const int j : {0, 1, 79, 137, 200})
        read([&] { (void)drillRecord(file, j); });
    for (const long double wanted : {0.0L, 0.0135L, 0.25L, 3.0L, 1e6L}) {
        read([&] {
            const ClosestDrills c = closestDrills(file, wanted);
            fuzz::check(std::isfinite(c.smaller) && std::isfinite(c.larger), "finite drills");
            if (c.largerFound && !c.smallerBit.isEmpty())
                fuzz::check(c.smaller <= c.larger, "the smaller drill is not larger");
        });
    }
    long double inches = 0;
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (parseDiameter(text, inches))
        fuzz::check(std::isfinite(inches), "a parsed diameter is finite");
    return 0;
}
