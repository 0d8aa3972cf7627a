#include "calculators/science/depth_of_field_window.h"
#include "calculators/science/science_registration.h"

#include "core/calculator_frame_testing.h"

#include "platform/ini_file.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TDepthFieldDlg, registerScienceWindows)

class DepthWindow : public CalculatorWindowTest<TDepthFieldDlg> {
protected:
    QString result(const char *name) { return window.findChild<QLineEdit *>(name)->text(); }
    // Chooses an entry of a list with the keyboard, as the user does.
    void choose(const char *name, int index)
    {
        auto *list = window.findChild<QComboBox *>(name);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex(), index);
    }
};

TEST_F(DepthWindow, ThirtyFiveMillimetreFilm)
{
    ASSERT_EQ(QApplication::focusWidget(), window.findChild<QComboBox *>("FormatBox"));
    EXPECT_EQ(result("HDMEnter"), "") << "no figure before any input";
    choose("FormatBox", 1);
    EXPECT_EQ(result("HDMEnter"), "6.26");   // 17 mm at F 1.4 on 35 mm film
    choose("FocalBox", 5);
    choose("AperBox", 6);
    typeInto(f("DSMEnter"), "3");
    EXPECT_EQ(f("DSFEnter")->text(), "9.8");
    EXPECT_EQ(result("HDMEnter"), "9.47");
    EXPECT_EQ(result("NLMEnter"), "2.287");
    EXPECT_EQ(result("FLMEnter"), "4.357");
    EXPECT_EQ(result("DofFMEnter"), "2.070");
    EXPECT_EQ(result("DofFFEnter"), "6.791");

    window.button(FrameButton::Copy)->click();
    const std::string lines = " Format of negative: 35 mm\n Focal length of lens: 50 mm \n Aperture: F 8  \n"
                              " Distanct to subject, ft.: 9.8\n Distance to subject, m: 3\n"
                              " Depth of field, ft.: 6.791\n Depth of field, m: 2.070\n"
                              " Hyperfocal distance, ft.: 31.07\n Hyperfocal distance, m: 9.47\n"
                              " Near limit of focus, ft.: 7.505\n Near limit of focus, m: 2.287\n"
                              " Far limit of focus, ft.: 14.296\n Far limit of focus, m: 4.357\n";
    EXPECT_EQ(env.clipboardText(), " DEPTH OF FIELD\n" + lines);
    EXPECT_EQ(env.convertTxt(), " -------- DEPTH OF FIELD --------\n" + lines);

    // Below 0: no limits, and told when the field is left.
    typeInto(f("DSMEnter"), "-1");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(result("NLMEnter"), "");
    pressTab(f("DSMEnter"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Distance to subject (meters) must be between 0 and 10,000.");
    EXPECT_EQ(result("NLMEnter"), "");
    EXPECT_EQ(result("DofFFEnter"), "");
    EXPECT_EQ(f("DSFEnter")->text(), "");
    EXPECT_EQ(result("HDMEnter"), "9.47");
}

TEST_F(DepthWindow, DigitalCameraAndItsFocalLengthsKept)
{
    choose("FormatBox", 7);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_TRUE(env.messages.requests[0].text.startsWith("In order to calculate for a digital camera"));
    EXPECT_TRUE(window.control("DigitalGroup")->isVisible());
    EXPECT_FALSE(window.findChild<QComboBox *>("FocalBox")->isEnabled());
    EXPECT_EQ(result("HDMEnter"), "") << "no focal lengths yet";

    choose("AperBox", 3);   // F 2.8
    typeInto(f("LMFAFLEnter"), "7.2");
    typeInto(f("LMFEFLEnter"), "35");
    typeInto(f("DSMEnter"), "2");
    EXPECT_EQ(result("HDMEnter"), "3.00");
    EXPECT_EQ(result("HDFEnter"), "9.84");
    EXPECT_EQ(result("NLMEnter"), "1.202");
    EXPECT_EQ(result("FLMEnter"), "5.957");
    EXPECT_EQ(result("DofFMEnter"), "4.755");
    saveScreenshot(&window, QStringLiteral("DepthFieldDlg_digital"));

    // The two focal lengths are kept in custom.ini.
    window.close();
    EXPECT_EQ(IniFile(IniFileName).readString("Location", "LMFAFLEnter", ""), "7.2");
    TDepthFieldDlg again;
    EXPECT_EQ(field(again, QStringLiteral("LMFEFLEnter"))->text(), "35.0");
}

} // namespace
