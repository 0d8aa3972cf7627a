/*
 * Checks the drawn moon pixel by pixel at all three sizes. Pixels are sorted into disc and
 * surroundings with the half-width function the drawing code uses, then lit and dark ones are
 * counted and compared with counts that follow from the geometry. The tests thus prove that
 * picture, mask, shadow and icon agree on one disc, not that the half-width itself is right.
 */
#include "calculators/earth/astronomy/moon_picture.h"

#include <gtest/gtest.h>

#include <QColor>

using namespace velmar::moon;

namespace {

// The test on e must come with the width test: beyond the radius the half-width is 0, and the
// centre column would otherwise count as disc above and below it.
bool InDisc(const MoonSizeRow &row, int x, int y)
{
    const int e = std::abs(y - row.centreY);
    return e <= row.radius && std::abs(x - row.centreX) <= MoonRowHalfWidth(row.radius, e);
}

// The alpha byte is masked off, so opaque and transparent black count alike.
bool IsBlack(const QImage &image, int x, int y)
{
    return (image.pixel(x, y) & 0xffffffu) == 0;
}

struct LitCount {
    int disc = 0, lit = 0, litLeft = 0, litRight = 0, darkOutside = 0, outside = 0;
};

// Tallies lit pixels by side. The centre column adds to `lit` but to neither half, so lit can
// exceed litLeft + litRight by up to one pixel per row.
LitCount Count(const QImage &image, const MoonSizeRow &row)
{
    LitCount c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!InDisc(row, x, y)) {
                ++c.outside;
                c.darkOutside += IsBlack(image, x, y);
                continue;
            }
            ++c.disc;
            if (!IsBlack(image, x, y)) {
                ++c.lit;
                c.litLeft += x < row.centreX;
                c.litRight += x > row.centreX;
            }
        }
    }
    return c;
}

const TMoonSize kSizes[] = {ms64, ms32, ms16};

TEST(MoonPicture, SizeTable)
{
    struct Case {
        TMoonSize size;
        int extent, x, y, r;
        const char *colour, *mask;
    };
    const Case cases[] = {{ms64, 64, 31, 28, 28, "MOON_LARGE", "MOON_BW_LARGE"},
                          {ms32, 32, 15, 14, 14, "MOON_SMALL", "MOON_BW_SMALL"},
                          {ms16, 16, 7, 7, 7, "MOON_TINY", "MOON_BW_TINY"}};
    // The table is spelled out again above so that a change to a size, centre or name shows up
    // here, not only in pictures that shift.
    for (const Case &c : cases) {
        const MoonSizeRow &row = MoonSizeInfo(c.size);
        EXPECT_EQ(row.size, c.extent);
        EXPECT_EQ(row.centreX, c.x);
        EXPECT_EQ(row.centreY, c.y);
        EXPECT_EQ(row.radius, c.r);
        EXPECT_STREQ(row.colourPicture, c.colour);
        EXPECT_STREQ(row.maskPicture, c.mask);
    }
}

TEST(MoonPicture, FullMoonPicturesFillExactlyTheDisc)
{
    for (TMoonSize s : kSizes) {
        const MoonSizeRow &row = MoonSizeInfo(s);
        const QImage colour = LoadMoonBitmap(row.colourPicture);
        const QImage mask = LoadMoonBitmap(row.maskPicture);
        ASSERT_EQ(colour.size(), QSize(row.size, row.size));
        ASSERT_EQ(mask.size(), QSize(row.size, row.size));
        // One bit per pixel also makes the mask an indexed image, which pixelIndex below relies
        // on.
        EXPECT_EQ(mask.depth(), 1);
        const LitCount c = Count(colour, row);
        EXPECT_EQ(c.lit, c.disc) << row.colourPicture;            // no black on the disc
        EXPECT_EQ(c.darkOutside, c.outside) << row.colourPicture;  // black space around
        // Maria: the picture is not one flat grey.
        int grey = 0;
        // The threshold of 150 lies between the mare grey of 128 and the highland grey of 192, so
        // this counts mare pixels only.
        for (int y = 0; y < row.size; ++y)
            for (int x = 0; x < row.size; ++x)
                grey += InDisc(row, x, y) && QColor(colour.pixel(x, y)).lightness() < 150;
        EXPECT_GT(grey, 0) << row.colourPicture;
        EXPECT_LT(grey, c.disc / 2) << row.colourPicture;
        for (int y = 0; y < row.size; ++y)
            for (int x = 0; x < row.size; ++x)
                EXPECT_EQ(mask.pixelIndex(x, y) == 1, InDisc(row, x, y));
    }
    EXPECT_TRUE(LoadMoonBitmap("MOON_HUGE").isNull());
}

TEST(MoonPicture, ShadowDarkensTheUnlitPartAtEverySize)
{
    for (TMoonSize s : kSizes) {
        const MoonSizeRow &row = MoonSizeInfo(s);
        // The number of disc rows, 57 for radius 28. It is also the height of the centre column
        // and, with one rim pixel per row, the loss at full moon.
        const int rows = 2 * row.radius + 1;

        const LitCount newMoon = Count(MoonPhaseImage(s, 180), row);
        EXPECT_EQ(newMoon.lit, 0) << row.size;

        // Full moon: untouched but for a one-pixel rim on the left of each row.
        const LitCount full = Count(MoonPhaseImage(s, 0), row);
        // At angle 0 the terminator and the limb round to the same column, so each row loses
        // exactly one pixel, even the top and bottom rows that have no other.
        EXPECT_EQ(full.lit, full.disc - rows) << row.size;

        // First quarter (waxing, northern view): the left half and the
        // centre column dark, the right half lit.
        const LitCount first = Count(MoonPhaseImage(s, 90), row);
        EXPECT_EQ(first.litLeft, 0) << row.size;
        EXPECT_EQ(first.lit, first.litRight) << row.size;
        // Without the centre column the disc splits into two equal halves, hence the division by
        // 2.
        EXPECT_EQ(first.litRight, (first.disc - rows) / 2) << row.size;

        // Last quarter: the mirror image.
        const LitCount last = Count(MoonPhaseImage(s, 270), row);
        EXPECT_EQ(last.litRight, 0) << row.size;
        EXPECT_EQ(last.litLeft, (last.disc - rows) / 2) << row.size;

        // Crescent and gibbous between them.
        const LitCount crescent = Count(MoonPhaseImage(s, 135), row);
        const LitCount gibbous = Count(MoonPhaseImage(s, 45), row);
        // On the middle row of the large disc the cosine of 135 degrees puts the terminator 20
        // pixels right of centre, leaving 8 lit; 45 degrees puts it 20 pixels to the left. Only
        // the order of the counts is checked, as the exact numbers depend on rounding in each row.
        EXPECT_GT(crescent.lit, 0);
        EXPECT_LT(crescent.lit, first.lit);
        EXPECT_GT(gibbous.lit, first.lit);
        EXPECT_LT(gibbous.lit, full.lit);

        // Nothing outside the disc changes.
        for (const LitCount &c : {newMoon, full, first, last})
            EXPECT_EQ(c.darkOutside, c.outside);
    }
}

TEST(MoonPicture, PictureAngleFollowsTheDateAndMirrors)
{
    // First quarter of 2024-01-18 03:53 UT and last quarter of 2024-02-02.
    const TDateTime first = EncodeDateTime(2024, 1, 18, 3, 53);
    EXPECT_NEAR(MoonPictureAngle(first, false), 90, 3);
    // Mirrored, the same instant reads 360 - 90 = 270, the angle of a last quarter.
    EXPECT_NEAR(MoonPictureAngle(first, true), 270, 3);
    EXPECT_NEAR(MoonPictureAngle(EncodeDateTime(2024, 2, 2, 23, 18), false), 270, 3);
    // This month the moon passes 5 degrees from exact new and full moon.
    const long double full = MoonPictureAngle(EncodeDateTime(2024, 1, 25, 17, 54), false);
    // Close to full moon the angle may fall on either side of the wrap, 5 or 355 for example, so a
    // single comparison with 0 would reject good values.
    EXPECT_TRUE(full < 6 || full > 354);
    EXPECT_NEAR(MoonPictureAngle(EncodeDateTime(2024, 1, 11, 11, 57), false), 180, 6);
}

TEST(MoonPicture, IconUsesThePictureOfItsSize)
{
    struct Case {
        QSize iconSize;
        TMoonSize pictureSize;
    };
    // 48 and 24 have no picture of their own and take the 32-pixel one, once with room to spare
    // and once cut off.
    const Case cases[] = {{QSize(16, 16), ms16}, {QSize(32, 32), ms32}, {QSize(64, 64), ms64},
                          {QSize(48, 48), ms32}, {QSize(24, 24), ms32}};
    for (const Case &c : cases) {
        const QImage icon = MoonIconImage(90, c.iconSize);
        ASSERT_EQ(icon.size(), c.iconSize);
        const MoonSizeRow &row = MoonSizeInfo(c.pictureSize);
        const QImage picture = MoonPhaseImage(c.pictureSize, 90);
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const bool disc = x < row.size && y < row.size && InDisc(row, x, y);
                // ASSERT stops at the first wrong pixel; a misplaced disc would otherwise report
                // thousands.
                ASSERT_EQ(qAlpha(icon.pixel(x, y)), disc ? 255 : 0)
                    << c.iconSize.width() << " at " << x << "," << y;
                if (disc) {
                    // Alpha is left out because the picture's format has no alpha of its own; the
                    // line above has already checked the icon's.
                    ASSERT_EQ(icon.pixel(x, y) & 0xffffffu, picture.pixel(x, y) & 0xffffffu);
                }
            }
        }
    }
    // A default QSize is -1 by -1 and counts as empty, which yields a null image.
    EXPECT_TRUE(MoonIconImage(90, QSize()).isNull());
}

}  // namespace
