#include "calculators/engineering/colour_code_window.h"
#include "calculators/engineering/conductors_window.h"
#include "calculators/engineering/electricity_window.h"
#include "calculators/engineering/engineering_registration.h"
#include "calculators/engineering/mechanical_advantage_window.h"
#include "calculators/engineering/voc_window.h"
#include "calculators/engineering/engineering_testing.h"
#include "calculators/engineering/furnace_window.h"
#include "calculators/engineering/mixed_densities_window.h"
#include "calculators/engineering/own_cost_window.h"
#include "calculators/engineering/permeability_window.h"
#include "calculators/engineering/ventilation_window.h"

#include "core/calculator_frame_testing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

using namespace velmar;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TOwnCostDlg, registerEngineeringWindows)
VELMAR_CALCULATOR_CONFORMANCE(TFurnaceDlg, registerEngineeringWindows)
VELMAR_CALCULATOR_CONFORMANCE(TPermeabilityDlg, registerEngineeringWindows)
VELMAR_CALCULATOR_CONFORMANCE(TVentilationDlg, registerEngineeringWindows)
VELMAR_CALCULATOR_CONFORMANCE(TMixDenDlg, registerEngineeringWindows)
VELMAR_CALCULATOR_CONFORMANCE(TElectricityDlg, registerEngineeringWindows)
VELMAR_CALCULATOR_CONFORMANCE(TWorkDlg, registerEngineeringWindows)
VELMAR_CALCULATOR_CONFORMANCE(TResConDlg, registerEngineeringWindows)
VELMAR_CALCULATOR_CONFORMANCE(TVOCDlg, registerEngineeringWindows)
VELMAR_CALCULATOR_CONFORMANCE(TResistDlg, registerEngineeringWindows)

namespace {

using FurnaceWindow = CalculatorWindowTest<TFurnaceDlg>;

TEST_F(FurnaceWindow, WorkedExampleAndCopy)
{
    clickAndType(f("CHDpercent"), "65");
    clickAndType(f("CHDahc"), "1500");
    clickAndType(f("NFDpercent"), "95");
    clickAndType(f("NFDtotalcost"), "4000");
    EXPECT_EQ(text("CHDmhc"), "125.00");
    EXPECT_EQ(text("SPPsavperyr"), "473.68");
    EXPECT_EQ(text("SPPsavpermo"), "39.47");
    EXPECT_EQ(text("SPPpayyr"), "8.4");
    EXPECT_EQ(text("SPPpaymo"), "101.3");
    window.button(FrameButton::Copy)->click();
    const std::string lines = " CURRENT HEATING DATA\n"
                              "  % Efficiency of existing furnace: 65\n"
                              " Annual heating cost for existing furnace: 1500\n"
                              " Average monthly heating cost for existing furnace: 125\n"
                              " NEW FURNACE DATA \n"
                              "  % Efficiency of replacement furnace: 95\n"
                              "  Total cost for furnace upgrade: 4000\n"
                              " SAVINGS AND PAYBACK PERIOD \n"
                              " Estimated savings per month: 39.47\n"
                              " Estimated annual savings: 473.68\n"
                              " Payback period in months 101.3\n"
                              " Payback period in years: 8.4\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n" + lines);
}

TEST_F(FurnaceWindow, ClearPutsTheFocusIntoTheExistingEfficiency)
{
    clickAndType(f("NFDtotalcost"), "4000");
    QTest::mouseClick(window.button(FrameButton::Clear), Qt::LeftButton);
    EXPECT_EQ(text("NFDtotalcost"), "0.00");
    EXPECT_EQ(QApplication::focusWidget(), f("CHDpercent"));
    // The field shows its 0, so the first key replaces it.
    QTest::keyClicks(QApplication::focusWidget(), "80");
    EXPECT_EQ(text("CHDpercent"), "80");
}

using VentilationWindow = CalculatorWindowTest<TVentilationDlg>;

TEST_F(VentilationWindow, RoomOfTwentyByFifteenByEight)
{
    clickAndType(f("LenFt"), "20");
    clickAndType(f("WidFt"), "15");
    clickAndType(f("HeiFt"), "8");
    clickAndType(f("TACperHr"), "6");
    clickAndType(f("CFM"), "100");
    EXPECT_EQ(text("VolFt"), "2400.0");
    EXPECT_EQ(text("VolM"), "67.960");
    EXPECT_EQ(text("TACperDay"), "144.0");
    EXPECT_EQ(text("SAHReqCFt"), "240.0");
    EXPECT_EQ(text("NAHR"), "2.40");
}

TEST_F(VentilationWindow, SpinButtonsStepLikeTheArrowKeys)
{
    clickAndType(f("TACperHr"), "6");
    window.control<QToolButton>("TACperHrTop")->click();
    EXPECT_EQ(text("TACperHr"), "6.10");
    EXPECT_EQ(text("TACperDay"), "146.4");
    QTest::keyClick(f("TACperHr"), Qt::Key_Down);
    EXPECT_EQ(text("TACperHr"), "6.00");
    window.control<QToolButton>("TACperMinBottom")->click();   // 0.10 per minute less 1 stops at 0
    EXPECT_EQ(text("TACperMin"), "0.00");
    EXPECT_EQ(text("TACperHr"), "0.00");
    window.control<QToolButton>("TACperMinTop")->click();
    EXPECT_EQ(text("TACperMin"), "1.00");
    EXPECT_EQ(text("TACperHr"), "60.00");
}

using PermeabilityWindow = CalculatorWindowTest<TPermeabilityDlg>;

TEST_F(PermeabilityWindow, PairsConvertAsTyped)
{
    clickAndType(f("WVTgph"), "10");
    EXPECT_EQ(text("WVTGrPH"), "14.33713");
    clickAndType(f("Permeance1Perm"), "1");
    EXPECT_EQ(text("PermeancegPasm"), "5.72135E-8");
}

using MixDenWindow = CalculatorWindowTest<TMixDenDlg>;

TEST_F(MixDenWindow, MixtureOfEqualWeights)
{
    clickAndType(f("Den1Edit"), "1");
    clickAndType(f("Den2Edit"), "0.8");
    clickAndType(f("Per1Edit"), "50");
    clickAndType(f("Per2Edit"), "50");
    EXPECT_EQ(text("ComDenEdit"), "0.889");
}

TEST_F(MixDenWindow, TabTakesEachDensityWithItsUnit)
{
    f("Den1Edit")->setFocus();
    for (const char *name : {"Den1Unit", "Den2Edit", "Den2Unit", "Per1Edit", "Per2Edit", "ComDenEdit", "DenComUnit"}) {
        pressTab(QApplication::focusWidget());
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
    pressTab(QApplication::focusWidget());
    EXPECT_TRUE(qobject_cast<QPushButton *>(QApplication::focusWidget())) << "the buttons after the mixture's unit";
}

using OwnCostWindow = CalculatorWindowTest<TOwnCostDlg>;

TEST_F(OwnCostWindow, WorkedExample)
{
    clickAndType(f("DPEdit"), "100000");
    clickAndType(f("RVPerCentEdit"), "20");
    clickAndType(f("IntULEdit"), "10");
    clickAndType(f("AIREdit"), "3");
    clickAndType(f("IntHEdit"), "1000");
    clickAndType(f("IntPerCentEdit"), "8");
    EXPECT_EQ(text("RVDPEdit"), "100000.00");
    EXPECT_EQ(text("ARVEdit"), "14881.88");
    EXPECT_EQ(text("IntHCEdit"), "4.40");
    EXPECT_EQ(text("DCEdit"), "8.51");
}

TEST_F(OwnCostWindow, ABasisTypedAndEnteredAddsNoItem)
{
    auto *basis = window.findChild<QComboBox *>("OwnKind");
    basis->setFocus();
    basis->lineEdit()->selectAll();
    QTest::keyClicks(basis->lineEdit(), "Weekly");
    QTest::keyClick(basis->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(basis->count(), 3);
    EXPECT_EQ(basis->findText("Weekly"), -1);
}

TEST_F(OwnCostWindow, TextTypedOverTheBasisKeepsTheReportOfTheChosenBasis)
{
    // The labels follow the chosen item; the report must too, whatever the
    // combo box's edit line holds.
    auto *basis = window.findChild<QComboBox *>("OwnKind");
    basis->setCurrentIndex(2);
    basis->setFocus();
    basis->lineEdit()->selectAll();
    QTest::keyClicks(basis->lineEdit(), "Per mile");
    ASSERT_EQ(basis->currentIndex(), 2);
    ASSERT_EQ(window.findChild<QLabel *>("IntHEditLabel")->text(), "Miles use per year:");
    window.button(FrameButton::Copy)->click();
    const QStringList lines = QString::fromStdString(env.clipboardText()).split('\n');
    ASSERT_GE(lines.size(), 23);
    EXPECT_EQ(lines[8], " Interest Cost and Depreciation per Mile");
    EXPECT_EQ(lines[22], " Owning and Operating Cost per mile = 0.00");
}

TEST_F(OwnCostWindow, TabRunsDownEachColumnInTurn)
{
    f("DPEdit")->setFocus();
    for (const char *name : {"RVDPEdit", "RVPerCentEdit", "RVEdit", "AIREdit", "IntHEdit", "IntULEdit",
                             "IntPerCentEdit", "InsCostEdit", "InsHEdit", "TaxCostEdit", "TaxHEdit", "OCEdit"}) {
        pressTab(QApplication::focusWidget());
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
    pressTab(QApplication::focusWidget());
    EXPECT_TRUE(qobject_cast<QPushButton *>(QApplication::focusWidget())) << "the buttons after the operating cost";
}

using ElectricityWindow = CalculatorWindowTest<TElectricityDlg>;

TEST_F(ElectricityWindow, HorsepowerPagesTabFromTheVoltsThroughEveryField)
{
    const struct {
        int page;
        std::vector<const char *> order;
    } pages[] = {
        {2, {"HPDCVoltsEnter", "HPDCEffEnter", "HPDCAmpsEnter", "HPDCHPEnter"}},
        {3, {"HPSPVoltsEnter", "HPSPAmpsEnter", "HPSPHPEnter", "HPSPEffEnter", "HPSPPFEnter"}},
        {4, {"HPTPVoltsEnter", "HPTPAmpsEnter", "HPTPHPEnter", "HPTPEffEnter", "HPTPPFEnter"}},
        {5, {"HPThPVoltsEnter", "HPThPAmpsEnter", "HPThPHPEnter", "HPThPEffEnter", "HPThPPFEnter"}},
    };
    for (const auto &p : pages) {
        window.pageControl("ElecPageControl")->setCurrentIndex(p.page);
        ASSERT_EQ(QApplication::focusWidget(), f(p.order.front())) << p.page;
        for (std::size_t i = 1; i < p.order.size(); ++i) {
            pressTab(QApplication::focusWidget());
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), p.order[i]) << p.page;
        }
        pressTab(QApplication::focusWidget());
        EXPECT_TRUE(qobject_cast<QPushButton *>(QApplication::focusWidget())) << p.page;
    }
}

TEST_F(ElectricityWindow, OhmsLawSolveAndCopy)
{
    window.pageControl("ElecPageControl")->setCurrentIndex(1);
    clickAndType(f("VoltsEnter"), "12");
    clickAndType(f("OhmsEnter"), "4");
    EXPECT_EQ(text("AmpsEnter"), "0.000000000") << "nothing is computed while typing";
    window.control<QPushButton>("ElecSolve")->click();
    EXPECT_EQ(text("AmpsEnter"), "3.000000000");
    EXPECT_EQ(text("WattsEnter"), "36.000000000");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " OHM'S LAW\n Volts (Electromotive force): 12\n Amperes (current): 3\n"
                                   " Ohms (Resistance): 4\n Watts (Power): 36\n");
}

TEST_F(ElectricityWindow, ClearEmptiesOnlyThePageInFront)
{
    auto *pages = window.pageControl("ElecPageControl");
    clickAndType(f("HoursUsedEnter"), "10");
    clickAndType(f("KWUsedEnter"), "1.5");
    clickAndType(f("CostPerKWHEnter"), "12");
    clickAndType(f("VoltsEnter"), "12");
    clickAndType(f("OhmsEnter"), "4");
    ASSERT_EQ(pages->currentIndex(), 1);
    const QString energy[] = {text("HoursUsedEnter"), text("KWUsedEnter"), text("CostPerKWHEnter")};
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("VoltsEnter"), "0.000000000");
    EXPECT_EQ(text("OhmsEnter"), "0.000000000");
    EXPECT_EQ(text("HoursUsedEnter"), energy[0]);
    EXPECT_EQ(text("KWUsedEnter"), energy[1]);
    EXPECT_EQ(text("CostPerKWHEnter"), energy[2]);
    EXPECT_EQ(f("KWUsedEnter")->value(), 1.5);

    // The kept values still solve: 10 h x 1.5 kW at 12 cents = 180 cents.
    pages->setCurrentIndex(0);
    window.control<QPushButton>("ElecSolve")->click();
    EXPECT_EQ(text("CostforUsedEnter"), "1.80");

    // And the other way round: Clear on Energy Cost leaves Ohm's law alone.
    clickAndType(f("VoltsEnter"), "9");
    const QString volts = text("VoltsEnter");
    pages->setCurrentIndex(0);
    window.button(FrameButton::Clear)->click();
    for (const char *name : {"HoursUsedEnter", "KWUsedEnter", "CostPerKWHEnter", "CostforUsedEnter"})
        EXPECT_EQ(f(name)->text(), f(name)->zeroText()) << name;
    EXPECT_EQ(text("VoltsEnter"), volts);
    EXPECT_EQ(f("VoltsEnter")->value(), 9);
}

using WorkWindow = CalculatorWindowTest<TWorkDlg>;

TEST_F(WorkWindow, GearsAndScrew)
{
    window.pageControl("TAControl")->setCurrentIndex(1);
    clickAndType(f("GBigN"), "40");
    clickAndType(f("GLittleN"), "10");
    EXPECT_EQ(text("GTA"), "4.0000");
    window.pageControl("TAControl")->setCurrentIndex(5);
    clickAndType(f("SL"), "10");
    clickAndType(f("SH"), "0.5");
    EXPECT_EQ(text("STA"), "125.6637");
    EXPECT_EQ(text("GTA"), "4.0000") << "the gears page keeps its values";
}

TEST_F(WorkWindow, KeypadDecimalPointRecomputesMainPeriodDoesNot)
{
    clickAndType(f("LL1"), "10");
    clickAndType(f("LL2"), "2");
    EXPECT_EQ(text("LTA"), "5.0000");
    f("LL2")->setText(QStringLiteral("4"));
    QTest::keyClick(f("LL2"), Qt::Key_Period);
    EXPECT_EQ(text("LTA"), "5.0000") << "the period of the main keyboard waits for the next digit";
    f("LL2")->setText(QStringLiteral("4"));
    QTest::keyClick(f("LL2"), Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(text("LTA"), "2.5000");
}

using ResConWindow = CalculatorWindowTest<TResConDlg>;

TEST_F(ResConWindow, TabReachesBothListsAndPassesTheResistivity)
{
    // The resistivity comes from the material list; Tab goes past it, and the
    // two lists are reached before the buttons.
    auto *material = window.control<QComboBox>("ConductorDropDown");
    material->setFocus();
    QStringList order;
    for (int i = 0; i < 12; ++i) {
        pressTab(QApplication::focusWidget());
        ASSERT_TRUE(QApplication::focusWidget());
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_FALSE(order.contains("ResistivityEdit")) << order.join(' ').toStdString();
    const qsizetype firstButton = order.indexOf("ResConClearBtn");
    ASSERT_GE(firstButton, 0) << order.join(' ').toStdString();
    for (const char *name : {"GaugeCombo", "CirMilEdit", "SqInEdit", "ResMeterEdit", "ResFeetEdit", "ResInchEdit",
                             "ResEdit", "ConEdit"}) {
        const qsizetype at = order.indexOf(name);
        EXPECT_TRUE(at >= 0 && at < firstButton) << name << ": " << order.join(' ').toStdString();
    }
}

TEST_F(ResConWindow, CopperGaugeTenOfHundredMeters)
{
    auto *material = window.control<QComboBox>("ConductorDropDown");
    material->setCurrentIndex(material->findText("Copper (annealed)"));
    emit material->activated(material->currentIndex());
    auto *gauge = window.control<QComboBox>("GaugeCombo");
    gauge->setCurrentIndex(gauge->findText("10"));
    emit gauge->activated(gauge->currentIndex());
    clickAndType(f("ResMeterEdit"), "100");
    EXPECT_EQ(text("ResEdit"), "0.32779912");
    EXPECT_EQ(text("ConEdit"), "3.05064882");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " RESISTANCE/CONDUCTANCE\n ------ Conductor Type ------\nCopper (annealed)\n"
                                   " Resistivity: 1.7241E-08 ohm-meter\n ------ Cross Sectional Area ------\n"
                                   "10A.W.G.\n10380 circular mils\n0.008155 square inches\n"
                                   " ------ Conductor Length ------\n100 meters\n328.084 feet\n3937.0079 inches\n"
                                   " ------ Resistance/Conductance ------\n0.32779912 ohms resistance\n"
                                   "3.05064882 siemens conductance\n");
}

using VocWindow = CalculatorWindowTest<TVOCDlg>;

TEST_F(VocWindow, ContentLessWaterAndExempt)
{
    clickAndType(f("SCEdit"), "40");
    clickAndType(f("LbpGPtEdit"), "10");
    clickAndType(f("PercentECEdit"), "10");
    clickAndType(f("LbpGERedEdit"), "8");
    clickAndType(f("PercentWatEdit"), "20");
    EXPECT_TRUE(window.control<QCheckBox>("VOCCk")->isChecked());
    window.control<QPushButton>("VOCSolve")->click();
    EXPECT_EQ(text("VOClbpGalEdit"), "4.73");
    EXPECT_EQ(text("KgpLPtEdit"), "1.1983");
}

TEST_F(VocWindow, TabRunsDownEachColumnInTurn)
{
    ASSERT_EQ(QApplication::focusWidget(), f("SCEdit"));
    for (const char *name : {"LbpGPtEdit", "KgpLPtEdit", "PercentECEdit", "LbpGERedEdit", "KgpLERedEdit",
                             "PercentWatEdit", "VOClbpGalEdit", "VOCKgpLEdit", "GUpYEdit", "LUpYEdit", "LbEpYEdit",
                             "KgEpYEdit"}) {
        pressTab(QApplication::focusWidget());
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
}

TEST_F(VocWindow, ClearKeepsTheYearlyFieldsAndTheChoice)
{
    clickAndType(f("SCEdit"), "60");
    clickAndType(f("LbpGPtEdit"), "10");
    window.control<QPushButton>("VOCSolve")->click();
    EXPECT_EQ(text("VOClbpGalEdit"), "4.00");
    clickAndType(f("GUpYEdit"), "1000");
    EXPECT_EQ(text("LbEpYEdit"), "4000");
    window.control<QCheckBox>("SolidsCk")->click();
    window.button(FrameButton::Clear)->click();
    for (const char *name : {"SCEdit", "LbpGPtEdit", "KgpLPtEdit", "VOClbpGalEdit", "VOCKgpLEdit", "PercentWatEdit"})
        EXPECT_EQ(text(name), f(name)->zeroText()) << name;
    EXPECT_EQ(text("GUpYEdit"), "1000");
    EXPECT_EQ(text("LUpYEdit"), "3785.4");
    EXPECT_EQ(text("LbEpYEdit"), "4000");
    EXPECT_EQ(text("KgEpYEdit"), "1814");
    EXPECT_TRUE(window.control<QCheckBox>("SolidsCk")->isChecked());
    EXPECT_FALSE(window.control<QCheckBox>("VOCCk")->isChecked());
}

TEST_F(VocWindow, TypingOnABoxLeavesOnlySpaceToChoose)
{
    auto checked = [this] {
        QStringList names;
        for (const char *name : {"VOCCk", "SolidsCk", "WpGBPCk", "WpGERedCk", "NECCk", "WinPCk"})
            if (window.control<QCheckBox>(name)->isChecked())
                names << QString::fromLatin1(name);
        return names.join(QLatin1Char(','));
    };
    EXPECT_EQ(checked(), "VOCCk");
    QTest::keyClick(window.control<QCheckBox>("SolidsCk"), Qt::Key_A);
    EXPECT_EQ(checked(), "");
    QTest::keyClick(window.control<QCheckBox>("WinPCk"), Qt::Key_Space);
    EXPECT_EQ(checked(), "WinPCk");
    QTest::keyClick(window.control<QCheckBox>("WinPCk"), Qt::Key_Space);   // Space on the chosen box keeps it
    EXPECT_EQ(checked(), "WinPCk");
    // With nothing chosen, Solve works out the emissions only.
    QTest::keyClick(window.control<QCheckBox>("WinPCk"), Qt::Key_X);
    clickAndType(f("VOClbpGalEdit"), "4");
    clickAndType(f("GUpYEdit"), "10");
    clickAndType(f("SCEdit"), "50");
    window.control<QPushButton>("VOCSolve")->click();
    EXPECT_EQ(text("SCEdit"), "50");
    EXPECT_EQ(text("LbEpYEdit"), "40");
}

using ResistWindow = CalculatorWindowTest<TResistDlg>;

TEST_F(ResistWindow, YellowVioletRedGold)
{
    for (const char *button : {"ColorButton5", "ColorButton18", "ColorButton23", "ColorButton39"})
        window.control<QPushButton>(button)->click();
    EXPECT_EQ(window.control<QLabel>("RValue")->text(), "4,700");
    EXPECT_EQ(window.control<QLabel>("RTol")->text(), "5");
    EXPECT_EQ(window.control<QLabel>("CTol")->text(), "20");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " RESISTOR/CAPACITOR VALUES \n Resistor value: 4,700 Ohms \u00b1 5 (% Tolerance)\n"
                                   " Capacitor value: 4,700 pF \u00b1 20 (% Tolerance)\n"
                                   " Capacitor temperature coefficient (ppm/\u00baC): \n");
}

TEST_F(ResistWindow, PrintAsksForThePictureOnlyAfterTheTargetIsKnown)
{
    const QString file = env.folder + QStringLiteral("resistor.txt");
    env.prints.dialogAnswer = {true, true};
    env.fileDialogs.saveName = file;
    window.button(FrameButton::Print)->click();
    EXPECT_TRUE(env.messages.requests.empty()) << "a text file gets the text without the question";
    EXPECT_EQ(CalculatorTestEnvironment::readFile(file).substr(0, 27), "RESISTOR/CAPACITOR VALUES\n ");

    env.prints.dialogAnswer = {true, false};
    const std::pair<QMessageBox::StandardButton, int> answers[] = {
        {QMessageBox::Cancel, 0}, {QMessageBox::No, 1}, {QMessageBox::Yes, 2}};
    for (const auto &[answer, printed] : answers) {
        env.messages.answer(answer);
        window.button(FrameButton::Print)->click();
        EXPECT_EQ(env.prints.printed.size(), std::size_t(printed)) << answer;
    }
    ASSERT_EQ(env.messages.requests.size(), 3u);
    EXPECT_TRUE(env.messages.requests[0].text.startsWith("Do you wish to print the graphic version"));
    EXPECT_FALSE(bool(env.prints.printed[0].job.paint)) << "No prints the text";
    EXPECT_EQ(env.prints.printed[0].job.font.pointSize(), 10);
    EXPECT_TRUE(bool(env.prints.printed[1].job.paint)) << "Yes prints the picture";
}

} // namespace
