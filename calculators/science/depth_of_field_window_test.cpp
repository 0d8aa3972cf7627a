#include "calculators/science/depth_of_field_window.h"
#include "calculators/science/science_registration.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TDepthFieldDlg, registerScienceWindows)

using DepthWindow = CalculatorWindowTest<TDepthFieldDlg>;

TEST_F(DepthWindow, ThirtyFiveMillimetreFilm)
{
    auto text = [this](const char *name) { return window.findChild<QLineEdit *>(name)->text(); };
    EXPECT_EQ(text("HDMEnter"), "8.26");
    auto pick = [this](const char *box, int index) {
        auto *list = window.findChild<QComboBox *>(box);
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    pick("FormatBox", 1);
    pick("FocalBox", 5);
    pick("AperBox", 6);
    typeInto(f("DSMEnter"), "3");
    EXPECT_EQ(window.findChild<NumericEdit *>("DSFEnter")->text(), "9.8");
    EXPECT_EQ(text("HDMEnter"), "9.47");
    EXPECT_EQ(text("NLMEnter"), "2.287");
    EXPECT_EQ(text("FLMEnter"), "4.357");
    EXPECT_EQ(text("DofFMEnter"), "2.070");
    EXPECT_EQ(text("DofFFEnter"), "6.791");

    window.button(FrameButton::Copy)->click();
    const std::string lines = " Format of negative: 35 mm\n Focal length of lens: 50 mm \n Aperture: F 8  \n"
                              " Distanct to subject, ft.: 9.8\n Distance to subject, m: 3\n"
                              " Depth of field, ft.: 6.791\n Depth of field, m: 2.070\n"
                              " Hyperfocal distance, ft.: 31.07\n Hyperfocal distance, m: 9.47\n"
                              " Near limit of focus, ft.: 7.505\n Near limit of focus, m: 2.287\n"
                              " Far limit of focus, ft.: 14.296\n Far limit of focus, m: 4.357\n";
    EXPECT_EQ(env.clipboardText(), " DEPTH OF FIELD\n" + lines);
    EXPECT_EQ(env.convertTxt(), " -------- DEPTH OF FIELD --------\n" + lines);
}

} // namespace

namespace {

TEST_F(DepthWindow, DigitalCamera)
{
    auto result = [this](const char *name) { return window.findChild<QLineEdit *>(name)->text(); };
    auto *format = window.findChild<QComboBox *>("FormatBox");
    format->setCurrentIndex(7);
    emit format->activated(7);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_TRUE(env.messages.requests[0].text.startsWith("In order to calculate for a digital camera"));
    EXPECT_TRUE(window.control("DigitalGroup")->isVisible());
    EXPECT_FALSE(window.findChild<QComboBox *>("FocalBox")->isEnabled());
    EXPECT_EQ(result("HDMEnter"), "") << "no focal lengths yet";

    auto *aperture = window.findChild<QComboBox *>("AperBox");
    aperture->setCurrentIndex(3);   // F 2.8
    emit aperture->activated(3);
    typeInto(f("LMFAFLEnter"), "7.2");
    typeInto(f("LMFEFLEnter"), "35");
    typeInto(f("DSMEnter"), "2");
    EXPECT_EQ(result("HDMEnter"), "3.00");
    EXPECT_EQ(result("HDFEnter"), "9.84");
    EXPECT_EQ(result("NLMEnter"), "1.202");
    EXPECT_EQ(result("FLMEnter"), "5.957");
    EXPECT_EQ(result("DofFMEnter"), "4.755");
    saveScreenshot(&window, QStringLiteral("DepthFieldDlg_digital"));
}

} // namespace
