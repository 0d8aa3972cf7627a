#include "calculators/financial/loan_window.h"

#include "calculators/financial/financial_window_support.h"
#include "calculators/financial/loan.h"
#include "core/global.h"

namespace velmar::financial {

namespace {

// The boxes first, then the period, the term and the payment number; the
// choice of what to solve after them.
constexpr const char *LoanTabOrder[] = {"LoanPrinEnter", "LoanAPREnter", "LoanPayEnter",   "DownPayEnter",
                                        "LoanDropDownBox", "NoPerSpin",  "AfterPayNoSpin"};

const FrameOptions LoanFrame{
    .className = "TLoanForm",
    .caption = QStringLiteral("Loan"),
    .helpButton = QStringLiteral("HelpButton"),
    .cancelButton = QStringLiteral("LoanCloseButton"),
    .copyButton = QStringLiteral("LoanCopyButton"),
    .printButton = QStringLiteral("LoanPrintButton"),
    .clearButton = QStringLiteral("LoanClear"),
    .design = loanDesign(),
    .firstFocus = "LoanPrinEnter",
    .paintBackground = &CalcFinancialBack,
    .tabOrder = LoanTabOrder,
    .computeButton = "LoanSolveButton",
};

} // namespace

TLoanForm::TLoanForm(QWidget *owner)
    : CalculatorFrame(owner, LoanFrame)
{
    onReport(loanReport);

    arrangeMoneyButtons(*this, QString(),
                        {{QStringLiteral("LoanSolveButton"), QStringLiteral("LoanClear"), QStringLiteral("HelpButton")},
                         {QStringLiteral("LoanCopyButton"), QStringLiteral("LoanPrintButton"),
                          QStringLiteral("LoanCloseButton")}});
    buttonControl("LoanSolveButton").onCompute([this](Sheet &s) {
        solveOnSheet(this, s, {"LoanPrinEnter", "LoanAPREnter", "LoanPayEnter", "DownPayEnter"},
                     {"LoanBalanceShow", "AccruedInterestShow", "IntInPmtShow", "PrinInPayShow"},
                     [&s] { return solveLoan(loanProblem(s)); }, loanTape);
    });
    numberField("DownPayEnter").onLeft(loanDownPaymentLeft);
    spinBox("AfterPayNoSpin").onChange(loanPaymentNumberChanged);
}

} // namespace velmar::financial
