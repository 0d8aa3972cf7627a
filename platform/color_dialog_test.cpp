#include "platform/color_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

TEST(ColorNumbers, AreBlueGreenRedFromTheHighByteDown)
{
    struct Case {
        int number;
        QColor color;
        const char *hex;
    };
    const Case cases[] = {
        {255, QColor(255, 0, 0), "0000FF"},          // stored 255 is red
        {0xFF0000, QColor(0, 0, 255), "FF0000"},     // FF0000 is blue
        {0x00FF80, QColor(0x80, 0xFF, 0x00), "00FF80"},
        {0x804000, QColor(0x00, 0x40, 0x80), "804000"},
        {8421504, QColor(0x80, 0x80, 0x80), "808080"},
        {0, QColor(0, 0, 0), "000000"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(colorFromNumber(c.number), c.color) << c.hex;
        EXPECT_EQ(colorNumberOf(c.color), c.number) << c.hex;
        EXPECT_EQ(colorNumberHex(c.number), c.hex);
    }
    // Bits above the blue byte (system-colour flags) are not a colour.
    EXPECT_EQ(colorFromNumber(int(0xFF0000FF)), QColor(255, 0, 0));
}

TEST(CustomColorLines, FormAndParse)
{
    EXPECT_EQ(customColorLine(0, 0xFFFFFF), "ColorA=FFFFFF");
    EXPECT_EQ(customColorLine(15, 0x0000FF), "ColorP=0000FF");

    int slot = -1;
    int number = -1;
    ASSERT_TRUE(parseCustomColorLine("ColorC=80ff00", &slot, &number));
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(number, 0x80FF00);
    for (const char *bad : {"ColorQ=FFFFFF", "colorA=FFFFFF", "ColorA=GGGGGG", "ColorA=1234567", "ColorA=",
                            "", "FFFFFF"})
        EXPECT_FALSE(parseCustomColorLine(bad, &slot, &number)) << bad;
}

TEST(ScriptedColorDialogTest, RecordsAndAnswers)
{
    ScriptedColorDialog dialog;
    const QStringList lines{"ColorA=FFFFFF", "ColorB=FFFFFF"};
    dialog.choose(0x123456, {"ColorB=0000FF"});
    dialog.cancel();
    dialog.fail();

    const ColorDialogResult chosen = colorDialog().pick(nullptr, {0x808080, lines});
    EXPECT_TRUE(chosen.accepted);
    EXPECT_EQ(chosen.color, 0x123456);
    EXPECT_EQ(chosen.customColors, (QStringList{"ColorA=FFFFFF", "ColorB=0000FF"}));
    EXPECT_FALSE(colorDialog().pick(nullptr, {1, lines}).accepted);
    EXPECT_THROW(colorDialog().pick(nullptr, {2, lines}), ColorDialogError);
    ASSERT_EQ(dialog.requests.size(), 3u);
    EXPECT_EQ(dialog.requests[0].color, 0x808080);
    EXPECT_EQ(dialog.requests[0].customColors, lines);
}

// Accepts the real dialog as soon as it shows.
void acceptDialogWhenShown()
{
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget()))
            dialog->accept();
        else
            acceptDialogWhenShown();
    });
}

TEST(RealColorDialog, CustomColoursRoundTripThroughTheDialog)
{
    QStringList lines;
    for (int i = 0; i < CustomColorCount; ++i)
        lines << customColorLine(i, i == 1 ? 0x0000FF : 0xFFFFFF);
    lines[3] = "not a colour line";
    QColorDialog::setCustomColor(3, QColor(0x11, 0x22, 0x33));

    acceptDialogWhenShown();
    const ColorDialogResult result = colorDialog().pick(nullptr, {0x0000FF, lines});
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(result.color, 0x0000FF);
    EXPECT_EQ(QColorDialog::customColor(1), QColor(255, 0, 0));
    ASSERT_EQ(result.customColors.size(), CustomColorCount);
    for (int i = 0; i < CustomColorCount; ++i) {
        if (i != 3) {
            EXPECT_EQ(result.customColors[i], lines[i]);
        }
    }
    // The malformed line left its slot alone; the dialog writes it in line form.
    EXPECT_EQ(result.customColors[3], "ColorD=332211");
}

} // namespace
