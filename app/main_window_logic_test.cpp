#include "app/main_window_logic.h"

#include "core/global.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

TEST(SpeedButtons, SizeAndPlaceSwitchAtAWidthOf500)
{
    struct Case {
        int width;
        int size;    // width of a button
        int height;
        int step;    // left of "Print last conversion"
    };
    const Case cases[] = {{499, 16, 16, 16}, {500, 28, 24, 28}, {640, 28, 24, 28}, {300, 16, 16, 16}};
    for (const Case &c : cases) {
        const SpeedButtonLayout l = speedButtonLayout(c.width);
        EXPECT_EQ(l.exit, QRect(0, 0, c.size, c.height)) << c.width;
        EXPECT_EQ(l.print.left(), c.step) << c.width;
        EXPECT_EQ(l.setup.left(), 2 * c.step) << c.width;
        EXPECT_EQ(l.calculator.left(), 3 * c.step) << c.width;
        EXPECT_EQ(l.help.x() + l.help.width(), c.width - 8) << "Help stands 8 pixels from the right edge";
        EXPECT_EQ(l.minimize.x() + l.minimize.width(), l.help.x()) << "Minimize stands directly left of Help";
        EXPECT_EQ(l.help.top(), 0);
    }
    EXPECT_EQ(speedButtonLayout(640).help.left(), 604);
    EXPECT_EQ(speedButtonLayout(640).minimize.left(), 576);
    EXPECT_EQ(timeLabelTop(true), 24);
    EXPECT_EQ(timeLabelTop(false), 12);
}

TEST(Clock, TimeWeekdayAndDate)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const ClockTexts c = clockTexts(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), english);
    EXPECT_EQ(c.time, "2:07:09 PM");
    EXPECT_EQ(c.weekday, "Tuesday");
    EXPECT_EQ(c.date, "March 5, 2024 ");
    EXPECT_EQ(clockTexts(QDateTime(QDate(2023, 12, 31), QTime(0, 0, 1)), english).date, "December 31, 2023 ");
}

TEST(WorkingFolder, FirstFolderFoundWithATrailingSlash)
{
    EXPECT_EQ(chooseWorkDir({"/home/user", "/opt/velmar"}), "/home/user/");
    EXPECT_EQ(chooseWorkDir({"", "", "/opt/velmar/"}), "/opt/velmar/");
    EXPECT_EQ(chooseWorkDir({"", "", "", "/etc/velmar"}), "/etc/velmar/") << "the settings file's folder last";
}

TEST(LongPath, NamesTakeTheSpellingOfTheFileSystem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Data/Reports"));
    const QString base = dir.path();
    EXPECT_EQ(expandLongPath(base + "/data/REPORTS/"), base + "/Data/Reports/") << "the trailing slash stays";
    EXPECT_EQ(expandLongPath(base + "/Data/Reports"), base + "/Data/Reports");
    EXPECT_EQ(expandLongPath(base + "/Data/missing.txt"), base + "/Data/missing.txt") << "an absent name stays";
    EXPECT_EQ(expandLongPath("/"), "/") << "the root folder stays a folder";
}

TEST(StartupWait, CountsAcrossTheWrapOfTheTickCounter)
{
    EXPECT_FALSE(delayElapsed(1000, 1500, 500)) << "exactly 500 ms is not more than 500";
    EXPECT_TRUE(delayElapsed(1000, 1501, 500));
    EXPECT_FALSE(delayElapsed(0xFFFFFF00u, 0x000000F4u, 500)) << "500 ms across the wrap";
    EXPECT_TRUE(delayElapsed(0xFFFFFF00u, 0x000000F5u, 500));

    // The wait handles events until more than the time has passed.
    std::uint32_t now = 0xFFFFFFF0u;
    int passes = 0;
    DelayWithMessages(
        500, [&] { return now; },
        [&] {
            ++passes;
            now += 100;
        });
    EXPECT_EQ(passes, 6) << "500 ms in steps of 100: six passes until more than 500 have gone";
}

TEST(LastConversion, ThreeLines)
{
    LastFromValue = "12";
    LastFromUnit = "meter";
    LastToValue = "39.3700787401575";
    LastToUnit = "inch";
    EXPECT_EQ(lastConversionLines(), (QStringList{"12 meter", "Converts To", "39.3700787401575 inch"}));
}

TEST(LargeButtons, ThirtyThreeInFocusOrder)
{
    const auto buttons = largeButtons();
    ASSERT_EQ(buttons.size(), 33u);
    QSet<int> categories;
    QSet<QString> names;
    for (const LargeButton &b : buttons) {
        names.insert(b.name);
        if (b.category)
            categories.insert(b.category);
        EXPECT_TRUE(QString(b.hint).startsWith(QString(b.caption).trimmed().toUpper() + " - ")) << b.name;
    }
    EXPECT_EQ(names.size(), 33);
    EXPECT_EQ(categories.size(), 27) << "each of the 27 categories once";
    EXPECT_STREQ(buttons[0].caption, "Acceleration");
    EXPECT_STREQ(buttons[10].caption, "Energy");
    EXPECT_STREQ(buttons[11].caption, "Energy/Unit Area Time");
    EXPECT_STREQ(buttons[22].caption, "Miscellaneous I");
    EXPECT_STREQ(buttons[32].caption, "Viscosity");
    EXPECT_STREQ(buttons[25].caption, "Power") << "no blank after the caption, which would push its arrow out of line";
    EXPECT_EQ(buttons[17].category, 15);
    EXPECT_STREQ(buttons[17].name, "LengthButt");
    EXPECT_EQ(buttons[17].helpContext, 32);
}

} // namespace
