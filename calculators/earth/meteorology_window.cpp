#include "calculators/earth/meteorology_window.h"

#include "calculators/earth/meteorology.h"

namespace velmar::earth {

namespace {

const FrameOptions HumidityFrame{
    .className = "THumidityDlg",
    .caption = QStringLiteral("Meteorology"),
    .helpButton = QStringLiteral("HumidHelpBtn"),
    .cancelButton = QStringLiteral("HumidCloseBtn"),
    .homeButton = QStringLiteral("HumidCloseToClassBtn"),
    .copyButton = QStringLiteral("HumidCopyBtn"),
    .printButton = QStringLiteral("HumidPrint"),
    .clearButton = QStringLiteral("HumidClearBtn"),
    .exitItem = QStringLiteral("HumidExitPopUp"),
    .design = meteorologyDesign(),
    .firstFocus = "CBDPCEnter",
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

THumidityDlg::THumidityDlg(QWidget *owner)
    : CalculatorFrame(owner, HumidityFrame)
{
    onReport(meteorologyReport);
    for (const char *name : {"CBDPCEnter", "CBDPFEnter", "CBATCEnter", "CBATFEnter"})
        onKeyUp(name, [name = QString::fromLatin1(name)](Sheet &s) { cloudBaseKeyUp(s, name); });
    for (const char *name : {"DewHumidityEnter", "AirTempCEnter", "AirTempFEnter"})
        onKeyUp(name, [name = QString::fromLatin1(name)](Sheet &s) { dewPointKeyUp(s, name); });
    for (const char *name : {"HeatIndexHumidityEnter", "HeatIndexTempCEnter", "HeatIndexTempFEnter"})
        onKeyUp(name, [name = QString::fromLatin1(name)](Sheet &s) { heatIndexKeyUp(s, name); });
    onKeyUp({"DryBulbEnter", "WetBulbEnter", "PressureEnter"}, relativeHumidityStep);
    choice("TempUnits").onChange(humidityUnitChanged);
    onKeyUp({"WindSpeedEnter", "WindTempEnter"}, windChillStep);
    for (const char *name : {"WindTempUnits", "WindSpeedUnits"})
        choice(name).onChange(windChillStep);
    onClear(meteorologyPageCleared, ClearRule::WindowOwn);
    // The units kept from the last time: the pressure's label and value, the cautions.
    run([](Sheet &s) {
        humidityUnitShown(s);
        windCautions(s);
    });
}

} // namespace velmar::earth
