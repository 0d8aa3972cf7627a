#include "calculators/science/altitude_window.h"

#include "core/global.h"

#include "platform/numeric_edit.h"

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Title", "Altitude/Atmospheric Pressure", {8, 6, 573, 36}),
    panel("Panel2", {8, 48, 573, 342}),
    group("PressGroup", " Atmospheric Pressure ", {6, 4, 292, 198}, "Panel2", Fill::ListColour),
    group("AltitudeGroup", " Altitude ", {6, 206, 292, 126}, "Panel2", Fill::ListColour),
    group("TempGroup", " Calculated Air Temperature ", {304, 4, 263, 76}, "Panel2"),
    group("CorrectionGroup", " Altimeter Setting ", {304, 84, 263, 248}, "Panel2"),
    group("StationCorrGroup", " Station Pressure ", {6, 18, 251, 92}, "CorrectionGroup"),
    group("TempCorrGroup", " Altitude of Station", {6, 112, 251, 92}, "CorrectionGroup"),
};

// In unit order (PressureUnit, AltitudeUnit, StationPressureUnit, StationAltitudeUnit).
constexpr Field PressureRows[PressureCount] = {
    {.name = "PreInHg", .decimals = PressureDecimals[0], .hint = "Enter pressure in inches of mercury",
     .unit = "inches of mercury, \"Hg"},
    {.name = "PreMmHg", .decimals = PressureDecimals[1], .hint = "Enter pressure in millimeters of mercury",
     .unit = "millimeters of mercury, mm Hg"},
    {.name = "PreMb", .decimals = PressureDecimals[2], .hint = "Enter pressure in millibars", .unit = "millibars, mb"},
    {.name = "PrePa", .decimals = PressureDecimals[3], .hint = "Enter pressure in Pascals", .unit = "Pascals, Pa"},
    {.name = "PrePsi", .decimals = PressureDecimals[4], .hint = "Enter pressure in psi",
     .unit = "pounds per square inch, psi"},
    {.name = "PreHpa", .decimals = PressureDecimals[5], .hint = "Enter pressure in hectoPascals",
     .unit = "hectoPascals, hPa"},
    {.name = "PreAtm", .decimals = PressureDecimals[6], .hint = "Enter pressure in atmospheres",
     .unit = "atmospheres, atm"},
};
constexpr Field AltitudeRows[AltitudeCount] = {
    {.name = "AltFt", .decimals = AltitudeDecimals[0], .hint = "Enter altitude in feet", .unit = "feet, ft"},
    {.name = "AltMet", .decimals = AltitudeDecimals[1], .hint = "Enter altitude in meters", .unit = "meters, m"},
    {.name = "AltMil", .decimals = AltitudeDecimals[2], .hint = "Enter altitude in miles", .unit = "miles, mi"},
    {.name = "AltKil", .decimals = AltitudeDecimals[3], .hint = "Enter altitude in kilometers",
     .unit = "kilometers, km"},
};
constexpr Field TemperatureRows[] = {
    {.name = "TempF", .decimals = TemperatureDecimals, .kind = Kind::Result,
     .hint = "Read air temperature in degrees F", .unit = "degrees Fahrenheit, °F"},
    {.name = "TempC", .decimals = TemperatureDecimals, .kind = Kind::Result,
     .hint = "Read air temperature in degrees C", .unit = "degrees Celsius, °C"},
};
constexpr Field StationPressureRows[3] = {
    {.name = "PreCorrInHg", .decimals = StationPressureDecimals[0],
     .hint = "Enter station pressure in inches of mercury", .unit = "inches of mercury, \"Hg"},
    {.name = "PreCorrHPa", .decimals = StationPressureDecimals[1], .hint = "Enter station pressure in hectoPascals",
     .unit = "hectoPascals, hPa"},
    {.name = "PreCorrMb", .decimals = StationPressureDecimals[2], .hint = "Enter station pressure in millibars",
     .unit = "millibars, mb"},
};
constexpr Field StationAltitudeRows[3] = {
    {.name = "AltCorrFt", .decimals = StationAltitudeDecimals[0], .hint = "Enter station altitude in feet",
     .unit = "feet, ft"},
    {.name = "AltCorrM", .decimals = StationAltitudeDecimals[1], .hint = "Enter station altitude in meters",
     .unit = "meters, m"},
    {.name = "AltCorrMil", .decimals = StationAltitudeDecimals[2], .hint = "Enter station altitude in miles",
     .unit = "miles, mi"},
};

// Each group is a column of fields, each followed by its unit label.
constexpr Column Columns[] = {
    {.parent = "PressGroup", .rows = PressureRows, .top = 20, .step = 25, .height = 22, .fieldX = 8,
     .fieldWidth = 84, .unitX = 98, .unitWidth = 190},
    {.parent = "AltitudeGroup", .rows = AltitudeRows, .top = 22, .step = 25, .height = 22, .fieldX = 8,
     .fieldWidth = 84, .unitX = 98, .unitWidth = 190},
    {.parent = "TempGroup", .rows = TemperatureRows, .top = 22, .step = 25, .height = 22, .fieldX = 8,
     .fieldWidth = 84, .unitX = 98, .unitWidth = 161},
    {.parent = "StationCorrGroup", .rows = StationPressureRows, .top = 16, .step = 25, .height = 22, .fieldX = 8,
     .fieldWidth = 84, .unitX = 98, .unitWidth = 149},
    {.parent = "TempCorrGroup", .rows = StationAltitudeRows, .top = 16, .step = 25, .height = 22, .fieldX = 8,
     .fieldWidth = 84, .unitX = 98, .unitWidth = 149},
};

constexpr Field Fields[] = {
    {.name = "AltSet", .parent = "CorrectionGroup", .rect = {14, 214, 84, 22}, .decimals = AltimeterDecimals,
     .kind = Kind::Result, .hint = "Read altimeter setting in millibars (hectoPascals)", .unit = "millibars, mb",
     .unitRect = {104, 214, 140, 22}},
};

const FrameOptions AltitudeFrame{
    .className = "TAltitudeDlg",
    .caption = QStringLiteral("Altitude Calculation"),
    .helpButton = QStringLiteral("AltHelpBtn"),
    .cancelButton = QStringLiteral("AltCloseBtn"),
    .copyButton = QStringLiteral("AltCopyBtn"),
    .printButton = QStringLiteral("AltPrintBtn"),
    .clearButton = QStringLiteral("AltClearBtn"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns},
    .report = altitudeReport,
    .keyUp = KeyUpRule::IgnoreTabAndShift,
    .centreOnShow = true,
    .paintBackground = &MainBackground,
};

template <std::size_t N>
void setAll(const std::array<NumericEdit *, N> &fields, const std::array<long double, N> &values)
{
    for (std::size_t i = 0; i < N; ++i)
        fields[i]->setValue(values[i]);
}

} // namespace

TAltitudeDlg::TAltitudeDlg(QWidget *owner)
    : CalculatorFrame(owner, AltitudeFrame)
    , TempF(field("TempF"))
    , TempC(field("TempC"))
    , AltSet(field("AltSet"))
{
    // One key-up handler per input field: PreInHgKeyUp ... AltCorrMilKeyUp.
    for (int i = 0; i < PressureCount; ++i) {
        m_pressure[i] = field(PressureRows[i].name);
        onKeyUp(PressureRows[i].name,
                [this, i] { showAtmosphere(enterPressure(PressureUnit(i), m_pressure[i]->value())); });
    }
    for (int i = 0; i < AltitudeCount; ++i) {
        m_altitude[i] = field(AltitudeRows[i].name);
        onKeyUp(AltitudeRows[i].name,
                [this, i] { showAtmosphere(enterAltitude(AltitudeUnit(i), m_altitude[i]->value())); });
    }
    for (int i = 0; i < 3; ++i) {
        m_stationPressure[i] = field(StationPressureRows[i].name);
        onKeyUp(StationPressureRows[i].name, [this, i] {
            setAll(m_stationPressure, enterStationPressure(StationPressureUnit(i), m_stationPressure[i]->value()));
            CalcAltSetting();
        });
        m_stationAltitude[i] = field(StationAltitudeRows[i].name);
        onKeyUp(StationAltitudeRows[i].name, [this, i] {
            setAll(m_stationAltitude, enterStationAltitude(StationAltitudeUnit(i), m_stationAltitude[i]->value()));
            CalcAltSetting();
        });
    }
}

// The field typed in keeps its text (the frame holds it); all others follow.
void TAltitudeDlg::showAtmosphere(const AtmosphereFields &f)
{
    setAll(m_pressure, f.pressure);
    setAll(m_altitude, f.altitude);
    TempF->setValue(f.tempF);
    TempC->setValue(f.tempC);
}

void TAltitudeDlg::CalcAltSetting()
{
    const long double stationMb = m_stationPressure[int(StationPressureUnit::Mb)]->value();
    const long double stationM = m_stationAltitude[int(StationAltitudeUnit::Meters)]->value();
    AltSet->setValue(altimeterSetting(stationMb, stationM));
}

} // namespace velmar
