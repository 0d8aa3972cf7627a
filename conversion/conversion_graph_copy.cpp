#include "conversion/conversion_graph_copy.h"

#include <QImage>

#include <cstdint>

namespace velmar {

namespace {

// Little-endian writers of the metafile's fields.
void put32(QByteArray &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putI32(QByteArray &out, std::int32_t v)
{
    put32(out, static_cast<std::uint32_t>(v));
}
void put16(QByteArray &out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

constexpr std::uint32_t EmrHeader = 1;
constexpr std::uint32_t EmrEof = 14;
constexpr std::uint32_t EmrStretchDiBits = 81;
constexpr std::uint32_t EmfSignature = 0x464D4520;   // " EMF"
constexpr std::uint32_t SrcCopy = 0x00CC0020;
constexpr std::uint32_t HeaderSize = 108;            // with both header extensions
constexpr std::uint32_t StretchFixedSize = 80;
constexpr std::uint32_t BitmapInfoSize = 40;
constexpr std::uint32_t EofSize = 20;

} // namespace

QByteArray bitmapMetafile(const QImage &source, int dotsPerInch)
{
    if (source.isNull() || source.width() <= 0 || source.height() <= 0)
        return QByteArray();
    if (dotsPerInch <= 0)
        dotsPerInch = 96;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::int32_t w = image.width();
    const std::int32_t h = image.height();
    const std::uint32_t bitsSize = static_cast<std::uint32_t>(w) * static_cast<std::uint32_t>(h) * 4;
    const std::uint32_t stretchSize = StretchFixedSize + BitmapInfoSize + bitsSize;
    const std::uint32_t total = HeaderSize + stretchSize + EofSize;
    // The frame in hundredths of a millimetre, inclusive.
    const std::int32_t frameRight = static_cast<std::int32_t>((static_cast<qint64>(w) * 2540) / dotsPerInch) - 1;
    const std::int32_t frameBottom = static_cast<std::int32_t>((static_cast<qint64>(h) * 2540) / dotsPerInch) - 1;
    // A reference device of 1920 x 1080 pixels at the given resolution.
    const std::int32_t deviceW = 1920, deviceH = 1080;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(total));
    // EMR_HEADER
    put32(out, EmrHeader);
    put32(out, HeaderSize);
    putI32(out, 0);                 // bounds, inclusive device units
    putI32(out, 0);
    putI32(out, w - 1);
    putI32(out, h - 1);
    putI32(out, 0);                 // frame
    putI32(out, 0);
    putI32(out, frameRight);
    putI32(out, frameBottom);
    put32(out, EmfSignature);
    put32(out, 0x00010000);         // version
    put32(out, total);              // bytes
    put32(out, 3);                  // records
    put16(out, 1);                  // handles (the zero entry)
    put16(out, 0);
    put32(out, 0);                  // description: none
    put32(out, 0);
    put32(out, 0);                  // palette entries
    putI32(out, deviceW);
    putI32(out, deviceH);
    putI32(out, static_cast<std::int32_t>(deviceW * 254 / (dotsPerInch * 10)));   // millimetres
    putI32(out, static_cast<std::int32_t>(deviceH * 254 / (dotsPerInch * 10)));
    put32(out, 0);                  // pixel format: none
    put32(out, 0);
    put32(out, 0);                  // no OpenGL records
    putI32(out, static_cast<std::int32_t>(static_cast<qint64>(deviceW) * 25400 / dotsPerInch));   // micrometres
    putI32(out, static_cast<std::int32_t>(static_cast<qint64>(deviceH) * 25400 / dotsPerInch));

    // EMR_STRETCHDIBITS over the whole frame
    put32(out, EmrStretchDiBits);
    put32(out, stretchSize);
    putI32(out, 0);
    putI32(out, 0);
    putI32(out, w - 1);
    putI32(out, h - 1);
    putI32(out, 0);                 // destination x, y
    putI32(out, 0);
    putI32(out, 0);                 // source x, y, width, height
    putI32(out, 0);
    putI32(out, w);
    putI32(out, h);
    put32(out, StretchFixedSize);   // bitmap header offset and size
    put32(out, BitmapInfoSize);
    put32(out, StretchFixedSize + BitmapInfoSize);   // bits offset and size
    put32(out, bitsSize);
    put32(out, 0);                  // DIB_RGB_COLORS
    put32(out, SrcCopy);
    putI32(out, w);                 // destination width, height
    putI32(out, h);
    // BITMAPINFOHEADER
    put32(out, BitmapInfoSize);
    putI32(out, w);
    putI32(out, h);                 // positive: bottom-up rows
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);                  // BI_RGB
    put32(out, bitsSize);
    putI32(out, static_cast<std::int32_t>(dotsPerInch * 10000 / 254));
    putI32(out, static_cast<std::int32_t>(dotsPerInch * 10000 / 254));
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(static_cast<char>(qBlue(row[x])));
            out.append(static_cast<char>(qGreen(row[x])));
            out.append(static_cast<char>(qRed(row[x])));
            out.append('\0');
        }
    }

    // EMR_EOF
    put32(out, EmrEof);
    put32(out, EofSize);
    put32(out, 0);                  // palette entries
    put32(out, 16);                 // their offset
    put32(out, EofSize);            // size of this record, again
    return out;
}

} // namespace velmar
