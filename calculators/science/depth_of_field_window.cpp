#include "calculators/science/depth_of_field_window.h"

#include "calculators/science/depth_of_field.h"

#include "platform/message_service.h"

namespace velmar::science {

namespace {

// The results a Clear empties.
constexpr const char *ResultLines[] = {"HDFEnter", "HDMEnter", "NLFEnter", "NLMEnter",
                                       "FLFEnter", "FLMEnter", "DofFFEnter", "DofFMEnter"};

const FrameOptions DepthFieldFrame{
    .className = "TDepthFieldDlg",
    .caption = QStringLiteral("Depth of Field"),
    .helpButton = QStringLiteral("DFHelpBtn"),
    .cancelButton = QStringLiteral("DFCloseBtn"),
    .copyButton = QStringLiteral("DFCopy"),
    .printButton = QStringLiteral("DFPrint"),
    .clearButton = QStringLiteral("DFClear"),
    .popupMenu = QStringLiteral("DofFPopUp"),
    .design = depthOfFieldDesign(),
    .firstFocus = "FormatBox",
    .centreOnShow = true,
};

const char *const DigitalMessage =
    "In order to calculate for a digital camera, you must enter values for the actual focal length of the digital "
    "camera lens and the Lens Multiplier Factor (LMF) for the digital camera.  See Help for instructions for "
    "determining the digital camera LMF.";

} // namespace

TDepthFieldDlg::TDepthFieldDlg(QWidget *owner)
    : CalculatorFrame(owner, DepthFieldFrame)
{
    onReport(depthOfFieldWindowReport);

    choice("FormatBox").onChange([this](Sheet &s) {
        dofCompute(s);
        if (dofDigital(s))
            messages().information(this, QString::fromUtf8(DigitalMessage), QStringLiteral("Velmar"));
    });
    for (const char *name : {"FocalBox", "AperBox"})
        choice(name).onChange(dofCompute);
    onKeyUp("DSFEnter", [](Sheet &s) { dofDistanceTyped(s, true); });
    onKeyUp("DSMEnter", [](Sheet &s) { dofDistanceTyped(s, false); });
    onKeyUp({"LMFAFLEnter", "LMFEFLEnter"}, dofCompute);
    // The results of a Clear: nothing (the distances are back at 0).
    onClear([](Sheet &s) {
        for (const char *name : ResultLines)
            s.clear(QString::fromLatin1(name));
    });
    // The digital fields show for Digital, the focal list for the film formats.
    onShown([this](const Sheet &s) {
        showControl("DigitalGroup", dofDigital(s));
        enableControl("DigitalGroup", dofDigital(s));
        enableControl("FocalBox", !dofDigital(s));
    });
    showControl("DigitalGroup", false);
    enableControl("DigitalGroup", false);
}

} // namespace velmar::science
