#include "calculators/household/lean_body_weight_window.h"

#include "calculators/household/health_window.h"

#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QLabel>

namespace velmar::health {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Lean Body Weight", {8, 6, 502, 36}),
    panel("Panel2", {8, 48, 502, 248}),
    group("HeightGroup", " Height ", {8, 8, 236, 122}, "Panel2"),
    group("WeightGroup", " Weight ", {256, 8, 236, 90}, "Panel2"),
    group("LeanGroup", " Lean Body Weight", {256, 104, 236, 90}, "Panel2"),
};

constexpr Field LeanRows[] = {
    {.name = "LBWlbEdit", .decimals = 0, .kind = Kind::Result},
    {.name = "LBWkgEdit", .decimals = 1, .kind = Kind::Result},
};
constexpr Column Columns[] = {
    labelledColumn("HeightGroup", HeightRows),
    labelledColumn("WeightGroup", WeightRows),
    {.parent = "LeanGroup", .rows = LeanRows, .top = 24, .step = 32, .height = 24, .fieldX = 8, .fieldWidth = 100},
};

constexpr Note Notes[] = {
    {.name = "Label6", .text = "Pounds (lbs.)", .rect = {114, 24, 116, 24}, .parent = "LeanGroup"},
    {.name = "Label7", .text = "Kilograms  (kg)", .rect = {114, 56, 116, 24}, .parent = "LeanGroup"},
    {.name = "SexLabel", .text = "Sex:", .rect = {8, 140, 236, 22}, .parent = "Panel2"},
    {.name = "NoSolutionLabel", .text = "", .rect = {8, 204, 484, 36}, .parent = "Panel2", .align = Align::Centre},
};

const FrameOptions LeanBodyWeightFrame{
    .className = "TLeanBodyWeightDlg",
    .caption = QStringLiteral("Lean Body Weight"),
    .helpButton = QStringLiteral("LBWHelpBtn"),
    .cancelButton = QStringLiteral("LBWCancelBtn"),
    .copyButton = QStringLiteral("LBWCopyBtn"),
    .printButton = QStringLiteral("LBWPrintBtn"),
    .clearButton = QStringLiteral("LBWClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy lean body weight data to clipboard and file"),
    .printHint = QStringLiteral("Print lean body weight data"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes},
    .report = leanBodyWeightReport,
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

TLeanBodyWeightDlg::TLeanBodyWeightDlg(QWidget *owner)
    : CalculatorFrame(owner, LeanBodyWeightFrame)
    , NoSolutionLabel(control<QLabel>("NoSolutionLabel"))
{
    Sex = addComboBox(control("Panel2"), "Sex", QRect(8, 164, 236, 26), {sexName(0), sexName(1)},
                      QStringLiteral("Select sex"));
    QWidget::setTabOrder(control("cmEdit"), Sex);   // last of the design, before the buttons
    keepChoiceInSettings(this, Sex, QStringLiteral("LBW"));
    m_logic.setSex(Sex->currentIndex());
    for (const char *name : {"LBWlbEdit", "LBWkgEdit"}) {
        QPalette p = field(name)->palette();
        p.setColor(QPalette::Text, Qt::blue);
        field(name)->setPalette(p);
    }
    styleLabel(NoSolutionLabel, Qt::red, true);

    const auto showState = [this] { NoSolutionLabel->setText(m_logic.message()); };
    bindFieldKeyUps(*this, m_logic, showState);
    bindChoice(*this, Sex, m_logic, &LeanBodyWeight::setSex, showState);
    bindClear(*this, m_logic, showState);
}

} // namespace velmar::health
