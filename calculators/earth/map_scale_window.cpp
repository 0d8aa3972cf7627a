#include "calculators/earth/map_scale_window.h"

#include "calculators/earth/map_scale.h"

namespace velmar::earth {

namespace {

const FrameOptions MapScaleFrame{
    .className = "TMapScaleDlg",
    .caption = QStringLiteral("Map Scale"),
    .helpButton = QStringLiteral("MapHelpBtn"),
    .cancelButton = QStringLiteral("MapCloseBtn"),
    .copyButton = QStringLiteral("MapCopyBtn"),
    .printButton = QStringLiteral("MapPrintBtn"),
    .clearButton = QStringLiteral("MapClearBtn"),
    .clearHint = QStringLiteral("Clear all values to default"),
    .design = mapScaleDesign(),
    .firstFocus = "ScaleBox",
    .altOnlyAccelerators = false,
};

} // namespace

TMapScaleDlg::TMapScaleDlg(QWidget *owner)
    : CalculatorFrame(owner, MapScaleFrame)
{
    onReport(mapScaleReport);
    choice("ScaleBox").onChange(mapSeriesChosen);
    onKeyUp("Scale", mapScaleTyped, KeyUpFrom::ShownValue);
    onKeyUp("InEdit", mapInchesTyped, KeyUpFrom::ShownValue);
    onKeyUp("CmEdit", mapCentimetresTyped, KeyUpFrom::ShownValue);
    onKeyUp("FInEdit", mapFractionTyped);
    choice("FracSelect").onChange(mapPrecisionChosen);
    onClear(mapScaleCleared);
}

} // namespace velmar::earth
