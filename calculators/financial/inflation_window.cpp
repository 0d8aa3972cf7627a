#include "calculators/financial/inflation_window.h"

#include "calculators/financial/financial_window_support.h"
#include "core/global.h"
#include "core/invalid_fields.h"
#include "platform/message_service.h"

#include <QAbstractButton>
#include <QComboBox>

#include <utility>

namespace velmar::financial {

namespace {

using namespace design;

constexpr Field Fields[] = {
    amountBox({.name = "DollarEdit", .rect = {230, 16, 146, 24}, .hint = "Enter dollar value in starting year", .min = 0,
     .max = MostAmount, .what = "The dollar amount"}),
    amountBox({.name = "PowerEdit", .rect = {8, 88, 146, 24}, .hint = "Enter buying power in ending year", .min = 0,
     .max = MostAmount, .what = "The buying power"}),
};

constexpr Note Notes[] = {
    {.name = "DollarAmountLabel", .text = "dollar amount ", .rect = {134, 16, 94, 24}},
    {.name = "FromInLabel", .text = "in", .rect = {8, 52, 24, 24}},
    {.name = "BuyingPowerLabel", .text = "has the buying power of", .rect = {124, 52, 200, 24}},
    {.name = "ToInLabel", .text = "in", .rect = {162, 88, 24, 24}},
};

constexpr Button Buttons[] = {
    {.name = "SolveButton", .caption = "Sol&ve", .rect = {8, 150, 90, 26},
     .hint = "Solve for inflation values using\namounts entered."},
};

// The Solve computes the amount left empty, or the one not typed last.
constexpr Unknown Unknowns[] = {{.field = "DollarEdit"}, {.field = "PowerEdit"}};

Report inflationSheetReport(const Sheet &s)
{
    return inflationReport(inflationTexts(s));
}

constexpr const char *CountryItems[] = {"United States", "Australian"};

// The sentence: country, amount; starting year; ending amount, ending year.
// Each country has its own year lists in the same places, those of the other
// country hidden.
const Control *controls()
{
    static const Control c[] = {
        {.kind = ControlKind::Choice, .name = "CountryCombo", .rect = {8, 16, 122, 24}, .items = CountryItems,
         .setting = {"CPI", "Country"}},
        {.kind = ControlKind::Choice, .name = "FromYearCombo", .rect = {36, 52, 82, 24},
         .items = yearItems(Country::UnitedStates), .hint = "Select starting year"},
        {.kind = ControlKind::Choice, .name = "AusFromYearCombo", .rect = {36, 52, 82, 24},
         .items = yearItems(Country::Australian), .hint = "Select starting year"},
        {.kind = ControlKind::Choice, .name = "ToYearCombo", .rect = {190, 88, 82, 24},
         .items = yearItems(Country::UnitedStates), .start = int(yearItems(Country::UnitedStates).size()) - 1,
         .hint = "Select ending year"},
        {.kind = ControlKind::Choice, .name = "AusToYearCombo", .rect = {190, 88, 82, 24},
         .items = yearItems(Country::Australian), .start = int(yearItems(Country::Australian).size()) - 1,
         .hint = "Select ending year"},
    };
    return c;
}
constexpr int ControlCount = 5;

const FrameOptions &inflationFrame()
{
    static const FrameOptions options{
        .className = "TInflatForm",
        .caption = QStringLiteral("Inflation Calculator"),
        .helpButton = QStringLiteral("BitBtn1"),
        .cancelButton = QStringLiteral("BitBtn2"),
        .copyButton = QStringLiteral("InflatCopyButton"),
        .printButton = QStringLiteral("InflatPrintButton"),
        .clearButton = QStringLiteral("InflatClear"),
        .clearHint = QStringLiteral("Clear all data"),
        .design = {.fields = Fields, .notes = Notes, .buttons = Buttons,
                   .controls = std::span<const Control>(controls(), ControlCount), .unknowns = Unknowns},
        .firstFocus = "DollarEdit",
        .paintBackground = &CalcFinancialBack,
        .computeButton = "SolveButton",
    };
    return options;
}

} // namespace

const design::Design &inflationDesign()
{
    return inflationFrame().design;
}

TInflatForm::TInflatForm(QWidget *owner)
    : CalculatorFrame(owner, inflationFrame())
{
    onReport(inflationSheetReport);
    arrangeMoneyButtons(*this, QStringLiteral("Back to calculator"),
                        {{QStringLiteral("SolveButton"), QStringLiteral("InflatClear"), QStringLiteral("BitBtn1")},
                         {QStringLiteral("InflatCopyButton"), QStringLiteral("InflatPrintButton"),
                          QStringLiteral("BitBtn2")}});

    // A solution; the tape gets its lines unless a list's change asked for it.
    onCompute("SolveButton", [this](Sheet &s) {
        if (m_newCountry)
            showCountryYears(s);
        m_newCountry = false;
        const bool solved = inflationSolve(s, m_direction);
        const bool byList = std::exchange(m_skipTape, false);
        if (solved && !byList)
            sendToTape(inflationTape(inflationTexts(s)));
        // No amount to work from: the Solve button says what it needs.
        const auto given = [&s](const char *name) { return s[name].known() && *s[name] != 0; };
        if (!solved && !byList && !given("DollarEdit") && !given("PowerEdit") && !holdsInvalidField(s))
            messages().information(this, QStringLiteral("Enter a dollar amount, then 'Solve'."), windowTitle());
    });
    // Typing an amount chooses which one the next solution computes: the
    // other one, or this one when it has been emptied.
    onKeyUp("DollarEdit", [this](Sheet &s) {
        m_direction = s.isEmpty("DollarEdit") ? InflationDirection::Dollar : InflationDirection::Power;
    });
    onKeyUp("PowerEdit", [this](Sheet &s) {
        m_direction = s.isEmpty("PowerEdit") ? InflationDirection::Power : InflationDirection::Dollar;
    });
    // A year or country chosen solves at once, as the Solve button does,
    // without the tape: the amount beside the year changed is kept and the
    // other one computed; a new country starts at its first and last year.
    auto solveFor = [this](InflationDirection direction, bool newCountry) {
        return [this, direction, newCountry] {
            if (direction != InflationDirection::None)
                m_direction = direction;
            m_newCountry = newCountry;
            m_skipTape = true;
            control<QAbstractButton>("SolveButton")->click();
        };
    };
    for (const char *list : {"FromYearCombo", "AusFromYearCombo"})
        connect(control<QComboBox>(list), &QComboBox::currentIndexChanged, this,
                solveFor(InflationDirection::Power, false));
    for (const char *list : {"ToYearCombo", "AusToYearCombo"})
        connect(control<QComboBox>(list), &QComboBox::currentIndexChanged, this,
                solveFor(InflationDirection::Dollar, false));
    connect(control<QComboBox>("CountryCombo"), &QComboBox::currentIndexChanged, this,
            solveFor(InflationDirection::None, true));
    onClear(resetInflationYears);
    // The lists of the country chosen are the ones shown.
    onShown([this](const Sheet &s) {
        const bool australian = countryOf(s.index("CountryCombo")) == Country::Australian;
        showControl("FromYearCombo", !australian);
        showControl("ToYearCombo", !australian);
        showControl("AusFromYearCombo", australian);
        showControl("AusToYearCombo", australian);
    });
    run(showCountryYears);
}

} // namespace velmar::financial
