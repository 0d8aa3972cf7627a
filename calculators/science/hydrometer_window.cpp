#include "calculators/science/hydrometer_window.h"

#include "calculators/science/hydrometer.h"

namespace velmar::science {

namespace {

const FrameOptions &hydroFrame()
{
    static const FrameOptions options{
        .className = "THydroDlg",
        .caption = QStringLiteral("Hydrometry"),
        .helpButton = QStringLiteral("HydroHelpBtn"),
        .cancelButton = QStringLiteral("HydroCloseBtn"),
        .homeButton = QStringLiteral("HydroCloseToClassBtn"),
        .copyButton = QStringLiteral("HydroCopyBtn"),
        .printButton = QStringLiteral("HydroPrint"),
        .clearButton = QStringLiteral("HydroClearBtn"),
        .design = hydrometerDesign(),
        .firstFocus = "AmEdit",
        // Releasing Tab in the field Tab went to computes nothing.
        .keyUp = KeyUpRule::IgnoreTabAndShift,
    };
    return options;
}

} // namespace

THydroDlg::THydroDlg(QWidget *owner)
    : CalculatorFrame(owner, hydroFrame())
{
    onReport(hydrometerWindowReport);
    for (int p = 0; p < HydrometerScaleCount; ++p) {
        const HydrometerScale &s = HydrometerScales[std::size_t(p)];
        onKeyUp(s.scaleField, [p](Sheet &sheet) { hydrometerScaleTyped(sheet, p); });
        onKeyUp(s.densityField, [p](Sheet &sheet) { hydrometerDensityTyped(sheet, p); });
    }
}

} // namespace velmar::science
