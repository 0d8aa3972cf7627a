#include "calculators/household/household_registration.h"
#include "calculators/household/ring_sizes_window.h"
#include "calculators/household/shoe_sizes_window.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TShoeDlg, registerHouseholdWindows)
VELMAR_CALCULATOR_CONFORMANCE(TRingDlg, registerHouseholdWindows)

QComboBox *box(const QWidget &w, const char *name)
{
    return w.findChild<QComboBox *>(QString::fromLatin1(name));
}

// Picks an item the way the user does: opens nothing, moves the selection with keys.
void pick(QComboBox *b, const QString &item)
{
    const int index = b->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    b->setFocus();
    b->setCurrentIndex(index);
    emit b->activated(index);
}

using ShoeWindow = CalculatorWindowTest<TShoeDlg>;

TEST_F(ShoeWindow, PicksOnEachTabAndCopyOfTheGirls)
{
    EXPECT_EQ(QApplication::focusWidget(), box(window, "AU"));
    EXPECT_EQ(box(window, "AU")->currentText(), "3");

    pick(box(window, "US"), "10");
    EXPECT_EQ(box(window, "AU")->currentText(), QString::fromUtf8("9½"));
    EXPECT_EQ(box(window, "RU")->currentText(), "--");
    EXPECT_EQ(box(window, "Mondo")->currentText(), "275");
    pick(box(window, "US"), "14");
    EXPECT_EQ(box(window, "RU")->currentText(), "");

    pageControl(window, "ShoeTab")->setCurrentIndex(3);
    pick(box(window, "USG"), "1");
    EXPECT_EQ(box(window, "EUG")->currentText(), "31");
    // The other tabs keep what they showed.
    EXPECT_EQ(box(window, "Mondo")->currentText(), "309");
    EXPECT_EQ(box(window, "CAW")->currentText(), "5");
    saveScreenshot(&window, "ShoeDlg_girls");

    window.button(FrameButton::Copy)->click();
    const std::string lines = " GIRL'S SHOE SIZES\n"
                              " Canadian Shoe Size: 1\n"
                              " European Shoe Size: 31\n"
                              " Japanese Shoe Size: 20\n"
                              " United Kingdom Shoe Size: 12.5\n"
                              " United States Shoe Size: 1\n"
                              " Shoe Size in Inches, In.: 7.94\n"
                              " Shoe Size in Centimeters, Cm: 20.2\n"
                              " Shoe Size in Mondopoints: 202\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n" + lines);

    // A size typed into a box and left chooses it, as a pick does.
    box(window, "EUG")->setFocus();
    box(window, "EUG")->lineEdit()->selectAll();
    QTest::keyClicks(box(window, "EUG")->lineEdit(), "33");
    QTest::keyClick(box(window, "EUG"), Qt::Key_Return);
    EXPECT_EQ(box(window, "USG")->currentText(), "2.5");
    EXPECT_EQ(box(window, "Mondo")->currentText(), "309") << "the other tabs keep theirs";
}

using RingWindow = CalculatorWindowTest<TRingDlg>;

TEST_F(RingWindow, OpensOnSizeTwoAndConvertsAPick)
{
    EXPECT_EQ(QApplication::focusWidget(), box(window, "CA"));
    window.button(FrameButton::Copy)->click();
    const std::string opening = " RING SIZES\n"
                                " Canadian Ring Size:   2\n"
                                " French Ring Size:  41½\n"
                                " German Ring Size:   13¼\n"
                                " Great Britain Ring Size:  D\n"
                                " Japanese Ring Size:   2\n"
                                " Swiss Ring Size:  1½\n"
                                " United States Ring Size:   2\n"
                                " Ring Diameter in Inches, In.:   0.520\n"
                                " Ring Diameter in Centimeters, Cm:   13.21\n"
                                " Ring Circumference in Inches, In.:   1.634\n"
                                " Ring Circumference in Millimeters, mm:   41.50\n";
    EXPECT_EQ(env.clipboardText(), opening);
    EXPECT_EQ(env.convertTxt(), opening);

    pick(box(window, "US"), "  1 1/2");
    EXPECT_EQ(box(window, "InchCir")->currentText(), "  1.580");
    EXPECT_EQ(box(window, "mmCir")->currentText(), "  40.15");
    EXPECT_EQ(box(window, "GB")->currentText(), "  C");
    pick(box(window, "GB"), "  G");
    EXPECT_EQ(box(window, "JP")->currentText(), "  5");
    EXPECT_EQ(box(window, "CA")->currentText(), "  --");
    saveScreenshot(&window, "RingDlg_G");
}

} // namespace
