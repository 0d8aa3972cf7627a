/*
 * Wires the gradation window to its logic and does no arithmetic of its own. The frame options
 * name the design table, the standard buttons and the field that takes the first focus. The
 * constructor then attaches handlers for Solve, typing, the two direction groups, the page change
 * and Clear. The class has no data members; the handlers shown here read and change the sheet they
 * are handed.
 */
#include "calculators/roads/gradation_window.h"

namespace velmar::roads {

namespace {

constexpr const char *DirectionGroups[] = {"PRGroup", "TPPGroup"};

constexpr const char *GradationButtonRow[] = {"CalcBtn",         "GradClearBtn", "GradPrintBtn", "GradCopyBtn",
                                              "CloseToClassBtn", "GradCloseBtn", "GradHelpBtn"};

const FrameOptions &gradationFrame()
{
    // A local static, so gradationDesign() runs on the first call and later windows reuse the same
    // options.
    static const FrameOptions options{
        .className = "TGradDlg",
        .caption = QStringLiteral("Gradation Conversion"),
        .helpButton = QStringLiteral("GradHelpBtn"),
        .cancelButton = QStringLiteral("GradCloseBtn"),
        .copyButton = QStringLiteral("GradCopyBtn"),
        .printButton = QStringLiteral("GradPrintBtn"),
        .clearButton = QStringLiteral("GradClearBtn"),
        .design = gradationDesign(),
        .firstFocus = "S1",
        .computeButton = "CalcBtn",
        .buttonRow = GradationButtonRow,
    };
    return options;
}

} // namespace

TGradDlg::TGradDlg(QWidget *owner)
    : CalculatorFrame(owner, gradationFrame())
{
    onReport(gradationReport);

    buttonControl("CalcBtn").onCompute(solveGradation, AfterChange::Empty);
    // Each result follows exactly the inputs it was computed from.
    for (int i = 1; i <= GradationRows; ++i)
        for (const char *input : {"F%d", "F%dB", "F%dR"}) {
            const QString name = QString::asprintf(input, i);
            // The handler keeps its own copy of the name, because the local string ends with each
            // pass of the loop.
            onKeyUp(name.toLatin1().constData(), [name](Sheet &s) { gradationInputTyped(s, name); });
        }
    radioGroup("PRGroup").onChange(retainedChosen);
    radioGroup("TPPGroup").onChange(passingChosen);
    pages("PageControl").onChange(gradationPageChosen);
    onClear(clearSieves);
    // The direction shows on the Results page only.
    onShown([this](const Sheet &s) {
        // Page 1 is the Results page; the groups are hidden on page 0.
        for (const char *group : DirectionGroups)
            showControl(group, s.index("PageControl") == 1);
    });
    run([](Sheet &) {});
}

} // namespace velmar::roads
