#include "calculators/household/calories_burned_window.h"
#include "calculators/household/household_registration.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TCalBurnDlg, registerHouseholdWindows)

using CalBurnWindow = CalculatorWindowTest<TCalBurnDlg>;

TEST_F(CalBurnWindow, EnergyThenWeightThenTime)
{
    auto *type = window.findChild<QComboBox *>("TypeBox");
    EXPECT_EQ(type->currentText(), "Aerobics - Average");
    EXPECT_EQ(type->count(), 243);
    EXPECT_TRUE(window.findChild<QRadioButton *>("CalcType2")->isChecked());

    typeInto(f("PoundEdit"), "150");
    EXPECT_EQ(text("KiloEdit"), "68.04");
    EXPECT_EQ(text("OunceEdit"), "2400");
    EXPECT_EQ(text("GramEdit"), "68038.9");
    typeInto(f("MinutesEdit"), "30");
    EXPECT_EQ(text("HoursEdit"), "0.50");
    EXPECT_EQ(text("CalEdit"), "204");
    EXPECT_EQ(text("kJEdit"), "854");

    // The weight from Calories and minutes, typed after Clear.
    QTest::mouseClick(window.findChild<QRadioButton *>("CalcType0"), Qt::LeftButton, {}, QPoint(6, 10));
    window.button(FrameButton::Clear)->click();
    typeInto(f("MinutesEdit"), "30");
    typeInto(f("CalEdit"), "204");
    EXPECT_EQ(text("PoundEdit"), "149.8");
    EXPECT_EQ(text("KiloEdit"), "67.97");

    QTest::mouseClick(window.findChild<QRadioButton *>("CalcType1"), Qt::LeftButton, {}, QPoint(6, 10));
    ASSERT_TRUE(window.findChild<QRadioButton *>("CalcType1")->isChecked());
    typeInto(f("PoundEdit"), "150");
    EXPECT_EQ(text("MinutesEdit"), "30");
    EXPECT_EQ(text("HoursEdit"), "0.50");

    // Another activity recomputes at once: Yoga, 204 / (0.030128 x 150) = 45.1 min.
    type->setCurrentIndex(242);
    EXPECT_EQ(text("MinutesEdit"), "45");
    EXPECT_EQ(text("HoursEdit"), "0.75");

    // A weight beyond any body's: its message, and no time.
    typeInto(f("PoundEdit"), "2000");
    EXPECT_EQ(text("MinutesEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    pressTab(f("PoundEdit"));
    QApplication::processEvents();   // the range is told once the focus has moved
    ASSERT_EQ(env.messages.requests.size(), 1u) << "told when the field is left";
    EXPECT_EQ(env.messages.requests.back().text.toStdString(), "Weight in pounds must be between 0.6 and 1,500.");
    EXPECT_EQ(text("MinutesEdit"), "");

    // Nor below any body's: 4 ounces (the growth charts' least is 9.6 oz, 0.2724 kg).
    typeInto(f("OunceEdit"), "4");
    pressTab(f("OunceEdit"));
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.back().text.toStdString(), "Weight in ounces must be between 9.6 and 24,000.");
    EXPECT_EQ(text("MinutesEdit"), "");
    EXPECT_EQ(text("PoundEdit"), "");
}

// Tab from the last field stops at the chosen calculation type, whichever it
// is, and the Up arrow there chooses the one above.
TEST_F(CalBurnWindow, TabStopsAtTheChosenCalculationType)
{
    auto radio = [this](const char *name) { return window.findChild<QRadioButton *>(name); };
    clickAndType(f("kJEdit"), "854");
    pressTab(f("kJEdit"));
    EXPECT_EQ(QApplication::focusWidget(), radio("CalcType2"));
    QTest::keyClick(radio("CalcType2"), Qt::Key_Up);
    EXPECT_TRUE(radio("CalcType1")->isChecked());
    QTest::mouseClick(radio("CalcType0"), Qt::LeftButton, {}, QPoint(6, 10));
    clickAndType(f("kJEdit"), "854");
    pressTab(f("kJEdit"));
    EXPECT_EQ(QApplication::focusWidget(), radio("CalcType0"));
    pressTab(radio("CalcType0"));
    EXPECT_EQ(QApplication::focusWidget(), window.button(FrameButton::Clear)) << "one stop for the group";
}

TEST_F(CalBurnWindow, CopyOfAnExercise)
{
    typeInto(f("PoundEdit"), "150");
    typeInto(f("MinutesEdit"), "30");
    window.button(FrameButton::Copy)->click();
    const std::string lines = " 68.04 kilograms, kg\n"
                              " 68038.9 grams, gm\n"
                              " 150 pounds, lbs (avdp.)\n"
                              " 2400 ounces, oz (avdp.)\n"
                              " Exercise Time\n"
                              " 0.50 hours, hr\n"
                              " 30 minutes, min\n"
                              " Calories Consumed\n"
                              " 204 calories (burned), Cal\n"
                              " 854 kilojoules (burned), kJ\n";
    EXPECT_EQ(env.clipboardText(), " CALORIC CONSUMPTION\n"
                                   " ******** Aerobics - Average ********\n"
                                   " Your Weight\n" + lines);
    EXPECT_EQ(env.convertTxt(), "   \n" + std::string(48, '*') + "\n \n"
                                " -------- CALORIC CONSUMPTION --------\n"
                                " ******** Aerobics - Average ********\n" + lines);
}

} // namespace
