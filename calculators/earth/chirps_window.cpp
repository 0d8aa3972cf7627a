#include "calculators/earth/chirps_window.h"

#include "calculators/earth/chirps.h"
#include "calculators/earth/earth_window_support.h"

#include "platform/numeric_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Title", "Cricket Chirps", {8, 6, 472, 34}),
    panel("Panel1", {8, 46, 472, 52}),
    panel("Panel2", {8, 106, 472, 176}),
};

constexpr Field ResultRows[] = {
    {.name = "DF", .decimals = 0, .kind = Kind::Result, .hint = "Read air temperature in degrees F",
     .unit = "degrees Fahrenheit, \u00b0F"},
    {.name = "DC", .decimals = 0, .kind = Kind::Result, .hint = "Read air temperature in degrees C",
     .unit = "degrees Celsius, \u00b0C"},
    {.name = "DK", .decimals = 0, .kind = Kind::Result, .hint = "Read air temperature in degrees K", .unit = "kelvin, K"},
    {.name = "DR", .decimals = 0, .kind = Kind::Result, .hint = "Read air temperature in degrees Rankine",
     .unit = "degrees Rankine, \u00b0R"},
    {.name = "DRm", .decimals = 0, .kind = Kind::Result, .hint = "Read air temperature in degrees Reaumur",
     .unit = "degrees R\u00e9aumur, \u00b0R\u00e9"},
};

constexpr Column Columns[] = {
    {.parent = "Panel2", .rows = ResultRows, .top = 30, .step = 26, .height = 22, .fieldX = 120, .fieldWidth = 70,
     .unitX = 198, .unitWidth = 230},
};

constexpr Note Notes[] = {
    {.name = "Label1", .text = "Cricket chirps per 15 seconds", .rect = {110, 14, 300, 24}, .parent = "Panel1"},
    {.name = "Label3", .text = "Converts To", .rect = {8, 6, 456, 20}, .parent = "Panel2", .align = Align::Centre},
    {.name = "WarningLabel", .text = "", .rect = {4, 158, 464, 16}, .parent = "Panel2", .align = Align::Centre},
};

const FrameOptions ChirpFrame{
    .className = "TChirpDlg",
    .caption = QStringLiteral("Chirping Crickets"),
    .helpButton = QStringLiteral("PaintHelpBtn"),
    .cancelButton = QStringLiteral("PaintCloseBtn"),
    .copyButton = QStringLiteral("PaintCopyBtn"),
    .printButton = QStringLiteral("PaintPrintBtn"),
    .clearButton = QString(),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes},
    .report = chirpReport,
    .firstFocus = "ChirpSpin",
};

} // namespace

TChirpDlg::TChirpDlg(QWidget *owner)
    : CalculatorFrame(owner, ChirpFrame)
    , WarningLabel(control<QLabel>("WarningLabel"))
{
    ChirpSpin = new QSpinBox(control("Panel1"));
    ChirpSpin->setObjectName(QStringLiteral("ChirpSpin"));
    ChirpSpin->setGeometry(12, 14, 88, 24);
    ChirpSpin->setToolTip(QStringLiteral("Enter cricket chirps in 15 seconds"));
    // The count changes only by the arrows (buttons or keys); -1 is reachable so
    // that stepping down from 0 shows the warning again.
    ChirpSpin->setRange(-1, ChirpMaximum);
    ChirpSpin->findChild<QLineEdit *>()->setReadOnly(true);
    ChirpSpin->setValue(ChirpStart);
    colourLabel(control<QLabel>("Label3"), Qt::red, QColor());
    colourLabel(WarningLabel, Qt::red, Qt::black);
    WarningLabel->hide();
    ChirpSpinChange();
    connect(ChirpSpin, &QSpinBox::valueChanged, this, [this] { guarded([this] { ChirpSpinChange(); }); });
}

void TChirpDlg::ChirpSpinChange()
{
    const ChirpTemperatures t = chirpTemperatures(ChirpSpin->value());
    if (ChirpSpin->value() != t.count) {
        const QSignalBlocker quiet(ChirpSpin);
        ChirpSpin->setValue(t.count);
    }
    field("DF")->setValue(t.fahrenheit);
    field("DC")->setValue(t.celsius);
    field("DK")->setValue(t.kelvin);
    field("DR")->setValue(t.rankine);
    field("DRm")->setValue(t.reaumur);
    WarningLabel->setText(t.warning);
    WarningLabel->setVisible(!t.warning.isEmpty());
}

Report TChirpDlg::report() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("ChirpSpin"), QString::number(ChirpSpin->value()));
    return chirpReport(t);
}

} // namespace velmar
