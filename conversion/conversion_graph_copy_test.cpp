#include "conversion/conversion_graph_copy.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

quint32 u32(const QByteArray &b, int at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(b[at + i]);
    return v;
}
qint32 i32(const QByteArray &b, int at)
{
    return static_cast<qint32>(u32(b, at));
}

TEST(GraphMetafile, RecordsDescribeTheImage)
{
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(10, 20, 30));   // top-left
    image.setPixel(4, 2, qRgb(200, 100, 50)); // bottom-right
    const QByteArray emf = bitmapMetafile(image);
    const int bits = 5 * 3 * 4;
    ASSERT_EQ(emf.size(), 108 + 80 + 40 + bits + 20);

    // Header.
    EXPECT_EQ(u32(emf, 0), 1u);
    EXPECT_EQ(u32(emf, 4), 108u);
    EXPECT_EQ(i32(emf, 16), 4);            // bounds right, bottom (inclusive)
    EXPECT_EQ(i32(emf, 20), 2);
    EXPECT_EQ(u32(emf, 40), 0x464D4520u);  // " EMF"
    EXPECT_EQ(u32(emf, 48), static_cast<quint32>(emf.size()));
    EXPECT_EQ(u32(emf, 52), 3u);           // records
    // The picture record stretches the bitmap over the whole frame.
    const int s = 108;
    EXPECT_EQ(u32(emf, s), 81u);
    EXPECT_EQ(u32(emf, s + 4), static_cast<quint32>(80 + 40 + bits));
    EXPECT_EQ(i32(emf, s + 40), 5);        // source width and height
    EXPECT_EQ(i32(emf, s + 44), 3);
    EXPECT_EQ(u32(emf, s + 48), 80u);      // bitmap header offset, size
    EXPECT_EQ(u32(emf, s + 52), 40u);
    EXPECT_EQ(u32(emf, s + 56), 120u);     // bits offset, size
    EXPECT_EQ(u32(emf, s + 60), static_cast<quint32>(bits));
    EXPECT_EQ(i32(emf, s + 72), 5);        // destination width and height
    EXPECT_EQ(i32(emf, s + 76), 3);
    EXPECT_EQ(i32(emf, s + 80 + 4), 5);    // BITMAPINFOHEADER width, height, 32 bits
    EXPECT_EQ(i32(emf, s + 80 + 8), 3);
    EXPECT_EQ(static_cast<quint8>(emf[s + 80 + 14]), 32);
    // Rows bottom-up, pixels blue, green, red, 0.
    const int firstBits = s + 120;
    const int lastRow = firstBits + 2 * 5 * 4;   // the image's top row comes last
    EXPECT_EQ(static_cast<quint8>(emf[lastRow + 0]), 30);
    EXPECT_EQ(static_cast<quint8>(emf[lastRow + 1]), 20);
    EXPECT_EQ(static_cast<quint8>(emf[lastRow + 2]), 10);
    EXPECT_EQ(static_cast<quint8>(emf[firstBits + 4 * 4 + 0]), 50);   // bottom-right comes first
    EXPECT_EQ(static_cast<quint8>(emf[firstBits + 4 * 4 + 2]), 200);
    // End of file.
    const int eof = emf.size() - 20;
    EXPECT_EQ(u32(emf, eof), 14u);
    EXPECT_EQ(u32(emf, eof + 16), 20u);

    EXPECT_TRUE(bitmapMetafile(QImage()).isEmpty());
}

} // namespace
