#include "calculators/financial/loan_window.h"

#include "calculators/financial/loan.h"
#include "calculators/financial/money_window.h"
#include "core/global.h"
#include "platform/number_format.h"
#include "platform/numeric_edit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace velmar::financial {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    group("BalanceGroup", "Loan Balance Information", {8, 226, 308, 154}),
};

// The four boxes stand beside the choices of LoanGroup.
constexpr Field Fields[] = {
    {.name = "LoanPrinEnter", .rect = {164, 16, 150, 24}, .maxLength = 13,
     .hint = "Enter amount of principal for loan."},
    {.name = "LoanAPREnter", .rect = {164, 54, 150, 24}, .decimals = 3, .maxLength = 6,
     .hint = "Enter annual % interest for loan."},
    {.name = "LoanPayEnter", .rect = {164, 92, 150, 24}, .maxLength = 13, .hint = "Enter amount of periodic payments."},
    {.name = "DownPayEnter", .rect = {164, 130, 150, 24}, .maxLength = 13,
     .hint = "Enter amount of down payment, if any."},
    {.name = "LoanBalanceShow", .parent = "BalanceGroup", .rect = {160, 48, 138, 22}, .kind = Kind::Result},
    {.name = "AccruedInterestShow", .parent = "BalanceGroup", .rect = {160, 74, 138, 22}, .kind = Kind::Result},
    {.name = "IntInPmtShow", .parent = "BalanceGroup", .rect = {160, 100, 138, 22}, .kind = Kind::Result},
    {.name = "PrinInPayShow", .parent = "BalanceGroup", .rect = {160, 126, 138, 22}, .kind = Kind::Result},
};

constexpr Note Notes[] = {
    {.name = "LoanPayPerLabel", .text = "Payment Period:", .rect = {8, 172, 150, 22}, .align = Align::Right},
    {.name = "LoanNoPeriodLabel", .text = "Number of Periods:", .rect = {8, 199, 150, 22}, .align = Align::Right},
    {.name = "AfterPaymentLabel", .text = "After Payment Number: ", .rect = {8, 20, 148, 22}, .parent = "BalanceGroup",
     .align = Align::Right},
    {.name = "LoanBalanceLabel", .text = "Principal Balance:", .rect = {8, 48, 148, 22}, .parent = "BalanceGroup",
     .align = Align::Right},
    {.name = "AccruedInterestLabel", .text = "Accrued Interest:", .rect = {8, 74, 148, 22}, .parent = "BalanceGroup",
     .align = Align::Right},
    {.name = "IntinPayLabel", .text = "Interest in Pmt:", .rect = {8, 100, 148, 22}, .parent = "BalanceGroup",
     .align = Align::Right},
    {.name = "PrinInPayLabel", .text = "Principal in Pmt:", .rect = {8, 126, 148, 22}, .parent = "BalanceGroup",
     .align = Align::Right},
};

constexpr Button Buttons[] = {
    {.name = "LoanSolveButton", .caption = "Sol&ve", .rect = {8, 388, 90, 26}},
};

const FrameOptions LoanFrame{
    .className = "TLoanForm",
    .caption = QStringLiteral("Loan"),
    .helpButton = QStringLiteral("HelpButton"),
    .cancelButton = QStringLiteral("LoanCloseButton"),
    .copyButton = QStringLiteral("LoanCopyButton"),
    .printButton = QStringLiteral("LoanPrintButton"),
    .clearButton = QStringLiteral("LoanClear"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes, .buttons = Buttons},
    .firstFocus = "LoanPrinEnter",
    .paintBackground = &CalcFinancialBack,
};

} // namespace

TLoanForm::TLoanForm(QWidget *owner)
    : CalculatorFrame(owner, LoanFrame)
{
    LoanGroup = addRadioGroup(this, "LoanGroup", QString(), {8, 2, 150, 166},
                              {QStringLiteral("Principal:"), QStringLiteral("Annual Interest"),
                               QStringLiteral("Payment:"), QStringLiteral("Down")},
                              12, 38);
    LoanGroup->button(int(LoanUnknown::Payment))->setChecked(true);
    QWidget *box = control("LoanGroup");
    addLabel(box, "IntPanel", QStringLiteral("Rate (APR) (%) :"), {28, 12 + 38 + 18, 118, 16});
    addLabel(box, "DownPayPanel", QStringLiteral("Payment:"), {28, 12 + 3 * 38 + 18, 118, 16});
    LoanDropDownBox = addList(this, "LoanDropDownBox", {164, 172, 150, 24}, PeriodNames);
    NoPerSpin = addSpin(this, "NoPerSpin", {164, 199, 90, 24}, 1, 5000, 1);
    AfterPayNoSpin = addSpin(control("BalanceGroup"), "AfterPayNoSpin", {160, 20, 80, 22}, 0, 365, 0);
    for (const char *name : {"LoanPrinEnter", "LoanAPREnter", "LoanPayEnter", "DownPayEnter"})
        styleAmountBox(field(name));
    field("DownPayEnter")->setText(QStringLiteral("0"));

    arrangeMoneyButtons(*this, QString(),
                        {{QStringLiteral("LoanSolveButton"), QStringLiteral("LoanClear"), QStringLiteral("HelpButton")},
                         {QStringLiteral("LoanCopyButton"), QStringLiteral("LoanPrintButton"),
                          QStringLiteral("LoanCloseButton")}});
    onClick("LoanSolveButton", [this] { LoanSolveButtonClick(); });
    connect(field("DownPayEnter"), &QLineEdit::editingFinished, this, [this] { guarded([this] { DownPayEnterExit(); }); });
    onClear([this] {
        LoanDropDownBox->setCurrentIndex(0);
        NoPerSpin->setValue(1);
        AfterPayNoSpin->setValue(0);
    });
}

void TLoanForm::DownPayEnterExit()
{
    NumericEdit *down = field("DownPayEnter");
    if (down->text().trimmed().isEmpty())
        down->setText(QStringLiteral("0"));
    const long double principal = valueOf(*this, "LoanPrinEnter");
    if (principal != 0 && valueOf(*this, "DownPayEnter") > principal)
        down->setText(field("LoanPrinEnter")->text());
}

void TLoanForm::LoanSolveButtonClick()
{
    if (AfterPayNoSpin->value() > NoPerSpin->value())
        AfterPayNoSpin->setValue(NoPerSpin->value());
    LoanProblem p;
    p.unknown = LoanUnknown(LoanGroup->checkedId());
    p.period = LoanDropDownBox->currentText();
    p.periods = NoPerSpin->value();
    p.paymentNumber = AfterPayNoSpin->value();
    p.principal = valueOf(*this, "LoanPrinEnter");
    p.ratePercent = valueOf(*this, "LoanAPREnter");
    p.payment = valueOf(*this, "LoanPayEnter");
    p.downPayment = valueOf(*this, "DownPayEnter");
    p.separator = userDecimalSeparator();
    showSolution(*this, solveLoan(p), [this] { return loanTape(tapeTexts()); });
}

FieldTexts TLoanForm::tapeTexts() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("NoPerSpin"), QString::number(NoPerSpin->value()));
    t.set(QStringLiteral("AfterPayNoSpin"), QString::number(AfterPayNoSpin->value()));
    return t;
}

Report TLoanForm::report() const
{
    return loanReport(tapeTexts());
}

} // namespace velmar::financial
