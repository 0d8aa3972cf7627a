#include "calculators/financial/loan.h"
#include "calculators/financial/money_rows.h"

namespace velmar::financial {

namespace loan_design {

using namespace design;

constexpr Box Boxes[] = {
    group("BalanceGroup", "Loan Balance Information", {8, 226, 308, 154}),
};

// The four boxes stand beside the choices of LoanGroup. An APR beyond 1000 %
// lends nothing anyone repays.
constexpr Field Fields[] = {
    amountBox({.name = "LoanPrinEnter", .rect = {164, 16, 150, 24}, .maxLength = 13,
     .hint = "Enter amount of principal for loan.", .min = 0, .max = MostAmount, .opensEmpty = true,
     .what = "The principal"}),
    amountBox({.name = "LoanAPREnter", .rect = {164, 54, 150, 24}, .decimals = 3, .maxLength = 6,
     .hint = "Enter annual % interest for loan.", .min = 0, .max = 1000, .opensEmpty = true,
     .what = "The annual interest rate (APR, %)"}),
    amountBox({.name = "LoanPayEnter", .rect = {164, 92, 150, 24}, .maxLength = 13, .hint = "Enter amount of periodic payments.",
     .min = 0, .max = MostAmount, .opensEmpty = true, .what = "The payment"}),
    amountBox({.name = "DownPayEnter", .rect = {164, 130, 150, 24}, .maxLength = 13,
     .hint = "Enter amount of down payment, if any.", .min = 0, .max = MostAmount, .start = 0,
     .what = "The down payment"}),
    {.name = "LoanBalanceShow", .parent = "BalanceGroup", .rect = {160, 48, 138, 22}, .kind = Kind::Result},
    {.name = "AccruedInterestShow", .parent = "BalanceGroup", .rect = {160, 74, 138, 22}, .kind = Kind::Result},
    {.name = "IntInPmtShow", .parent = "BalanceGroup", .rect = {160, 100, 138, 22}, .kind = Kind::Result},
    {.name = "PrinInPayShow", .parent = "BalanceGroup", .rect = {160, 126, 138, 22}, .kind = Kind::Result},
};

constexpr Note Notes[] = {
    {.name = "LoanPayPerLabel", .text = "Payment Period:", .rect = {8, 172, 150, 22}, .align = Align::Right},
    {.name = "LoanNoPeriodLabel", .text = "Number of Periods:", .rect = {8, 199, 150, 22}, .align = Align::Right},
    // Below the second and fourth choices of LoanGroup, so that each reads as one
    // text over two lines.
    {.name = "IntPanel", .text = "Rate (APR) (%) :", .rect = {36, 70, 118, 16}},
    {.name = "DownPayPanel", .text = "Payment:", .rect = {36, 146, 118, 16}},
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

constexpr Item LoanChoices[] = {
    {.name = "LoanGroupItem0", .caption = "Principal:", .rect = {8, 12, 134, 20}},
    {.name = "LoanGroupItem1", .caption = "Annual Interest", .rect = {8, 50, 134, 20}},
    {.name = "LoanGroupItem2", .caption = "Payment:", .rect = {8, 88, 134, 20}},
    {.name = "LoanGroupItem3", .caption = "Down", .rect = {8, 126, 134, 20}},
};

constexpr Control Controls[] = {
    RadioGroup{.name = "LoanGroup", .rect = {8, 2, 150, 166}, .buttons = LoanChoices,
               .index = int(LoanUnknown::Payment)},
    Choice{.name = "LoanDropDownBox", .rect = {164, 172, 150, 24}, .items = PeriodItems},
    SpinBox{.name = "NoPerSpin", .rect = {164, 199, 90, 24}, .min = 1, .max = 5000, .value = 1,
            .what = "The number of periods"},
    SpinBox{.name = "AfterPayNoSpin", .parent = "BalanceGroup", .rect = {160, 20, 80, 22},
            .min = 0, .max = 365, .what = "The payment number"},
};

constexpr Unknown Unknowns[] = {
    {.field = "LoanPrinEnter", .choice = "LoanGroupItem0"},
    {.field = "LoanAPREnter", .choice = "LoanGroupItem1"},
    {.field = "LoanPayEnter", .choice = "LoanGroupItem2"},
    {.field = "DownPayEnter", .choice = "LoanGroupItem3"},
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .notes = Notes, .buttons = Buttons, .controls = Controls,
                       .unknowns = Unknowns};

} // namespace loan_design

const design::Design &loanDesign()
{
    return loan_design::Table;
}

} // namespace velmar::financial
