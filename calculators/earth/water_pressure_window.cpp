#include "calculators/earth/water_pressure_window.h"

#include "calculators/earth/water_pressure.h"

#include "platform/numeric_edit.h"

#include <QVariant>

namespace velmar::earth {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("WatPresTitle", "Water Pressure (Sea Water)", {8, 6, 557, 30}),
    panel("Panel1", {8, 42, 557, 286}),
    group("PressureGroup", " Water Pressure ", {6, 4, 312, 276}, "Panel1", Colour::Design, Colour::ListColour),
    group("LatitudeGroup", " Latitude ", {324, 4, 227, 108}, "Panel1", Colour::Design, Colour::ListColour),
    group("DepthGroup", " Depth in Ocean  ", {324, 118, 227, 162}, "Panel1", Colour::Design, Colour::ListColour),
};

constexpr Field PressureRows[] = {
    {.name = "PreInHg", .decimals = 5, .hint = "Enter pressure in inches of mercury", .unit = "inches of mercury, \"Hg",
     .min = 0, .max = 35436, .what = "Pressure (inches of mercury)"},
    {.name = "PreMmHg", .decimals = 1, .hint = "Enter pressure in millimeters of mercury",
     .unit = "millimeters of mercury, mm Hg", .min = 0, .max = 900074, .what = "Pressure (millimeters of mercury)"},
    {.name = "PreDb", .decimals = 2, .hint = "Enter pressure in decibars", .unit = "decibar, db",
     .min = 0, .max = MostDecibars, .what = "Pressure (decibars)"},
    {.name = "PreMb", .decimals = 3, .hint = "Enter pressure in millibars", .unit = "millibar, mb",
     .min = 0, .max = 1200000, .what = "Pressure (millibars)"},
    {.name = "PrePa", .decimals = 1, .hint = "Enter pressure in Pascals", .unit = "Pascals, Pa",
     .min = 0, .max = 120000000, .what = "Pressure (Pascals)"},
    {.name = "PrePsi", .decimals = 5, .hint = "Enter pressure in psi", .unit = "pounds per square inch, psi",
     .min = 0, .max = 17404, .what = "Pressure (psi)"},
    {.name = "PreHpa", .decimals = 3, .hint = "Enter pressure in hectoPascals", .unit = "hectoPascals, hPa",
     .min = 0, .max = 1200000, .what = "Pressure (hectoPascals)"},
    {.name = "PreAtm", .decimals = 4, .hint = "Enter pressure in atmospheres", .unit = "atmospheres, atm",
     .min = 0, .max = 1184, .what = "Pressure (atmospheres)"},
};

constexpr Field DepthRows[] = {
    {.name = "DFeet", .decimals = 1, .hint = "Enter ocean depth in feet", .unit = "feet, ft.",
     .min = 0, .max = 36089, .what = "Depth (feet)"},
    {.name = "DMeters", .decimals = 1, .hint = "Enter ocean depth in meters", .unit = "meters, m",
     .min = 0, .max = DeepestSea, .what = "Depth (meters)"},
    {.name = "DFathoms", .decimals = 2, .hint = "Enter ocean depth in fathoms", .unit = "fathoms, fath",
     .min = 0, .max = 6014, .what = "Depth (fathoms)"},
};

constexpr Field Fields[] = {
    {.name = "FromLatDeg", .parent = "LatitudeGroup", .label = "Degrees/Minutes:", .labelRect = {8, 24, 110, 24},
     .rect = {120, 24, 40, 24}, .decimals = 0, .maxLength = 3, .hint = "Enter degrees latitude",
     .unit = "\u00b0", .unitRect = {162, 24, 8, 24}, .min = -90, .max = 90, .what = "Degrees latitude"},
    {.name = "FromLatMin", .parent = "LatitudeGroup", .rect = {172, 24, 36, 24}, .decimals = 0, .maxLength = 2,
     .hint = "Enter minutes latitude", .unit = "\u00b4", .unitRect = {210, 24, 8, 24},
     .min = 0, .max = 60, .what = "Minutes latitude"},
    {.name = "LatDegDecimal", .parent = "LatitudeGroup", .label = "Decimal:", .labelRect = {8, 64, 110, 24},
     .rect = {120, 64, 88, 24}, .decimals = 3, .hint = "Enter latitude in decimal degrees", .min = -90,
     .max = 90, .what = "Decimal latitude"},
};

constexpr Column Columns[] = {
    {.parent = "PressureGroup", .rows = PressureRows, .top = 24, .step = 31, .height = 24, .fieldX = 8,
     .fieldWidth = 100, .unitX = 114, .unitWidth = 192},
    {.parent = "DepthGroup", .rows = DepthRows, .top = 28, .step = 42, .height = 24, .fieldX = 8, .fieldWidth = 100,
     .unitX = 114, .unitWidth = 108},
};

const FrameOptions WaterPressFrame{
    .className = "TWaterPressDlg",
    .caption = QStringLiteral("Water Pressure"),
    .helpButton = QStringLiteral("WatPresHelp"),
    .cancelButton = QStringLiteral("WatPresClose"),
    .copyButton = QStringLiteral("WatPresCopy"),
    .printButton = QStringLiteral("WatPresPrint"),
    .clearButton = QStringLiteral("WatPresClearBtn"),
    .exitCaption = QStringLiteral("&Exit"),
    // The examples read each field as it is shown: one atmosphere gives 10.13
    // dbar and the depth of 10.13 dbar; 45.99 degrees shows 45 degrees 59
    // minutes, which give the decimal latitude 45.983 back.
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns, .readsRounded = true},
};

} // namespace

const design::Design &waterPressureDesign()
{
    return WaterPressFrame.design;
}

TWaterPressDlg::TWaterPressDlg(QWidget *owner)
    : CalculatorFrame(owner, WaterPressFrame)
{
    onReport(waterPressureReport);
    // Releasing Tab or Shift in a pressure field computes nothing; tabbing into a
    // depth field re-derives the other two from the value it shows, when the
    // depth is what the user typed and it shows one (a pressure typed, or a
    // field just left holding a value out of range, is never rewritten). A key
    // that edits a pressure or a depth makes it the one a latitude works from.
    auto passes = [](int key) { return !movesFocusOnly(key); };
    auto edits = [](int key) { return key == Qt::Key_Backspace || key == Qt::Key_Delete || (key >= 0x20 && key < 0x01000000); };
    for (int i = 0; i < PressureUnitCount; ++i)
        onKeyUp(PressureFields[i], [this, i, passes, edits](Sheet &s, const KeyUp &up) {
            if (edits(up.key))
                m_basis = WaterBasis::Pressure;
            if (passes(up.key))
                pressureTyped(s, i);
        });
    const std::pair<const char *, DepthUnit> depths[] = {
        {"DFeet", DepthUnit::Feet}, {"DMeters", DepthUnit::Metres}, {"DFathoms", DepthUnit::Fathoms}};
    for (const auto &[name, unit] : depths)
        onKeyUp(name, [this, unit, passes, edits](Sheet &s, const KeyUp &up) {
            if (edits(up.key))
                m_basis = WaterBasis::Depth;
            if (passes(up.key) || (m_basis == WaterBasis::Depth && s[up.field].known()))
                depthTyped(s, unit);
        });
    onKeyUp({"FromLatDeg", "FromLatMin"}, [this](Sheet &s) { latitudeTyped(s, m_basis); });
    onKeyUp("LatDegDecimal", [this](Sheet &s) { decimalLatitudeTyped(s, m_basis); });
    onClear([this](Sheet &) { m_basis = WaterBasis::Pressure; });
}

} // namespace velmar::earth
