#include "reference/gauges/drill_window.h"

#include "reference/gauges/drills.h"
#include "reference/gauges/gauges_window_support.h"

#include "core/launcher.h"

namespace velmar::gauges {

namespace {

const FrameOptions DrillFrame{
    .className = "TDrillDlg",
    .caption = QStringLiteral("Twist Drill Sizes"),
    .helpButton = QStringLiteral("DrillHelp"),
    .cancelButton = QStringLiteral("DrillCancel"),
    .homeButton = QStringLiteral("DrillClass"),
    .copyButton = QStringLiteral("DrillCopy"),
    .printButton = QStringLiteral("DrillPrint"),
    .design = drillDesign(),
    .firstFocus = "DrillList",
};

} // namespace

TDrillDlg::TDrillDlg(QWidget *owner)
    : CalculatorFrame(owner, DrillFrame)
{
    onReport(twistDrillReport);
    showControl("DrillOK", false);

    const SheetHandler show = readingGaugeFile(this, drillChosen);
    list("DrillList").onChange(show);
    buttonControl("DrillOK").onClick(show);
    choice("ScrewSizeCombo").onChange(readingGaugeFile(this, screwSizeChosen));
    buttonControl("CalcTapBtn").onClick([this](Sheet &) { launchWindow(this, QStringLiteral("TDrillFit")); });

    // The window opens on the first drill; coming back to it (from the tap drill
    // fit, Help or a message) keeps the drill the user chose.
    run(show);
}

} // namespace velmar::gauges
