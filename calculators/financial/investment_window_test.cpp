#include "calculators/financial/investment_window.h"

#include "calculators/financial/financial_registration.h"
#include "calculators/financial/investment.h"
#include "calculators/financial/financial_testing.h"
#include "platform/ini_file.h"

using namespace velmar;
using namespace velmar::financial;
using velmar::testing::clickAndType;
using velmar::testing::typeInto;

VELMAR_CALCULATOR_CONFORMANCE(TInvestForm, registerFinancialWindows)

using InvestmentWindow = MoneyWindowTest<TInvestForm>;

TEST_F(InvestmentWindow, TargetAmountThroughTheKeys)
{
    EXPECT_EQ(list("IntComp")->currentText(), "Semiannual");
    EXPECT_EQ(list("TypePeriod")->currentText(), "Years");
    EXPECT_EQ(QApplication::focusWidget(), f("StartEnter"));
    QTest::keyClicks(f("StartEnter"), "1000");
    typeInto(spin("NumberPeriodsSpin"), "10");
    typeInto(f("ReturnEnter"), "8");
    typeInto(f("InflationEnter"), "3");
    click("SolveButton");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(text("TargetEnter"), "2191.12");
    EXPECT_EQ(text("InterestShow"), "1191.12");
    EXPECT_EQ(text("FutureShow"), "1626.84");
    const QStringList lines = {"------ Investment ------",
                               "Starting amount: 1000",
                               "Target amount: 2191.12",
                               "Future value: 1626.84",
                               "Interest earned: 1191.12",
                               "Number of Periods: 10 Years",
                               "% Return on Investment (expected): 8",
                               "Interest compounding: Semiannual",
                               "Investment  Amount: 0",
                               "How Often?: Bimonthly",
                               "Tax rate (%): 0",
                               "Inflation rate (%): 3"};
    EXPECT_EQ(tape().join("\n").toStdString(), lines.join("\n").toStdString());
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), joinReportLines(lines).toStdString());
}

// Figures of the spreadsheet functions (the npm package "financial", a port of
// numpy-financial): FV(7%/12, 120, 0, -10000) = 20096.614; PMT(5%/12, 120,
// -1000, 20000) = -118.191.
TEST_F(InvestmentWindow, FiguresOfTheSpreadsheetFunctionsThroughTheKeys)
{
    choose("IntComp", "Monthly");
    typeInto(f("StartEnter"), "10000");
    typeInto(spin("NumberPeriodsSpin"), "10");
    typeInto(f("ReturnEnter"), "7");
    click("SolveButton");
    EXPECT_EQ(text("TargetEnter"), "20096.61");
    EXPECT_EQ(text("InterestShow"), "10096.61");

    window.button(FrameButton::Clear)->click();
    typeInto(f("StartEnter"), "1000");
    typeInto(f("TargetEnter"), "20000");
    typeInto(spin("NumberPeriodsSpin"), "10");
    typeInto(f("ReturnEnter"), "5");
    click("PeriodicRadio");
    choose("PeriodDropDownBox", "Monthly");
    click("SolveButton");
    EXPECT_EQ(text("AmountEnter"), "118.19");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(InvestmentWindow, PeriodicAmountExcludesTheStartingChoices)
{
    clickAndType(f("StartEnter"), "1000");
    clickAndType(f("TargetEnter"), "10000");
    typeInto(f("ReturnEnter"), "6");
    typeInto(spin("NumberPeriodsSpin"), "5");
    click("PeriodicRadio");
    for (const char *choice : {"InvestStartGroupItem0", "InvestStartGroupItem1"})
        EXPECT_FALSE(window.findChild<QAbstractButton *>(choice)->isChecked()) << choice;
    choose("PeriodDropDownBox", "Monthly");
    click("SolveButton");
    EXPECT_EQ(text("AmountEnter"), "124.00");
    radio("InvestStartGroup", 0);
    EXPECT_FALSE(window.findChild<QAbstractButton *>("PeriodicRadio")->isChecked());
    EXPECT_TRUE(window.findChild<QAbstractButton *>("InvestStartGroupItem0")->isChecked());
}

TEST_F(InvestmentWindow, ATaxBeyondAHundredPercentIsRefusedAndAnEmptyBoxHoldsZero)
{
    QTest::keyClicks(f("StartEnter"), "1000");
    typeInto(f("ReturnEnter"), "8");
    typeInto(f("TaxEnter"), "150");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    QTest::keyClick(f("TaxEnter"), Qt::Key_Tab);
    QApplication::processEvents();   // told once the focus has moved
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text.toStdString(), "The tax rate (%) must be between 0 and 100.");
    click("SolveButton");
    EXPECT_EQ(text("TargetEnter"), "");
    EXPECT_EQ(text("InterestShow"), "");
    EXPECT_TRUE(tape().isEmpty());

    // Emptied and left, the tax holds 0 again; Enter solves: 1000 * 1.04^2 (1 year, semiannual).
    typeInto(f("TaxEnter"), "");
    QTest::keyClick(f("TaxEnter"), Qt::Key_Backspace);
    QTest::keyClick(f("TaxEnter"), Qt::Key_Tab);
    EXPECT_EQ(text("TaxEnter"), "0");
    QTest::keyClick(f("ReturnEnter"), Qt::Key_Return);
    EXPECT_EQ(text("TargetEnter"), "1081.60");
}

TEST_F(InvestmentWindow, ZeroReturnIsRefused)
{
    clickAndType(f("StartEnter"), "1000");
    click("SolveButton");
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, NeedReturn);
    EXPECT_EQ(env.messages.requests[0].title, NeedReturnTitle);
    EXPECT_TRUE(tape().isEmpty());
}

TEST(InvestmentSettings, CompoundingOutsideTheListSelectsTheDefault)
{
    velmar::testing::CalculatorTestEnvironment env;
    IniFile(IniFileName).writeInteger("Investment", "Compounding", 99);
    {
        TInvestForm window;
        window.show();
        EXPECT_EQ(window.findChild<QComboBox *>("IntComp")->currentIndex(), DefaultCompounding);
        window.findChild<QComboBox *>("IntComp")->setCurrentIndex(5);
        window.done(0);
    }
    EXPECT_EQ(IniFile(IniFileName).readInteger("Investment", "Compounding", -1), 5);
    TInvestForm again;
    EXPECT_EQ(again.findChild<QComboBox *>("IntComp")->currentText(), "Monthly");
}

TEST_F(InvestmentWindow, TheAmountsAndLabelsInTheChoicesBoxesAreSeenAndClicked)
{
    for (const char *name : {"StartEnter", "TargetEnter", "AmountEnter", "PeriodicLabel", "HowOftenLabel"}) {
        auto *entry = window.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->parentWidget()->childAt(entry->geometry().center()), entry) << name;
    }
}
