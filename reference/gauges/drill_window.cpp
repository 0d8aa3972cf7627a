#include "reference/gauges/drill_window.h"

#include "reference/gauges/drills.h"
#include "reference/gauges/gauge_file.h"
#include "reference/gauges/table_widgets.h"

#include "core/launcher.h"
#include "platform/number_format.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace velmar::gauges {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("DrillTitle", "Twist Drill Size", {106, 44, 405, 36}),
    panel("DrillPanel1", {106, 86, 200, 222}),
    panel("DrillPanel2", {311, 86, 200, 222}),
};

constexpr Note Notes[] = {
    {.name = "Label1", .text = "Screw Size", .rect = {106, 10, 76, 24}, .align = Align::Right},
};

constexpr Button Buttons[] = {
    {.name = "CalcTapBtn", .caption = "&Tap Drill Fit", .rect = {381, 8, 130, 30},
     .hint = "Calculate fit of tap drill"},
};

const FrameOptions DrillFrame{
    .className = "TDrillDlg",
    .caption = QStringLiteral("Twist Drill Sizes"),
    .helpButton = QStringLiteral("DrillHelp"),
    .cancelButton = QStringLiteral("DrillCancel"),
    .homeButton = QStringLiteral("DrillClass"),
    .copyButton = QStringLiteral("DrillCopy"),
    .printButton = QStringLiteral("DrillPrint"),
    .design = {.boxes = Boxes, .notes = Notes, .buttons = Buttons},
    .report = twistDrillReport,
    .firstFocus = "DrillList",
};

// One column of values: caption, value label.
struct DrillRow {
    const char *caption;
    const char *inches;
    const char *millimetres;
};
constexpr DrillRow Rows[] = {
    {"Diameter,\nInches|Diameter,\nMillimeters", "InDiaEnter", "mmDiaEnter"},
    {"Area, \nSquare inches|Area,\n Square millimeters", "InAreaEnter", "mmAreaEnter"},
    {"Tap Drill for Screw Size|Tap Drill for Screw Size", "inTapDrillEnter", "mmTapDrillEnter"},
};

} // namespace

TDrillDlg::TDrillDlg(QWidget *owner)
    : CalculatorFrame(owner, DrillFrame)
{
    QLabel *heading = makeValueLabel(this, "DrillPanel", QRect(8, 8, 90, 72));
    heading->setText(QStringLiteral("Drill Size\nNumber\nLetter\nFraction"));
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);

    QStringList designations;
    for (const char *d : DrillDesignations)
        designations.append(QString::fromLatin1(d));
    DrillList = makeList(this, "DrillList", designations, QStringLiteral("Select the drill size."),
                         QRect(8, 84, 90, 224));

    ScrewSizeCombo = new QComboBox(this);
    ScrewSizeCombo->setObjectName(QStringLiteral("ScrewSizeCombo"));
    ScrewSizeCombo->setToolTip(QStringLiteral("Select screw size."));
    ScrewSizeCombo->setGeometry(188, 10, 140, 24);
    for (const ScrewSize &s : ScrewSizes)
        ScrewSizeCombo->addItem(QString::fromLatin1(s.text));
    QPalette cp = ScrewSizeCombo->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        cp.setColor(role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        cp.setColor(role, QColor(0x00, 0xFF, 0x00));
    ScrewSizeCombo->setPalette(cp);
    control<QLabel>("Label1")->setBuddy(ScrewSizeCombo);

    QWidget *inchPanel = control("DrillPanel1");
    QWidget *mmPanel = control("DrillPanel2");
    inchPanel->setToolTip(QStringLiteral("Display data in Imperial units"));
    mmPanel->setToolTip(QStringLiteral("Display data in metric units"));
    makeHeading(inchPanel, "DrillSAEPanel", QStringLiteral("SAE"), QRect(4, 4, 192, 22));
    makeHeading(mmPanel, "DrillMetricPanel", QStringLiteral("Metric"), QRect(4, 4, 192, 22));
    for (int i = 0; i < int(std::size(Rows)); ++i) {
        const QStringList captions = QString::fromLatin1(Rows[i].caption).split(QLatin1Char('|'));
        const int y = 30 + i * 62;
        makeCaption(inchPanel, captions[0], QRect(4, y, 192, 32));
        makeCaption(mmPanel, captions[1], QRect(4, y, 192, 32));
        makeValueLabel(inchPanel, Rows[i].inches, QRect(30, y + 34, 140, 24));
        makeValueLabel(mmPanel, Rows[i].millimetres, QRect(30, y + 34, 140, 24));
    }

    makeTitleEnds(control("DrillTitle"), "DrillLabel1", "DrillLabel2");

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("DrillOK"));
    ok->hide();
    connect(ok, &QPushButton::clicked, this, [this] { DrillListClick(); });
    connect(DrillList, &QListWidget::currentRowChanged, this, [this] { DrillListClick(); });
    connect(ScrewSizeCombo, &QComboBox::activated, this, [this] { ScrewSizeComboClick(); });
    onClick("CalcTapBtn", [this] { CalcTapBtnClick(); });

    // The window opens on the first drill; coming back to it (from the tap drill
    // fit, Help or a message) keeps the drill the user chose.
    DrillList->setCurrentRow(0);
}

bool TDrillDlg::showDrill(int j)
{
    if (j < 0 || j >= DrillCount)
        return false;
    DrillRecord record;
    try {
        record = readDrillRecord(gaugeFilePath(), j);
    } catch (const GaugeFileError &e) {
        showApplicationError(this, e.message());
        return false;
    }
    long double d = 0;
    if (!parseDiameter(record.diameter, d)) {
        showApplicationError(this, QStringLiteral("'%1' is not a valid floating point value.").arg(record.diameter));
        return false;
    }
    control<QLabel>("DrillLabel1")->setText(record.designation);
    control<QLabel>("DrillLabel2")->setText(record.designation);
    const DrillFigures figures = drillFigures(d, userDecimalSeparator());
    control<QLabel>("InDiaEnter")->setText(figures.inchDiameter);
    control<QLabel>("InAreaEnter")->setText(figures.inchArea);
    control<QLabel>("mmDiaEnter")->setText(figures.mmDiameter);
    control<QLabel>("mmAreaEnter")->setText(figures.mmArea);
    control<QLabel>("inTapDrillEnter")->setText(record.tapDrill);
    control<QLabel>("mmTapDrillEnter")->setText(record.tapDrill);
    return true;
}

void TDrillDlg::DrillListClick()
{
    const int j = DrillList->currentRow();
    if (!showDrill(j))
        return;
    const QSignalBlocker block(ScrewSizeCombo);
    ScrewSizeCombo->setCurrentIndex(screwSizeOfDrill(j));
}

void TDrillDlg::ScrewSizeComboClick()
{
    const int i = ScrewSizeCombo->currentIndex();
    if (i < 0 || i >= ScrewSizeCount)
        return;
    const int j = ScrewSizes[i].drill;
    {
        const QSignalBlocker block(DrillList);
        DrillList->setCurrentRow(j);
    }
    showDrill(j);
}

void TDrillDlg::CalcTapBtnClick()
{
    launchWindow(this, QStringLiteral("TDrillFit"));
}

} // namespace velmar::gauges
