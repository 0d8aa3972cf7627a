/*
 * Decodes the 128-byte EDID base block into an EdidInfo. decodeEdid first checks size, header and
 * checksum; input that fails one of them gives back a default EdidInfo with valid still false.
 * After that, fields are read from fixed offsets, and the four 18-byte descriptors are walked for
 * the texts and the preferred timing. The helpers at and descriptorText check no bounds, so they
 * depend on the size check having run first.
 */
#include "sysinfo/edid.h"

#include <cmath>

namespace velmar::sysinfo {

namespace {

unsigned at(const QByteArray &b, int i)
{
    // Without the cast a signed char of 0xFF would widen to 0xFFFFFFFF and fail the header
    // comparison.
    return static_cast<unsigned char>(b[i]);
}

QString descriptorText(const QByteArray &b, int offset)
{
    QString text;
    for (int i = 5; i < 18; ++i) {
        const unsigned c = at(b, offset + i);
        if (c == 0x0A || c == 0)
            break;
        text += (c >= 0x20 && c < 0x7F) ? QChar(c) : QLatin1Char('_');
    }
    return text.trimmed();
}

} // namespace

EdidInfo decodeEdid(const QByteArray &bytes)
{
    EdidInfo e;
    if (bytes.size() < 128)
        return e;
    static const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    for (int i = 0; i < 8; ++i)
        if (at(bytes, i) != header[i])
            return e;
    unsigned sum = 0;
    for (int i = 0; i < 128; ++i)
        sum += at(bytes, i);
    if (sum % 256 != 0)
        return e;
    e.valid = true;
    const unsigned id = (at(bytes, 8) << 8) | at(bytes, 9);
    // Three 5-bit letters with 1 for A: 0x10AC splits into 4, 5 and 12, which spells DEL.
    for (int shift : {10, 5, 0}) {
        const unsigned letter = (id >> shift) & 0x1F;
        e.manufacturer += (letter >= 1 && letter <= 26) ? QChar(static_cast<char16_t>('A' + letter - 1))
                                                        : QLatin1Char('?');
    }
    e.productCode = static_cast<int>(at(bytes, 10) | (at(bytes, 11) << 8));
    e.model = e.manufacturer + QStringLiteral("%1").arg(e.productCode, 4, 16, QLatin1Char('0')).toUpper();
    e.serialNumber = at(bytes, 12) | (at(bytes, 13) << 8) | (at(bytes, 14) << 16)
        | (static_cast<quint32>(at(bytes, 15)) << 24);
    e.week = at(bytes, 16) <= 54 ? static_cast<int>(at(bytes, 16)) : 0;
    e.year = static_cast<int>(at(bytes, 17)) + 1990;
    e.version = QStringLiteral("%1.%2").arg(at(bytes, 18)).arg(at(bytes, 19));
    e.widthCm = static_cast<int>(at(bytes, 21));
    e.heightCm = static_cast<int>(at(bytes, 22));
    if (at(bytes, 23) != 0xFF)
        e.gamma = (at(bytes, 23) + 100) / 100.0;
    for (int d = 0; d < 4; ++d) {
        const int o = 54 + 18 * d;
        // Two zero bytes mark a descriptor that holds something other than a timing, whose pixel
        // clock is not zero.
        if (at(bytes, o) == 0 && at(bytes, o + 1) == 0) {
            const unsigned tag = at(bytes, o + 3);
            if (tag == 0xFC)
                e.name = descriptorText(bytes, o);
            else if (tag == 0xFF)
                e.serialText = descriptorText(bytes, o);
        } else if (d == 0) {
            const unsigned clock = at(bytes, o) | (at(bytes, o + 1) << 8);   // 10 kHz units
            const unsigned hActive = at(bytes, o + 2) | ((at(bytes, o + 4) >> 4) << 8);
            const unsigned hBlank = at(bytes, o + 3) | ((at(bytes, o + 4) & 0x0F) << 8);
            const unsigned vActive = at(bytes, o + 5) | ((at(bytes, o + 7) >> 4) << 8);
            const unsigned vBlank = at(bytes, o + 6) | ((at(bytes, o + 7) & 0x0F) << 8);
            e.horzRes = static_cast<int>(hActive);
            e.vertRes = static_cast<int>(vActive);
            const double total = double(hActive + hBlank) * double(vActive + vBlank);
            // Clock 14850 with totals of 2200 by 1125 gives 148500000 / 2475000 = 60. A zero total
            // leaves the rate at 0.
            if (total > 0)
                e.refreshRateHz = static_cast<int>(std::lround(clock * 10000.0 / total));
        }
    }
    return e;
}

} // namespace velmar::sysinfo
