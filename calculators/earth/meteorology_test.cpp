#include "calculators/earth/meteorology.h"

#include "calculators/earth/earth_testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <cmath>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::earth::testing;

namespace {

Sheet meteorologySheet()
{
    return openSheet(meteorologyDesign());
}

// Types into a field and runs its page's handler.
void typeMeteo(Sheet &s, const char *field, const char *text, void (*handler)(Sheet &, const QString &))
{
    typeKey(s, field, QString::fromLatin1(text), [&](Sheet &s) { handler(s, QString::fromLatin1(field)); });
}

TEST(Meteorology, RaiseToPower)
{
    EXPECT_NEAR(double(raiseToPower(-2, 3)), -8, 1e-15);
    EXPECT_NEAR(double(raiseToPower(-8, 1.0L / 3)), 1, 1e-15) << "the real part of the principal value";
    EXPECT_EQ(double(raiseToPower(0, 0)), 0);
    EXPECT_EQ(double(raiseToPower(-2, 0)), 1);
    EXPECT_NEAR(double(raiseToPower(10, -3)), 0.001, 1e-18);
}

TEST(Meteorology, RelativeHumidity)
{
    using U = PsychrometerUnits;
    struct Case {
        double dry, wet, pressure;
        U units;
        double expected, tolerance;
    };
    const Case cases[] = {
        {25, 20, 1013.23, U::CelsiusHectopascal, 63.0198, 5e-5},
        {77, 68, 29.921, U::FahrenheitInchesOfMercury, 63.0198, 5e-5},
        {20, 20, 1013.23, U::CelsiusHectopascal, 100, 1e-12},
        {20, 10, 1013.23, U::CelsiusHectopascal, 23.599, 5e-4},
        {25, 20, 760, U::CelsiusHectopascal, 65.717, 5e-4},
        {25, 20, 29.921, U::FahrenheitInchesOfMercury, 40.7, 0.05},    // the window's example after the unit switch
        {20, 25, 1013.23, U::CelsiusHectopascal, 150.2, 0.05},          // wet above dry: beyond 100
        {30, 10, 1013.23, U::CelsiusHectopascal, -2.9, 0.05},           // a large spread: below 0
        // Psychrometric table (aspirated, 1013 hPa): dry 25 °C, depression 5 °C: 63 %.
        {25, 20, 1013.25, U::CelsiusHectopascal, 63, 0.5},
    };
    for (const Case &c : cases) {
        const std::optional<double> rh = calcRelativeHumidity(c.dry, c.wet, c.pressure, c.units);
        ASSERT_TRUE(rh.has_value());
        EXPECT_NEAR(*rh, c.expected, c.tolerance) << c.dry << "/" << c.wet;
    }
    EXPECT_FALSE(calcRelativeHumidity(20, -237.3, 1013, U::CelsiusHectopascal).has_value());
    EXPECT_FALSE(calcRelativeHumidity(-237.3, 10, 1013, U::CelsiusHectopascal).has_value());
}

TEST(Meteorology, DewPoint)
{
    struct Case {
        double t, rh, c, f;
    };
    const Case cases[] = {
        {0, 50, -9.172, 15.490},
        {20, 50, 9.254, 48.656},
        {25, 100, 24.999, 76.998},
        {0, 0, -128.233, -198.819},   // the 1e-8 floor
    };
    for (const Case &c : cases) {
        const std::optional<DewPoint> d = calcDewPoint(c.t, c.rh);
        ASSERT_TRUE(d.has_value());
        EXPECT_NEAR(d->celsius, c.c, 5e-4) << c.t << " " << c.rh;
        EXPECT_NEAR(d->fahrenheit, c.f, 1.5e-3) << c.t << " " << c.rh;
    }
    // NOAA's dew-point calculator: 20 °C at 50 % gives 9.3 °C.
    EXPECT_EQ(fieldText(calcDewPoint(20, 50)->celsius, 1), "9.3");
    EXPECT_FALSE(calcDewPoint(20, -5).has_value()) << "no logarithm of a negative vapour pressure";
    EXPECT_FALSE(calcDewPoint(-237.7, 50).has_value());
}

TEST(Meteorology, HeatIndexAndSummerSimmer)
{
    struct Case {
        double t, rh, hiF, hiC, ssiF, ssiC;
    };
    // Heat index: the Rothfusz regression as the window computes it. Summer simmer
    // index: 1.98 (T - (0.55 - 0.0055 RH)(T - 58)) - 56.83 (bc -l).
    const Case cases[] = {
        {80, 0, 77.780, 25.433, 77.612, 25.340},
        {90, 50, 94.597, 34.776, 103.946, 39.970},
        {70, 0, 67.547, 19.748, 68.702, 20.390},
    };
    for (const Case &c : cases) {
        const HeatIndex h = calcHeatIndex(c.t, c.rh);
        EXPECT_NEAR(h.heatIndexF, c.hiF, 5e-4) << c.t;
        EXPECT_NEAR(h.heatIndexC, c.hiC, 5e-4) << c.t;
        EXPECT_NEAR(h.simmerF, c.ssiF, 1e-9) << c.t;
        EXPECT_NEAR(h.simmerC, c.ssiC, 1e-9) << c.t;
    }
    // NWS heat index chart: 90 °F at 50 % reads 95 °F.
    EXPECT_EQ(std::lround(calcHeatIndex(90, 50).heatIndexF), 95);
    EXPECT_EQ(std::lround(calcHeatIndex(96, 65).heatIndexF), 121);
}

TEST(Meteorology, WindChill)
{
    using S = WindSpeedUnit;
    using T = WindTemperatureUnit;
    struct Case {
        double v, t;
        S s;
        T u;
        double expected, tolerance;
    };
    const Case cases[] = {
        {10, 5, S::MilesPerHour, T::Fahrenheit, -9.737, 5e-4},
        {5, 0, S::KilometresPerHour, T::Celsius, -1.573, 5e-4},
        {20, -10, S::KilometresPerHour, T::Celsius, -17.836, 5e-4},
        {10, 0, S::MilesPerHour, T::Celsius, -4.596, 5e-4},
        {10, 0, S::MilesPerHour, T::Fahrenheit, -15.9, 0.05},
        // NWS wind chill chart (2001): 10 mph, 5 °F: -10; 10 mph, 0 °F: -16; 5 mph, -5 °F: -16; 30 mph, 20 °F: 1.
        {10, 5, S::MilesPerHour, T::Fahrenheit, -10, 0.5},
        {10, 0, S::MilesPerHour, T::Fahrenheit, -16, 0.5},
        {5, -5, S::MilesPerHour, T::Fahrenheit, -16, 0.5},
        {30, 20, S::MilesPerHour, T::Fahrenheit, 1, 0.5},
        // Environment Canada's index, 13.12 + 0.6215 T - 11.37 V^0.16 + 0.3965 T V^0.16
        // (bc -l: -17.8606 for 20 km/h at -10 °C).
        {20, -10, S::KilometresPerHour, T::Celsius, -17.8606, 0.03},
    };
    for (const Case &c : cases) {
        const std::optional<double> wc = calcWindChill(c.v, c.t, c.s, c.u);
        ASSERT_TRUE(wc.has_value());
        EXPECT_NEAR(*wc, c.expected, c.tolerance) << c.v << " at " << c.t;
    }
    EXPECT_FALSE(calcWindChill(0, 10, S::MilesPerHour, T::Fahrenheit).has_value());
    const std::optional<double> negative = calcWindChill(-10, 10, S::MilesPerHour, T::Fahrenheit);
    ASSERT_TRUE(negative.has_value());
    EXPECT_TRUE(std::isfinite(*negative));
}

TEST(Meteorology, CloudBase)
{
    Sheet s = meteorologySheet();
    typeMeteo(s, "CBATFEnter", "68", cloudBaseKeyUp);
    EXPECT_EQ(s.text("CBATCEnter"), "20.0");
    typeMeteo(s, "CBDPFEnter", "50", cloudBaseKeyUp);
    EXPECT_EQ(s.text("CBDPCEnter"), "10.0");
    EXPECT_EQ(s.text("CBMEnter"), "1250.0");
    EXPECT_EQ(s.text("CBKmEnter"), "1.25");
    EXPECT_EQ(s.text("CBFtEnter"), "4101.1");
    EXPECT_EQ(s.text("CBMiEnter"), "0.78");   // from the 4101.1 ft shown
    // The opening values: -9.2 °C (15.5 °F) and 0 °C.
    s = meteorologySheet();
    typeMeteo(s, "CBATCEnter", "0", cloudBaseKeyUp);
    EXPECT_EQ(s.text("CBMEnter"), "1150.0");
    EXPECT_EQ(s.text("CBKmEnter"), "1.15");
    EXPECT_EQ(s.text("CBFtEnter"), "3773.0");
    EXPECT_EQ(s.text("CBMiEnter"), "0.71");
    // A dew point above the air temperature: no cloud base (not -625 m), and
    // the fields are in conflict, told when left.
    typeMeteo(s, "CBDPCEnter", "5", cloudBaseKeyUp);
    EXPECT_EQ(s.text("CBMEnter"), "");
    EXPECT_EQ(s.text("CBFtEnter"), "");
    EXPECT_EQ(s.invalidity("CBDPCEnter"), Invalidity::Conflict);
    typeMeteo(s, "CBATCEnter", "5", cloudBaseKeyUp);
    EXPECT_EQ(s.text("CBMEnter"), "0.0") << "dew point at the air temperature: fog on the ground";
    EXPECT_EQ(s.text("CBDPFEnter"), "41.0");
    // Emptying a temperature empties its partner and the heights.
    typeMeteo(s, "CBATFEnter", "", cloudBaseKeyUp);
    EXPECT_EQ(s.text("CBATCEnter"), "");
    EXPECT_EQ(s.text("CBMEnter"), "");
    EXPECT_EQ(fieldText(fahrenheitToCelsius(50), 1), "10.0");
    EXPECT_EQ(fieldText(celsiusToFahrenheit(20), 1), "68.0");
}

TEST(Meteorology, DewPointFromTheTemperatureLastTyped)
{
    Sheet s = meteorologySheet();
    typeMeteo(s, "AirTempCEnter", "20", dewPointKeyUp);
    EXPECT_EQ(s.text("AirTempFEnter"), "68.0");
    EXPECT_EQ(s.text("DewPointCEnter"), "9.3");
    EXPECT_EQ(s.text("DewPointFEnter"), "48.7");
    // 87 °F is 30.556 °C; the dew point comes from that (python: 18.930 °C),
    // not from the 30.6 shown (18.971 °C).
    typeMeteo(s, "AirTempFEnter", "87", dewPointKeyUp);
    EXPECT_EQ(s.text("AirTempCEnter"), "30.6");
    typeMeteo(s, "DewHumidityEnter", "50", dewPointKeyUp);
    EXPECT_EQ(s.text("DewPointCEnter"), "18.9");
    // No water vapour has no dew point: the range keeps 0 % out.
    typeMeteo(s, "DewHumidityEnter", "0", dewPointKeyUp);
    EXPECT_EQ(s.invalidity("DewHumidityEnter"), Invalidity::OutOfRange);
    EXPECT_EQ(s.text("DewPointCEnter"), "");
    EXPECT_EQ(s.text("DewPointFEnter"), "");
}

TEST(Meteorology, HeatIndexFromTheFahrenheitShown)
{
    Sheet s = meteorologySheet();
    typeMeteo(s, "HeatIndexHumidityEnter", "50", heatIndexKeyUp);
    typeMeteo(s, "HeatIndexTempCEnter", "32.2", heatIndexKeyUp);
    EXPECT_EQ(s.text("HeatIndexTempFEnter"), "90.0");
    EXPECT_EQ(s.text("HeatIndexFEnter"), "94.6") << "the index of 90.0 °F, not of 89.96";
    EXPECT_EQ(fieldText(calcHeatIndex(89.96, 50).heatIndexF, 1), "94.5");
    // Out of range or empty: no index (the regression itself would give a
    // figure for -5 °F and -5 %, or with the humidity taken as 0).
    for (const auto &[field, text] : {std::pair("HeatIndexTempFEnter", "-5"), std::pair("HeatIndexHumidityEnter", "-5"),
                                      std::pair("HeatIndexHumidityEnter", "")}) {
        typeMeteo(s, field, text, heatIndexKeyUp);
        for (const char *result : {"HeatIndexFEnter", "HeatIndexCEnter", "SSIndexFEnter", "SSIndexCEnter"})
            EXPECT_EQ(s.text(result), "") << field << " " << text << ": " << result;
    }
}

TEST(Meteorology, HumidityAndWindChillOnTheSheet)
{
    Sheet s = meteorologySheet();
    s.type("DryBulbEnter", "25");
    s.type("WetBulbEnter", "20");
    relativeHumidityStep(s);
    EXPECT_EQ(s.text("HumidityEnter"), "63.0");
    EXPECT_EQ(s.text("HumidityWarningLabel"), "");
    s.setIndex("TempUnits", 1);
    humidityUnitChanged(s);
    EXPECT_EQ(s.text("PressureEnter"), "29.921");
    EXPECT_EQ(s.text("HumidityEnter"), "40.7");
    s.type("DryBulbEnter", "20");
    s.type("WetBulbEnter", "25");
    relativeHumidityStep(s);
    EXPECT_EQ(s.text("HumidityWarningLabel"), HumidityWarning);

    s.setIndex("WindTempUnits", 1);
    s.setIndex("WindSpeedUnits", 1);
    s.type("WindSpeedEnter", "10");
    s.type("WindTempEnter", "5");
    windChillStep(s);
    EXPECT_EQ(s.text("WindChillEnter"), "-9.7");
    EXPECT_EQ(s.text("Caution2"), "CAUTION: Temperatures above 40 Fahrenheit give meaningless results!");
    s.type("WindSpeedEnter", "0");
    windChillStep(s);
    EXPECT_EQ(s.text("WindChillEnter"), "5.0");
    s.type("WindSpeedEnter", "");
    windChillStep(s);
    EXPECT_EQ(s.text("WindChillEnter"), "");
}

TEST(Meteorology, ReportsOfThePages)
{
    const QString deg(QChar(0xB0));
    FieldTexts t{{"MetroPageControl", "Humidity"}, {"TempUnits", "Celsius"}, {"PressureEnter", "1013.23"},
                 {"DryBulbEnter", "25.0"}, {"WetBulbEnter", "20.0"}, {"HumidityEnter", "63.0"}};
    Report r = meteorologyReport(t);
    const QStringList body = {" Temperature Units: Celsius", " Barometric Pressure, hPa: 1013.23",
                              " Dry Bulb Temperature: 25.0", " Wet Bulb Temperature: 20.0",
                              " Relative Humidity, %: 63.0"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" HUMIDITY"} + body);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " ", " HUMIDITY"}) + body);
    EXPECT_EQ(r.printerLines(), QStringList{" RELATIVE HUMIDITY"} + body);
    t.set("TempUnits", "Fahrenheit");
    EXPECT_EQ(meteorologyReport(t).clipboardLines()[2], " Barometric Pressure, in. Hg: 1013.23");

    r = meteorologyReport({{"MetroPageControl", "WindChill"}, {"WindTempUnits", "Fahrenheit"},
                           {"WindSpeedUnits", "Miles per hour"}, {"WindSpeedEnter", "10"}, {"WindTempEnter", "5"},
                           {"WindChillEnter", "-9.7"}});
    EXPECT_EQ(r.clipboardLines(), QStringList({" WIND CHILL", " Temperature Units: Fahrenheit",
                                               " Wind Speed Units: Miles per hour", " Wind Speed, mph: 10",
                                               " Temperature: 5", " Wind Chill: -9.7"}));
    r = meteorologyReport({{"MetroPageControl", "CloudBase"}, {"CBDPCEnter", "10.0"}, {"CBDPFEnter", "50.0"},
                           {"CBATCEnter", "20.0"}, {"CBATFEnter", "68.0"}, {"CBMEnter", "1250.0"},
                           {"CBKmEnter", "1.25"}, {"CBFtEnter", "4101.1"}, {"CBMiEnter", "0.78"}});
    EXPECT_EQ(r.clipboardLines().size(), 9);
    EXPECT_EQ(r.clipboardLines()[4], " Surfact Air Temperature, " + deg + "F: 68.0");
    EXPECT_EQ(r.fileLines(), r.clipboardLines());
    r = meteorologyReport({{"MetroPageControl", "DewPoint"}, {"DewHumidityEnter", "50.0"}, {"AirTempCEnter", "20.0"},
                           {"DewPointCEnter", "9.3"}, {"AirTempFEnter", "68.0"}, {"DewPointFEnter", "48.7"}});
    EXPECT_EQ(r.clipboardLines(), QStringList({" DEW POINT", " Relative Humidity, %: 50.0",
                                               " Air Temperature, " + deg + "C: 20.0", " Dew Point, " + deg + "C: 9.3",
                                               " Air Temperature, " + deg + "F: 68.0",
                                               " Dew Point, " + deg + "F: 48.7"}));
    r = meteorologyReport({{"MetroPageControl", "HeatIndex"}, {"HeatIndexHumidityEnter", "50.0"},
                           {"HeatIndexTempCEnter", "32.2"}, {"HeatIndexCEnter", "34.8"}, {"SSIndexCEnter", "40.0"},
                           {"HeatIndexTempFEnter", "90.0"}, {"HeatIndexFEnter", "94.6"}, {"SSIndexFEnter", "103.9"}});
    EXPECT_EQ(r.clipboardLines().size(), 8);
    EXPECT_EQ(r.clipboardLines()[7], " Summer Simmer Index, " + deg + "F: 103.9");
}

} // namespace
