#include "reference/gauges/gauge_window.h"

#include "reference/gauges/gauge_file.h"
#include "reference/gauges/gauges.h"
#include "reference/gauges/table_widgets.h"

#include "platform/number_format.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace velmar::gauges {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    panel("Panel1", {8, 8, 84, 28}),
    title("GaugeTitle", "Wire and Sheet Gauge", {100, 8, 466, 36}),
    panel("GagePanel", {100, 50, 466, 126}),
    panel("GaugePanel2", {100, 182, 466, 126}),
};

// The columns, left to right: caption, inch label, centimetre label.
struct GaugeColumn {
    const char *caption;
    const char *inches;
    const char *centimetres;
};
constexpr GaugeColumn Columns[] = {
    {"Brown and Sharpe", "IBSEnter", "CBSEnter"},
    {"British Standard (Imperial)", "IBSIEnter", "CBSIEnter"},
    {"Birmingham", "IBEnter", "CBEnter"},
    {" Washburn    and    Moen", "IWMEnter", "CWMEnter"},
    {"Stubbs Wire", "ISWEnter", "CSWEnter"},
    {"Stubbs Steel", "ISSEnter", "CSSEnter"},
    {"U. S. Standard Plate", "ISPEnter", "CSPEnter"},
};

const FrameOptions GaugeFrame{
    .className = "TGaugeDlg",
    .caption = QStringLiteral(" Gauge"),
    .helpButton = QStringLiteral("GaugeHelp"),
    .cancelButton = QStringLiteral("GaugeCancel"),
    .homeButton = QStringLiteral("GaugeClass"),
    .copyButton = QStringLiteral("GaugeCopy"),
    .printButton = QStringLiteral("GaugePrint"),
    .popupMenu = QStringLiteral("GaugePopUp"),
    .design = {.boxes = Boxes},
    .report = gaugeReport,
    .firstFocus = "GaugeList",
};

} // namespace

TGaugeDlg::TGaugeDlg(QWidget *owner)
    : CalculatorFrame(owner, GaugeFrame)
{
    QWidget *heading = control("Panel1");
    auto *headingText = new QLabel(QStringLiteral("Gauge"), heading);
    headingText->setGeometry(2, 2, 80, 24);
    headingText->setAlignment(Qt::AlignCenter);
    GaugeList = makeList(this, "GaugeList", gaugeNames(), QStringLiteral("Select the gauge"), QRect(8, 40, 84, 268));

    makeTitleEnds(control("GaugeTitle"), "GaugeLabel1", "GaugeLabel2");

    QWidget *inchPanel = control("GagePanel");
    QWidget *cmPanel = control("GaugePanel2");
    inchPanel->setToolTip(QStringLiteral("Display thickness in Imperial units"));
    cmPanel->setToolTip(QStringLiteral("Display thickness in metric units"));
    makeHeading(inchPanel, "GaugeInchPanel", QStringLiteral("Inches"), QRect(4, 4, 458, 22));
    makeHeading(cmPanel, "GaugeCentPanel", QStringLiteral("Centimeters"), QRect(4, 4, 458, 22));
    // The seven columns share the panel's width between its margins: each as wide
    // as the longest word of its caption at least, the rest shared evenly, so
    // every caption stands whole in its own column. The captions are shown with
    // single blanks: the runs of blanks in " Washburn    and    Moen" only ever
    // served to break it into lines, which the column's width does now.
    constexpr int margin = 6;
    constexpr int gap = 2;
    QStringList captions;
    for (const GaugeColumn &column : Columns)
        captions << QString::fromLatin1(column.caption).simplified();
    const QList<int> widths = columnWidths(captions, captionFont(inchPanel->font()),
                                           inchPanel->width() - 2 * margin, gap);
    int x = margin;
    for (int i = 0; i < int(std::size(Columns)); ++i) {
        for (QWidget *panel : {inchPanel, cmPanel}) {
            QLabel *caption = makeCaption(panel, captions[i], QRect(x, 30, widths[i], 54));
            caption->setObjectName(QString::fromLatin1(panel == inchPanel ? Columns[i].inches : Columns[i].centimetres)
                                   + QStringLiteral("Caption"));
            makeValueLabel(panel, panel == inchPanel ? Columns[i].inches : Columns[i].centimetres,
                           QRect(x, 90, widths[i], 26));
        }
        x += widths[i] + gap;
    }

    // The hidden OK runs what a click in the list runs.
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("GaugeOK"));
    ok->hide();
    connect(ok, &QPushButton::clicked, this, [this] { guarded([this] { GaugeListClick(); }); });
    connect(GaugeList, &QListWidget::currentRowChanged, this, [this] { guarded([this] { GaugeListClick(); }); });

    // The window opens on the first gauge; coming back to it (from Help or a
    // message) keeps the gauge the user chose.
    GaugeList->setCurrentRow(0);
}

void TGaugeDlg::GaugeListClick()
{
    const int k = GaugeList->currentRow();
    if (k < 0 || k >= GaugeCount)
        return;
    QStringList record;
    try {
        record = readGaugeRecord(gaugeFilePath(), k, QLatin1Char(userDecimalSeparator()));
    } catch (const GaugeFileError &e) {
        showApplicationError(this, e.message());
        return;
    }
    control<QLabel>("GaugeLabel1")->setText(record[0]);
    control<QLabel>("GaugeLabel2")->setText(record[0]);
    for (const GaugeValue &v : GaugeValues)
        control<QLabel>(v.label)->setText(record[v.recordLine]);
}

} // namespace velmar::gauges
