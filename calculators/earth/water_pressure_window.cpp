#include "calculators/earth/water_pressure_window.h"

#include "calculators/earth/water_pressure.h"

#include "platform/numeric_edit.h"

#include <QVariant>

namespace velmar::earth {

namespace {

const FrameOptions WaterPressFrame{
    .className = "TWaterPressDlg",
    .caption = QStringLiteral("Water Pressure"),
    .helpButton = QStringLiteral("WatPresHelp"),
    .cancelButton = QStringLiteral("WatPresClose"),
    .copyButton = QStringLiteral("WatPresCopy"),
    .printButton = QStringLiteral("WatPresPrint"),
    .clearButton = QStringLiteral("WatPresClearBtn"),
    .exitCaption = QStringLiteral("&Exit"),
    .design = waterPressureDesign(),
};

} // namespace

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
