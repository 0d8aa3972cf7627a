#include "calculators/construction/concrete_window.h"

namespace velmar::construction {

namespace {

const FrameOptions ConcreteFrame{
    .className = "TConcrete",
    .caption = QStringLiteral("Concrete"),
    .helpButton = QStringLiteral("ConcHelpBtn"),
    .cancelButton = QStringLiteral("ConcCloseBtn"),
    .copyButton = QStringLiteral("ConcCopyBtn"),
    .printButton = QStringLiteral("ConcPrint"),
    .clearButton = QStringLiteral("ConcClearBtn"),
    .copyHint = QStringLiteral("Copy concrete data to clipboard and file"),
    .printHint = QStringLiteral("Print concrete data"),
    .design = concreteDesign(),
    .firstFocus = "WFeetEdit",
};

} // namespace

TConcrete::TConcrete(QWidget *owner)
    : CalculatorFrame(owner, ConcreteFrame)
{
    onReport(concreteReport);
    // Every key release in a dimension field recomputes its page's volume.
    onKeyUp({"WFeetEdit", "WInchesEdit", "LFeetEdit", "LInchesEdit", "DFeetEdit", "DInchesEdit"},
            concreteImperialKeyUp);
    onKeyUp({"WMetersEdit", "LMetersEdit", "DMetersEdit"}, concreteMetricKeyUp);
}

} // namespace velmar::construction
