#include "calculators/science/atmos_sound_window.h"

#include "calculators/science/atmos_sound.h"
#include "calculators/science/science_window_support.h"

#include "platform/numeric_edit.h"

#include <QLabel>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("AtmosSoundTitlePanel", "Atmospheric Sound Absorption", {8, 6, 579, 32}),
    group("PressureGroup", " Air Pressure ", {8, 44, 302, 214}),
    group("TemperatureGroup", " Air Temperature (Ambient degrees) ", {316, 44, 271, 150}),
    group("HumidityGroup", " Relative Humidity ", {316, 198, 271, 60}),
    group("FrequencyGroup", " Frequency of Sound ", {8, 264, 302, 118}),
    group("SndAttGroup", " Sound Absorption (Attenuation) ", {316, 264, 271, 118}),
};

constexpr Field PressureRows[] = {
    {.name = "Pascals", .label = "Pascals (Pa):", .decimals = 2, .hint = "Enter air pressure in Pascals"},
    {.name = "PSI", .label = "Pounds per square inch (psi):", .decimals = 2,
     .hint = "Enter air pressure in pounds per square inch"},
    {.name = "Newton", .label = "Newtons per square meter (N/m\u00b2):", .decimals = 2,
     .hint = "Enter air pressure in  Newtons per square meter"},
    {.name = "StandardAtm", .label = "Standard Atmospheres (atm):", .decimals = 6,
     .hint = "Enter air pressure in standard atmospheres"},
    {.name = "MetricAtm", .label = "Metric Atmospheres (atm):", .decimals = 6,
     .hint = "Enter air pressure in  metric atmospheres"},
    {.name = "Bar", .label = "Bars (b):", .decimals = 6, .hint = "Enter air pressure in bars"},
};
constexpr Field TemperatureRows[] = {
    {.name = "Celsius", .label = "Celsius (\u00b0C):", .decimals = 1, .hint = "Enter temperature in degrees Celsius"},
    {.name = "Fahrenheit", .label = "Fahrenheit (\u00b0F):", .decimals = 1,
     .hint = "Enter temperature in degrees Fahrenheit"},
    {.name = "Kelvin", .label = "Kelvin (\u00b0K):", .decimals = 1, .hint = "Enter temperature in degrees Kelvin"},
    {.name = "Rankine", .label = "Rankine (\u00b0R):", .decimals = 1, .hint = "Enter temperature in degrees Rankine"},
};
constexpr Field FrequencyRows[] = {
    {.name = "Hz", .label = "Hertz (Hz):", .decimals = 1, .hint = "Enter sound frequency in Hertz"},
    {.name = "GHz", .label = "Gigahertz (GHz):", .decimals = 9, .hint = "Enter sound frequency in gigahertz"},
    {.name = "MHz", .label = "Megahertz (MHz):", .decimals = 6, .hint = "Enter sound frequency in megahertz"},
};
constexpr Field Fields[] = {
    {.name = "RH", .parent = "HumidityGroup", .label = "Percent (%):", .labelRect = {6, 24, 128, 24},
     .rect = {138, 24, 124, 24}, .decimals = 2, .hint = "Enter relative humidity in percent"},
    {.name = "dBperKm", .parent = "SndAttGroup", .label = "Decibels per kilometer (dB/km):",
     .labelRect = {8, 18, 268, 20}, .rect = {8, 38, 160, 24}, .decimals = 8, .kind = Kind::Result,
     .hint = "Read sound absorption in decibels per kilometer"},
    {.name = "dBperMi", .parent = "SndAttGroup", .label = "Decibels per international mile (dB/mi.):",
     .labelRect = {8, 64, 268, 20}, .rect = {8, 84, 160, 24}, .decimals = 8, .kind = Kind::Result,
     .hint = "Read sound absorption in decibels per international mile"},
};
constexpr Column Columns[] = {
    {.parent = "PressureGroup", .rows = PressureRows, .top = 22, .step = 31, .height = 24, .fieldX = 206,
     .fieldWidth = 88, .labelX = 2, .labelWidth = 200},
    {.parent = "TemperatureGroup", .rows = TemperatureRows, .top = 22, .step = 31, .height = 24, .fieldX = 138,
     .fieldWidth = 124, .labelX = 6, .labelWidth = 128},
    {.parent = "FrequencyGroup", .rows = FrequencyRows, .top = 22, .step = 31, .height = 24, .fieldX = 160,
     .fieldWidth = 134, .labelX = 4, .labelWidth = 152},
};

const FrameOptions AtmosSoundFrame{
    .className = "TAtmosSoundDlg",
    .caption = QStringLiteral("Atmospheric Sound Absorption"),
    .helpButton = QStringLiteral("AtmosSoundHelpBtn"),
    .cancelButton = QStringLiteral("AtmosSoundCloseBtn"),
    .copyButton = QStringLiteral("AtmosSoundCopyBtn"),
    .printButton = QStringLiteral("AtmosSoundPrintBtn"),
    .clearButton = QStringLiteral("AtmosSoundClearBtn"),
    .popupMenu = QStringLiteral("AtmosSoundPop"),
    .clearHint = QStringLiteral("Clear all values."),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns},
    .report = atmosSoundReport,
    .firstFocus = "Pascals",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
    .centreOnShow = true,
};

} // namespace

TAtmosSoundDlg::TAtmosSoundDlg(QWidget *owner)
    : CalculatorFrame(owner, AtmosSoundFrame)
{
    QPalette blue = control("SndAttGroup")->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    control("SndAttGroup")->setPalette(blue);
    m_problem = addProblemLine(this, QStringLiteral("AtmosSoundProblem"), QRect(8, 384, 579, 28));
    for (int f = AtmosPascals; f <= AtmosMHz; ++f)
        onKeyRelease(AtmosFieldNames[f], [this, f](int key) { keyUp(f, key); });
    onClear([this] {
        m_problem->clear();
        field("Pascals")->setFocus();
    });
}

void TAtmosSoundDlg::keyUp(int typed, int key)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return;
    AtmosValues v;
    for (int f = 0; f < AtmosFieldCount; ++f)
        v[f] = readShown(field(AtmosFieldNames[f]));
    m_problem->setText(atmosKeyUp(v, AtmosField(typed)));
    for (int f = 0; f < AtmosFieldCount; ++f)
        if (f != typed)
            field(AtmosFieldNames[f])->setValue(v[f]);
}

} // namespace velmar
