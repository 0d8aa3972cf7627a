#include "calculators/financial/inflation_window.h"

#include "calculators/financial/inflation.h"
#include "calculators/financial/money_window.h"
#include "core/global.h"
#include "platform/numeric_edit.h"

#include <QComboBox>

namespace velmar::financial {

namespace {

using namespace design;

constexpr Field Fields[] = {
    {.name = "DollarEdit", .rect = {230, 16, 146, 24}, .hint = "Enter dollar value in starting year"},
    {.name = "PowerEdit", .rect = {8, 88, 146, 24}, .hint = "Enter buying power in ending year"},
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

const FrameOptions InflatFrame{
    .className = "TInflatForm",
    .caption = QStringLiteral("Inflation Calculator"),
    .helpButton = QStringLiteral("BitBtn1"),
    .cancelButton = QStringLiteral("BitBtn2"),
    .copyButton = QStringLiteral("InflatCopyButton"),
    .printButton = QStringLiteral("InflatPrintButton"),
    .clearButton = QStringLiteral("InflatClear"),
    .clearHint = QStringLiteral("Clear all data"),
    .design = {.fields = Fields, .notes = Notes, .buttons = Buttons},
    .firstFocus = "DollarEdit",
    .paintBackground = &CalcFinancialBack,
};

QStringList yearsOf(Country country)
{
    QStringList years;
    const PriceIndexTable &table = priceIndex(country);
    for (int y = table.firstYear; y <= table.lastYear(); ++y)
        years.append(QString::number(y));
    return years;
}

} // namespace

TInflatForm::TInflatForm(QWidget *owner)
    : CalculatorFrame(owner, InflatFrame)
{
    CountryCombo = addList(this, "CountryCombo", {8, 16, 122, 24}, CountryNames);
    FromYearCombo = addList(this, "FromYearCombo", {36, 52, 82, 24}, yearsOf(Country::UnitedStates),
                            QStringLiteral("Select starting year"));
    AusFromYearCombo = addList(this, "AusFromYearCombo", {36, 52, 82, 24}, yearsOf(Country::Australian),
                               QStringLiteral("Select starting year"));
    ToYearCombo = addList(this, "ToYearCombo", {190, 88, 82, 24}, yearsOf(Country::UnitedStates),
                          QStringLiteral("Select ending year"));
    AusToYearCombo = addList(this, "AusToYearCombo", {190, 88, 82, 24}, yearsOf(Country::Australian),
                             QStringLiteral("Select ending year"));
    for (const char *name : {"DollarEdit", "PowerEdit"})
        styleAmountBox(field(name));

    keepListPosition(this, CountryCombo, QStringLiteral("CPI"), QStringLiteral("Country"), 0, false);
    showCountryLists();

    arrangeMoneyButtons(*this, QStringLiteral("Back to calculator"),
                        {{QStringLiteral("SolveButton"), QStringLiteral("InflatClear"), QStringLiteral("BitBtn1")},
                         {QStringLiteral("InflatCopyButton"), QStringLiteral("InflatPrintButton"),
                          QStringLiteral("BitBtn2")}});
    onClick("SolveButton", [this] { SolveButtonClick(); });
    onKeyUp("DollarEdit", [this] {
        SolveForPower = true;
        SolveForDollar = false;
    });
    onKeyUp("PowerEdit", [this] {
        SolveForDollar = true;
        SolveForPower = false;
    });
    connect(CountryCombo, &QComboBox::activated, this, [this] { guarded([this] { CountryComboChange(); }); });
    for (QComboBox *list : {FromYearCombo, AusFromYearCombo})
        connect(list, &QComboBox::activated, this, [this] { guarded([this] { FromYearComboChange(); }); });
    for (QComboBox *list : {ToYearCombo, AusToYearCombo})
        connect(list, &QComboBox::activated, this, [this] { guarded([this] { ToYearComboChange(); }); });
    onClear([this] {
        for (QComboBox *list : {FromYearCombo, AusFromYearCombo})
            list->setCurrentIndex(0);
        for (QComboBox *list : {ToYearCombo, AusToYearCombo})
            list->setCurrentIndex(list->count() - 1);
    });
}

void TInflatForm::showCountryLists()
{
    const bool australian = countryOf(CountryCombo->currentIndex()) == Country::Australian;
    FromYearCombo->setVisible(!australian);
    ToYearCombo->setVisible(!australian);
    AusFromYearCombo->setVisible(australian);
    AusToYearCombo->setVisible(australian);
    fromYear()->setCurrentIndex(0);
    toYear()->setCurrentIndex(toYear()->count() - 1);
}

QComboBox *TInflatForm::fromYear() const
{
    return countryOf(CountryCombo->currentIndex()) == Country::Australian ? AusFromYearCombo : FromYearCombo;
}

QComboBox *TInflatForm::toYear() const
{
    return countryOf(CountryCombo->currentIndex()) == Country::Australian ? AusToYearCombo : ToYearCombo;
}

void TInflatForm::CountryComboChange()
{
    showCountryLists();
    SkipTape = true;
    SolveButtonClick();
}

void TInflatForm::FromYearComboChange()
{
    SolveForPower = true;
    SolveForDollar = false;
    SkipTape = true;
    SolveButtonClick();
}

void TInflatForm::ToYearComboChange()
{
    SolveForDollar = true;
    SolveForPower = false;
    SkipTape = true;
    SolveButtonClick();
}

void TInflatForm::SolveButtonClick()
{
    const Country country = countryOf(CountryCombo->currentIndex());
    const int from = fromYear()->currentText().toInt();
    const int to = toYear()->currentText().toInt();
    NumericEdit *dollar = field("DollarEdit");
    NumericEdit *power = field("PowerEdit");
    // The amounts are used as shown, with two decimals.
    dollar->setValue(dollar->value());
    power->setValue(power->value());
    long double result = 0;
    if (SolveForPower && buyingPower(country, dollar->value(), from, to, result))
        power->setValue(result);
    if (SolveForDollar && startingAmount(country, power->value(), from, to, result))
        dollar->setValue(result);
    if (!SkipTape && (SolveForPower || SolveForDollar) && dollar->value() != 0 && power->value() != 0)
        sendToTape(inflationTape(tapeTexts()));
    SkipTape = false;
}

FieldTexts TInflatForm::tapeTexts() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("FromYear"), fromYear()->currentText());
    t.set(QStringLiteral("ToYear"), toYear()->currentText());
    return t;
}

Report TInflatForm::report() const
{
    return inflationReport(tapeTexts());
}

} // namespace velmar::financial
