#include "calculators/roads/traffic_marking_window.h"

#include "core/design_builder.h"

namespace velmar::roads {

namespace {

const FrameOptions &trafficFrame()
{
    static const FrameOptions options{
        .className = "TTrafficMarkDlg",
        .caption = QStringLiteral("Traffic Marking"),
        .helpButton = QStringLiteral("TMHelpBtn"),
        .cancelButton = QStringLiteral("TMCloseBtn"),
        .homeButton = QStringLiteral("TMCloseToClassBtn"),
        .copyButton = QStringLiteral("TMCopyBtn"),
        .printButton = QStringLiteral("TMPrint"),
        .clearButton = QStringLiteral("TMClearBtn"),
        .exitItem = QStringLiteral("ExitMenu"),
        .copyHint = QStringLiteral("Copy data to clipboard and to file"),
        .printHint = QStringLiteral("Print data"),
        .helpHint = QStringLiteral("Get Help"),
        .clearHint = QStringLiteral("Clear all data"),
        .keptOnClear = {QStringLiteral("ThermoSpin")},
        .design = trafficMarkingDesign(),
        .firstFocus = "PinW",
        .tabOrder = trafficMarkingTable().tabOrder,
    };
    return options;
}

} // namespace

TTrafficMarkDlg::TTrafficMarkDlg(QWidget *owner)
    : CalculatorFrame(owner, trafficFrame())
{
    onReport(trafficMarkingReport);
    // Every key release in a field runs its handler, Tab included (but for a
    // Tab into a field showing no value).
    for (std::span<const TrafficFieldRow> rows : TrafficFieldGroups)
        for (const TrafficFieldRow &row : rows)
            if (!trafficComputedAlone(row.name))
                onKeyUp(row.name, [this](Sheet &s, const QString &name) { m_logic.keyUp(s, name); }, KeyUpFrom::ShownValue);
    onKeyUp("ThermoSpin", [this](Sheet &s) { m_logic.gravityChanged(s); });
    for (const char *box : {"PaintCk", "ThermoCK"})
        checkBox(box).onClick([this, name = QString::fromLatin1(box)](Sheet &s) { m_logic.importClicked(s, name); });
    onClear([this](Sheet &s) {
        s.setOn("PaintCk", false);
        s.setOn("ThermoCK", false);
        m_logic.clear();
    });
}

} // namespace velmar::roads
