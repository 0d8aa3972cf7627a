/*
 * Connects the Air Properties logic to its window: releasing a key in an input field recomputes
 * the sheet through airTyped, and the report and clear actions are registered with the frame. The
 * calculation itself stays outside the window class.
 */
#include "calculators/science/air_properties_window.h"

#include "calculators/science/air_properties.h"

namespace velmar::science {

namespace {

const FrameOptions AirPropFrame{
    .className = "TAirPropDlg",
    .caption = QStringLiteral("Air Properties"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CloseBtn"),
    .copyButton = QStringLiteral("CopyBtn"),
    .printButton = QStringLiteral("PrintBtn"),
    .clearButton = QStringLiteral("ClearBtn"),
    .popupMenu = QStringLiteral("AirPropPop"),
    .design = airPropertiesDesign(),
    .firstFocus = "AM",
    .altOnlyAccelerators = false,
    .centreOnShow = true,
};

} // namespace

TAirPropDlg::TAirPropDlg(QWidget *owner)
    : CalculatorFrame(owner, AirPropFrame)
{
    onReport(airPropertiesReport);
    // Releasing Tab in the field Tab went to computes nothing.
    for (int f = AirAM; f < AirFirstResult; ++f)
        onKeyUp(AirFieldNames[f], [f](Sheet &s, const KeyUp &up) {
            if (up.key != Qt::Key_Tab && up.key != Qt::Key_Backtab)
                airTyped(s, AirField(f));
        });
    // TCf is a note in the design and not a field row, so it is emptied by name.
    onClear([](Sheet &s) { s.clear("TCf"); });
}

} // namespace velmar::science
