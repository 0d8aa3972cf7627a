#include "calculators/science/altitude_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"
#include "core/field_messages.h"
#include "core/window_rows_testing.h"

#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

VELMAR_TEST_WINDOW_ROWS(velmar::science::scienceWindows)

using namespace velmar;
using namespace velmar::science;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TAltitudeDlg, registerScienceWindows)

using AltitudeWindow = CalculatorWindowTest<TAltitudeDlg>;

// Ctrl+A in the field, then the text, as a user replaces what a field holds.
void replaceTyping(NumericEdit *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

TEST_F(AltitudeWindow, TenThousandFeetAsTheUserTypes)
{
    ASSERT_EQ(QApplication::focusWidget(), f("PreInHg")) << "the first field of the Tab order";
    for (const char *name : {"PreInHg", "PrePa", "TempC", "TempF", "AltSet"})
        EXPECT_EQ(text(name), "") << name << " before any input";
    clickAndType(f("AltFt"), "10000");
    EXPECT_EQ(text("AltFt"), "10000");
    EXPECT_EQ(text("AltMet"), "3048");
    EXPECT_EQ(text("AltKil"), "3.0480");
    EXPECT_EQ(text("AltMil"), "1.8939");
    EXPECT_EQ(text("PrePa"), "69681.7");
    EXPECT_EQ(text("PreInHg"), "20.57698");
    EXPECT_EQ(text("PreMb"), "696.817");
    EXPECT_EQ(text("PrePsi"), "10.10647");
    EXPECT_EQ(text("TempC"), "-4.8");
    EXPECT_EQ(text("TempF"), "23.4");

    replaceTyping(f("AltMet"), "0");
    EXPECT_EQ(text("PreMb"), "1013.250");
    EXPECT_EQ(text("TempF"), "59.0");
    // Tab and Shift recompute nothing; an arrow key does.
    f("PreMb")->setText("1.000");
    QTest::keyClick(f("AltMet"), Qt::Key_Shift);
    QTest::keyRelease(f("AltMet"), Qt::Key_Tab);
    EXPECT_EQ(text("PreMb"), "1.000");
    QTest::keyClick(f("AltMet"), Qt::Key_Left);
    EXPECT_EQ(text("PreMb"), "1013.250");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(AltitudeWindow, APressureOutOfRangeIsToldAndGivesNoAltitude)
{
    clickAndType(f("AltFt"), "10000");
    // A negative pressure empties the fields that need it at once, and is told
    // when the field is left.
    replaceTyping(f("PreMb"), "-5");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("AltFt"), "");
    pressTab(f("PreMb"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Pressure (millibars) must be between 8.252 and 1,776.87.");
    EXPECT_EQ(text("PreMb"), "-5") << "what was typed stays to be mended";
    for (const char *name : {"PrePa", "PreInHg", "AltFt", "AltMet", "TempC", "TempF"})
        EXPECT_EQ(text(name), "") << name;
    // 0 and 2000 millibars: no altitude either, the message when the field is left.
    replaceTyping(f("PreMb"), "2000");
    EXPECT_EQ(text("AltFt"), "");
    pressTab(f("PreMb"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, env.messages.requests[0].text);
    replaceTyping(f("PreMb"), "1013.25");
    EXPECT_EQ(text("AltFt"), "0");
    // An altitude above 32 km.
    replaceTyping(f("AltKil"), "40");
    EXPECT_EQ(text("PreMb"), "");
    EXPECT_EQ(text("TempC"), "");
}

TEST_F(AltitudeWindow, CopyAfterAltitudeAndStation)
{
    clickAndType(f("AltFt"), "10000");
    clickAndType(f("PreCorrMb"), "1000");
    EXPECT_EQ(text("PreCorrInHg"), "29.52998");
    EXPECT_EQ(text("AltSet"), "1000.000") << "the station altitude starts at 0";
    clickAndType(f("AltCorrM"), "100");
    EXPECT_EQ(text("AltCorrFt"), "328");
    EXPECT_EQ(text("AltSet"), "1011.945");

    window.button(FrameButton::Copy)->click();
    const std::string body =
        " Atmospheric Pressure\n"
        " 20.57698 inches of mercury, \"Hg\n"
        " 522.7 millimeters of mercury, mm Hg\n"
        " 696.817 millibars, mb\n"
        " 69681.7 Pascals, Pa\n"
        " 10.10647 pounds per square inch, psi\n"
        " 696.817 hectoPascals, hPa\n"
        " 0.69 atmospheres, atm\n"
        " Altitude\n"
        " 10000 feet, ft\n"
        " 3048 meters, m\n"
        " 1.8939 miles, mi\n"
        " 3.0480 kilometers, km\n"
        " Calculated Air Temperature\n"
        " 23.4 degrees Fahrenheit, °F\n"
        " -4.8 degrees Celsius, °C\n"
        " Altimeter Setting\n"
        "      Station Pressure\n"
        " 29.52998 inches of mercury, \"Hg\n"
        " 1000.000 hectoPascals, hPa\n"
        " 1000 millibars, mb\n"   // the typed field keeps its text
        "      Altitude of Station\n"
        " 328 feet, ft\n"
        " 100 meters, m\n"
        " 0.0621 miles, mi\n"
        " 10000 feet, ft\n"
        " 3048 meters, m\n"
        " Altimeter Setting: 1011.945 millibars, mb\n";
    EXPECT_EQ(env.clipboardText(), " -------- ALTITUDE/PRESSURE --------\n" + body);
    EXPECT_EQ(env.convertTxt(), "   \n" + stars() + "\n \n -------- ALTITUDE/PRESSURE --------\n" + body);
}

// With a comma as the user's decimal separator "29,92" is read, and "29.92" (a
// point that groups no three digits) is no number: told when the field is left,
// never read as 29.92 or 2992.
TEST(AltitudeSeparators, TheUsersSeparatorAndThePoint)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        CalculatorTestEnvironment env;
        TAltitudeDlg window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto *inHg = field(window, QStringLiteral("PreInHg"));
        typeInto(inHg, "29,92");
        EXPECT_EQ(field(window, QStringLiteral("PreMb"))->text(), "1013,207");
        EXPECT_EQ(field(window, QStringLiteral("AltFt"))->text(), "1");
        typeInto(inHg, "29.92");
        EXPECT_EQ(field(window, QStringLiteral("PreMb"))->text(), "");
        EXPECT_EQ(field(window, QStringLiteral("AltFt"))->text(), "");
        EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
        pressTab(inHg);
        QApplication::processEvents();
        ASSERT_EQ(env.messages.requests.size(), 1u);
        EXPECT_EQ(env.messages.requests[0].text,
                  notANumberMessage(window.fieldName(QStringLiteral("PreInHg")), QStringLiteral("29.92")));
        EXPECT_EQ(inHg->text(), "29.92") << "what was typed stays to be mended";
    }
    QLocale::setDefault(saved);
}

} // namespace
