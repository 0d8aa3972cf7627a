#include "calculators/financial/financial_window.h"

#include "calculators/financial/financial.h"
#include "calculators/financial/money_window.h"
#include "core/global.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "platform/number_format.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace velmar::financial {

namespace {

using namespace design;

// The boxes stand beside the four choices of AnnuityGroup.
constexpr Field Fields[] = {
    {.name = "APVEnter", .rect = {150, 26, 156, 24}, .maxLength = 13, .hint = "Enter present value amount."},
    {.name = "AFVEnter", .rect = {150, 62, 156, 24}, .maxLength = 13, .hint = "Enter future value amount."},
    {.name = "AIREnter", .rect = {150, 98, 156, 24}, .decimals = 4, .maxLength = 13, .hint = "Enter interest rate."},
    {.name = "APayEnter", .rect = {150, 134, 156, 24}, .maxLength = 13, .hint = "Enter amount of payment, if any."},
    {.name = "YearEdit", .label = "Number of Years:", .labelRect = {8, 296, 140, 24}, .rect = {150, 296, 60, 24},
     .decimals = 0, .maxLength = 3, .maxValue = 500},
};

constexpr Button Buttons[] = {
    {.name = "FinSolveButton", .caption = "Sol&ve", .rect = {8, 340, 90, 26}},
};

const FrameOptions FinancialFrame{
    .className = "TFinancialForm",
    .caption = QStringLiteral("Financial Calculations"),
    .helpButton = QStringLiteral("FinHelpButton"),
    .cancelButton = QStringLiteral("FinCloseButton"),
    .copyButton = QStringLiteral("FinCopyButton"),
    .printButton = QStringLiteral("FinPrintButton"),
    .clearButton = QStringLiteral("FinancialClear"),
    .design = {.fields = Fields, .buttons = Buttons},
    .firstFocus = "APVEnter",
    .altOnlyAccelerators = false,
    .paintBackground = &CalcFinancialBack,
};

const QStringList Choices = {QStringLiteral("Present Value:"), QStringLiteral("Future Value:"),
                             QStringLiteral("Interest Rate (%):"), PaymentChoiceAtOpen};

} // namespace

TFinancialForm::TFinancialForm(QWidget *owner)
    : CalculatorFrame(owner, FinancialFrame)
{
    AnnuityGroup = addRadioGroup(this, "AnnuityGroup", QString(), {8, 14, 138, 150}, Choices, 14, 36);
    AnnuityGroup->button(0)->setChecked(true);
    FinSelectGroup = addRadioGroup(this, "FinSelectGroup", QStringLiteral("Calculation Type"), {8, 172, 150, 84},
                                   FinancialTypeNames, 20, 20);
    FinSelectGroup->button(int(FinancialType::OrdinaryAnnuity))->setChecked(true);
    RateType = addRadioGroup(this, "RateType", QStringLiteral("Interest Rate"), {164, 172, 142, 62},
                             {QStringLiteral("Discrete"), QStringLiteral("Continuous")}, 20, 20);
    RateType->button(0)->setChecked(true);
    FinPeriodLabel = addLabel(this, "FinPeriodLabel", AnnuityPeriodCaption, {164, 238, 142, 18});
    FinDropDownBox = addList(this, "FinDropDownBox", {164, 256, 142, 24}, PeriodNames);
    for (const char *name : {"APVEnter", "AFVEnter", "AIREnter", "APayEnter"})
        styleAmountBox(field(name));

    // The years' up-down buttons.
    auto *upDown = new QWidget(this);
    upDown->setObjectName(QStringLiteral("UpDown1"));
    upDown->setGeometry(210, 296, 16, 24);
    auto step = [this](int by) {
        NumericEdit *years = field("YearEdit");
        long double v = 1;
        years->tryValue(v);
        years->setValue(std::clamp<long double>(std::round(v) + by, 1, 500));
    };
    for (int i = 0; i < 2; ++i) {
        auto *b = new QToolButton(upDown);
        b->setObjectName(i == 0 ? QStringLiteral("UpDown1Up") : QStringLiteral("UpDown1Down"));
        b->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setGeometry(0, i * 12, 16, 12);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [step, i] { step(i == 0 ? 1 : -1); });
    }
    field("YearEdit")->setValue(1);

    arrangeMoneyButtons(*this, QString(),
                        {{QStringLiteral("FinSolveButton"), QStringLiteral("FinancialClear"), QStringLiteral("FinHelpButton")},
                         {QStringLiteral("FinCopyButton"), QStringLiteral("FinPrintButton"), QStringLiteral("FinCloseButton")}});

    onClick("FinSolveButton", [this] { FinSolveButtonClick(); });
    connect(FinSelectGroup, &QButtonGroup::idClicked, this, &TFinancialForm::FinSelectGroupClick);
    connect(AnnuityGroup, &QButtonGroup::idClicked, this, &TFinancialForm::AnnuityGroupClick);
    connect(RateType, &QButtonGroup::idClicked, this, &TFinancialForm::RateTypeClick);
    onClear([this] {
        FinDropDownBox->setCurrentIndex(0);
        field("YearEdit")->setValue(1);
    });
}

void TFinancialForm::FinSelectGroupClick()
{
    const bool compound = FinSelectGroup->checkedId() == int(FinancialType::CompoundInterest);
    QAbstractButton *payment = AnnuityGroup->button(int(FinancialUnknown::Payment));
    if (compound) {
        FinPeriodLabel->setText(CompoundPeriodCaption);
        if (payment->isChecked())
            AnnuityGroup->button(int(FinancialUnknown::FutureValue))->setChecked(true);
        payment->hide();
        field("APayEnter")->hide();
        if (RateType->checkedId() == 1) {
            FinDropDownBox->setCurrentIndex(0);
            FinDropDownBox->setEnabled(false);
        }
    } else {
        FinPeriodLabel->setText(AnnuityPeriodCaption);
        if (payment->isHidden())
            payment->setText(PaymentChoiceAfterCompound);
        payment->show();
        field("APayEnter")->show();
        FinDropDownBox->setEnabled(true);
    }
}

void TFinancialForm::AnnuityGroupClick()
{
    if (FinSelectGroup->checkedId() == int(FinancialType::CompoundInterest)
        && AnnuityGroup->checkedId() == int(FinancialUnknown::Payment)) {
        messages().error(this, PaymentForCompoundRefused, ErrorTitle);
        AnnuityGroup->button(int(FinancialUnknown::FutureValue))->setChecked(true);
    }
}

void TFinancialForm::RateTypeClick()
{
    const bool lock = RateType->checkedId() == 1 && FinSelectGroup->checkedId() == int(FinancialType::CompoundInterest);
    if (lock)
        FinDropDownBox->setCurrentIndex(0);
    FinDropDownBox->setEnabled(!lock);
}

void TFinancialForm::FinSolveButtonClick()
{
    FinancialProblem p;
    p.type = FinancialType(FinSelectGroup->checkedId());
    p.unknown = FinancialUnknown(AnnuityGroup->checkedId());
    p.continuous = RateType->checkedId() == 1;
    p.period = FinDropDownBox->currentText();
    NumericEdit *years = field("YearEdit");
    const long double y = std::clamp<long double>(std::round(valueOf(*this, "YearEdit")), 1, 500);
    years->setValue(y);
    p.years = int(y);
    p.presentValue = valueOf(*this, "APVEnter");
    p.futureValue = valueOf(*this, "AFVEnter");
    p.ratePercent = valueOf(*this, "AIREnter");
    p.payment = valueOf(*this, "APayEnter");
    p.separator = userDecimalSeparator();
    showSolution(*this, solveFinancial(p), [this] { return financialTape(tapeTexts()); });
}

FieldTexts TFinancialForm::tapeTexts() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("FinSelectGroup"), QString::number(FinSelectGroup->checkedId()));
    t.set(QStringLiteral("AnnuityGroup"), QString::number(AnnuityGroup->checkedId()));
    t.set(QStringLiteral("PaymentChoice"), AnnuityGroup->button(int(FinancialUnknown::Payment))->text());
    return t;
}

Report TFinancialForm::report() const
{
    return financialReport(tapeTexts());
}

} // namespace velmar::financial
