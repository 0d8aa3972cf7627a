#include "calculators/roads/road_materials_window.h"

#include "core/design_builder.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "platform/page_control.h"

namespace velmar::roads {

namespace {

constexpr const char *RoadMaterialsButtonRow[] = {"RoadMatClearBtn", "RoadMatPrint",    "RoadMatCopyBtn", "RoadMatSolve",
                                                  "CloseToClassBtn", "RoadMatCloseBtn", "RoadMatHelpBtn"};

// F1 on the window's controls opens this topic (the Help button the window's 136).
constexpr int ControlsHelpContext = 137;

const FrameOptions &roadFrame()
{
    static const FrameOptions options{
        .className = "TRoadMatDlg",
        .caption = QStringLiteral("Road Materials"),
        .helpButton = QStringLiteral("RoadMatHelpBtn"),
        .cancelButton = QStringLiteral("RoadMatCloseBtn"),
        .copyButton = QStringLiteral("RoadMatCopyBtn"),
        .printButton = QStringLiteral("RoadMatPrint"),
        .clearButton = QStringLiteral("RoadMatClearBtn"),
        .popupMenu = QStringLiteral("RoadMatPop"),
        .design = roadMaterialsDesign(),
        .tabOrder = roadMaterialsTable().tabOrder,
        .computeButton = "RoadMatSolve",
        .buttonRow = RoadMaterialsButtonRow,
    };
    return options;
}

} // namespace

TRoadMatDlg::TRoadMatDlg(QWidget *owner)
    : CalculatorFrame(owner, roadFrame())
{
    onReport(roadMaterialsReport);
    for (const RoadGroup &g : RoadGroups)
        for (const RoadField &f : g.fields)
            onKeyUp(f.name, roadKeyUp, KeyUpFrom::ShownValue);
    choice("AgType").onChange(aggregateTypeChosen);
    choice("AgSize").onChange(aggregateSizeChosen);
    // What Solve found goes as soon as a group it was found from changes;
    // ticking another group to solve for next keeps it.
    buttonControl("RoadMatSolve").onCompute([this](Sheet &s) {
        const QString message = solveRoad(s);
        if (!message.isEmpty())
            messages().information(this, message, QStringLiteral("Velmar"));
    });
    onClear(clearRoad);
    run(clearRoad);

    // F1 on any control opens the topic of the window's controls: the pages
    // hold them all, and the button row stands beside them.
    helpFor({"RoadTabPanel"}, ControlsHelpContext);
    for (const char *name : RoadMaterialsButtonRow)
        helpFor({name}, ControlsHelpContext);
}

} // namespace velmar::roads
