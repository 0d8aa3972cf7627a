#include "calculators/construction/construction_registration.h"
#include "calculators/construction/paint_window.h"

#include "core/calculator_frame_testing.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::construction;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TPaintDlg, registerConstructionWindows)

class PaintWindow : public CalculatorWindowTest<TPaintDlg> {
protected:
    QCheckBox *box(const char *name) { return window.findChild<QCheckBox *>(QString::fromLatin1(name)); }
};

TEST_F(PaintWindow, OpensOnTheAreaAndTabsThroughTheFieldsBeforeTheBoxes)
{
    EXPECT_EQ(QApplication::focusWidget(), f("SqFtEdit"));
    EXPECT_EQ(text("VolumeSolidsEdit"), "100.0");
    EXPECT_TRUE(box("GallonsBut")->isChecked());
    EXPECT_TRUE(box("LitersBut")->isChecked());
    EXPECT_FALSE(box("SqFtBut")->isChecked());

    QStringList visited;
    for (int i = 0; i < 11; ++i) {
        QWidget *now = QApplication::focusWidget();
        visited << now->objectName();
        QTest::keyClick(now, Qt::Key_Tab);
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(),
              "SqFtEdit SqMetersEdit MilsEdit mmEdit GallonsEdit LitersEdit GallonsUKEdit VolumeSolidsEdit "
              "DryFilmMilsEdit DryFilmMMEdit SqFtBut");
}

TEST_F(PaintWindow, QuantityFromAreaAndWetFilmAndItsCopy)
{
    QTest::keyClicks(f("SqFtEdit"), "100");
    clickAndType(f("MilsEdit"), "4");
    EXPECT_EQ(text("GallonsEdit"), "0.25");
    EXPECT_EQ(text("GallonsUKEdit"), "0.21");
    EXPECT_EQ(text("LitersEdit"), "0.9");
    EXPECT_EQ(text("SqMetersEdit"), "9.290");
    EXPECT_EQ(text("mmEdit"), "0.102");
    EXPECT_EQ(text("DryFilmMilsEdit"), "4.000");
    EXPECT_EQ(text("DryFilmMMEdit"), "0.102");

    window.button(FrameButton::Copy)->click();
    const std::string data = " Square feet: 100\n"
                             " Wet film thickness, mils.: 4\n"
                             " Gallons (US) required: 0.25\n"
                             " Gallons (UK) required: 0.21\n"
                             " Square meters: 9.29\n"
                             " Wet film thickness, mm.: 0.102\n"
                             " Liters required: 0.9\n"
                             " Percent volume solids: 100\n"
                             " Dry film thickness, mils.: 4\n"
                             " Dry film thickness, mm.: 0.102\n";
    EXPECT_EQ(env.clipboardText(), " PAINT CALCULATION\n" + data);
    EXPECT_EQ(env.convertTxt(), "   \n" + std::string(48, '*') + "\n \nPAINT CALCULATION\n \n" + data);
}

TEST_F(PaintWindow, ClickingAThicknessBoxChoosesItsGroupAndClears)
{
    clickAndType(f("SqFtEdit"), "100");
    QTest::mouseClick(box("MMBut"), Qt::LeftButton);
    EXPECT_TRUE(box("MilsBut")->isChecked());
    EXPECT_TRUE(box("MMBut")->isChecked());
    EXPECT_FALSE(box("GallonsBut")->isChecked());
    EXPECT_FALSE(box("GallonsUKBut")->isChecked());
    EXPECT_EQ(text("SqFtEdit"), "0.0");
    EXPECT_EQ(text("VolumeSolidsEdit"), "100.0");

    clickAndType(f("SqFtEdit"), "200");
    clickAndType(f("GallonsEdit"), "1");
    EXPECT_EQ(text("MilsEdit"), "8.021");
    EXPECT_EQ(text("mmEdit"), "0.204");

    // The space bar toggles the box alone and clears nothing.
    box("SqFtBut")->setFocus();
    QTest::keyClick(box("SqFtBut"), Qt::Key_Space);
    EXPECT_TRUE(box("SqFtBut")->isChecked());
    EXPECT_FALSE(box("SqMBut")->isChecked());
    EXPECT_EQ(text("MilsEdit"), "8.021");
}

TEST_F(PaintWindow, ImpossibleSolidsAndAreasAreToldAndComputeNothing)
{
    clickAndType(f("SqFtEdit"), "100");
    clickAndType(f("MilsEdit"), "4");
    // 0 % solids: told when the field is left (0.5 could still follow);
    // nothing follows from it.
    typeInto(f("VolumeSolidsEdit"), "0");
    EXPECT_TRUE(env.messages.requests.empty());
    pressTab(f("VolumeSolidsEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Percent Volume solids must be between 0.1 and 100.");
    EXPECT_EQ(text("VolumeSolidsEdit"), "0");
    EXPECT_EQ(text("GallonsEdit"), "0.25");
    EXPECT_EQ(text("MilsEdit"), "4");
    // Mended: with the quantity computed the dry film is held, the wet film follows.
    typeInto(f("VolumeSolidsEdit"), "50");
    EXPECT_EQ(text("DryFilmMilsEdit"), "4.000");
    EXPECT_EQ(text("MilsEdit"), "8.000");
    EXPECT_EQ(text("GallonsEdit"), "0.50");

    // A negative area gives no paint at once, and is told when the field is left.
    typeInto(f("SqFtEdit"), "-100");
    EXPECT_EQ(env.messages.requests.size(), 1u) << "no box under the caret";
    EXPECT_EQ(text("GallonsEdit"), "");
    EXPECT_EQ(text("LitersEdit"), "");
    EXPECT_EQ(text("MilsEdit"), "8.000");
    pressTab(f("SqFtEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "Square Feet must be between 0 and 1,000,000.");
    EXPECT_EQ(text("SqFtEdit"), "-100") << "the Tab into the empty square meters rewrites nothing";
    EXPECT_EQ(text("GallonsEdit"), "");
}

} // namespace
