#include "calculators/science/altitude_window.h"

#include "core/global.h"

namespace velmar::science {

namespace {

const FrameOptions &altitudeFrame()
{
    static const FrameOptions options{
        .className = "TAltitudeDlg",
        .caption = QStringLiteral("Altitude Calculation"),
        .helpButton = QStringLiteral("AltHelpBtn"),
        .cancelButton = QStringLiteral("AltCloseBtn"),
        .copyButton = QStringLiteral("AltCopyBtn"),
        .printButton = QStringLiteral("AltPrintBtn"),
        .clearButton = QStringLiteral("AltClearBtn"),
        .design = altitudeDesign(),
        .keyUp = KeyUpRule::IgnoreTabAndShift,
        .centreOnShow = true,
        .paintBackground = &MainBackground,
    };
    return options;
}

} // namespace

TAltitudeDlg::TAltitudeDlg(QWidget *owner)
    : CalculatorFrame(owner, altitudeFrame())
{
    onReport(altitudeReport);
    // One key-up handler per input field: PreInHgKeyUp ... AltCorrMilKeyUp.
    for (int i = 0; i < PressureCount; ++i)
        onKeyUp(PressureFields[i], [i](Sheet &s) { pressureTyped(s, PressureUnit(i)); });
    for (int i = 0; i < AltitudeCount; ++i)
        onKeyUp(AltitudeFields[i], [i](Sheet &s) { altitudeTyped(s, AltitudeUnit(i)); });
    for (int i = 0; i < 3; ++i) {
        onKeyUp(StationPressureFields[i], [i](Sheet &s) { stationPressureTyped(s, StationPressureUnit(i)); });
        onKeyUp(StationAltitudeFields[i], [i](Sheet &s) { stationAltitudeTyped(s, StationAltitudeUnit(i)); });
    }
}

} // namespace velmar::science
