/*
 * Checks the animations through the public functions alone: first the lists of names and their
 * intervals, then the pictures behind those names. The pictures are judged by size, permitted
 * colours, pixel counts and differences between frames, not against stored images, so that a small
 * change in a letter's shape does not break the tests. The two counting helpers serve the movement
 * test.
 */
#include "core/tray_animation.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

// Comparing string lists respects order and case, so the expected names must be spelt exactly as
// trayAnimation writes them, such as "icona.ico" beside "Icon1.ico".
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QLatin1String(n);
    return out;
}

TEST(TrayAnimations, FrameListsAndIntervals)
{
    const TrayAnimation one = trayAnimation(1, false);
    EXPECT_EQ(one.interval, 1000);
    EXPECT_EQ(one.frames, names({"icona.ico", "Icon1.ico", "Icon2.ico", "Icon3.ico", "Icon4.ico", "Icon5.ico",
                                 "Icon6.ico", "Icon7.ico", "Icon8.ico", "Icon9.ico", "Icon10.ico"}));

    const TrayAnimation two = trayAnimation(2, true);
    EXPECT_EQ(two.interval, 100);
    EXPECT_EQ(two.frames, names({"iconaa.ico", "Iconb.ico", "Iconc.ico", "Icond.ico", "Icone.ico", "Iconf.ico",
                                 "Icong.ico", "Iconh.ico", "Icong.ico", "Iconf.ico", "Icone.ico", "Icond.ico",
                                 "Iconc.ico", "Iconb.ico", "Iconaa.ico", "Iconaa.ico", "Iconaa.ico",
                                 "Iconaa.ico", "Iconaa.ico", "Iconaa.ico"}));

    const TrayAnimation threeAtStart = trayAnimation(3, false);
    const TrayAnimation threeFromMenu = trayAnimation(3, true);
    EXPECT_EQ(threeAtStart.interval, 250);
    EXPECT_EQ(threeAtStart.frames,
              names({"BigF1.ico", "BigF2.ico", "BigF3.ico", "BigF4.ico", "BigF5.ico", "BigF6.ico", "BigF7.ico",
                     "BigF8.ico", "BigF9.ico", "BigF8.ico", "BigF7.ico", "BigF6.ico", "BigF5.ico", "BigF4.ico",
                     "BigF3.ico", "BigF2.ico", "BigF1.ico"}));
    EXPECT_EQ(threeFromMenu.frames.size(), 18);
    // BigF1 to BigF8 take places 0 to 7, so the doubled middle frame is at 8 and 9.
    EXPECT_EQ(threeFromMenu.frames.mid(8, 2), names({"BigF9.ico", "BigF9.ico"}));

    const TrayAnimation four = trayAnimation(4, false);
    EXPECT_EQ(four.interval, 150);
    ASSERT_EQ(four.frames.size(), 21);
    EXPECT_EQ(four.frames.first(), "Picond1.ico");
    EXPECT_EQ(four.frames.last(), "Picond21.ico");

    // The numbers just below and just above the valid range give no frames.
    EXPECT_TRUE(trayAnimation(0, false).frames.isEmpty());
    EXPECT_TRUE(trayAnimation(5, true).frames.isEmpty());
}

TEST(TrayAnimations, EveryFrameHasAPictureInTheSixteenColours)
{
    // The full set of sixteen, four more than the painting code defines, so a picture may take up
    // another standard colour without a change here.
    static const QSet<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    for (int n = 1; n <= 4; ++n) {
        for (const QString &name : trayAnimation(n, true).frames) {
            const QImage image = trayFrameImage(name);
            ASSERT_FALSE(image.isNull()) << name.toStdString();   // no blank frames, Icon1 and Iconh included
            EXPECT_EQ(image.size(), QSize(32, 32));
            // The frames are stored with colours multiplied by their alpha; plain ARGB gives
            // values that can be compared with the palette.
            const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const QRgb px = argb.pixel(x, y);
                    if (qAlpha(px) == 0)
                        continue;
                    // Anything between clear and solid would mean that smoothing had crept into a
                    // painter.
                    ASSERT_EQ(qAlpha(px), 255) << name.toStdString();
                    ASSERT_TRUE(palette.contains(px | 0xFF000000u))
                        << name.toStdString() << " at " << x << "," << y << ": " << std::hex << px;
                }
            }
        }
    }
    // Each name lies just outside its series: 11 after 10, 0 before 1, and i after h.
    EXPECT_TRUE(trayFrameImage("Icon11.ico").isNull());
    EXPECT_TRUE(trayFrameImage("BigF0.ico").isNull());
    EXPECT_TRUE(trayFrameImage("Iconi.ico").isNull());
    // 11 for ICONA and ICON1 to ICON10, 8 for ICONAA and ICONB to ICONH, 9 for BIGF and 21 for
    // PICOND: 49 names.
    EXPECT_EQ(trayFrameNames().size(), 11 + 8 + 9 + 21);
}

// Expects a solid colour, as qRgb gives. The alpha is forced to full for the comparison and then
// tested on its own, because a clear pixel, all zero, would otherwise count as black.
int countColour(const QImage &image, QRgb colour)
{
    int count = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            count += (argb.pixel(x, y) | 0xFF000000u) == colour && qAlpha(argb.pixel(x, y)) ? 1 : 0;
    return count;
}

int countTransparent(const QImage &image)
{
    int count = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(argb.pixel(x, y)) == 0 ? 1 : 0;
    return count;
}

TEST(TrayAnimations, FramesShowTheirMovement)
{
    // III: all F (red) at 1, all C (blue) at 9, both in between.
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    // A low limit, since the exact number of pixels depends on how the font draws the letter.
    EXPECT_GT(countColour(trayFrameImage("BIGF1.ICO"), red), 20);
    EXPECT_EQ(countColour(trayFrameImage("BIGF1.ICO"), blue), 0);
    EXPECT_EQ(countColour(trayFrameImage("BIGF9.ICO"), red), 0);
    EXPECT_GT(countColour(trayFrameImage("BIGF9.ICO"), blue), 20);
    // Step 5 takes 8 of every 16 pixels from the C, so both colours must show.
    EXPECT_GT(countColour(trayFrameImage("BIGF5.ICO"), red), 0);
    EXPECT_GT(countColour(trayFrameImage("BIGF5.ICO"), blue), 0);

    // II: the icon shrinks frame by frame down to a point.
    int previous = 32 * 32 + 1;
    // The count to beat starts at 1025, one more than the canvas holds, so the first frame passes
    // as long as it is not empty. The first icon has 900 solid pixels and the last, 3 pixels wide,
    // at most 9; the check above 0 makes sure that the point does not vanish.
    for (const char *n : {"ICONAA.ICO", "ICONB.ICO", "ICONC.ICO", "ICOND.ICO", "ICONE.ICO", "ICONF.ICO",
                          "ICONG.ICO", "ICONH.ICO"}) {
        const int opaque = 32 * 32 - countTransparent(trayFrameImage(n));
        EXPECT_LT(opaque, previous) << n;
        EXPECT_GT(opaque, 0) << n;
        previous = opaque;
    }

    // I and IV: neighbouring frames differ.
    for (int n : {1, 4}) {
        // Animation II could not join this loop, because its held frames repeat the same picture
        // on purpose. Images are compared by their pixels, so two names that painted the same
        // picture would fail.
        const QStringList frames = trayAnimation(n, false).frames;
        for (int i = 1; i < frames.size(); ++i)
            EXPECT_NE(trayFrameImage(frames[i - 1]), trayFrameImage(frames[i])) << frames[i].toStdString();
    }
}

} // namespace
