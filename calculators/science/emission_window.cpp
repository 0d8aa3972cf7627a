#include "calculators/science/emission_window.h"

#include "calculators/science/formula_weight_window.h"

#include "calculators/science/science_window_support.h"
#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QLineEdit>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("EmissionTitle", "Emission Factors for Atmospheric Pollutants", {8, 6, 596, 36}),
    panel("EmissionPanel2", {8, 48, 596, 226}),
    group("FormulaEditGroup", "Chemical Formula of Air Pollutant", {8, 6, 286, 56}, "EmissionPanel2"),
    group("ForWtGroup", "Molecular Weight of Pollutant", {302, 6, 286, 56}, "EmissionPanel2"),
    group("WtGroup", " Weight Concentration ", {8, 68, 286, 150}, "EmissionPanel2"),
    group("ResultsGroup", " Volume Concentration @ 20 \u00b0C", {302, 68, 286, 150}, "EmissionPanel2"),
};

constexpr Field Fields[] = {
    {.name = "ForWtEdit", .parent = "ForWtGroup", .rect = {60, 22, 166, 26}, .decimals = 6},
    {.name = "WtConcEdit", .parent = "WtGroup", .rect = {10, 26, 180, 26}, .decimals = 9},
};
constexpr Field VolumeRows[] = {
    {.name = "pphEdit", .decimals = 9, .unit = "parts per hundred (pph)"},
    {.name = "pptEdit", .decimals = 8, .unit = "parts per thousand (ppt)"},
    {.name = "ppmEdit", .decimals = 5, .unit = "parts per million (ppm)"},
    {.name = "ppbEdit", .decimals = 2, .unit = "parts per billion (ppb)"},
};
constexpr Column Columns[] = {
    {.parent = "ResultsGroup", .rows = VolumeRows, .top = 24, .step = 30, .height = 26, .fieldX = 8,
     .fieldWidth = 120, .unitX = 134, .unitWidth = 148},
};

const FrameOptions EmissionFrame{
    .className = "TEmissionDlg",
    .caption = QStringLiteral("Emission Calculation"),
    .helpButton = QStringLiteral("EmissionHelpBtn"),
    .cancelButton = QStringLiteral("EmissionCloseBtn"),
    .copyButton = QStringLiteral("EmissionCopyBtn"),
    .printButton = QStringLiteral("EmissonPrintBtn"),
    .clearButton = QStringLiteral("EmissionClearBtn"),
    .popupMenu = QStringLiteral("EmissionPop"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns},
    .report = emissionReport,
    .firstFocus = "FormulaEdit",
    .centreOnShow = true,
    .clipboard = ClipboardForm::ChemicalRichText,
    .reportFont = QStringLiteral("Chemical"),
};

const char *const VolumeNames[] = {"pphEdit", "pptEdit", "ppmEdit", "ppbEdit"};

} // namespace

TEmissionDlg::TEmissionDlg(QWidget *owner)
    : CalculatorFrame(owner, EmissionFrame)
{
    QFont chemical(QStringLiteral("Chemical"));
    FormulaEdit = new QLineEdit(control("FormulaEditGroup"));
    FormulaEdit->setObjectName(QStringLiteral("FormulaEdit"));
    FormulaEdit->setGeometry(10, 22, 266, 26);
    FormulaEdit->setFont(chemical);
    WtConcCombo = new QComboBox(control("WtGroup"));
    WtConcCombo->setObjectName(QStringLiteral("WtConcCombo"));
    WtConcCombo->setGeometry(10, 62, 266, 26);
    WtConcCombo->setFont(chemical);
    for (const EmissionUnit &u : EmissionUnits)
        WtConcCombo->addItem(QString::fromUtf16(u.text));
    // The list starts at micrograms per cubic metre, shown and used alike.
    WtConcCombo->setCurrentIndex(EmissionStartUnit);
    for (const char *name : {"ForWtEdit", "WtConcEdit", "pphEdit", "pptEdit", "ppmEdit", "ppbEdit"})
        field(name)->setFont(chemical);
    field("ForWtEdit")->setAlignment(Qt::AlignCenter);
    // The four group boxes keep their aqua.
    for (const char *group : {"FormulaEditGroup", "ForWtGroup", "WtGroup", "ResultsGroup"}) {
        QWidget *box = control(group);
        QPalette aqua = box->palette();
        aqua.setColor(QPalette::Window, QColor(0, 255, 255));
        box->setPalette(aqua);
        box->setAutoFillBackground(true);
    }

    connect(FormulaEdit, &QLineEdit::textChanged, this, [this] { guarded([this] { FormulaEditChange(); }); });
    // Only a unit picked by the user converts: the weight concentration follows the volume side.
    connect(WtConcCombo, &QComboBox::activated, this, [this] { guarded([this] { convert(true); }); });
    onKeyUp({"FormulaEdit", "WtConcEdit"}, [this] { convert(false); });
    onKeyUp("ForWtEdit", [this] {
        // A weight typed by hand replaces the formula.
        m_skip = true;
        FormulaEdit->clear();
        m_skip = false;
        convert(false);
    });
    onKeyUp("pphEdit", [this] { volumeEdited(VolumeField::Pph, "pphEdit"); });
    onKeyUp("pptEdit", [this] { volumeEdited(VolumeField::Ppt, "pptEdit"); });
    onKeyUp("ppmEdit", [this] { volumeEdited(VolumeField::Ppm, "ppmEdit"); });
    onKeyUp("ppbEdit", [this] { volumeEdited(VolumeField::Ppb, "ppbEdit"); });
    onClear([this] {
        m_skip = true;
        FormulaEdit->clear();
        m_skip = false;
        WtConcCombo->setCurrentIndex(0);
    });
}

EmissionValues TEmissionDlg::shownValues() const
{
    EmissionValues e;
    e.mw = readShown(field("ForWtEdit"));
    e.conc = readShown(field("WtConcEdit"));
    e.pph = readShown(field("pphEdit"));
    e.ppt = readShown(field("pptEdit"));
    e.ppm = readShown(field("ppmEdit"));
    e.ppb = readShown(field("ppbEdit"));
    e.unit = WtConcCombo->currentIndex();
    e.tableFlag = m_tableFlag;
    return e;
}

void TEmissionDlg::showValues(const EmissionValues &e)
{
    const std::pair<const char *, long double> values[] = {{"ForWtEdit", e.mw}, {"WtConcEdit", e.conc},
                                                           {"pphEdit", e.pph}, {"pptEdit", e.ppt},
                                                           {"ppmEdit", e.ppm}, {"ppbEdit", e.ppb}};
    for (const auto &[name, value] : values) {
        NumericEdit *edit = field(name);
        if (!edit->hasFocus())
            edit->setValue(value);
    }
}

void TEmissionDlg::FormulaEditChange()
{
    if (!m_skip) {
        m_skip = true;   // the entry step's own rewrite of the text
        const std::optional<QString> weight = runFormulaRoutine(this, FormulaEdit);
        m_skip = false;
        if (!weight)
            return;
        long double mw = 0;
        readFieldText(*weight, mw);
        field("ForWtEdit")->setValue(mw);
    }
    convert(m_tableFlag);
}

void TEmissionDlg::convert(bool tableFlag)
{
    m_tableFlag = tableFlag;
    EmissionValues e = shownValues();
    emissionConvert(e);
    showValues(e);
}

void TEmissionDlg::volumeEdited(VolumeField which, const char *name)
{
    EmissionValues e = shownValues();
    emissionVolumeEdited(e, which, readShown(field(name)));
    m_tableFlag = true;
    showValues(e);
}

} // namespace velmar
