#include "calculators/earth/earth_registration.h"
#include "calculators/earth/earth_window_testing.h"
#include "calculators/earth/map_scale_window.h"

#include "core/calculator_frame_testing.h"
#include "core/field_messages.h"

#include <QComboBox>
#include <QLineEdit>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TMapScaleDlg, registerEarthWindows)

class MapScaleWindow : public earth::testing::EnglishLocale, public CalculatorWindowTest<TMapScaleDlg> {
protected:
    QString line(const char *name) { return window.findChild<QLineEdit *>(name)->text(); }
    QComboBox *box(const char *name) { return window.findChild<QComboBox *>(name); }
};

TEST_F(MapScaleWindow, TwoInchesOnAUsgsQuad)
{
    EXPECT_EQ(QApplication::focusWidget(), box("ScaleBox"));
    EXPECT_EQ(box("ScaleBox")->currentText(), "User Defined");
    for (const char *name : {"IntoSM", "IntoNM", "CmtoKm", "SM", "Km"})
        EXPECT_EQ(text(name), "") << "no Infinity, no figure before input: " << name;
    clickAndType(f("Scale"), "24000");
    clickAndType(f("InEdit"), "2");
    EXPECT_EQ(text("CmEdit"), "5.08");
    EXPECT_EQ(text("SM"), "0.7576");
    EXPECT_EQ(text("NM"), "0.6583");
    EXPECT_EQ(text("Km"), "1.2192");
    EXPECT_EQ(text("KmperCm"), "0.2400");
    EXPECT_EQ(text("IntoSM"), "2.6400");
    EXPECT_EQ(text("IntoNM"), "3.0381");
    EXPECT_EQ(text("CmtoKm"), "4.1667");
    EXPECT_EQ(line("FInEdit"), "2 0/64 (0.000000)");

    // Fractional inches typed.
    auto *fraction = window.findChild<QLineEdit *>("FInEdit");
    typeInto(fraction, "3 1/2");
    EXPECT_EQ(text("InEdit"), "3.50");
    EXPECT_EQ(text("CmEdit"), "8.89");
    EXPECT_EQ(fraction->text(), "3 1/2");

    // A map series from the list sets its scale.
    box("ScaleBox")->setCurrentIndex(15);
    EXPECT_EQ(text("Scale"), "63360");
    EXPECT_EQ(text("SM"), "3.5000");
    // 1.27 inches at 1/8.
    typeInto(f("InEdit"), "1.27");
    box("FracSelect")->setCurrentIndex(4);
    EXPECT_EQ(line("FInEdit"), "1 2/8 (0.020000)");

    // A map longer than any sheet: its range, and no distance.
    typeInto(f("InEdit"), "5000");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    EXPECT_EQ(text("SM"), "");
    pressTab(f("InEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Inches measured on the map must be between 0 and 1,000.");
    EXPECT_EQ(text("SM"), "");
    EXPECT_EQ(text("CmEdit"), "");

    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(box("ScaleBox")->currentText(), "User Defined");
    EXPECT_EQ(text("CmtoKm"), "");
    EXPECT_EQ(line("FInEdit"), "");
    EXPECT_EQ(box("FracSelect")->currentText(), "1/8");
}

TEST_F(MapScaleWindow, CopyOfAUserDefinedScale)
{
    clickAndType(f("Scale"), "24000");
    clickAndType(f("InEdit"), "2");
    // Tabbing on into the fraction reads it back: the figures stay.
    pressTab(f("CmEdit"));
    EXPECT_EQ(text("SM"), "0.7576");
    window.button(FrameButton::Copy)->click();
    const std::string lines = " MAP SCALE CALCULATION\n \n --- Map Scale ---\n User Defined  1:24000\n"
                              " --- Measured Distance on Map ---\n Inches, In: 2\n Centimeters, cm: 5.08\n"
                              " Fractional Notation Inches, In: 2 0/64 (0.000000)\n --- Distance Data ---\n"
                              " Statute Miles, mi: 0.7576\n Statute Miles per Inch, mi/in: 0.3788\n"
                              " Nautical Miles, mi: 0.6583\n Nautical Miles per inch, mi/in: 0.3292\n"
                              " Kilometers, km: 1.2192\n Kilometers per Centimeter, km/cm: 0.24\n"
                              " Inches Equal to 1 Statute Mile: 2.6400 \n Inches Equal to 1 Nautical Mile: 3.0381 \n"
                              " Centimeters equal to 1 kilometer: 4.1667 \n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), lines);

    env.prints.dialogAnswer = {true, false};
    window.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const QStringList printed = linesPaintedBy(env.prints.printed[0].job);
    EXPECT_EQ((printed.join('\n') + '\n').toStdString(), lines) << "the same 18 lines on paper";
}

// A German desktop: numbers typed with the decimal comma (or a point) and shown with it.
class GermanLocale {
public:
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

class MapScaleWithComma : public GermanLocale, public CalculatorWindowTest<TMapScaleDlg> {};

TEST_F(MapScaleWithComma, ReadsTheUsersDecimalSeparatorAndThePoint)
{
    clickAndType(f("Scale"), "24000");
    clickAndType(f("InEdit"), "1,27");
    EXPECT_EQ(text("CmEdit"), "3,23");
    EXPECT_EQ(window.findChild<QLineEdit *>("FInEdit")->text(), "1 17/64 (0,004375)");
    EXPECT_EQ(text("SM"), "0,4811");   // GNU units: 1.27 in x 24000 = 0.48106 mi
    // The point groups thousands here: "1.000" is a thousand inches.
    typeInto(f("InEdit"), "1.000");
    EXPECT_EQ(text("CmEdit"), "2540,00");
    EXPECT_TRUE(env.messages.requests.empty());
    // "2.5" fits no grouping: no figure, and told when the field is left.
    typeInto(f("InEdit"), "2.5");
    EXPECT_EQ(text("CmEdit"), "");
    EXPECT_EQ(text("SM"), "");
    EXPECT_TRUE(env.messages.requests.empty());
    pressTab(f("InEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              notANumberMessage(window.fieldName(QStringLiteral("InEdit")), QStringLiteral("2.5")));
}

} // namespace
