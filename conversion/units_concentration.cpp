#include "conversion/unit_table.h"

namespace velmar {

// Factors in milligrams per liter. A mass per metric volume is its mass in milligrams divided by
// its volume in liters; the units per customary volume and the "parts per" units are stored as is.

namespace {

// Mass of each unit in milligrams.
constexpr long double grain = 64.79891L;
constexpr long double gram = 1000L;
constexpr long double kilogram = 1000000L;
constexpr long double megagram = 1000000000L;
constexpr long double microgram = 0.001L;
constexpr long double milligram = 1L;
constexpr long double nanogram = 0.000001L;
constexpr long double picogram = 1E-9L;
constexpr long double pound = 453592.37L;

// Volumes in liters.
constexpr long double attoliter = 1E-18L;
constexpr long double picoliter = 1E-12L;
constexpr long double nanoliter = 1E-9L;
constexpr long double microliter = 1E-6L;
constexpr long double milliliter = 1E-3L;
constexpr long double centiliter = 1E-2L;
constexpr long double deciliter = 1E-1L;
constexpr long double liter = 1L;
constexpr long double dekaliter = 1E1L;
constexpr long double hectoliter = 1E2L;
constexpr long double kiloliter = 1E3L;
constexpr long double megaliter = 1E6L;
constexpr long double gigaliter = 1E9L;
constexpr long double teraliter = 1E12L;
constexpr long double petaliter = 1E15L;
constexpr long double exaliter = 1E18L;

} // namespace

std::span<const Unit> concentrationUnits()
{
    static constexpr Unit units[] = {
        {"grain per attoliter (grains/aL)", 6.479891e19L},
        {"grain per centiliter (grains/cL)", 6479.891L},
        {"grain per deciliter (grains/dL)", 647.9891L},
        {"grain per dekaliter (grains/daL)", 6.479891L},
        {"grain per exaliter (grains/EL)", grain / exaliter},
        {"grain per gallon (U.K.) (grains/gal)", 6479891.0L / 454609},
        {"grain per gallon (U.S.) (grains/gal)", 736351250.0L / 43016043},
        {"grain per gigaliter (grains/GL)", grain / gigaliter},
        {"grain per hectoliter (grains/hL)", grain / hectoliter},
        {"grain per kiloliter (grains/kL)", 0.06479891L},
        {"grain per liter (grains/L)", grain / liter},
        {"grain per megaliter (grains/ML)", grain / megaliter},
        {"grain per microliter (grains/µL)", grain / microliter},
        {"grain per milliliter (grains/mL)", 64798.91L},
        {"grain per nanoliter (grains/nL)", 64798910000L},
        {"grain per ounce, fluid (U.K.) (grains/oz)", 1036782560.0L / 454609},
        {"grain per ounce, fluid (U.S.) (grains/oz)", 94252960000.0L / 43016043},
        {"grain per petaliter (grains/PL)", 6.479891e-14L},
        {"grain per picoliter (grains/pL)", 64798910000000L},
        {"grain per pint (U.K.) (grains/pt)", 51839128.0L / 454609},
        {"grain per pint (U.S.) (grains/pt)", 5890810000.0L / 43016043},
        {"grain per quart (U.K.) (grains/qt)", 25919564.0L / 454609},
        {"grain per quart (U.S.) (grains/qt)", 2945405000.0L / 43016043},
        {"grain per teraliter (grains/TL)", grain / teraliter},
        {"gram per attoliter (g/aL)", gram / attoliter},
        {"gram per centiliter (g/cL)", gram / centiliter},
        {"gram per deciliter (g/dL)", gram / deciliter},
        {"gram per dekaliter (g/daL)", gram / dekaliter},
        {"gram per exaliter (g/EL)", gram / exaliter},
        {"gram per gallon (U.K.) (g/gal)", 100000000.0L / 454609},
        {"gram per gallon (U.S.) (g/gal)", 125000000000.0L / 473176473},
        {"gram per gigaliter (g/GL)", gram / gigaliter},
        {"gram per hectoliter (g/hL)", gram / hectoliter},
        {"gram per kiloliter (g/kL)", gram / kiloliter},
        {"gram per liter (g/L)", gram / liter},
        {"gram per megaliter (g/ML)", gram / megaliter},
        {"gram per microliter (g/µL)", 1000000000L},
        {"gram per milliliter (g/mL)", 1000000L},
        {"gram per nanoliter (g/nL)", gram / nanoliter},
        {"gram per ounce, fluid (U.K.) (g/oz)", 16000000000.0L / 454609},
        {"gram per ounce, fluid (U.S.) (g/oz)", 16000000000000.0L / 473176473},
        {"gram per petaliter (g/PL)", gram / petaliter},
        {"gram per picoliter (g/pL)", gram / picoliter},
        {"gram per pint (U.K.) (g/pt)", 800000000.0L / 454609},
        {"gram per pint (U.S.) (g/pt)", 1000000000000.0L / 473176473},
        {"gram per quart (U.K.) (g/qt)", 400000000.0L / 454609},
        {"gram per quart (U.S.) (g/qt)", 500000000000.0L / 473176473},
        {"gram per teraliter (g/TL)", gram / teraliter},
        {"kilogram per dekaliter (kg/daL)", kilogram / dekaliter},
        {"kilogram per exaliter (kg/EL)", kilogram / exaliter},
        {"kilogram per gallon (U.K.) (kg/gal)", 100000000000.0L / 454609},
        {"kilogram per gallon (U.S.) (kg/gal)", 125000000000000.0L / 473176473},
        {"kilogram per gigaliter (kg/GL)", kilogram / gigaliter},
        {"kilogram per hectoliter (kg/hL)", kilogram / hectoliter},
        {"kilogram per kiloliter (kg/kL)", kilogram / kiloliter},
        {"kilogram per liter (kg/L)", kilogram / liter},
        {"kilogram per metaliter (kg/ML)", kilogram / megaliter},
        {"kilogram per petaliter (kg/PL)", kilogram / petaliter},
        {"kilogram per pint (U.K.) (kg/pt)", 800000000000.0L / 454609},
        {"kilogram per pint (U.S.) (kg/pt)", 1000000000000000.0L / 473176473},
        {"kilogram per quart (U.K.) (kg/qt)", 400000000000.0L / 454609},
        {"kilogram per quart (U.S.) (kg/qt)", 500000000000000.0L / 473176473},
        {"kilogram per teraliter (kg/TL)", kilogram / teraliter},
        {"megagram per liter (Mg/L)", megagram / liter},
        {"megagram per microliter (Mg/µL)", 1e15L},
        {"megagram per milliliter (Mg/mL)", 1000000000000L},
        {"microgram per attoliter (µg/aL)", microgram / attoliter},
        {"microgram per centiliter (µg/cL)", 0.1L},
        {"microgram per deciliter (µg/dL)", microgram / deciliter},
        {"microgram per dekaliter (µg/daL)", 0.0001L},
        {"microgram per exaliter (µg/EL)", 1e-21L},
        {"microgram per gallon (U.K.) (µg/gal)", 100.0L / 454609},
        {"microgram per gallon (U.S.) (µg/gal)", 125000.0L / 473176473},
        {"microgram per gigaliter (µg/GL)", microgram / gigaliter},
        {"microgram per hectoliter (µg/hL)", microgram / hectoliter},
        {"microgram per kiloliter (µg/kL)", 0.000001L},
        {"microgram per liter (µg/L)", microgram / liter},
        {"microgram per megaliter (µg/ML)", microgram / megaliter},
        {"microgram per microliter (µg/µL)", 1000L},
        {"microgram per milliliter (µg/mL)", microgram / milliliter},
        {"microgram per nanoliter (µg/nL)", microgram / nanoliter},
        {"microgram per ounce, fluid (U.K.) (µg/oz)", 16000.0L / 454609},
        {"microgram per ounce, fluid (U.S.) (µg/oz)", 16000000.0L / 473176473},
        {"microgram per petaliter (µg/PL)", microgram / petaliter},
        {"microgram per picoliter (µg/pL)", 1000000000L},
        {"microgram per pint (U.K.) (µg/pt)", 800.0L / 454609},
        {"microgram per pint (U.S.) (µg/pt)", 1000000.0L / 473176473},
        {"microgram per quart (U.K.) (µg/qt)", 400.0L / 454609},
        {"microgram per quart (U.S.) (µg/qt)", 500000.0L / 473176473},
        {"microgram per teraliter (µg/TL)", microgram / teraliter},
        {"milligram per attoliter (mg/aL)", milligram / attoliter},
        {"milligram per centiliter (mg/cL)", milligram / centiliter},
        {"milligram per deciliter (mg/dL)", milligram / deciliter},
        {"milligram per dekaliter (mg/daL)", milligram / dekaliter},
        {"milligram per exaliter (mg/EL)", milligram / exaliter},
        {"milligram per gallon (U.K.) (mg/gal)", 100000.0L / 454609},
        {"milligram per gallon (U.S.) (mg/gal)", 125000000.0L / 473176473},
        {"milligram per gigaliter (mg/GL)", milligram / gigaliter},
        {"milligram per hectoliter (mg/hL)", milligram / hectoliter},
        {"milligram per kiloliter (mg/kL)", milligram / kiloliter},
        {"milligram per liter (mg/L)", milligram / liter},
        {"milligram per megaliter (mg/ML)", milligram / megaliter},
        {"milligram per microliter (mg/µL)", 1000000L},
        {"milligram per milliliter (mg/mL)", 1000L},
        {"milligram per nanoliter (mg/nL)", milligram / nanoliter},
        {"milligram per ounce, fluid (U.K.) (mg/oz)", 16000000.0L / 454609},
        {"milligram per ounce, fluid (U.S.) (mg/oz)", 16000000000.0L / 473176473},
        {"milligram per petaliter (mg/PL)", milligram / petaliter},
        {"milligram per picoliter (mg/pL)", milligram / picoliter},
        {"milligram per pint (U.K.) (mg/pt)", 800000.0L / 454609},
        {"milligram per pint (U.S.) (mg/pt)", 1000000000.0L / 473176473},
        {"milligram per quart (U.K.) (mg/qt)", 400000.0L / 454609},
        {"milligram per quart (U.S.) (mg/qt)", 500000000.0L / 473176473},
        {"milligram per teraliter (mg/TL)", milligram / teraliter},
        {"nanogram per attoliter (ng/aL)", 1000000000000L},
        {"nanogram per centiliter (ng/cL)", 0.0001L},
        {"nanogram per deciliter (ng/dL)", nanogram / deciliter},
        {"nanogram per dekaliter (ng/daL)", 1e-7L},
        {"nanogram per exaliter (ng/EL)", nanogram / exaliter},
        {"nanogram per gallon (U.K.) (ng/gal)", 1.0L / 4546090},
        {"nanogram per gallon (U.S.) (ng/gal)", 125.0L / 473176473},
        {"nanogram per gigaliter (ng/GL)", nanogram / gigaliter},
        {"nanogram per hectoliter (ng/hL)", nanogram / hectoliter},
        {"nanogram per kiloliter (ng/kL)", 1e-9L},
        {"nanogram per liter (ng/L)", nanogram / liter},
        {"nanogram per megaliter (ng/ML)", nanogram / megaliter},
        {"nanogram per microliter (ng/µL)", nanogram / microliter},
        {"nanogram per milliliter (ng/mL)", 0.001L},
        {"nanogram per nanoliter (ng/nL)", 1000L},
        {"nanogram per ounce, fluid (U.K.) (ng/oz)", 16.0L / 454609},
        {"nanogram per ounce, fluid (U.S.) (ng/oz)", 16000.0L / 473176473},
        {"nanogram per petaliter (ng/PL)", nanogram / petaliter},
        {"nanogram per picoliter (ng/pL)", 1000000L},
        {"nanogram per pint (U.K.) (ng/pt)", 4.0L / 2273045},
        {"nanogram per pint (U.S.) (ng/pt)", 1000.0L / 473176473},
        {"nanogram per quart (U.K.) (ng/qt)", 2.0L / 2273045},
        {"nanogram per quart (U.S.) (ng/qt)", 500.0L / 473176473},
        {"nanogram per teraliter (ng/TL)", 1e-18L},
        {"parts per billion (ppb, wt/vol)", 0.001L},
        {"parts per million (ppm, wt/vol)", 1L},
        {"parts per trillion (ppt, wt/vol)", 0.000001L},
        {"percent (%, wt/vol)", 10000L},
        {"picogram per liter (pg/L)", picogram / liter},
        {"picogram per microliter (pg/µL)", picogram / microliter},
        {"picogram per milliliter (pg/mL)", picogram / milliliter},
        {"pound per deciliter (lb/dL)", pound / deciliter},
        {"pound per dekaliter (lb/daL)", 45359.237L},
        {"pound per exaliter (lb/EL)", pound / exaliter},
        {"pound per gallon (U.K.) (lb/gal)", 45359237000.0L / 454609},
        {"pound per gallon (U.S.) (lb/gal)", 736351250000.0L / 6145149},
        {"pound per gigaliter (lb/GL)", pound / gigaliter},
        {"pound per hectoliter (lb/hL)", pound / hectoliter},
        {"pound per kiloliter (lb/kL)", pound / kiloliter},
        {"pound per liter (lb/L)", pound / liter},
        {"pound per megaliter (lb/ML)", pound / megaliter},
        {"pound per ounce, fluid (U.K.) (lb/oz)", 7257477920000.0L / 454609},
        {"pound per ounce, fluid (U.S.) (lb/oz)", 94252960000000.0L / 6145149},
        {"pound per petaliter (lb/PL)", pound / petaliter},
        {"pound per pint (U.K.) (lb/pt)", 362873896000.0L / 454609},
        {"pound per pint (U.S.) (lb/pt)", 5890810000000.0L / 6145149},
        {"pound per quart (U.K.) (lb/qt)", 181436948000.0L / 454609},
        {"pound per quart (U.S.) (lb/qt)", 2945405000000.0L / 6145149},
        {"pound per teraliter (lb/TL)", pound / teraliter},
    };
    return units;
}

} // namespace velmar
