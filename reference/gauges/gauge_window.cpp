#include "reference/gauges/gauge_window.h"

#include "reference/gauges/gauge_columns.h"
#include "reference/gauges/gauges.h"
#include "reference/gauges/gauges_window_support.h"

namespace velmar::gauges {

namespace {

using namespace gauge_columns;

const FrameOptions GaugeFrame{
    .className = "TGaugeDlg",
    .caption = QStringLiteral("Gauge"),
    .helpButton = QStringLiteral("GaugeHelp"),
    .cancelButton = QStringLiteral("GaugeCancel"),
    .homeButton = QStringLiteral("GaugeClass"),
    .copyButton = QStringLiteral("GaugeCopy"),
    .printButton = QStringLiteral("GaugePrint"),
    .popupMenu = QStringLiteral("GaugePopUp"),
    .design = gaugeDesign(),
    .firstFocus = "GaugeList",
};

} // namespace

TGaugeDlg::TGaugeDlg(QWidget *owner)
    : CalculatorFrame(owner, GaugeFrame)
{
    onReport(gaugeReport);
    placeColumns();
    showControl("GaugeOK", false);

    const SheetHandler show = readingGaugeFile(this, gaugeChosen);
    list("GaugeList").onChange(show);
    buttonControl("GaugeOK").onClick(show);
    // The window opens on the first gauge; coming back to it (from Help or a
    // message) keeps the gauge the user chose.
    run(show);
}

// The seven columns share the panel's width between its margins: each as wide
// as the longest word of its caption at least, the rest shared evenly, so every
// caption stands whole in its own column, its value under it.
void TGaugeDlg::placeColumns()
{
    QStringList captions;
    for (const GaugeColumn &c : Columns)
        captions << QString::fromLatin1(c.caption);
    const QList<int> widths = columnWidths(captions, controlFont(Columns[0].inchCaption),
                                           controlRect("GagePanel").width() - 2 * ColumnMargin, ColumnGap);
    int x = ColumnMargin;
    for (int i = 0; i < ColumnCount; ++i) {
        const GaugeColumn &c = Columns[i];
        for (const char *name : {c.inchCaption, c.centimetreCaption, c.inches, c.centimetres}) {
            const QRect r = controlRect(name);
            placeControl(name, QRect(x, r.y(), widths[i], r.height()));
        }
        x += widths[i] + ColumnGap;
    }
}

} // namespace velmar::gauges
