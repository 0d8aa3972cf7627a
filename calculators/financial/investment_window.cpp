#include "calculators/financial/investment_window.h"

#include "calculators/financial/investment.h"
#include "calculators/financial/money_window.h"
#include "core/global.h"
#include "platform/number_format.h"
#include "platform/numeric_edit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace velmar::financial {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    group("PeriodicGroup", "Periodic Investment", {8, 232, 296, 80}),
};

constexpr Field Fields[] = {
    {.name = "StartEnter", .rect = {150, 24, 146, 24}},
    {.name = "TargetEnter", .rect = {150, 52, 146, 24}},
    {.name = "InterestShow", .rect = {150, 86, 154, 24}, .kind = Kind::Result},
    {.name = "FutureShow", .rect = {150, 114, 154, 24}, .kind = Kind::Result},
    {.name = "ReturnEnter", .rect = {234, 174, 70, 24}, .decimals = 4},
    {.name = "AmountEnter", .parent = "PeriodicGroup", .rect = {164, 18, 124, 24}},
    {.name = "TaxEnter", .rect = {100, 318, 50, 24}, .decimals = 4},
    {.name = "InflationEnter", .rect = {254, 318, 50, 24}, .decimals = 4},
};

constexpr Note Notes[] = {
    {.name = "InterestEarnedLabel", .text = "Interest earned:", .rect = {8, 86, 138, 24}, .align = Align::Right},
    {.name = "FutureLabel", .text = "Future value:", .rect = {8, 114, 138, 24}, .align = Align::Right},
    {.name = "NumberPeriodslabel", .text = "Number of Periods:", .rect = {8, 144, 138, 24}, .align = Align::Right},
    {.name = "ReturnLabel", .text = "% Return on Investment (expected):", .rect = {2, 174, 228, 24},
     .align = Align::Right},
    {.name = "IntCompLabel", .text = "Interest compounding:", .rect = {8, 204, 138, 24}, .align = Align::Right},
    {.name = "PeriodicLabel", .text = "Amount:", .rect = {110, 18, 50, 24}, .parent = "PeriodicGroup",
     .align = Align::Right},
    {.name = "HowOftenLabel", .text = "How Often?:", .rect = {8, 48, 98, 24}, .parent = "PeriodicGroup",
     .align = Align::Right},
    {.name = "TaxLabel", .text = "Tax rate (%):", .rect = {8, 318, 88, 24}, .align = Align::Right},
    {.name = "InflationLabel", .text = "Inflation rate (%):", .rect = {150, 318, 100, 24}, .align = Align::Right},
    {.name = "Label1", .text = "Days in Year:", .rect = {8, 348, 88, 24}, .align = Align::Right},
};

constexpr Button Buttons[] = {
    {.name = "SolveButton", .caption = "Sol&ve", .rect = {8, 380, 90, 26}},
};

const FrameOptions InvestFrame{
    .className = "TInvestForm",
    .caption = QStringLiteral("Investments"),
    .helpButton = QStringLiteral("BitBtn1"),
    .cancelButton = QStringLiteral("BitBtn2"),
    .copyButton = QStringLiteral("InvestCopyButton"),
    .printButton = QStringLiteral("InvestPrintButton"),
    .clearButton = QStringLiteral("InvestmentClear"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes, .buttons = Buttons},
    .firstFocus = "StartEnter",
    .altOnlyAccelerators = false,
    .paintBackground = &CalcFinancialBack,
};

} // namespace

TInvestForm::TInvestForm(QWidget *owner)
    : CalculatorFrame(owner, InvestFrame)
{
    InvestStartGroup =
        addRadioGroup(this, "InvestStartGroup", QStringLiteral("Starting Investment"), {8, 2, 296, 80},
                      {QStringLiteral("Starting amount:"), QStringLiteral("Target amount:")}, 24, 28, 1, 130);
    InvestStartGroup->button(int(InvestmentUnknown::TargetAmount))->setChecked(true);
    // The two amount boxes stand in the group, beside their choices.
    for (const char *name : {"StartEnter", "TargetEnter"}) {
        NumericEdit *box = field(name);
        const QRect r = box->geometry();
        box->setParent(control("InvestStartGroup"));
        box->setGeometry(r.translated(-8, -2));
        box->show();
    }
    NumberPeriodsSpin = addSpin(this, "NumberPeriodsSpin", {150, 144, 70, 24}, 1, 10000, 1);
    TypePeriod = addList(this, "TypePeriod", {224, 144, 80, 24}, TermUnitNames);
    IntComp = addList(this, "IntComp", {150, 204, 154, 24}, CompoundingNames);
    PeriodicRadio = new QRadioButton(QStringLiteral("Investment "), control("PeriodicGroup"));
    PeriodicRadio->setObjectName(QStringLiteral("PeriodicRadio"));
    PeriodicRadio->setGeometry(8, 20, 100, 22);
    PeriodDropDownBox = addList(control("PeriodicGroup"), "PeriodDropDownBox", {110, 48, 178, 24},
                                CompoundingNames.mid(0, HowOftenCount));
    DaysInYear = addList(this, "DaysInYear", {100, 348, 70, 24}, {QStringLiteral("365"), QStringLiteral("366")});
    DaysInYear->setEditable(true);
    DaysInYear->setInsertPolicy(QComboBox::NoInsert);
    for (const char *name : {"StartEnter", "TargetEnter", "InterestShow", "FutureShow"})
        styleAmountBox(field(name));
    for (const char *name : {"ReturnEnter", "AmountEnter", "TaxEnter", "InflationEnter"})
        field(name)->setText(QStringLiteral("0"));

    // What each opening shows.
    PeriodDropDownBox->setCurrentText(QStringLiteral("Bimonthly"));
    TypePeriod->setCurrentText(QStringLiteral("Years"));
    keepListPosition(this, IntComp, QStringLiteral("Investment"), QStringLiteral("Compounding"), DefaultCompounding,
                     true);

    arrangeMoneyButtons(*this, QString(),
                        {{QStringLiteral("SolveButton"), QStringLiteral("InvestmentClear"), QStringLiteral("BitBtn1")},
                         {QStringLiteral("InvestCopyButton"), QStringLiteral("InvestPrintButton"),
                          QStringLiteral("BitBtn2")}});
    onClick("SolveButton", [this] { SolveButtonClick(); });
    connect(InvestStartGroup, &QButtonGroup::idClicked, this, &TInvestForm::InvestStartGroupClick);
    connect(PeriodicRadio, &QRadioButton::clicked, this, &TInvestForm::PeriodicRadioClick);
    onClear([this] {
        NumberPeriodsSpin->setValue(1);
        PeriodicRadio->setChecked(false);
        PeriodDropDownBox->setCurrentText(QStringLiteral("Annual"));
    });
}

void TInvestForm::InvestStartGroupClick()
{
    PeriodicRadio->setChecked(false);
}

void TInvestForm::PeriodicRadioClick()
{
    PeriodicRadio->setChecked(true);
    if (QAbstractButton *chosen = InvestStartGroup->checkedButton()) {
        InvestStartGroup->setExclusive(false);
        chosen->setChecked(false);
        InvestStartGroup->setExclusive(true);
    }
}

void TInvestForm::SolveButtonClick()
{
    InvestmentProblem p;
    if (PeriodicRadio->isChecked())
        p.unknown = InvestmentUnknown::PeriodicAmount;
    else if (InvestStartGroup->checkedId() >= 0)
        p.unknown = InvestmentUnknown(InvestStartGroup->checkedId());
    else
        p.unknown = InvestmentUnknown::Nothing;
    p.compounding = IntComp->currentIndex();
    p.howOften = PeriodDropDownBox->currentIndex();
    p.term = NumberPeriodsSpin->value();
    p.termUnit = TypePeriod->currentIndex();
    p.daysInYear = daysInYear(DaysInYear->currentText());
    p.start = valueOf(*this, "StartEnter");
    p.target = valueOf(*this, "TargetEnter");
    p.returnPercent = valueOf(*this, "ReturnEnter");
    p.amount = valueOf(*this, "AmountEnter");
    p.taxPercent = valueOf(*this, "TaxEnter");
    p.inflationPercent = valueOf(*this, "InflationEnter");
    p.separator = userDecimalSeparator();
    showSolution(*this, solveInvestment(p), [this] { return investmentTape(tapeTexts()); });
}

FieldTexts TInvestForm::tapeTexts() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("NumberPeriodsSpin"), QString::number(NumberPeriodsSpin->value()));
    return t;
}

Report TInvestForm::report() const
{
    return investmentReport(tapeTexts());
}

} // namespace velmar::financial
