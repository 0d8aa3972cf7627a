#include "calculators/science/stem_correction_window.h"

#include "calculators/science/science_window_support.h"
#include "calculators/science/stem_correction.h"

#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QEvent>

namespace velmar {

QString TempCorrUnits;

namespace {

using namespace design;

const QString Section = QStringLiteral("Temperature Correction");
const QString Key = QStringLiteral("TempCorrUnits");

constexpr Box Boxes[] = {
    title("TempCorrTitle", "Thermometer Emergent Stem Correction", {8, 6, 508, 36}),
    panel("Panel1", {8, 48, 508, 300}),
};

constexpr Field Rows[] = {
    {.name = "DALEdit", .label = "Degrees of mercury above liquid level:", .decimals = 2,
     .hint = "How many degrees out of bath?"},
    {.name = "ATREdit", .label = "Actual temperature reading of thermometer:", .decimals = 2,
     .hint = "What does the thermometer actually read?"},
    {.name = "ATSEdit", .label = "Average temperature of emergent stem:", .decimals = 2,
     .hint = "What is temperature of air around emergent part?"},
    {.name = "SCEdit", .label = "Stem correction:", .decimals = 3, .kind = Kind::Result,
     .hint = "Actual temperature correction"},
    {.name = "TTEdit", .label = "True temperature after correction:", .decimals = 3, .kind = Kind::Result,
     .hint = "Actual temperature after correction"},
};
constexpr Column Columns[] = {
    {.parent = "Panel1", .rows = Rows, .top = 84, .step = 34, .height = 24, .fieldX = 330, .fieldWidth = 150,
     .labelX = 10, .labelWidth = 314},
};

constexpr Note Notes[] = {
    {.name = "Label5", .text = "Select temperature scale and enter first three values.", .rect = {10, 12, 486, 22},
     .parent = "Panel1", .align = Align::Centre},
    {.name = "Label6", .text = "Calculation is performed as data is entered.", .rect = {10, 262, 486, 24},
     .parent = "Panel1", .colour = Colour::Blue, .align = Align::Centre},
};

const FrameOptions TempCorrFrame{
    .className = "TTempCorrDlg",
    .caption = QStringLiteral("Emergent Stem Correction"),
    .helpButton = QStringLiteral("TempCorrHelpBtn"),
    .cancelButton = QStringLiteral("TempCorrClose"),
    .copyButton = QStringLiteral("TempCorrCopy"),
    .printButton = QStringLiteral("TempCorrPrint"),
    .clearButton = QStringLiteral("TempCorrClear"),
    .exitCaption = QStringLiteral("E&xit"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes},
    .report = stemCorrectionReport,
    .firstFocus = "DALEdit",
    .centreOnShow = true,
};

} // namespace

TTempCorrDlg::TTempCorrDlg(QWidget *owner)
    : CalculatorFrame(owner, TempCorrFrame)
{
    TempCorrUnits = readOwnSetting(Section, Key, QStringLiteral("Celsius")).left(TempCorrUnitsLength);

    TempCorrDropDown = new QComboBox(control("Panel1"));
    TempCorrDropDown->setObjectName(QStringLiteral("TempCorrDropDown"));
    TempCorrDropDown->setEditable(true);
    TempCorrDropDown->addItems({StemScales[0], StemScales[1]});
    TempCorrDropDown->setToolTip(QStringLiteral("Set the temperature scale of thermometer"));
    TempCorrDropDown->setGeometry(175, 44, 160, 26);
    connect(TempCorrDropDown, &QComboBox::currentTextChanged, this, [this] { guarded([this] { calculate(); }); });

    onKeyUp({"DALEdit", "ATREdit", "ATSEdit"}, [this] { calculate(); });
}

void TTempCorrDlg::calculate()
{
    const StemCorrection r = stemCorrection(field("DALEdit")->value(), field("ATREdit")->value(),
                                            field("ATSEdit")->value(),
                                            stemScaleIsCelsius(TempCorrDropDown->currentText()));
    field("SCEdit")->setValue(r.correction);
    field("TTEdit")->setValue(r.trueTemperature);
}

bool TTempCorrDlg::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        // The scale stored at the last deactivation; nothing is recomputed.
        const QSignalBlocker quiet(TempCorrDropDown);
        TempCorrDropDown->setCurrentIndex(TempCorrUnits == QLatin1String(StemScales[0]) ? 0 : 1);
        TempCorrDropDown->setEditText(TempCorrUnits);
    } else if (e->type() == QEvent::WindowDeactivate) {
        TempCorrUnits = TempCorrDropDown->currentText().left(TempCorrUnitsLength);
        writeOwnSetting(Section, Key, TempCorrUnits);
    }
    return CalculatorFrame::event(e);
}

} // namespace velmar
