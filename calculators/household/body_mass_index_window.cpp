#include "calculators/household/body_mass_index_window.h"

#include "calculators/household/health_window.h"

#include <QLabel>

namespace velmar::health {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Body Mass Index", {8, 6, 502, 36}),
    panel("Panel1", {8, 48, 502, 248}),
    group("WeightGroup", " Body Weight ", {8, 8, 236, 90}, "Panel1"),
    group("HeightGroup", " Body Height ", {256, 8, 236, 122}, "Panel1"),
    group("IndexGroup", " Body Mass Index ", {8, 106, 236, 60}, "Panel1"),
};

constexpr Field BmiWeightRows[] = {
    {.name = "LbEdit", .label = "Pounds (lb.):", .decimals = 0},
    {.name = "KgEdit", .label = "Kilograms (kg):", .decimals = 1},
};
constexpr Field Fields[] = {
    {.name = "BMIEdit", .parent = "IndexGroup", .label = "Body Mass Index (BMI):", .labelRect = {8, 24, 144, 24},
     .rect = {156, 24, 68, 24}, .decimals = 1},
};
constexpr Column Columns[] = {
    labelledColumn("WeightGroup", BmiWeightRows),
    labelledColumn("HeightGroup", HeightRows),
};

constexpr Note Notes[] = {
    {.name = "BMIRankLabel", .text = "BMI Ranking:", .rect = {256, 140, 236, 22}, .parent = "Panel1"},
    {.name = "BMIRank", .text = "Underweight", .rect = {256, 164, 236, 30}, .parent = "Panel1",
     .align = Align::Centre},
    {.name = "Label1", .text = BmiNonsenseText, .rect = {8, 208, 484, 26}, .parent = "Panel1",
     .align = Align::Centre},
};

const FrameOptions BodyMassIndexFrame{
    .className = "TBodyMassIndexDlg",
    .caption = QStringLiteral("Body Mass Index"),
    .helpButton = QStringLiteral("BMIHelpBtn"),
    .cancelButton = QStringLiteral("BMICancelBtn"),
    .copyButton = QStringLiteral("BMICopyBtn"),
    .printButton = QStringLiteral("BMIPrintBtn"),
    .clearButton = QStringLiteral("BMIClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy body mass index data to clipboard and file"),
    .printHint = QStringLiteral("Print body mass index data"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes},
    .report = bodyMassIndexReport,
    .firstFocus = "LbEdit",
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

TBodyMassIndexDlg::TBodyMassIndexDlg(QWidget *owner)
    : CalculatorFrame(owner, BodyMassIndexFrame)
    , BMIRank(control<QLabel>("BMIRank"))
    , Label1(control<QLabel>("Label1"))
{
    BMIRank->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    styleLabel(Label1, Qt::red, true);
    bindFieldKeyUps(*this, m_logic, [this] { showState(); });
    bindClear(*this, m_logic, [this] { showState(); });
    showState();
}

void TBodyMassIndexDlg::showState()
{
    const BmiRanking &rank = m_logic.ranking();
    BMIRank->setText(rank.text);
    styleLabel(BMIRank, rank.colour == RankColour::Green ? Green : rank.colour == RankColour::Maroon ? Maroon : QColor(Qt::red),
               true, Qt::white);
    Label1->setVisible(m_logic.nonsenseShown());
}

} // namespace velmar::health
