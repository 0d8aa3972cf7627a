#include "calculators/household/body_surface_area_window.h"

#include "calculators/household/health_window.h"

#include <QComboBox>
#include <QLabel>

namespace velmar::health {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Body Surface Area", {8, 6, 502, 36}),
    panel("Panel2", {8, 48, 502, 248}),
    group("HeightGroup", " Height ", {8, 8, 236, 122}, "Panel2"),
    group("WeightGroup", " Weight ", {256, 8, 236, 90}, "Panel2"),
    group("AreaGroup", " Body Surface Area ", {256, 104, 236, 90}, "Panel2"),
};

constexpr Field AreaRows[] = {
    {.name = "BSAftEdit", .decimals = 2},
    {.name = "BSAmEdit", .decimals = 2},
};
constexpr Column Columns[] = {
    labelledColumn("HeightGroup", HeightRows),
    labelledColumn("WeightGroup", WeightRows),
    {.parent = "AreaGroup", .rows = AreaRows, .top = 24, .step = 32, .height = 24, .fieldX = 8, .fieldWidth = 90},
};

constexpr Note Notes[] = {
    {.name = "Label6", .text = "square feet (ft²)", .rect = {104, 24, 126, 24}, .parent = "AreaGroup"},
    {.name = "Label7", .text = "square meters (m²)", .rect = {104, 56, 126, 24}, .parent = "AreaGroup"},
    {.name = "FormulaLabel", .text = "Formula:", .rect = {8, 140, 236, 22}, .parent = "Panel2"},
    {.name = "Label8", .text = BsaImprobableText, .rect = {8, 208, 484, 26}, .parent = "Panel2",
     .align = Align::Centre},
};

const FrameOptions BodySurfaceAreaFrame{
    .className = "TBodySurfaceAreaDlg",
    .caption = QStringLiteral("Body Surface Area"),
    .helpButton = QStringLiteral("BSAHelpBtn"),
    .cancelButton = QStringLiteral("BSACancelBtn"),
    .copyButton = QStringLiteral("BSACopyBtn"),
    .printButton = QStringLiteral("BSAPrintBtn"),
    .clearButton = QStringLiteral("BSAClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy body surface area data to clipboard and file"),
    .printHint = QStringLiteral("Print body surface area data"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes},
    .report = bodySurfaceAreaReport,
    .firstFocus = "lbEdit",
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

TBodySurfaceAreaDlg::TBodySurfaceAreaDlg(QWidget *owner)
    : CalculatorFrame(owner, BodySurfaceAreaFrame)
    , Label8(control<QLabel>("Label8"))
{
    QStringList names;
    for (int i = 0; i < BsaFormulaCount; ++i)
        names.append(bsaFormulaName(i));
    Formula = addComboBox(control("Panel2"), "Formula", QRect(8, 164, 236, 26), names,
                          QStringLiteral("Select formula for calculation"));
    QWidget::setTabOrder(control("BSAmEdit"), Formula);   // last of the design, before the buttons
    keepChoiceInSettings(this, Formula, QStringLiteral("BSA"));
    m_logic.setFormula(Formula->currentIndex());
    styleLabel(Label8, Qt::red, true);
    Label8->hide();

    const auto showState = [this] { Label8->setVisible(m_logic.improbableShown()); };
    bindFieldKeyUps(*this, m_logic, showState);
    bindChoice(*this, Formula, m_logic, &BodySurfaceArea::setFormula, showState);
    bindClear(*this, m_logic, showState);
}

} // namespace velmar::health
