#include "calculators/construction/construction_registration.h"
#include "calculators/construction/lumber_window.h"

#include "core/calculator_frame_testing.h"
#include "platform/page_control.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::construction;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TLumber, registerConstructionWindows)

class LumberWindow : public CalculatorWindowTest<TLumber> {
protected:
    LumberWindow() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The locale the tests after these find is the one they had (its grouping too).
    ~LumberWindow() override { QLocale::setDefault(m_locale); }
    QString label(const char *name) { return window.findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    void showPage(int index) { pageControl(window, "LumberTabs")->setCurrentIndex(index); }

private:
    const QLocale m_locale;
};

TEST_F(LumberWindow, BoardFeetOfATwoByFourAndItsCopy)
{
    ASSERT_EQ(QApplication::focusWidget(), f("TInchesEdit"));
    EXPECT_EQ(text("PiecesEdit"), "1");
    EXPECT_EQ(text("NumFeetEdit"), "") << "no board feet before any input";
    QTest::keyClicks(f("TInchesEdit"), "2");
    pressTab(f("TInchesEdit"));
    ASSERT_EQ(QApplication::focusWidget(), f("WInchesEdit")) << "Tab runs down the imperial column";
    QTest::keyClicks(QApplication::focusWidget(), "4");
    EXPECT_EQ(text("WCmEdit"), "101.600");
    EXPECT_EQ(text("NumFeetEdit"), "0.00");
    clickAndType(f("LFeetEdit"), "8");
    EXPECT_EQ(text("TCmEdit"), "50.800");
    EXPECT_EQ(text("LCmEdit"), "2.44");
    EXPECT_EQ(text("NumFeetEdit"), "5.33");
    EXPECT_EQ(text("NumMetersEdit"), "0.013");

    window.button(FrameButton::Copy)->click();
    // The typed fields show what was typed.
    const std::string values = " Thickness, in.: 2\n"
                               " Thickness, mm.: 50.800\n"
                               " Width, in.: 4\n"
                               " Width, mm.: 101.600\n"
                               " Length, feet: 8\n"
                               " Length, m.: 2.44\n";
    const std::string results = " Board Feet: 5.33\n Cubic Meters: 0.013\n";
    EXPECT_EQ(env.clipboardText(), " LUMBER MEASURE\n" + values + " Number of pieces: 1\n" + results);
    EXPECT_EQ(env.convertTxt(), "   \n" + std::string(48, '*') + "\n \nLUMBER MEASURE\n \n" + values
                                    + " Number of Pieces: 1\n" + results);

    typeInto(f("PiecesEdit"), "10");
    EXPECT_EQ(text("PiecesEdit"), "10");
    EXPECT_EQ(text("NumFeetEdit"), "53.33");
    EXPECT_EQ(text("NumMetersEdit"), "0.126");
}

TEST_F(LumberWindow, ANegativeWidthIsToldAndGivesNoBoardFeet)
{
    QTest::keyClicks(f("TInchesEdit"), "2");
    clickAndType(f("LFeetEdit"), "8");
    clickAndType(f("WInchesEdit"), "4");
    EXPECT_EQ(text("NumFeetEdit"), "5.33");
    // Ctrl+A, -2: no board feet, no cubic meters, no twin; no box while typing.
    QTest::keyClick(f("WInchesEdit"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f("WInchesEdit"), "-2");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    EXPECT_EQ(text("WInchesEdit"), "-2");
    EXPECT_EQ(text("WCmEdit"), "");
    EXPECT_EQ(text("NumFeetEdit"), "");
    EXPECT_EQ(text("NumMetersEdit"), "");
    EXPECT_EQ(text("TCmEdit"), "50.800") << "the other dimensions stay";
    // Told when the field is left.
    pressTab(f("WInchesEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Width (inches) must be between 0 and 72.");
    EXPECT_EQ(text("WInchesEdit"), "-2");
    EXPECT_EQ(text("NumFeetEdit"), "");
    // A width far beyond the field: told, and no 8.33E898 board feet.
    typeInto(f("WInchesEdit"), "1e900");
    EXPECT_EQ(text("NumFeetEdit"), "");
    // Mended with Backspaces.
    typeInto(f("WInchesEdit"), "40");
    QTest::keyClick(f("WInchesEdit"), Qt::Key_Backspace);
    EXPECT_EQ(text("NumFeetEdit"), "5.33");
    EXPECT_EQ(text("WCmEdit"), "101.600");
}

TEST_F(LumberWindow, ImperialCostTotalsAndItsCopy)
{
    showPage(1);
    typeInto(f("L9"), "8");
    typeInto(f("C9"), "0.5");
    pressTab(f("C9"));
    typeInto(f("N9"), "10");
    EXPECT_EQ(text("B9"), "5.33");
    EXPECT_EQ(text("T9"), "2.67");
    EXPECT_EQ(label("TC"), "$26.70");
    typeInto(f("L3"), "12");
    typeInto(f("C3"), "1.25");
    pressTab(f("C3"));
    typeInto(f("N3"), "4");
    EXPECT_EQ(label("TC"), "$56.70");

    // Tab goes size by size: length, unit cost, cost per piece, pieces.
    f("L9")->setFocus();
    pressTab(f("L9"));
    EXPECT_EQ(QApplication::focusWidget(), f("C9"));

    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), "  IMPERIAL LUMBER COST\n"
                                   "   1 x 6 \n  Length, ft. = 12\n  Board Feet = 6.00\n  Cost / Board Foot = 1.25\n"
                                   "  Cost per Piece = 7.50\n  Number of pieces = 4\n"
                                   "   2 x 4 \n  Length, ft. = 8\n  Board Feet = 5.33\n  Cost / Board Foot = 0.5\n"
                                   "  Cost per Piece = 2.67\n  Number of pieces = 10\n"
                                   "  *********************************\n"
                                   "  Total cost for all sizes = $56.70\n");
    EXPECT_EQ(env.convertTxt(), "IMPERIAL LUMBER COST\n"
                                " 1 x 6 \nLength, ft. = 12\nBoard Feet = 6.00\nCost / Board Foot = 1.25\n"
                                "Cost per Piece = 7.50\nNumber of pieces = 4\n"
                                " 2 x 4 \nLength, ft. = 8\nBoard Feet = 5.33\nCost / Board Foot = 0.5\n"
                                "Cost per Piece = 2.67\nNumber of pieces = 10\n"
                                "*********************************\n"
                                "Total cost for all sizes = $56.70\n");
}

TEST_F(LumberWindow, MetricCostAndClear)
{
    showPage(2);
    typeInto(f("ML7"), "3.6");
    typeInto(f("MC7"), "400");
    typeInto(f("MN7"), "20");
    EXPECT_EQ(text("MB7"), "0.015");
    EXPECT_EQ(text("MT7"), "5.832");
    EXPECT_EQ(label("MTC"), "$116.64");
    // The unit cost back from the cost per piece and the cubic meters shown.
    typeInto(f("MT7"), "11.664");
    EXPECT_EQ(text("MC7"), "777.600");   // 11.664 / 0.015

    // A cost per cubic meter out of range: told, no cost per piece, no total.
    typeInto(f("MC7"), "200000");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    EXPECT_EQ(text("MT7"), "");
    EXPECT_EQ(label("MTC"), "");
    QTest::keyClick(f("MC7"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Cost / cubic meter (90 x 45) must be between 0 and 100,000.");
    EXPECT_EQ(text("MT7"), "");
    EXPECT_EQ(label("MTC"), "");

    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(label("MTC"), "$0.00");
    EXPECT_EQ(text("ML7"), "0.0");
    EXPECT_EQ(text("MB7"), "");
    EXPECT_EQ(text("PiecesEdit"), "1");
}

namespace {

QStringList fontWarnings;

void recordFontWarnings(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("QFont")))
        fontWarnings << message;
}

} // namespace

TEST_F(LumberWindow, PicturesOfEveryPageWithoutFontWarnings)
{
    fontWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordFontWarnings);
    TLumber another;   // the size headers take their font as the window is made
    another.show();
    QApplication::processEvents();
    qInstallMessageHandler(previous);
    EXPECT_EQ(fontWarnings, QStringList());
    for (int i = 2; i >= 0; --i) {
        showPage(i);
        saveScreenshot(&window, QStringLiteral("Lumber_page%1").arg(i + 1));
        const QSize size = window.size();
        window.resize(size * 3 / 2);
        saveScreenshot(&window, QStringLiteral("Lumber_page%1_large").arg(i + 1));
        window.resize(size);
    }
    EXPECT_EQ(labelsCutShort(window), QStringList());
}

} // namespace
