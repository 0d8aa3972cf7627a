/*
 * Tests the widget through what it shows: a date and size are set, and the lit pixels on each side
 * of the centre column tell which phase was drawn. The derived picture is read after each change,
 * so a cached one left over from an earlier setting would show up as a wrong size or a wrong side.
 */
#include "calculators/earth/astronomy/moon_widget.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QPixmap>

using namespace velmar::moon;

namespace {

// Lit (non-black) disc pixels left and right of the centre column.
std::pair<int, int> LitHalves(const QImage &image, TMoonSize size)
{
    // The centre column belongs to neither side, because the shadow of a quarter moon covers it.
    const MoonSizeRow &row = MoonSizeInfo(size);
    int left = 0, right = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffffu) == 0)
                continue;
            left += x < row.centreX;
            right += x > row.centreX;
        }
    }
    return {left, right};
}

const TDateTime kFirstQuarter = EncodeDateTime(2024, 1, 18, 3, 53);

TEST(TMoonControl, StartsAt64PixelsShowingNow)
{
    TMoon moonShow;
    EXPECT_EQ(moonShow.MoonSize(), ms64);
    EXPECT_EQ(moonShow.size(), QSize(64, 64));
    EXPECT_FALSE(moonShow.Mirrored);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const TDateTime expected = EncodeDateTime(now.date().year(), now.date().month(),
                                              now.date().day(), now.time().hour(),
                                              now.time().minute(), now.time().second());
    // The clock is read again after construction and without milliseconds, so two minutes of slack
    // absorb the delay.
    EXPECT_NEAR(moonShow.Date(), expected, 2.0 / 1440);
    EXPECT_EQ(moonShow.Picture().size(), QSize(64, 64));
}

TEST(TMoonControl, RendersEachSizeForTheDate)
{
    TMoon moonShow;
    moonShow.setDate(kFirstQuarter);
    // Returning to 64 at the end checks that growing after shrinking also rebuilds the picture.
    for (TMoonSize s : {ms64, ms32, ms16, ms64}) {
        moonShow.setMoonSize(s);
        const int extent = MoonSizeInfo(s).size;
        EXPECT_EQ(moonShow.size(), QSize(extent, extent));
        // What the control paints is its picture.
        const QImage shown = moonShow.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(extent, extent));
        EXPECT_EQ(shown, moonShow.Picture().convertToFormat(QImage::Format_RGB32));
        const auto [left, right] = LitHalves(shown, s);
        EXPECT_EQ(left, 0) << extent;  // first quarter: the left half dark
        EXPECT_GT(right, 0) << extent;
    }
}

TEST(TMoonControl, MirroringTakesEffectAtTheNextDate)
{
    TMoon moonShow;
    moonShow.setDate(kFirstQuarter);
    moonShow.Mirrored = true;
    // This is the first request for the picture, made after Mirrored was set, so it is the value
    // saved by setDate that keeps the old side, not a cached image.
    EXPECT_EQ(LitHalves(moonShow.Picture(), ms64).first, 0);  // not yet
    moonShow.setDate(kFirstQuarter);
    const auto [left, right] = LitHalves(moonShow.Picture(), ms64);
    EXPECT_GT(left, 0);
    EXPECT_EQ(right, 0);
    EXPECT_NEAR(moonShow.PhaseAngle(), 270, 3);
}

TEST(TMoonControl, NewAndFullMoon)
{
    TMoon moonShow;
    // New moon of 2024-01-11 (phase angle 175): at most a hairline crescent.
    moonShow.setDate(EncodeDateTime(2024, 1, 11, 11, 57));
    auto [left, right] = LitHalves(moonShow.Picture(), ms64);
    // The cosine of 175 degrees is -0.996, which moves the terminator at most 0.11 pixel from the
    // limb; a lit pixel remains only in rows where the two round differently.
    EXPECT_LT(left + right, 25);
    moonShow.setDate(EncodeDateTime(2024, 1, 25, 17, 54));
    std::tie(left, right) = LitHalves(moonShow.Picture(), ms64);
    // The disc has roughly 2460 pixels, about 1200 in each half, so 1000 leaves room for the rim
    // and a slight shadow.
    EXPECT_GT(left, 1000);
    EXPECT_GT(right, 1000);
}

TEST(TMoonControl, IconShowsTheCurrentPhase)
{
    TMoon moonShow;
    moonShow.setDate(kFirstQuarter);
    const QIcon icon = moonShow.Icon();
    ASSERT_FALSE(icon.isNull());
    // The icon's size comes from the style, so it is read back here instead of being assumed.
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_FALSE(sizes.isEmpty());
    const QImage image = icon.pixmap(sizes.first()).toImage();
    // The pixmap's image format can differ between platforms, so the expected image is converted
    // to it before comparing.
    EXPECT_EQ(image, MoonIconImage(moonShow.PhaseAngle(), sizes.first())
                         .convertToFormat(image.format()));
}

}  // namespace
