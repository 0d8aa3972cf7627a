#include "calculators/financial/inflation_window.h"

#include "calculators/financial/financial_window_support.h"
#include "core/global.h"
#include "core/invalid_fields.h"
#include "platform/message_service.h"

#include <utility>

namespace velmar::financial {

namespace {

Report inflationSheetReport(const Sheet &s)
{
    return inflationReport(inflationTexts(s));
}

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
        .design = inflationDesign(),
        .firstFocus = "DollarEdit",
        .paintBackground = &CalcFinancialBack,
        .computeButton = "SolveButton",
    };
    return options;
}

} // namespace

TInflatForm::TInflatForm(QWidget *owner)
    : CalculatorFrame(owner, inflationFrame())
{
    onReport(inflationSheetReport);
    arrangeMoneyButtons(*this, QStringLiteral("Back to calculator"),
                        {{QStringLiteral("SolveButton"), QStringLiteral("InflatClear"), QStringLiteral("BitBtn1")},
                         {QStringLiteral("InflatCopyButton"), QStringLiteral("InflatPrintButton"),
                          QStringLiteral("BitBtn2")}});

    // A solution; the tape gets its lines unless a list's change asked for it.
    buttonControl("SolveButton").onCompute([this](Sheet &s) {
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
        return [this, direction, newCountry](Sheet &) {
            if (direction != InflationDirection::None)
                m_direction = direction;
            m_newCountry = newCountry;
            m_skipTape = true;
        };
    };
    const ButtonControl solve = buttonControl("SolveButton");
    for (const char *name : {"FromYearCombo", "AusFromYearCombo"})
        choice(name).computeOnChange(solve, solveFor(InflationDirection::Power, false));
    for (const char *name : {"ToYearCombo", "AusToYearCombo"})
        choice(name).computeOnChange(solve, solveFor(InflationDirection::Dollar, false));
    choice("CountryCombo").computeOnChange(solve, solveFor(InflationDirection::None, true));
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
