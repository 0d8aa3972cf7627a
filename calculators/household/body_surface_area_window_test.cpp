#include "calculators/household/body_surface_area_window.h"
#include "calculators/household/household_registration.h"

#include "core/calculator_frame_testing.h"

#include "platform/ini_file.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TBodySurfaceAreaDlg, registerHouseholdWindows)

using BodySurfaceAreaWindow = CalculatorWindowTest<TBodySurfaceAreaDlg>;

TEST_F(BodySurfaceAreaWindow, AreaByEachFormulaAndTheWeightBack)
{
    auto *formula = window.findChild<QComboBox *>("Formula");
    ASSERT_EQ(formula->currentText(), "Boyd formula");
    EXPECT_EQ(QApplication::focusWidget(), f("FtEdit")) << "the first field in reading order: Height, Feet";
    typeInto(f("cmEdit"), "175");
    typeInto(f("kgEdit"), "70");
    EXPECT_EQ(text("BSAmEdit"), "1.85");
    EXPECT_EQ(text("BSAftEdit"), "19.91");
    formula->setCurrentIndex(4);
    EXPECT_EQ(text("BSAmEdit"), "1.84") << "a formula change recomputes at once";
    EXPECT_EQ(text("BSAftEdit"), "19.81");

    window.button(FrameButton::Clear)->click();
    typeInto(f("cmEdit"), "175");
    typeInto(f("BSAmEdit"), "0.5");
    auto *label8 = window.findChild<QLabel *>("Label8");
    EXPECT_EQ(label8->text(), "Data calculates to an improbable value!") << "5.1 kg is below 25 kg";
    EXPECT_EQ(text("kgEdit"), "");
    typeInto(f("BSAmEdit"), "1.84");
    EXPECT_EQ(text("kgEdit"), "69.6");
    EXPECT_EQ(label8->text(), "");

    // An area beyond any body's gets its message, and the weight found goes.
    typeInto(f("BSAmEdit"), "12");
    EXPECT_EQ(text("kgEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    pressTab(f("BSAmEdit"));
    QApplication::processEvents();   // the range is told once the focus has moved
    ASSERT_EQ(env.messages.requests.size(), 1u) << "told when the field is left";
    EXPECT_EQ(env.messages.requests.back().text.toStdString(),
              "Body surface area in square meters must be between 0 and 10.");
    EXPECT_EQ(text("kgEdit"), "");

    // The formula list stands in the Tab order after the fields.
    f("BSAmEdit")->setFocus();
    QTest::keyClick(f("BSAmEdit"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), formula);
}

TEST(BodySurfaceAreaSettings, TheFormulaIsKeptInCustomIni)
{
    CalculatorTestEnvironment env;
    {
        TBodySurfaceAreaDlg window;
        window.show();
        window.findChild<QComboBox *>("Formula")->setCurrentIndex(3);
        QEvent deactivate(QEvent::WindowDeactivate);   // as when the window closes
        QCoreApplication::sendEvent(&window, &deactivate);
    }
    EXPECT_EQ(IniFile(IniFileName).readInteger("BSA", "Formula", -1), 3);
    TBodySurfaceAreaDlg again;
    EXPECT_EQ(again.findChild<QComboBox *>("Formula")->currentText(), "Haycock formula");
}

TEST_F(BodySurfaceAreaWindow, CopyOfAnArea)
{
    window.findChild<QComboBox *>("Formula")->setCurrentIndex(4);
    typeInto(f("cmEdit"), "175");
    typeInto(f("kgEdit"), "70");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " BODY SURFACE AREA\n"
                                   " \n"
                                   " Mosteller formula\n"
                                   " *** Weight ***\n"
                                   "    154 Pounds (lbs.)\n"
                                   "    70 Kilograms (kg)\n"
                                   " \n"
                                   " *** Height ***\n"
                                   "    5 feet (ft.) 9 inches (in.)\n"
                                   "    175 centimeters (cm) \n"
                                   " \n"
                                   " Body Surface Area = 19.81 square feet (ft²)\n"
                                   " Body Surface Area = 1.84 square meters (m²)\n");
}

} // namespace
