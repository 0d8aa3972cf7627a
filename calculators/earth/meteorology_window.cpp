#include "calculators/earth/meteorology_window.h"

#include "calculators/earth/meteorology.h"

#include "platform/numeric_edit.h"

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
    onChange("TempUnits", humidityUnitChanged);
    onKeyUp({"WindSpeedEnter", "WindTempEnter"}, windChillStep);
    onChange({"WindTempUnits", "WindSpeedUnits"}, windChillStep);
    onClear(meteorologyPageCleared, ClearRule::WindowOwn);
    // A field that a computation emptied and that the user then types empty
    // again (after an entry out of its range) reads as holding the computed
    // empty value, so the sheet would keep the refused entry: the sheet is told
    // of the empty text itself. (The temperature pairs empty each other.)
    for (NumericEdit *edit : findChildren<NumericEdit *>())
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString &text) {
            if (text.isEmpty())
                run([name = edit->objectName()](Sheet &s) { s.type(name, QString()); });
        });
    // The units kept from the last time: the pressure's label and value, the cautions.
    run([](Sheet &s) {
        humidityUnitShown(s);
        windCautions(s);
    });
}

} // namespace velmar::earth
