#include "calculators/financial/loan_window.h"

#include "calculators/financial/financial_registration.h"
#include "calculators/financial/loan.h"
#include "calculators/financial/financial_testing.h"
#include "core/color_schemes.h"
#include "core/globals_guard_testing.h"
#include "core/field_messages.h"

#include <QDir>

using namespace velmar;
using namespace velmar::financial;
using velmar::testing::clickAndType;
using velmar::testing::typeInto;

VELMAR_CALCULATOR_CONFORMANCE(TLoanForm, registerFinancialWindows)

class LoanWindow : public MoneyWindowTest<TLoanForm> {
protected:
    // A monthly loan typed as the user does: principal, APR, the term and the
    // payment number of the balance.
    void enterMonthly(const char *principal, const char *apr, const char *months, const char *afterPayment)
    {
        clickAndType(f("LoanPrinEnter"), principal);
        clickAndType(f("LoanAPREnter"), apr);
        choose("LoanDropDownBox", "Monthly");
        typeInto(spin("NoPerSpin"), months);
        typeInto(spin("AfterPayNoSpin"), afterPayment);
    }
};

TEST_F(LoanWindow, PaymentAndBalanceThroughTheKeys)
{
    enterMonthly("10000", "12", "36", "12");
    click("LoanSolveButton");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(text("LoanPayEnter"), "332.14");
    EXPECT_EQ(text("LoanBalanceShow"), "7055.84");
    EXPECT_EQ(text("AccruedInterestShow"), "1041.56");
    EXPECT_EQ(text("IntInPmtShow"), "73.15");
    EXPECT_EQ(text("PrinInPayShow"), "258.99");
    const QStringList lines = {"------- Loan -------",
                               "Payment Period: Monthly",
                               "Number of Periods: 36",
                               "Principal: 10000",
                               "Annual Interest Rate (APR) (%) : 12",
                               "Payment: 332.14",
                               "Down Payment: 0.00",
                               "Loan Balance Information --",
                               "After Payment Number:  12",
                               "Principal Balance: 7055.84",
                               "Accrued Interest: 1041.56",
                               "Interest in Pmt: 73.15",
                               "Principal in Pmt: 258.99",
                               " "};
    EXPECT_EQ(tape().join("\n").toStdString(), lines.join("\n").toStdString());
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), joinReportLines(lines).toStdString());

    // The APR back from the shown payment: 11.999 (bc -l: 11.99935 %).
    radio("LoanGroup", 1);
    click("LoanSolveButton");
    EXPECT_EQ(text("LoanAPREnter"), "11.999");
    EXPECT_EQ(tape().size(), 2 * lines.size());
}

TEST_F(LoanWindow, PaymentNumberBeyondTheTermIsLoweredAndADownPaymentIsUsed)
{
    enterMonthly("10000", "12", "36", "40");
    typeInto(f("DownPayEnter"), "2000");
    click("LoanSolveButton");
    EXPECT_EQ(spin("AfterPayNoSpin")->value(), 36);
    EXPECT_EQ(text("LoanPayEnter"), "265.71");   // 8000 financed
    EXPECT_EQ(text("DownPayEnter"), "2000");
    EXPECT_EQ(text("LoanBalanceShow"), "0.00");

    // A down payment above the principal becomes the principal when the box is left.
    typeInto(f("DownPayEnter"), "20000");
    QTest::keyClick(f("DownPayEnter"), Qt::Key_Tab);
    EXPECT_EQ(text("DownPayEnter"), "10000.00");
    // Emptied and left, it holds 0 again.
    typeInto(f("DownPayEnter"), "");
    QTest::keyClick(f("DownPayEnter"), Qt::Key_Backspace);
    QTest::keyClick(f("DownPayEnter"), Qt::Key_Tab);
    EXPECT_EQ(text("DownPayEnter"), "0.00");
}

TEST_F(LoanWindow, EnterSolvesAndNonsenseSolvesNothing)
{
    ASSERT_EQ(QApplication::focusWidget(), f("LoanPrinEnter"));
    QTest::keyClicks(f("LoanPrinEnter"), "1000");
    clickAndType(f("LoanAPREnter"), "10");
    choose("LoanDropDownBox", "Annual");
    typeInto(spin("NoPerSpin"), "2");
    typeInto(spin("AfterPayNoSpin"), "1");
    QTest::keyClick(f("LoanAPREnter"), Qt::Key_Return);
    // bc -l: 1000 * 0.1 / (1 - 1.1^-2) = 576.1905
    EXPECT_EQ(text("LoanPayEnter"), "576.19");
    EXPECT_EQ(text("LoanBalanceShow"), "523.81");

    // A negative rate is refused with a message naming the field; Solve then
    // leaves the balance empty and sends nothing to the tape.
    const qsizetype lines = tape().size();
    typeInto(f("LoanAPREnter"), "-5");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    QTest::keyClick(f("LoanAPREnter"), Qt::Key_Tab);
    QApplication::processEvents();   // told once the focus has moved
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.back().text.toStdString(), "The annual interest rate (APR, %) must be between 0 and 1,000.");
    click("LoanSolveButton");
    EXPECT_EQ(text("LoanBalanceShow"), "");
    EXPECT_EQ(text("AccruedInterestShow"), "");
    EXPECT_EQ(tape().size(), lines);
}

// After a Solve the balance follows the payment number at once, without a
// second Solve and without a tape line: 10,000 at 6 % over 36 months, after
// payment 12 (bc -l: balance 6864.0610 both as A(24) x payment and as
// 10000 x 1.005^12 - payment x (1.005^12 - 1) / 0.005; accrued interest
// 514.6935; payment 12 holds 35.6631 interest and 268.5563 principal).
TEST_F(LoanWindow, TheBalanceFollowsThePaymentNumberAtOnce)
{
    enterMonthly("10000", "6", "36", "0");
    EXPECT_EQ(text("LoanBalanceShow"), "") << "no balance before a Solve";
    click("LoanSolveButton");
    ASSERT_EQ(text("LoanPayEnter"), "304.22");   // bc -l: 304.2194
    ASSERT_EQ(text("LoanBalanceShow"), "10000.00");
    const qsizetype lines = tape().size();

    typeInto(spin("AfterPayNoSpin"), "12");
    EXPECT_EQ(text("LoanBalanceShow"), "6864.06");
    EXPECT_EQ(text("AccruedInterestShow"), "514.69");
    EXPECT_EQ(text("IntInPmtShow"), "35.66");
    EXPECT_EQ(text("PrinInPayShow"), "268.56");
    EXPECT_EQ(text("LoanPayEnter"), "304.22");
    EXPECT_EQ(tape().size(), lines) << "only a Solve writes to the tape";
    EXPECT_TRUE(env.messages.requests.empty());
    QTest::keyClick(spin("AfterPayNoSpin"), Qt::Key_Up);
    EXPECT_EQ(text("LoanBalanceShow"), "6594.16");   // after 13 (bc -l): 6864.0610 x 1.005 - 304.2194 = 6594.1620

    // With the principal gone the boxes no longer solve: the balance empties
    // rather than stay beside a payment number it was not computed for.
    typeInto(f("LoanPrinEnter"), "");
    QTest::keyClick(f("LoanPrinEnter"), Qt::Key_Backspace);
    typeInto(spin("AfterPayNoSpin"), "20");
    EXPECT_EQ(text("LoanBalanceShow"), "");
    EXPECT_EQ(text("AccruedInterestShow"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "a spin box's change opens no box";
}

// An APR of 100 % or more keeps the form a typed one has in its box of six
// characters: after Solve and after the payment number changes the balance.
// 1,000 lent, two annual payments of 1,500: (1 + i) = (3 + sqrt(33)) / 4, APR
// 118.614066 %; after payment 1 (bc -l) the balance is 1500 / (1 + i) =
// 686.1407, the interest in it 1186.1407, its principal 313.8593.
TEST_F(LoanWindow, AnAprOfAHundredPercentOrMoreFitsItsBox)
{
    radio("LoanGroup", 1);
    typeInto(f("LoanPrinEnter"), "1000");
    typeInto(f("LoanPayEnter"), "1500");
    choose("LoanDropDownBox", "Annual");
    typeInto(spin("NoPerSpin"), "2");
    typeInto(spin("AfterPayNoSpin"), "0");
    click("LoanSolveButton");
    ASSERT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(text("LoanAPREnter"), "118.61");
    EXPECT_EQ(text("LoanBalanceShow"), "1000.00");
    typeInto(spin("AfterPayNoSpin"), "1");
    EXPECT_EQ(text("LoanAPREnter"), "118.61") << "the form of a typed value, within the box's six characters";
    EXPECT_EQ(text("LoanBalanceShow"), "686.14");
    EXPECT_EQ(text("AccruedInterestShow"), "1186.14");
    EXPECT_EQ(text("IntInPmtShow"), "1186.14");
    EXPECT_EQ(text("PrinInPayShow"), "313.86");
    QTest::keyClick(spin("AfterPayNoSpin"), Qt::Key_Up);
    EXPECT_EQ(text("LoanAPREnter"), "118.61");
    EXPECT_EQ(text("LoanBalanceShow"), "0.00");
    EXPECT_TRUE(env.messages.requests.empty());
    saveScreenshot(&window, QStringLiteral("LoanForm_apr_over_100"));
    const QSize design = window.size();
    window.resize(design * 2);
    QApplication::processEvents();
    EXPECT_EQ(text("LoanAPREnter"), "118.61") << "at double size too";
    saveScreenshot(&window, QStringLiteral("LoanForm_apr_over_100_double"));
    window.resize(design);
}

// Figures of the spreadsheet functions (the npm package "financial", a port of
// numpy-financial): PMT(4.5%/12, 360, 250000) = -1266.713; PMT(7.9%/12, 60,
// 25000) = -505.714, after 24 payments FV = -16162.037, IPMT(per 24) = -109.012,
// PPMT(per 24) = -396.703, interest paid 24 x 505.714 - (25000 - 16162.037) =
// 3299.179; RATE(60, -400, 20000) x 12 = 7.420 %; PV(6.5%/12, 48, -500) = 21083.744.
TEST_F(LoanWindow, FiguresOfTheSpreadsheetFunctionsThroughTheKeys)
{
    struct Case {
        const char *principal, *apr, *payment, *down, *months, *after;
        int solve;   // the choice of LoanGroup
        const char *field, *expected;
        const char *balance, *accrued, *interest, *principalPart;
    } cases[] = {
        {"250000", "4.5", "", "0", "360", "0", 2, "LoanPayEnter", "1266.71", "250000.00", "0.00", "0.00", "0.00"},
        {"30000", "7.9", "", "5000", "60", "24", 2, "LoanPayEnter", "505.71", "16162.04", "3299.18", "109.01", "396.70"},
        {"20000", "", "400", "0", "60", "0", 1, "LoanAPREnter", "7.420", nullptr, nullptr, nullptr, nullptr},
        {"", "6.5", "500", "0", "48", "0", 0, "LoanPrinEnter", "21083.74", nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        window.button(FrameButton::Clear)->click();
        radio("LoanGroup", c.solve);
        typeInto(f("LoanPrinEnter"), c.principal);
        typeInto(f("LoanAPREnter"), c.apr);
        typeInto(f("LoanPayEnter"), c.payment);
        typeInto(f("DownPayEnter"), c.down);
        choose("LoanDropDownBox", "Monthly");
        typeInto(spin("NoPerSpin"), c.months);
        typeInto(spin("AfterPayNoSpin"), c.after);
        click("LoanSolveButton");
        EXPECT_TRUE(env.messages.requests.empty()) << c.field;
        EXPECT_EQ(text(c.field).toStdString(), c.expected);
        if (!c.balance)
            continue;
        EXPECT_EQ(text("LoanBalanceShow").toStdString(), c.balance) << c.expected;
        EXPECT_EQ(text("AccruedInterestShow").toStdString(), c.accrued) << c.expected;
        EXPECT_EQ(text("IntInPmtShow").toStdString(), c.interest) << c.expected;
        EXPECT_EQ(text("PrinInPayShow").toStdString(), c.principalPart) << c.expected;
    }
}

// The number of periods is read as a field's number is: "-5" and "0" lie below
// its range and "2,5" is no number (never 5, 1 or 25). Each stays as typed,
// opens no box while typed, takes the figures of the last Solve with it, and
// is told when the box is left; Solve then computes nothing from the number
// the box held before.
TEST_F(LoanWindow, PeriodsOutsideTheRangeOrNoNumberAreToldWhenTheBoxIsLeft)
{
    enterMonthly("10000", "12", "36", "12");
    for (const char *typed : {"-5", "0", "2,5"}) {
        SCOPED_TRACE(typed);
        typeInto(spin("NoPerSpin"), "36");
        click("LoanSolveButton");
        ASSERT_EQ(text("LoanPayEnter"), "332.14");
        const std::size_t before = env.messages.requests.size();
        typeInto(spin("NoPerSpin"), typed);
        EXPECT_EQ(spin("NoPerSpin")->text(), typed);
        EXPECT_EQ(env.messages.requests.size(), before) << "no box while typing";
        EXPECT_EQ(text("LoanPayEnter"), "") << "no payment beside a term it was not found for";
        EXPECT_EQ(text("LoanBalanceShow"), "");
        QTest::keyClick(spin("NoPerSpin"), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(env.messages.requests.size(), before + 1);
        EXPECT_EQ(spin("NoPerSpin")->text(), typed) << "left as typed";
    }
    EXPECT_EQ(env.messages.requests[0].text, "The number of periods must be between 1 and 5,000.");
    EXPECT_EQ(env.messages.requests[1].text, "The number of periods must be between 1 and 5,000.");
    EXPECT_EQ(env.messages.requests[2].text,
              QStringLiteral("The number of periods must be a whole number: \"2,5\" is not one."));
    const qsizetype lines = tape().size();
    click("LoanSolveButton");
    EXPECT_EQ(text("LoanPayEnter"), "");
    EXPECT_EQ(text("LoanBalanceShow"), "");
    EXPECT_EQ(tape().size(), lines);
}

// "After Payment Number" shows its two arrows at every size (a box 20 pixels
// high, the design size, double size), seen in the window's pixels: the right
// part of the box, drawn with its arrows and without them, differs in its
// upper and its lower half.
TEST_F(LoanWindow, ThePaymentNumberShowsItsArrowsAtEverySize)
{
    QSpinBox *after = spin("AfterPayNoSpin");
    const QSize design = window.size();
    for (const qreal scale : {20.0 / 22.0, 1.0, 2.0}) {
        SCOPED_TRACE(scale);
        window.resize((QSizeF(design) * scale).toSize());
        QApplication::processEvents();
        const QRect box(after->mapTo(&window, QPoint(0, 0)), after->size());
        const QImage with = window.grab(box).toImage();
        after->setButtonSymbols(QAbstractSpinBox::NoButtons);
        const QImage without = window.grab(box).toImage();
        after->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        with.save(QDir::temp().filePath(QStringLiteral("velmar_loan_after_payment_%1.png").arg(qRound(scale * 100))));
        ASSERT_EQ(with.size(), without.size());
        int up = 0, down = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = with.width() * 2 / 3; x < with.width(); ++x)
                if (qGray(with.pixel(x, y)) + 40 < qGray(without.pixel(x, y)))
                    ++(y < with.height() / 2 ? up : down);
        EXPECT_GE(up, 3) << "an up arrow";
        EXPECT_GE(down, 3) << "a down arrow";
    }
    window.resize(design);
}

TEST_F(LoanWindow, MissingValuesGiveTheMessage)
{
    clickAndType(f("LoanPrinEnter"), "10000");
    click("LoanSolveButton");
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, LoanNeedRateAndPrincipal);
    EXPECT_TRUE(tape().isEmpty());
}

// Under the darkest schemes and at double size every text stays whole; the
// pictures are for whoever looks at them.
TEST(LoanColours, ReadableUnderTheDarkSchemesAtDoubleSize)
{
    velmar::testing::GlobalsGuard globals;
    for (ColorScheme scheme : {ColorScheme::Steel, ColorScheme::BlackAndWhite}) {
        setSchemeColors(scheme);
        velmar::testing::CalculatorTestEnvironment env;
        TLoanForm window;
        window.show();
        window.resize(window.size() * 2);
        QApplication::processEvents();
        EXPECT_TRUE(labelsCutShort(window).isEmpty())
            << labelsCutShort(window).join(", ").toStdString();
        saveScreenshot(&window, QStringLiteral("LoanForm_scheme%1_double").arg(int(scheme)));
    }
}

TEST_F(LoanWindow, TheChoicesSecondLinesStandOverTheirBox)
{
    for (const char *name : {"IntPanel", "DownPayPanel"}) {
        auto *line = window.findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(line, nullptr) << name;
        EXPECT_EQ(line->parentWidget()->childAt(line->geometry().center()), line) << name;
    }
}
