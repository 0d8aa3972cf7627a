#include "reference/gauges/tap_drill_fit_window.h"

#include "reference/gauges/gauge_file.h"

#include "platform/message_service.h"

namespace velmar::gauges {

namespace {

// No Home: the row is Clear, Print, Copy, Cancel, Help.
constexpr const char *ButtonRow[] = {"DrillSizeClearBtn", "DrillSizePrint", "DrillSizeCopyBtn", "DrillSizeCloseBtn",
                                     "DrillSizeHelp"};

const FrameOptions DrillFitFrame{
    .className = "TDrillFit",
    .caption = QStringLiteral("Tap Drill Fit"),
    .helpButton = QStringLiteral("DrillSizeHelp"),
    .cancelButton = QStringLiteral("DrillSizeCloseBtn"),
    .homeButton = QStringLiteral("DrillSizeHomeBtn"),
    .copyButton = QStringLiteral("DrillSizeCopyBtn"),
    .printButton = QStringLiteral("DrillSizePrint"),
    .clearButton = QStringLiteral("DrillSizeClearBtn"),
    .exitItem = QStringLiteral("TapDrillExit"),
    .design = tapDrillFitDesign(),
    .firstFocus = "ODEdit",
    .altOnlyAccelerators = false,
    .buttonRow = ButtonRow,
};

constexpr const char *FitFields[] = {"ODEdit",   "TpIEdit",  "FTEdit",   "DSEdit",
                                     "ODmmEdit", "TpMMEdit", "FTmmEdit", "DSmmEdit"};

} // namespace

TDrillFit::TDrillFit(QWidget *owner)
    : CalculatorFrame(owner, DrillFitFrame)
{
    onReport(tapDrillFitReport);
    for (const char *name : FitFields)
        onKeyUp(name, [this](Sheet &s, const KeyUp &up) {
            try {
                const QString refusal = tapFieldTyped(s, up.field, up.key, m_state);
                if (!refusal.isEmpty())
                    messages().show(this, {MessageKind::Warning, TapDrillSizingCaption, refusal, QMessageBox::Ok});
            } catch (const GaugeFileError &e) {
                showApplicationError(this, e.message());
            }
        });
    onClear([this](Sheet &s) { clearTapFit(s, m_state); });
}

} // namespace velmar::gauges
