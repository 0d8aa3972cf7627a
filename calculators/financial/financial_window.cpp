#include "calculators/financial/financial_window.h"

#include "calculators/financial/financial.h"
#include "calculators/financial/financial_window_support.h"
#include "core/global.h"
#include "platform/message_service.h"

namespace velmar::financial {

namespace {

Report financialSheetReport(const Sheet &s)
{
    return financialReport(financialTexts(s));
}

constexpr const char *FinancialTabOrder[] = {"APVEnter", "AFVEnter", "AIREnter", "APayEnter", "FinDropDownBox", "YearEdit"};

const FrameOptions FinancialFrame{
    .className = "TFinancialForm",
    .caption = QStringLiteral("Financial Calculations"),
    .helpButton = QStringLiteral("FinHelpButton"),
    .cancelButton = QStringLiteral("FinCloseButton"),
    .copyButton = QStringLiteral("FinCopyButton"),
    .printButton = QStringLiteral("FinPrintButton"),
    .clearButton = QStringLiteral("FinancialClear"),
    .design = financialDesign(),
    .firstFocus = "APVEnter",
    .altOnlyAccelerators = false,
    .paintBackground = &CalcFinancialBack,
    .tabOrder = FinancialTabOrder,
    .computeButton = "FinSolveButton",
};

} // namespace

TFinancialForm::TFinancialForm(QWidget *owner)
    : CalculatorFrame(owner, FinancialFrame)
{
    onReport(financialSheetReport);
    arrangeMoneyButtons(*this, QString(),
                        {{QStringLiteral("FinSolveButton"), QStringLiteral("FinancialClear"), QStringLiteral("FinHelpButton")},
                         {QStringLiteral("FinCopyButton"), QStringLiteral("FinPrintButton"), QStringLiteral("FinCloseButton")}});

    buttonControl("FinSolveButton").onCompute([this](Sheet &s) {
        solveOnSheet(this, s, {"APVEnter", "AFVEnter", "AIREnter", "APayEnter"}, {},
                     [&s] { return solveFinancial(financialProblem(s)); },
                     [&s](const FieldTexts &) { return financialTape(financialTexts(s)); });
    });
    radioGroup("FinSelectGroup").onChange(financialTypeChosen);
    radioGroup("RateType").onChange(financialRateTypeChosen);
    radioGroup("AnnuityGroup").onChange([this](Sheet &s) {
        if (financialCompound(s) && s.index("AnnuityGroup") == int(FinancialUnknown::Payment)) {
            messages().error(this, PaymentForCompoundRefused, ErrorTitle);
            s.setIndex("AnnuityGroup", int(FinancialUnknown::FutureValue));
        }
    });
    onClear([](Sheet &s) {
        s.setIndex("FinDropDownBox", 0);
        s.setIndex("YearEdit", 1);
    });
    // Compound interest shows no payment; its continuous rate no period choice;
    // the choices read as the sheet names them.
    onShown([this](const Sheet &s) {
        const bool compound = financialCompound(s);
        showControl("AnnuityGroupItem3", !compound);
        showControl("APayEnter", !compound);
        enableControl("FinDropDownBox", financialPeriodFree(s));
    });
}

} // namespace velmar::financial
