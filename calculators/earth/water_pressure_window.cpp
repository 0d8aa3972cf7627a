#include "calculators/earth/water_pressure_window.h"

#include "calculators/earth/water_pressure.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QVariant>

#include <limits>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("WatPresTitle", "Water Pressure (Sea Water)", {8, 6, 557, 30}),
    panel("Panel1", {8, 42, 557, 286}),
    group("PressureGroup", " Water Pressure ", {6, 4, 312, 276}, "Panel1", Fill::ListColour),
    group("LatitudeGroup", " Latitude ", {324, 4, 227, 108}, "Panel1", Fill::ListColour),
    group("DepthGroup", " Depth in Ocean  ", {324, 118, 227, 162}, "Panel1", Fill::ListColour),
};

constexpr Field PressureRows[] = {
    {.name = "PreInHg", .decimals = 5, .hint = "Enter pressure in inches of mercury", .unit = "inches of mercury, \"Hg"},
    {.name = "PreMmHg", .decimals = 1, .hint = "Enter pressure in millimeters of mercury",
     .unit = "millimeters of mercury, mm Hg"},
    {.name = "PreDb", .decimals = 2, .hint = "Enter pressure in decibars", .unit = "decibar, db"},
    {.name = "PreMb", .decimals = 3, .hint = "Enter pressure in millibars", .unit = "millibar, mb"},
    {.name = "PrePa", .decimals = 1, .hint = "Enter pressure in Pascals", .unit = "Pascals, Pa"},
    {.name = "PrePsi", .decimals = 5, .hint = "Enter pressure in psi", .unit = "pounds per square inch, psi"},
    {.name = "PreHpa", .decimals = 3, .hint = "Enter pressure in hectoPascals", .unit = "hectoPascals, hPa"},
    {.name = "PreAtm", .decimals = 4, .hint = "Enter pressure in atmospheres", .unit = "atmospheres, atm"},
};

constexpr Field DepthRows[] = {
    {.name = "DFeet", .decimals = 1, .hint = "Enter ocean depth in feet", .unit = "feet, ft."},
    {.name = "DMeters", .decimals = 1, .hint = "Enter ocean depth in meters", .unit = "meters, m"},
    {.name = "DFathoms", .decimals = 2, .hint = "Enter ocean depth in fathoms", .unit = "fathoms, fath"},
};

constexpr Field Fields[] = {
    {.name = "FromLatDeg", .parent = "LatitudeGroup", .label = "Degrees/Minutes:", .labelRect = {8, 24, 110, 24},
     .rect = {120, 24, 40, 24}, .decimals = 0, .maxLength = 3, .maxValue = 360, .hint = "Enter degrees latitude",
     .unit = "\u00b0", .unitRect = {162, 24, 8, 24}},
    {.name = "FromLatMin", .parent = "LatitudeGroup", .rect = {172, 24, 36, 24}, .decimals = 0, .maxLength = 2,
     .maxValue = 60, .hint = "Enter minutes latitude", .unit = "\u00b4", .unitRect = {210, 24, 8, 24}},
    {.name = "LatDegDecimal", .parent = "LatitudeGroup", .label = "Decimal:", .labelRect = {8, 64, 110, 24},
     .rect = {120, 64, 88, 24}, .decimals = 3, .hint = "Enter latitude in decimal degrees"},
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
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns},
    .report = waterPressureReport,
};

constexpr const char *DepthFields[] = {"DFeet", "DMeters", "DFathoms"};

} // namespace

TWaterPressDlg::TWaterPressDlg(QWidget *owner)
    : CalculatorFrame(owner, WaterPressFrame)
{
    for (int i = 0; i < PressureUnitCount; ++i) {
        // Releasing Tab or Shift in a pressure field computes nothing.
        onKeyRelease(PressureFields[i], [this, i](int key) {
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Shift)
                pressureTyped(i);
        });
    }
    onKeyUp({"FromLatDeg", "FromLatMin"}, [this] {
        field("LatDegDecimal")->setValue(field("FromLatDeg")->value() + field("FromLatMin")->value() / 60);
        CalcFromPressure();
    });
    onKeyUp("LatDegDecimal", [this] {
        const DegreesMinutes dm = splitLatitude(field("LatDegDecimal")->value());
        field("FromLatDeg")->setValue(dm.degrees);
        field("FromLatMin")->setValue(dm.minutes);
        CalcFromPressure();
    });
    for (int i = 0; i < 3; ++i)
        onKeyUp(DepthFields[i], [this, i] { depthTyped(i); });
}

long double TWaterPressDlg::latitudeX() const
{
    return latitudeTerm(field("FromLatDeg")->value(), field("FromLatMin")->value());
}

void TWaterPressDlg::pressureTyped(int index)
{
    const auto values = pressuresFrom(index, field(PressureFields[index])->value());
    for (int i = 0; i < PressureUnitCount; ++i)
        if (i != index)
            field(PressureFields[i])->setValue(values[i]);
    CalcFromPressure();
}

void TWaterPressDlg::CalcFromPressure()
{
    // No pressure shown (a depth found none): the depth stays as typed.
    long double decibars = 0;
    if (!field("PreDb")->tryValue(decibars))
        return;
    field("DMeters")->setValue(depthFromPressure(decibars, latitudeX()));
    const long double metres = field("DMeters")->value();
    field("DFeet")->setValue(metres * 3.2808399L);
    field("DFathoms")->setValue(metres * 0.54680665L);
}

void TWaterPressDlg::depthTyped(int unit)
{
    const Depths d = depthsFrom(DepthUnit(unit), field(DepthFields[unit])->value());
    field("DFeet")->setValue(d.feet);
    field("DMeters")->setValue(d.metres);
    field("DFathoms")->setValue(d.fathoms);
    CalcFromDepth();
}

void TWaterPressDlg::CalcFromDepth()
{
    const long double target = field("DMeters")->value();
    if (target == 0)
        return;
    const long double x = latitudeX();
    const std::optional<long double> p = pressureFromDepth(target, x);
    if (!p) {
        // No pressure for this depth: no pressure of an earlier depth stays on screen.
        for (const char *name : PressureFields)
            field(name)->setValue(std::numeric_limits<long double>::quiet_NaN());
        messages().warning(this, searchRangeMessage(x));
        return;
    }
    field("PreDb")->setValue(*p);
    const auto values = pressuresFromDecibars(field("PreDb")->value());
    for (int i = 0; i < PressureUnitCount; ++i)
        if (i != DecibarIndex)
            field(PressureFields[i])->setValue(values[i]);
}

} // namespace velmar
